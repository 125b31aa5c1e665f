#pragma once
// StrengthenPanel: the strengthening hub (module "view_strengthenPanel"). Two tabs list the role cards and
// the equipment that can be strengthened, the card strengthened last first; a tap on a row's portrait shows
// the card, a tap elsewhere opens its strengthening window with the card in the scratch record. The lists
// are rebuilt on the card-change bridges the windows run.

#include <cstdint>
#include <memory>

#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
class ScrollPaneContentEvent;
}  // namespace ui

namespace view::strengthen {

class StrengthenPanel : public BgViewSprite {
  RT_CLASS(StrengthenPanel, BgViewSprite, "view.strengthen.StrengthenPanel")

 public:
  static std::shared_ptr<StrengthenPanel> create() { return std::shared_ptr<StrengthenPanel>(new StrengthenPanel()); }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115, kListLess = 395;
  static constexpr double kPortraitFrom = 20, kPortraitTo = 120;

  int32_t tab() const { return isRoleData_; }
  const std::shared_ptr<ui::ScrollPaneContent>& list() const { return list_; }
  const std::shared_ptr<components::TabBtnComponent>& roleTab() const { return roleTab_; }
  const std::shared_ptr<components::TabBtnComponent>& equipTab() const { return equipTab_; }

  void setCardsContent();
  void setEquipsContent();

 protected:
  StrengthenPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void updateData();
  void contentClick(const rt::Value& event);
  void doReturn();
  void doJump();
  std::shared_ptr<components::TabBtnComponent> makeTab(double x, std::string_view text, void (StrengthenPanel::*fill)());

  int32_t isRoleData_ = 1;
  std::shared_ptr<components::DisplayButton> back_, jump_;
  std::shared_ptr<components::TabBtnComponent> roleTab_, equipTab_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::strengthen
