#pragma once
// FriendPanel: the friend list ("view_friendPanel", tab 3 of the bottom bar): a framed full screen with the
// friends as rows of a virtual pane, the count against the friend limit, the daily get-goods button with its
// glow, and the add-a-friend button. A tap on a row's portrait shows the friend's line-up, on the price of a
// running cool-down clears it, anywhere else opens the friend's details. The decisions are FriendFlow's; the
// panel draws them and hands the taps over.
//
// One object serves the run (the item is held by the loader): each activation builds the widgets anew. On
// "AddFriends_event" a list that only grew takes the new friends' rows in place, and on "DeleteFriends_event"
// one that only lost friends gives up their rows alone; any other change rebuilds the list. Each departure
// drops the widgets. The glow stays over the button until the
// collection closes.

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "game/app/IGameAlert.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/friend/FriendFlow.h"

namespace ui {
class BitmapMovie;
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::friends {

class FriendComponent;

class FriendPanel : public BgViewSprite, public FriendScreens {
  RT_CLASS(FriendPanel, BgViewSprite, "view.friend.FriendPanel")

 public:
  static std::shared_ptr<FriendPanel> create();

  static constexpr double kListX = 15, kListY = 80;

  void showFriends(const std::vector<uint32_t>& ids) override;
  void insertFriend(size_t at, uint32_t friendId) override;
  void removeFriends(const std::vector<size_t>& at) override;
  void showCount(size_t friends, int64_t limit) override;
  void showCollection(uint32_t secondsLeft) override;
  void askClearing(model::rules::ClearingKind kind, int64_t price) override;
  void closeClearing() override;
  void redrawFriend(uint32_t friendId) override;
  void showGains(const std::string& text) override;

  const std::shared_ptr<FriendFlow>& flow() const { return flow_; }

 protected:
  FriendPanel();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void collect();
  void added();
  void removed();
  void fill();
  void onRow(const kit::RowTap& tapped);
  void answerClearing(bool confirm);
  void clearingGone(const std::weak_ptr<app::IGameAlert>& asked);
  void dropGlow();
  double centreHeight() const;

  std::shared_ptr<FriendFlow> flow_;
  // The friends' ids in row order.
  std::vector<uint32_t> rows_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<components::DisplayButton> getGoods_;
  std::shared_ptr<ui::BitmapText> count_, time_;
  std::shared_ptr<ui::BitmapMovie> glow_;
  // The clearing confirmation and its box, made on first use and reused.
  std::shared_ptr<app::IGameAlert> alert_;
  std::shared_ptr<components::CheckBox> box_;
  std::shared_ptr<rt::Sprite> boxWithLabel_;
  size_t friends_ = 0;
  int64_t limit_ = 0;
};

}  // namespace view::friends
