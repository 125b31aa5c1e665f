#pragma once
// RoleCardsSelectPanel: the role material picker ("view_roleCardsSelectPanel"), with the sort button that
// lists the main card's sect first. It hands its choice back in StrengthenRoleMaterialList.

#include <memory>

#include "game/view/strengthen/MaterialPicker.h"

namespace view::strengthen {

class RoleCardsSelectPanel : public MaterialPicker {
  RT_CLASS(RoleCardsSelectPanel, MaterialPicker, "view.strengthen.RoleCardsSelectPanel")

 public:
  static std::shared_ptr<RoleCardsSelectPanel> create() {
    return std::shared_ptr<RoleCardsSelectPanel>(new RoleCardsSelectPanel());
  }

 protected:
  RoleCardsSelectPanel();
  bool mainFound() override;
  std::vector<model::rules::MaterialRow> rows() override;
  model::rules::PickerSummary summaryValues() override;
  std::shared_ptr<rt::DisplayObject> makeIcon(uint32_t id, bool empty) override;
  void dropIcon(std::shared_ptr<rt::DisplayObject>& icon) override;
  std::shared_ptr<ui::BitmapText> mainName() override;
  void showCard(uint32_t id) override;
};

}  // namespace view::strengthen
