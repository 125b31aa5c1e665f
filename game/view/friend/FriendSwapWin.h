#pragma once
// FriendSwapWin: the goods swap with a friend ("view_friendSwapWin"): the good the friend offers at the slot
// the details chose (SwapGoodIndex of the friend FriendID), and the player's own materials and fragments of
// exactly the same value as rows of a virtual pane. One row may be chosen; OK sends the swap. The reply puts
// the gained good into the bag by its instance id, takes the given pieces off, counts the swap, and brings
// the friend's offered goods up to date; the list is built anew after every reply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/rules/FriendRules.h"
#include "game/net/friend.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/friend/SwapGood.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::friends {

class SwapSelectedInfo;

class FriendSwapWin : public BgViewSprite {
  RT_CLASS(FriendSwapWin, BgViewSprite, "view.friend.FriendSwapWin")

 public:
  static std::shared_ptr<FriendSwapWin> create();

  static constexpr double kListX = 15, kListY = 250, kListHeightLess = 395, kRowHeight = SwapGood::kHeight;

  // The offer's value; none when it could not be valued.
  std::optional<int64_t> value() const { return value_; }
  uint32_t chosen() const { return chosen_; }

 protected:
  FriendSwapWin();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void readOffer();
  void drawOffer();
  void buildList();
  void drawChosen();
  void redraw();
  void onRow(const kit::RowTap& tapped);
  void sendSwap();
  void swapped();
  void closeSwapOk();
  void back();
  // What a swap's reply changes in the models: the pieces given and the good gained, the day's count; the
  // friend's offer, which a refusal brings too.
  static void applySwapped(uint32_t given, uint32_t count, game::net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs);
  static void applyOffer(uint32_t friendId, const game::net::SC_PACK_PLAYER_FIREND_SWAP_RS& rs);
  std::shared_ptr<rt::DisplayObject> iconOf(uint32_t kind, uint32_t planId, int32_t count, std::string* name);
  static void dropIcon(std::shared_ptr<rt::DisplayObject>& icon);

  uint32_t friendId_ = 0, slot_ = 0;
  model::rules::Goods offer_;
  std::optional<int64_t> value_;
  std::string offerName_;
  uint32_t chosen_ = 0;
  uint32_t give_ = 0;
  std::string chosenName_;
  std::vector<SwapGood::Row> rows_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Bitmap> strip_;
  std::shared_ptr<ui::BitmapText> swapsLeft_;
  std::shared_ptr<rt::DisplayObject> offerIcon_, chosenIcon_;
  std::shared_ptr<SwapSelectedInfo> names_;
  rt::Value swapOk_;
};

}  // namespace view::friends
