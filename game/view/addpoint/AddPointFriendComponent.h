#pragma once
// AddPointFriendComponent: one row of the blessing friend picker (610 x 115): the friend's captain card,
// name, level, emblems and power, and, while the friend rests, the hours left and the clearance cost. A
// cell of the virtual list: filled by setInfo with the friend's record, released by reomoveIcon.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::addpoint {

class AddPointFriendComponent : public components::ComponentBar {
  RT_CLASS(AddPointFriendComponent, components::ComponentBar, "view.addpoint.AddPointFriendComponent")

 public:
  static std::shared_ptr<AddPointFriendComponent> create() { return made(new AddPointFriendComponent()); }
  static void bindMembers(rt::ClassBuilder<AddPointFriendComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  // The friend's record (a FriendModel's object) and the point cost a cooling row shows.
  void setInfo(const rt::Value& friendRecord);
  void reomoveIcon();

  uint32_t friendId() const { return friendId_; }
  bool cooling() const { return cooling_; }
  const std::shared_ptr<ui::BitmapText>& name() const { return name_; }

 protected:
  AddPointFriendComponent() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t friendId_ = 0;
  bool cooling_ = false;
  std::shared_ptr<rt::Bitmap> lower_, vocation_, sect_, pointIcon_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, level_, powerLabel_, power_, status_, hours_, cost_;
};

}  // namespace view::addpoint
