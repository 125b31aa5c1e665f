#pragma once
// ChangeEquipPanel: the equipment change card list (module "view_changeEquipPanel"). Each row shows a card
// and its six slots; a tap on the portrait shows the card, a tap elsewhere opens the slots window over the
// list. The list is rebuilt on each activation and on the two card-change bridges.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::changeEquip {

class ChangeEquipPanel : public BgViewSprite {
  RT_CLASS(ChangeEquipPanel, BgViewSprite, "view.changeEquip.ChangeEquipPanel")

 public:
  static std::shared_ptr<ChangeEquipPanel> create() { return std::shared_ptr<ChangeEquipPanel>(new ChangeEquipPanel()); }

  static constexpr double kListX = 15, kListY = 230, kListWidth = 610, kRowHeight = 115, kListLess = 365;

  void setContent();

 protected:
  ChangeEquipPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void leaveTo(std::string_view item);

  std::shared_ptr<components::DisplayButton> back_, jump_;
  std::shared_ptr<ui::BitmapText> title_;
  std::vector<uint32_t> rows_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::changeEquip
