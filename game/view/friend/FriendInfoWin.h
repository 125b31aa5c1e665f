#pragma once
// FriendInfoWin: one friend's details ("view_friendInfoWin"), the friend named by the scratch field
// FriendID: the captain's big card, name and id, up to three goods offered for a swap on their frame, the
// swaps left today, and the day's gift, deleting the friend, a message of at most 50 characters (banned
// words refused) and the way into the goods swap. A FriendID that names no friend closes the window.
//
// One object serves the run: each activation builds the contents anew and each departure drops them; the
// message input and its listeners stay with the object. Replies that come after the window closed still
// record what they did (a gift, a deletion).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/model/info_friend.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/friend/BgFrame.h"

namespace view::friends {

class FriendInfoWin : public ViewSprite {
  RT_CLASS(FriendInfoWin, ViewSprite, "view.friend.FriendInfoWin")

 public:
  static std::shared_ptr<FriendInfoWin> create();

  static constexpr double kWidth = 620, kHeight = 880;
  static constexpr int kMaxGifts = 5, kMaxGoods = 3, kMaxMessage = 50;
  static constexpr double kGoodsX = 60, kGoodsY = 560, kGoodsStep = 160;

  const std::array<std::shared_ptr<rt::DisplayObject>, kMaxGoods>& goods() const { return icons_; }

 protected:
  FriendInfoWin();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void setGoods();
  void dropGoods();
  void onClick(const rt::Value& event);
  void chooseGood(size_t slot);
  void askForSwap(uint32_t friendId);
  void sendGift();
  static void giftGiven(uint32_t friendId);
  void giftShown();
  void askDelete();
  void deleteFriend();
  static void removeFriend(uint32_t id);
  void sendMessage();
  void sendText(uint32_t friendId, const std::string& text);
  void closeUp();

  std::optional<model::FriendModel> friend_;
  std::string placeholder_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<rt::Sprite> veil_;
  std::shared_ptr<rt::DisplayObject> bigCard_;
  std::shared_ptr<rt::Bitmap> sect_;
  std::shared_ptr<components::DisplayButton> delete_, gift_, send_, close_;
  std::shared_ptr<BgFrame> frame_;
  std::array<std::shared_ptr<rt::DisplayObject>, kMaxGoods> icons_{};
};

}  // namespace view::friends
