#pragma once
// EquipSelectPanel: the equipment slots window ("view_equipSelectPanel") of the card in
// ChangeEquipRoleCardId. The top shows the card and its six slots; the list offers every owned equipment
// item grouped by slot. Each put-on and take-off changes the models at once (EquipChange) and is sent at once:
// one request carries the card's slot list, and a refusal or a failed request rolls back the cards that
// change touched. Nothing waits for the window to leave, so a change it shows is never lost with it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/model/rules/EquipChange.h"
#include "game/view/BgViewSprite.h"
#include "game/view/changeEquip/ChangeEquipEquipCard.h"
#include "game/view/changeEquip/WhiteFrame.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::changeEquip {

using model::rules::equip::kSlots;


class EquipSelectPanel : public BgViewSprite {
  RT_CLASS(EquipSelectPanel, BgViewSprite, "view.changeEquip.EquipSelectPanel")

 public:
  static std::shared_ptr<EquipSelectPanel> create() { return std::shared_ptr<EquipSelectPanel>(new EquipSelectPanel()); }

  static constexpr double kStripX = 150, kStripY = 48, kSlotGap = 75, kSlotScale = 0.6;
  static constexpr double kListX = 15, kListY = 150, kListWidth = 610, kRowHeight = 115, kListLess = 365;
  static constexpr double kStripHeight = 60;
  // The slot under a press at (x, y) of the panel: the strip's six slots side by side, its right and lower
  // edges out; none off the strip.
  static std::optional<int> slotAt(double x, double y);

  const std::array<int, 6>& groupIndexes() const { return groups_; }
  const model::rules::equip::EquipChange* change() const { return change_.get(); }

  void setContent();
  void reSetIcon();

 protected:
  EquipSelectPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void refresh();
  void doMouse(const rt::Value& event);
  void onRow(const kit::RowTap& tapped);
  void changeSlot(ChangeEquipEquipCard& tile);
  void updateContent(const model::rules::equip::EquipChange::Moved& moved);
  void unSelectAll();
  void addWhiteFrame(int slot);
  void removeWhiteFrame();
  void changeEquipRq();

  std::shared_ptr<model::rules::equip::EquipChange> change_;
  std::array<int, 6> groups_{-1, -1, -1, -1, -1, -1};
  std::shared_ptr<components::DisplayButton> back_, jump_;
  std::shared_ptr<ui::BitmapText> title_, name_;
  std::vector<std::shared_ptr<ChangeEquipEquipCard::Row>> rows_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::array<std::shared_ptr<rt::DisplayObject>, 6> slots_;
  std::shared_ptr<WhiteFrame> frame_;
  std::shared_ptr<rt::Sprite> strip_;  // takes the presses on the strip where no icon does
};

}  // namespace view::changeEquip
