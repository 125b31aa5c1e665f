#pragma once
// FragmentComponent: a row of the role-fragment tab (610 x 115): the icon of the card the fragments make,
// its name, the progress towards composing with the usable universal fragments, and whether it may be
// composed. FragmentEquipComponent: the same row for equipment fragments, without universal fragments,
// badges or the maximum line. Rows only draw: the screen reads containerData under the finger.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/fragment/FragmentRowInfo.h"

namespace ui {
class BitmapText;
}
namespace view::components {
class GreenBar;
}

namespace view::fragment {

class FragmentComponent : public components::ComponentBar {
  RT_CLASS(FragmentComponent, components::ComponentBar, "view.fragment.FragmentComponent")

 public:
  static std::shared_ptr<FragmentComponent> create() { return made(new FragmentComponent()); }
  static void bindMembers(rt::ClassBuilder<FragmentComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115, kBarWidth = 180;

  void setInfo(const rt::Value& info);
  void removeHandler();

  FragmentRowInfo containerData;
  int32_t isCanFragment = -1;
  int32_t isRoleCardOrEquipCard = 1;

  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  FragmentComponent() = default;
  void onCreated() override;
  virtual bool roleRow() const { return true; }

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void firstInit();

  std::shared_ptr<ui::BitmapText> name_, label_, state_, count_, maxLine_;
  std::shared_ptr<components::GreenBar> bar_;
  std::shared_ptr<rt::DisplayObject> icon_, emblem_;
  std::shared_ptr<rt::Bitmap> vocation_;
};

class FragmentEquipComponent : public FragmentComponent {
  RT_CLASS(FragmentEquipComponent, FragmentComponent, "view.fragment.FragmentEquipComponent")

 public:
  static std::shared_ptr<FragmentEquipComponent> create() { return made(new FragmentEquipComponent()); }

 protected:
  FragmentEquipComponent() = default;
  bool roleRow() const override { return false; }
};

}  // namespace view::fragment
