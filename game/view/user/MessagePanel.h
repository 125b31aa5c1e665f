#pragma once
// MessagePanel: the inbox ("view_messagePanel"): three tabs (all, friends, fights) over the mail lists the
// home screen's poll fills, one row per message in the inbox order, and the action of each row's button:
// claiming an award, accepting a friend, answering in the reply box, answering a challenge with a duel. A
// claim's reply marks the message it was sent for and applies its award even when the rows were rebuilt
// meanwhile; a friend request is finished only once the friend was added.

#include <array>
#include <memory>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::user {

class MessageBar;
class ReplyMessagePanel;

class MessagePanel : public BgViewSprite {
  RT_CLASS(MessagePanel, BgViewSprite, "view.user.MessagePanel")

 public:
  static std::shared_ptr<MessagePanel> create();
  static constexpr double kListX = 15, kListY = 101, kListWidth = 610, kGap = 15;

  int currentTab() const { return tab_; }
  // The rows shown, top first.
  const std::vector<std::shared_ptr<MessageBar>>& rows() const { return rows_; }
  const std::vector<model::MessageModel>& allList() const { return lists_[0]; }
  const std::shared_ptr<ReplyMessagePanel>& replyBox() const { return reply_; }
  const std::shared_ptr<components::TabBtnComponent>& tabButton(int i) const { return tabs_[static_cast<size_t>(i)]; }

 protected:
  MessagePanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void group();
  void rebuild();
  void clearRows();
  void tapTab(int tab);
  void onButton(rt::Args args);
  void onNewMessage(rt::Args args);
  void finish(const model::MessageModel& message, const std::shared_ptr<MessageBar>& row);
  void addFriendThenFinish(const model::MessageModel& message, const std::shared_ptr<MessageBar>& row);

  int tab_ = 0;
  std::array<std::vector<model::MessageModel>, 3> lists_;
  std::array<std::shared_ptr<components::TabBtnComponent>, 3> tabs_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<rt::Sprite> content_;
  std::vector<std::shared_ptr<MessageBar>> rows_;
  std::shared_ptr<ReplyMessagePanel> reply_;
};

}  // namespace view::user
