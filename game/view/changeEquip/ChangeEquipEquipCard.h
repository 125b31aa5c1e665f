#pragma once
// ChangeEquipEquipCard: one tile of the slots window's list (610 x 115): the item's icon, name and two stat
// lines, its wearer's icon, and, while selected, the put-on or take-off button. A cell of the virtual list:
// filled by writing serverId, isMine and isSelect, released by removeHandler. It names its icon's band
// (kit::kIconPart) and its button's (kButtonPart) for the list's taps.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::changeEquip {

class ChangeEquipEquipCard : public components::ComponentBar {
  RT_CLASS(ChangeEquipEquipCard, components::ComponentBar, "view.changeEquip.ChangeEquipEquipCard")

 public:
  static std::shared_ptr<ChangeEquipEquipCard> create() { return made(new ChangeEquipEquipCard()); }
  static void bindMembers(rt::ClassBuilder<ChangeEquipEquipCard>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  // A row of the list as the screen keeps it: shared, so that what a tap changes on it reaches whatever
  // cell shows it later.
  struct Row {
    uint32_t serverId = 0;
    bool mine = false, select = false;
  };
  void fill(const std::shared_ptr<Row>& row);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  uint32_t planId() const { return planId_; }
  int32_t level() const { return level_; }
  void setLevel(int32_t v) { level_ = v; }
  bool isMine() const { return isMine_; }
  void setIsMine(bool v);
  bool isSelect() const { return isSelect_; }
  void setIsSelect(bool v);
  // The put-on or take-off button's part: the band of its width down the whole tile, while it shows.
  static constexpr std::string_view kButtonPart = "buttonBand";
  void removeHandler();

 protected:
  ChangeEquipEquipCard() = default;
  void onCreated() override;

 private:
  void showButton();
  void dropButton();

  uint32_t serverId_ = 0, planId_ = 0;
  int32_t level_ = 0;
  bool isMine_ = false, isSelect_ = false;
  std::shared_ptr<rt::Bitmap> bar_, button_;
  std::shared_ptr<rt::Shape> portrait_, buttonBand_;  // the icon's and the button's tap areas
  std::shared_ptr<rt::DisplayObject> icon_, wearer_;
  std::shared_ptr<ui::BitmapText> name_, line1_, line2_;
};

}  // namespace view::changeEquip
