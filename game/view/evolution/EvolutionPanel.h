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
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}  // namespace ui

namespace view::evolution {

// One evolution row: the instance, the recipe's level and its status (0 ready, 1 lacking, 2 level short).
struct EvolutionRow {
  uint32_t serverId = 0, lv = 0, status = 0;
};

class EvolutionPanel : public BgViewSprite {
  RT_CLASS(EvolutionPanel, BgViewSprite, "view.evolution.EvolutionPanel")

 public:
  static std::shared_ptr<EvolutionPanel> create() { return std::shared_ptr<EvolutionPanel>(new EvolutionPanel()); }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115, kListLess = 395;
  static constexpr double kIconFrom = 20, kIconTo = 120;

  // The rows of the two evolution tabs, ready ones first (the hub's lists, worked out from the models).
  static std::vector<EvolutionRow> roleRows(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<EvolutionRow> equipRows(const model::InfoModel& info, const model::ReadModel& read);
  static std::vector<uint32_t> inheritanceRows(const model::InfoModel& info, const model::ReadModel& read);

  int32_t tab() const { return isRoleData_; }
  const std::shared_ptr<ui::ScrollPaneContent>& list() const { return list_; }
  const std::shared_ptr<components::TabBtnComponent>& roleTab() const { return roleTab_; }
  const std::shared_ptr<components::TabBtnComponent>& equipTab() const { return equipTab_; }
  const std::shared_ptr<components::TabBtnComponent>& inheritTab() const { return inheritTab_; }

 protected:
  EvolutionPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void setCardsContent();
  void setEquipsContent();
  void setChuanchengContent();
  void roleTabTapped();
  void equipTabTapped();
  void updateData();
  void contentClick(const rt::Value& event);
  void doReturn();
  void doJump();
  std::shared_ptr<components::TabBtnComponent> makeTab(double x, std::string_view text, void (EvolutionPanel::*tap)());

  int32_t isRoleData_ = 0;
  std::shared_ptr<components::DisplayButton> back_, jump_;
  std::shared_ptr<components::TabBtnComponent> roleTab_, equipTab_, inheritTab_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::evolution
