#pragma once
// MaterialPanel: the material bag (module "view_materialPanel"): every material type the item table marks
// for display, owned or not, rebuilt at each showing; a row opens the material tip for its type.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::material {

class MaterialPanel : public BgViewSprite {
  RT_CLASS(MaterialPanel, BgViewSprite, "view.material.MaterialPanel")

 public:
  static std::shared_ptr<MaterialPanel> create() { return std::shared_ptr<MaterialPanel>(new MaterialPanel()); }
  static constexpr double kListX = 15, kListY = 240, kRowHeight = 115, kListWidth = 610;


 protected:
  MaterialPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  // The listed material types, in table order.
  static std::vector<uint32_t> listedTypes(const model::ReadModel& read);
  void build();
  void onRow(const kit::RowTap& tapped);
  void doReturn();

  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::material
