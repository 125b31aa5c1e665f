#pragma once
// MaterialTip: the pop-up of one material type ("view_materialTip", the type in MaterialTipID of the
// scratch record): its large icon, name, description and source, a close button and, for a material a stage
// drops, a go-get button that opens the stage list on that stage (disabled while the stage is not open).

#include <cstdint>
#include <memory>

#include "engine/display/Shape.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::material {

class MaterialTip : public ViewSprite {
  RT_CLASS(MaterialTip, ViewSprite, "view.material.MaterialTip")

 public:
  static std::shared_ptr<MaterialTip> create() { return std::shared_ptr<MaterialTip>(new MaterialTip()); }
  static constexpr double kHeight = 560, kWidth = 560;

  const std::shared_ptr<components::DisplayButton>& closeButton() const { return close_; }

 protected:
  MaterialTip();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void goGet();
  void doClose();

  int32_t loot1_ = 0, loot2_ = 0, loot3_ = 0;
  uint32_t itemId_ = 0;
  bool open_ = false;
  double top_ = 0;
  std::shared_ptr<rt::Shape> veil_;
  std::shared_ptr<rt::DisplayObject> frame_, icon_;
  std::shared_ptr<ui::BitmapText> title_, name_, description_, sourceTitle_, source_;
  std::shared_ptr<components::DisplayButton> go_, close_;
};

}  // namespace view::material
