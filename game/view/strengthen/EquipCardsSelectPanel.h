#pragma once
// EquipCardsSelectPanel: the equipment material picker ("view_equipCardsSelectPanel"): every unworn piece
// but the main one, handed back in StrengthenEquipMaterialList. No screen opens it; it reopens the
// equipment strengthening window when it closes.

#include <memory>

#include "game/view/strengthen/MaterialPicker.h"

namespace view::strengthen {

class EquipCardsSelectPanel : public MaterialPicker {
  RT_CLASS(EquipCardsSelectPanel, MaterialPicker, "view.strengthen.EquipCardsSelectPanel")

 public:
  static std::shared_ptr<EquipCardsSelectPanel> create() {
    return std::shared_ptr<EquipCardsSelectPanel>(new EquipCardsSelectPanel());
  }

 protected:
  EquipCardsSelectPanel();
  bool mainFound() override;
  std::vector<model::rules::MaterialRow> rows() override;
  model::rules::PickerSummary summaryValues() override;
  std::shared_ptr<rt::DisplayObject> makeIcon(uint32_t id, bool empty) override;
  void dropIcon(std::shared_ptr<rt::DisplayObject>& icon) override;
  std::shared_ptr<ui::BitmapText> mainName() override;
  void showCard(uint32_t id) override;
};

}  // namespace view::strengthen
