#pragma once
// MessagePanel: the inbox ("view_messagePanel"): three tabs (all, friends, fights) over the mail lists the
// home screen's poll fills, one row per message in the inbox order, and the action of each row's button:
// claiming an award, accepting a friend, answering in the reply box, answering a challenge with a duel. A
// claim's reply marks the message it was sent for and applies its award even when the rows were rebuilt
// meanwhile; a friend request is finished only once the friend was added.
//
// Rows have the heights of their texts. A rebuild measures every message's texts and places the rows, but
// makes only the rows in view (and one more), from a pool; rows that scroll out go back to the pool and
// rows that scroll in are drawn then, with the texts they were measured with.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/user/MessageBar.h"
#include "game/model/rules/UserRules.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::user {

namespace rules = model::rules::user;

class ReplyMessagePanel;

class MessagePanel : public BgViewSprite {
  RT_CLASS(MessagePanel, BgViewSprite, "view.user.MessagePanel")

 public:
  static std::shared_ptr<MessagePanel> create();
  static constexpr double kListX = 15, kListY = 101, kListWidth = 610, kGap = 15;

  int currentTab() const { return tab_; }
  const std::shared_ptr<components::TabBtnComponent>& tabButton(int i) const { return tabs_[static_cast<size_t>(i)]; }

 protected:
  MessagePanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  using List = std::shared_ptr<const std::vector<model::MessageModel>>;
  // A row's place, and what it shows.
  struct Slot {
    double y = 0, height = 0;
    std::optional<MessageBar::Texts> texts;
  };

  void group();
  void rebuild();
  void clearRows();
  // Makes the rows that came into view and gives back those that left it.
  void fillWindow();
  std::shared_ptr<MessageBar> makeRow(size_t index);
  void release(const std::shared_ptr<MessageBar>& row);
  void tapTab(int tab);
  void doReturn();
  void onButton(const std::weak_ptr<MessageBar>& row);
  void onNewMessage(const rt::Value& id);
  void finish(const model::MessageModel& message, const std::shared_ptr<MessageBar>& row);
  void addFriendThenFinish(const model::MessageModel& message, const std::shared_ptr<MessageBar>& row);
  // The reply box's text to its receiver.
  void sendReply();

  int tab_ = 0;
  // Brought up to the lists on new mail; the rows keep the list they were placed from.
  rules::InboxOrder order_;
  List shown_;
  std::vector<Slot> slots_;
  size_t first_ = 0;
  bool filling_ = false;
  double viewHeight_ = 0;
  std::vector<std::shared_ptr<MessageBar>> pool_;
  std::unique_ptr<MessageBar::Measure> measure_;
  std::array<std::shared_ptr<components::TabBtnComponent>, 3> tabs_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<rt::Sprite> content_;
  std::vector<std::shared_ptr<MessageBar>> rows_;
  std::shared_ptr<ReplyMessagePanel> reply_;
};

}  // namespace view::user
