#pragma once
// DecomposeComponent: a row of the decomposition tab (610 x 115): an owned role card with its name, active
// skill and formation skill, its line-up badge, and whether it may be broken down (not in the line-up, not
// locked). Filled by writing serverId; the screen reads serverId, planId and enabled under the finger.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::fragment {

class DecomposeComponent : public components::ComponentBar {
  RT_CLASS(DecomposeComponent, components::ComponentBar, "view.fragment.DecomposeComponent")

 public:
  static std::shared_ptr<DecomposeComponent> create() { return made(new DecomposeComponent()); }
  static void bindMembers(rt::ClassBuilder<DecomposeComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  uint32_t planId() const { return planId_; }
  void removeHandler();

  const std::shared_ptr<rt::Bitmap>& lock() const { return lock_; }

 protected:
  DecomposeComponent() = default;
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void clear();

  uint32_t serverId_ = 0, planId_ = 0;
  std::shared_ptr<rt::Bitmap> strip_, badge_, lock_, formationIcon_, vocation_;
  std::shared_ptr<rt::DisplayObject> icon_, emblem_;
  std::shared_ptr<ui::BitmapText> name_, skill_, formation_, right_;
};

}  // namespace view::fragment
