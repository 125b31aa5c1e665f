#pragma once
// EvolutionPanel: the evolution hub (module "view_evolutionPanel"). Three tabs over one list: the role
// cards that have a recipe, the equipment that has one, and the cards that can receive an inheritance. On
// the evolution tabs what can evolve now comes first and is marked (the availability test of the material
// rules); a tap on a row's icon shows its pop-up, elsewhere it opens the evolution or inheritance window.
// The list is rebuilt on the card-change bridges the windows run.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/rules/Evolution.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/evolution/TileParts.h"

namespace ui {
class ScrollPaneContent;
}  // namespace ui

namespace view::evolution {

class EvolutionPanel : public BgViewSprite {
  RT_CLASS(EvolutionPanel, BgViewSprite, "view.evolution.EvolutionPanel")

 public:
  static std::shared_ptr<EvolutionPanel> create() { return std::shared_ptr<EvolutionPanel>(new EvolutionPanel()); }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115;

  // The rows of the two evolution tabs, ready ones first (the hub's lists, worked out from the models).
  static std::vector<EvolutionRow> roleRows(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<EvolutionRow> equipRows(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<uint32_t> inheritanceRows(const model::InfoModel& info, const model::ReadModel& read);

  int32_t tab() const { return isRoleData_; }
  // The tab's rows in list order (on the inheritance tab, the cards alone).
  std::vector<EvolutionRow> listed() const;

 protected:
  EvolutionPanel();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void setCardsContent();
  void setEquipsContent();
  void setChuanchengContent();
  void roleTabTapped();
  void equipTabTapped();
  void updateData();
  void onRow(const kit::RowTap& tapped);
  void doReturn();
  void doJump();

  int32_t isRoleData_ = 0;
  std::vector<EvolutionRow> rows_;           // the evolution tab shown
  std::vector<uint32_t> inheritRows_;        // the inheritance tab
  std::shared_ptr<components::TabBtnComponent> roleTab_, equipTab_, inheritTab_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::evolution
