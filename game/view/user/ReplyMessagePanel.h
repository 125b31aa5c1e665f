#pragma once
// ReplyMessagePanel: the box in which the player answers a text message of the inbox: a framed input of at
// most 50 characters with its hint, a send button and a close button. It checks the text (the hint, banned
// words, an empty text, the offline mode) and hands a text worth sending to its screen, which sends it and
// tells the box how it went. It is no asset item: the inbox makes one and reuses it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Value.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::user {

class ReplyMessagePanel : public rt::Sprite, public ViewObject {
  RT_CLASS(ReplyMessagePanel, rt::Sprite, "view.user.ReplyMessagePanel")

 public:
  // `onSend` runs for a text worth sending; the screen reads receiver() and text() then.
  static std::shared_ptr<ReplyMessagePanel> create(std::function<void()> onSend);
  static constexpr double kWidth = 570, kHeight = 350;
  static constexpr int kMaxChars = 50;

  // Lays the box over `container` (when given) for that receiver, with the hint in the input.
  void updateView(const std::shared_ptr<rt::DisplayObjectContainer>& container, uint32_t receiver);
  void dispose();
  // The send was answered: the input empties and the receiver is forgotten; a success also takes the box
  // off the display.
  void sent();
  void refused();

  uint32_t receiver() const { return receiver_; }
  std::string text() const { return input_ ? input_->text() : std::string(); }

 private:
  explicit ReplyMessagePanel(std::function<void()> onSend) : onSend_(std::move(onSend)) {}
  void build();
  void clickSend();
  void closeWordPrompt();
  void settle();

  std::function<void()> onSend_;
  uint32_t receiver_ = 0;
  std::string hint_;
  std::shared_ptr<rt::DisplayObject> background_;
  std::shared_ptr<rt::Bitmap> titleArt_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<components::DisplayButton> send_, close_;
  std::shared_ptr<ui::BitmapText> title_, description_;
  rt::Value prompt_;
};

}  // namespace view::user
