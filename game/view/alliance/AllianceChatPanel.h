#pragma once
// AllianceChatPanel: the guild chat window ("view_allianceChatPanel"). It shows the guild's chat lines newest
// first, sends a line of at most 30 characters and polls for new lines while open, the poll delay growing
// the longer nothing is sent. All chat traffic goes through "has_new_chat"; new lines come back through
// "getted_new_chat". A line of another member offers to befriend the sender, a blessing call leads to the
// blessing screen.
//
// The stored history is drawn on every opening; lines that arrive are put on top in the same order, so the
// list never depends on whether lines were pending when it opened.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "game/model/rules/progression/GuildChat.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class ChatBar;

class AllianceChatPanel : public ViewSprite {
  RT_CLASS(AllianceChatPanel, ViewSprite, "view.alliance.AllianceChatPanel")

 public:
  static std::shared_ptr<AllianceChatPanel> create();
  static constexpr double kWidth = 560, kHeight = 700, kListX = 40, kListY = 70, kListW = 480, kListH = 500;

  // The lines shown, top first.
  const std::vector<rt::Value>& lines() const { return lines_; }
  const model::progression::chat::ChatClock& clock() const { return clock_; }

 protected:
  AllianceChatPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawAll();
  void redraw();
  void onLines(const rt::Value& fresh);
  void sendPressed();
  void armPoll(double delay);
  void onPoll();
  void onRow(const kit::RowTap& tapped);
  void addFriend(const std::shared_ptr<ChatBar>& row);
  void clearSelection();
  void close();

  model::progression::chat::ChatClock clock_;
  std::string placeholder_;
  std::vector<rt::Value> lines_;
  std::weak_ptr<ChatBar> selected_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  rt::Subscription poll_;
};

}  // namespace view::alliance
