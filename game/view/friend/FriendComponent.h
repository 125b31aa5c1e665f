#pragma once
// FriendComponent: one row of the friend list ("view_friendComponent"): the captain's small card, level and
// name, the profession background and sect emblem, the relation badge and text, online state with the
// captain's power, and the assist cool-down with the friendship-point price of clearing it. Rows are cells of
// the list's virtual pane: each is filled by replaying its row record (friendId, then y) and cleaned by
// reomoveIcon when the pane recycles it. The row takes the taps; its children do not.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::friends {

class FriendComponent : public rt::Sprite, public ViewObject {
  RT_CLASS(FriendComponent, rt::Sprite, "view.friend.FriendComponent")

 public:
  static std::shared_ptr<FriendComponent> create();
  static void bindMembers(rt::ClassBuilder<FriendComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115, kHitWidth = 640;
  // The portrait and the price zones across the row, and the names their tap areas give the list's tap.
  static constexpr double kPortraitLeft = 20, kPortraitRight = 120;
  static constexpr double kPriceLeft = 505, kPriceRight = 595;
  static constexpr std::string_view kPortraitPart = "portraitArea", kPricePart = "priceArea";

  uint32_t friendId() const { return friendId_; }
  // Looks the friend up in the friend list and draws the row; an unknown id logs and leaves the row as it is.
  void setFriendId(uint32_t id);
  bool onLine() const { return onLine_; }
  // Seconds of assist cool-down left when the row was drawn; not counted down afterwards.
  int64_t time() const { return time_; }
  // Gives the captain icon back to its pool and drops the texts.
  void reomoveIcon();

  const std::shared_ptr<rt::DisplayObject>& head() const { return head_; }

 private:
  FriendComponent() = default;
  void build();
  void showAreas();
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t friendId_ = 0;
  bool onLine_ = false;
  int64_t time_ = 0;
  std::shared_ptr<rt::Bitmap> background_, end_, strip_, badge_;
  std::shared_ptr<rt::Bitmap> vocation_, sect_, powerIcon_, pointIcon_;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<rt::Shape> portraitArea_, priceArea_;
  std::shared_ptr<ui::BitmapText> level_, name_, relation_, status_, power_, cooldown_, price_;
};

}  // namespace view::friends
