#pragma once
// ReplyMessagePanel: the box in which the player answers a text message of the inbox: a framed input of at
// most 50 characters with its hint, a send button and a close button. It sends the text to the sender and
// leaves the display after a successful send. It is no asset item: the inbox makes one and reuses it.

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::user {

class ReplyMessagePanel : public rt::Sprite {
  RT_CLASS(ReplyMessagePanel, rt::Sprite, "view.user.ReplyMessagePanel")

 public:
  static std::shared_ptr<ReplyMessagePanel> create();
  static constexpr double kWidth = 570, kHeight = 350;
  static constexpr int kMaxChars = 50;

  // Lays the box over `container` (when given) for that receiver, with the hint in the input.
  void updateView(const std::shared_ptr<rt::DisplayObjectContainer>& container, uint32_t receiver);
  void dispose();

  uint32_t receiver() const { return receiver_; }
  const std::shared_ptr<rt::TextField>& input() const { return input_; }
  const std::shared_ptr<components::DisplayButton>& sendButton() const { return send_; }
  const std::shared_ptr<components::DisplayButton>& closeButton() const { return close_; }

 private:
  ReplyMessagePanel() = default;
  void build();
  void clickSend();

  uint32_t receiver_ = 0;
  std::string hint_;
  std::shared_ptr<rt::DisplayObject> background_;
  std::shared_ptr<rt::Bitmap> titleArt_;
  std::shared_ptr<rt::Sprite> box_;
  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<components::DisplayButton> send_, close_;
  std::shared_ptr<ui::BitmapText> title_, description_;
  rt::Value prompt_;
};

}  // namespace view::user
