#pragma once
// MaterialComponent: a row of the material bag (610 x 115): a material type with its icon and owned count,
// its name in its quality's colour and its description. Filled by setInfo with the type id.

#include <cstdint>
#include <memory>

#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::material {

class MaterialComponent : public components::ComponentBar {
  RT_CLASS(MaterialComponent, components::ComponentBar, "view.material.MaterialComponent")

 public:
  static std::shared_ptr<MaterialComponent> create() { return made(new MaterialComponent()); }
  static void bindMembers(rt::ClassBuilder<MaterialComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  void setInfo(uint32_t planId);
  uint32_t returnGetPlace() const { return planId_; }
  void reomoveIcon();
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  MaterialComponent() = default;
  void onCreated() override;

 private:
  // The owned count of a material type: the count of the first owned stack of goods kind 3 of that type.
  static uint32_t ownedCount(uint32_t planId);
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t planId_ = 0;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, description_;
};

}  // namespace view::material
