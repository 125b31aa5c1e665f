#pragma once
// MaterialPicker: the full-screen window in which the player chooses up to six materials by hand for the
// card named in the scratch record, and hands them back to its strengthening window. The two kinds
// (RoleCardsSelectPanel, EquipCardsSelectPanel) give what differs: the scratch keys, the list and its row
// class, the summary, the header icons, the card pop-up and the layout. The picker sends nothing and
// changes no player data.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/system_temp.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/strengthen/MaterialCard.h"
#include "game/view/strengthen/SelectedInfo.h"
#include "ui/kit/CellClass.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::strengthen {

class MaterialPicker : public BgViewSprite {
  RT_CLASS(MaterialPicker, BgViewSprite, "view.strengthen.MaterialPicker")

 public:
  ~MaterialPicker() override;

  static constexpr double kRowHeight = 115, kListWidth = 610, kListX = 15;
  static constexpr double kIconX = 40, kIconY = 10, kIconSize = 100, kSlotY = 48, kSlotX = 150, kSlotDX = 75;

  const model::rules::MaterialSlots& slots() const { return slots_; }
  // The rows of the list, in list order.
  const std::vector<MaterialCard::Row>& listed() const { return rows_; }

 protected:
  // What a kind of picker differs in, besides its hooks: the layout, the scratch record's main card and
  // material list (read at the opening, the list written on confirm), the window it goes back to, the
  // bridge that rebuilds it and its rows' class.
  struct Kind {
    double middleLess, backY, titleY, listY, listLess, confirmX;
    bool sortButton;
    uint32_t (model::AS3TempModel::*mainId)() const;
    std::shared_ptr<rt::Array> (model::AS3TempModel::*materials)() const;
    void (model::AS3TempModel::*setMaterials)(std::shared_ptr<rt::Array>);
    std::string_view window, changeBridge;
    ui::CellClass cells;
  };
  explicit MaterialPicker(Kind kind);

  uint32_t mainId() const;
  // False when the main card or its type row is missing (logged by the kind).
  virtual bool mainFound() = 0;
  virtual std::vector<model::rules::MaterialRow> rows() = 0;
  virtual model::rules::PickerSummary summaryValues() = 0;
  virtual std::shared_ptr<rt::DisplayObject> makeIcon(uint32_t id, bool empty) = 0;
  virtual void dropIcon(std::shared_ptr<rt::DisplayObject>& icon) = 0;
  virtual std::shared_ptr<ui::BitmapText> mainName() = 0;
  virtual void showCard(uint32_t id) = 0;

  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

  model::rules::MaterialSlots slots_{};
  int32_t sortType_ = 0;

 private:
  void setCardsContent();
  void reSetIcon();
  void reSetInfo();
  void onRow(const kit::RowTap& tapped);
  void onTap(const rt::Value& event);
  void sort();
  void doOK();
  void leave();

  Kind kind_;
  std::vector<MaterialCard::Row> rows_;
  std::shared_ptr<MaterialCard::Choice> choice_ = std::make_shared<MaterialCard::Choice>();
  std::shared_ptr<components::DisplayButton> sort_;
  std::shared_ptr<SelectedInfo> summary_;
  std::shared_ptr<ui::BitmapText> name_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::DisplayObject> mainIcon_;
  std::array<std::shared_ptr<rt::DisplayObject>, model::rules::kMaterialSlots> slotIcons_{};
};

}  // namespace view::strengthen
