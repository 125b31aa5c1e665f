#pragma once
// ChatBar: one line of the guild chat (475 x 100, its separator along the bottom): a guild event with the
// system avatar, the player's own line on the right, another member's line on the left, and for an
// event of type 7 or another member's line the action button its state shows. The list reports the taps.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class ChatBar : public components::ComponentBar {
  RT_CLASS(ChatBar, components::ComponentBar, "view.alliance.ChatBar")

 public:
  static std::shared_ptr<ChatBar> create() { return made(new ChatBar()); }
  static void bindMembers(rt::ClassBuilder<ChatBar>& b);
  static constexpr double kWidth = 475, kHeight = 100, kPitch = 110;
  // The action button, in row positions: across (195, 280], down (0, 100].
  static constexpr double kButtonLeft = 195, kButtonRight = 280, kButtonBottom = 100;
  // The action button's tap area while the row is picked, as the list's tap names it.
  static constexpr std::string_view kActionPart = "actionArea";
  static constexpr uint32_t kOwn = 101, kOther = 102, kBlessCall = 7;

  // Draws the chat line (an object); a null line is ignored.
  void updateView(const rt::Value& line);
  int32_t state() const { return state_; }
  void setState(int32_t state);
  const rt::Value& data() const { return data_; }
  uint32_t type() const;
  void dispose() override;

  const std::shared_ptr<rt::TextField>& text() const { return text_; }
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  ChatBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  rt::Value data_;
  int32_t state_ = 0;
  std::shared_ptr<rt::TextField> text_;
  std::shared_ptr<ui::BitmapText> time_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<rt::Bitmap> system_;
  Showing action_;  // the action button's picture, label and tap area
};

}  // namespace view::alliance
