/*
 * Fits the shared material picker to role cards: the constructor hands MaterialPicker its layout,
 * temp-model accessors and window keys, and the methods below answer its questions about role
 * cards. Each answer looks the card up afresh by server id in the player's info, then by plan id
 * in the card tables where table data is needed. No card is kept between calls, so a card that has
 * gone shows up as a failed lookup, which each method turns into a fallback value.
 */
#include "game/view/strengthen/RoleCardsSelectPanel.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/strengthen/RoleMaterialCard.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
// Ids go into getItem as doubles, which hold every uint32_t exactly, so no two ids can collide.
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
}  // namespace

// The main id and material list are given as pointers to members, so no value is read from the
// temp model at construction.
RoleCardsSelectPanel::RoleCardsSelectPanel()
    : MaterialPicker({.middleLess = 370, .backY = 170, .titleY = 197, .listY = 260, .listLess = 395, .confirmX = 440,
                      .sortButton = true, .mainId = &model::AS3TempModel::StrengthenRoleCardId,
                      .materials = &model::AS3TempModel::StrengthenRoleMaterialList,
                      .setMaterials = &model::AS3TempModel::setStrengthenRoleMaterialList, .window = keys::kItemRoleWindow,
                      .changeBridge = keys::kRoleCardChanged, .cells = ui::CellClass::of<RoleMaterialCard>()}) {}

// Needs both the owned card and its table row. On failure the log carries plan id 0 if the player
// has no such card, otherwise the plan id whose row could not be read.
bool RoleCardsSelectPanel::mainFound() {
  const uint32_t id = mainId();
  const auto card = services().info().roleCard().getItem("serverId", idValue(id));
  auto read = services().read();
  if (card && read && read->cardRole().getItem("card_id", idValue(card->planId()))) return true;
  frame::g::mlog(std::string(keys::kLogMissingCardError) + std::to_string(card ? card->planId() : 0) +
                 std::string(keys::kLogServerIdPart) + std::to_string(id));
  return false;
}

std::vector<model::rules::MaterialRow> RoleCardsSelectPanel::rows() {
  auto read = services().read();
  if (!read) return {};
  const auto consumed = idsOf(services().settings().asTemp().DebugStrengthenDelRole());
  // This pass only logs; a match stays in the player's cards and does not alter the rows built
  // below.
  for (const auto& card : services().info().roleCard().getAll())
    if (std::find(consumed.begin(), consumed.end(), card.serverId()) != consumed.end())
      frame::g::mlog(std::string(keys::kLogConsumedStillOwned) + std::to_string(card.serverId()));
  return model::rules::roleMaterialRows(services().info(), *read, mainId(), slots_, sortType_);
}

model::rules::PickerSummary RoleCardsSelectPanel::summaryValues() {
  auto read = services().read();
  return read ? model::rules::roleMaterialSummary(services().info(), *read, mainId(), slots_) : model::rules::PickerSummary{};
}

std::shared_ptr<rt::DisplayObject> RoleCardsSelectPanel::makeIcon(uint32_t id, bool empty) {
  if (empty) return cards::createSmallRoleIcon({.showAdd = true});
  const auto card = services().info().roleCard().getItem("serverId", idValue(id));
  // An id whose card is gone draws the same add icon as an empty slot, which also keeps the null
  // card from being read below.
  if (!card) return cards::createSmallRoleIcon({.showAdd = true});
  return cards::createSmallRoleIcon({.serverId = id, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                         .showLv = true, .showTupo = true, .showTopLock = card->protect()});
}

void RoleCardsSelectPanel::dropIcon(std::shared_ptr<rt::DisplayObject>& icon) {
  // The reference lets the factory's return value replace the caller's own pointer.
  icon = cards::disposeSmallRoleIcon(icon);
}

std::shared_ptr<ui::BitmapText> RoleCardsSelectPanel::mainName() {
  const auto card = services().info().roleCard().getItem("serverId", idValue(mainId()));
  auto read = services().read();
  // Null comes back when the card, the tables or the row is missing, so callers must allow for no
  // label.
  if (!card || !read) return nullptr;
  const auto row = read->cardRole().getItem("card_id", idValue(card->planId()));
  return row ? nameLabel(*this, 150, 10, row->Cquality(), row->Cname()) : nullptr;
}

void RoleCardsSelectPanel::showCard(uint32_t id) {
  // Must precede openWindow, which is passed only the window's key and not the card.
  services().settings().asTemp().setDisplayBigHeroServerId(id);
  scene::openWindow(keys::kItemSelfCard);
}

}  // namespace view::strengthen
