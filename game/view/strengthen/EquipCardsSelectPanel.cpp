/*
 * Supplies the equipment side of the material picker: the base class runs the window and calls
 * these hooks for the main piece, the list rows, the totals and the icons. The constructor hands
 * the base its layout, the scratch-record accessors and the row class, and the choice itself stays
 * in the base's slots_. Hooks that need the piece look it up anew in the player's props by server
 * id, then its type row in the configuration by plan id.
 */
#include "game/view/strengthen/EquipCardsSelectPanel.h"

#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/strengthen/EquipMaterialCard.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
}  // namespace

EquipCardsSelectPanel::EquipCardsSelectPanel()
    : MaterialPicker({.middleLess = 345, .backY = 160, .titleY = 172, .listY = 230, .listLess = 370, .confirmX = 320,
                      .sortButton = false, .mainId = &model::AS3TempModel::StrengthenEquipCardId,
                      .materials = &model::AS3TempModel::StrengthenEquipMaterialList,
                      .setMaterials = &model::AS3TempModel::setStrengthenEquipMaterialList, .window = keys::kItemEquipWindow,
                      .changeBridge = keys::kEquipCardChanged, .cells = ui::CellClass::of<EquipMaterialCard>()}) {}

// Asked by the base at each opening before it draws; false makes it leave at once. In the log line
// a plan id of 0 means that the piece itself was not in the props.
bool EquipCardsSelectPanel::mainFound() {
  const uint32_t id = mainId();
  const auto item = services().info().props().getItem("serverId", idValue(id));
  auto read = services().read();
  if (item && read && read->cardEquip().getItem("Id", idValue(item->planId()))) return true;
  frame::g::mlog(std::string(keys::kLogMissingCardError) + std::to_string(item ? item->planId() : 0) +
                 std::string(keys::kLogServerIdPart) + std::to_string(id));
  return false;
}

std::vector<model::rules::MaterialRow> EquipCardsSelectPanel::rows() {
  auto read = services().read();
  return read ? model::rules::equipMaterialRows(services().info(), *read, mainId(), slots_) : std::vector<model::rules::MaterialRow>{};
}

model::rules::PickerSummary EquipCardsSelectPanel::summaryValues() {
  auto read = services().read();
  return read ? model::rules::equipMaterialSummary(services().info(), *read, mainId(), slots_) : model::rules::PickerSummary{};
}

// An empty slot skips the look-up, and an id that the props no longer hold ends in the same place:
// both get the icon with the add sign.
std::shared_ptr<rt::DisplayObject> EquipCardsSelectPanel::makeIcon(uint32_t id, bool empty) {
  const auto item = empty ? std::nullopt : services().info().props().getItem("serverId", idValue(id));
  if (!item) return cards::creatSmallEquipIcon({.serverType = 2, .showAdd = true});
  return cards::creatSmallEquipIcon({.serverId = id, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                         .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
}

// The factory's answer is written back through the reference, so the base's member does not keep
// the icon it handed in.
void EquipCardsSelectPanel::dropIcon(std::shared_ptr<rt::DisplayObject>& icon) {
  icon = cards::disposeSmallEquipIcon(icon);
}

// Null when the piece, the configuration or the type row is absent; the base hands the result to
// shown() either way.
std::shared_ptr<ui::BitmapText> EquipCardsSelectPanel::mainName() {
  const auto item = services().info().props().getItem("serverId", idValue(mainId()));
  auto read = services().read();
  if (!item || !read) return nullptr;
  const auto row = read->cardEquip().getItem("Id", idValue(item->planId()));
  return row ? nameLabel(*this, 150, 10, static_cast<int32_t>(row->quality()), row->Name()) : nullptr;
}

// The id goes into the scratch record before the window is opened, because openWindow is given
// nothing but the window's key.
void EquipCardsSelectPanel::showCard(uint32_t id) {
  auto temp = services().settings().asTemp();
  temp.setDisplayBigEquipServerId(id);
  temp.setDisplayBigEquipPlanOrSvr(false);
  scene::openWindow(keys::kItemPropsCard);
}

}  // namespace view::strengthen
