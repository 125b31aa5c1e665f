#include "game/view/strengthen/EquipCardsSelectPanel.h"

#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/strengthen/EquipMaterialCard.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
std::vector<uint32_t> idsOf(const std::shared_ptr<rt::Array>& a) {
  std::vector<uint32_t> out;
  if (a)
    for (const auto& v : a->items()) out.push_back(v.toUint32());
  return out;
}
}  // namespace

EquipCardsSelectPanel::EquipCardsSelectPanel()
    : MaterialPicker({.middleLess = 345, .backY = 160, .titleY = 172, .listY = 230, .listLess = 370, .confirmX = 320,
                      .sortButton = false}) {}

uint32_t EquipCardsSelectPanel::mainId() { return services().settings().asTemp().StrengthenEquipCardId(); }
std::vector<uint32_t> EquipCardsSelectPanel::handedOver() {
  return idsOf(services().settings().asTemp().StrengthenEquipMaterialList());
}
void EquipCardsSelectPanel::handBack(const std::vector<uint32_t>& ids) {
  auto a = rt::Array::create();
  for (uint32_t id : ids) a->push(idValue(id));
  services().settings().asTemp().setStrengthenEquipMaterialList(a);
}
std::string_view EquipCardsSelectPanel::windowItem() const { return keys::kItemEquipWindow; }
std::string_view EquipCardsSelectPanel::changeBridge() const { return keys::kEquipCardChanged; }
ui::CellClass EquipCardsSelectPanel::cellClass() const { return ui::CellClass::of<EquipMaterialCard>(); }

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

std::shared_ptr<rt::DisplayObject> EquipCardsSelectPanel::makeIcon(uint32_t id, bool empty) {
  const auto item = empty ? std::nullopt : services().info().props().getItem("serverId", idValue(id));
  if (!item) return services().creatSmallEquipIcon({.serverType = 2, .showAdd = true});
  return services().creatSmallEquipIcon({.serverId = id, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                         .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
}

void EquipCardsSelectPanel::dropIcon(std::shared_ptr<rt::DisplayObject>& icon) {
  icon = services().disposeSmallEquipIcon(icon);
}

std::shared_ptr<ui::BitmapText> EquipCardsSelectPanel::mainName() {
  const auto item = services().info().props().getItem("serverId", idValue(mainId()));
  auto read = services().read();
  if (!item || !read) return nullptr;
  const auto row = read->cardEquip().getItem("Id", idValue(item->planId()));
  return row ? nameLabel(*this, 150, 10, static_cast<int32_t>(row->quality()), row->Name()) : nullptr;
}

void EquipCardsSelectPanel::showCard(uint32_t id) {
  auto temp = services().settings().asTemp();
  temp.setDisplayBigEquipServerId(id);
  temp.setDisplayBigEquipPlanOrSvr(false);
  scene::openWindow(keys::kItemPropsCard);
}

std::shared_ptr<lib::ClassParameter> EquipCardsSelectPanel::record(const model::rules::MaterialRow& row, size_t index) {
  auto r = lib::ClassParameter::create();
  r->push("serverId", static_cast<double>(row.serverId));
  r->push("isSelect", row.isSelect);
  r->push("canSelect", row.canSelect);
  r->push("isLock", row.isLock);
  r->push("y", static_cast<double>(index) * kRowHeight);
  return r;
}

}  // namespace view::strengthen
