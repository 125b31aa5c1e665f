#pragma once
// StrengthenPanel: the strengthening hub (module "view_strengthenPanel"). Two tabs list the role cards and
// the equipment that can be strengthened, the card strengthened last first; a tap on a row's portrait shows
// the card, a tap elsewhere opens its strengthening window with the card in the scratch record. The lists
// are rebuilt on the card-change bridges the windows run.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}  // namespace ui

namespace view::strengthen {

class StrengthenPanel : public BgViewSprite {
  RT_CLASS(StrengthenPanel, BgViewSprite, "view.strengthen.StrengthenPanel")

 public:
  static std::shared_ptr<StrengthenPanel> create() { return std::shared_ptr<StrengthenPanel>(new StrengthenPanel()); }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115;

  int32_t tab() const { return isRoleData_; }
  // The tab's rows (instance ids), in list order.
  const std::vector<uint32_t>& listed() const { return rows_; }

 protected:
  StrengthenPanel();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void setCardsContent();
  void setEquipsContent();
  void updateData();
  void onRow(const kit::RowTap& tapped);
  void doReturn();
  void doJump();

  int32_t isRoleData_ = 1;
  std::vector<uint32_t> rows_;  // the tab shown
  std::shared_ptr<components::TabBtnComponent> roleTab_, equipTab_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::strengthen
