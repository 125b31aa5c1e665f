/*
 * Turns the player's models into three lists and shows one of them at a time in a single scroll
 * list. A tab tap or a card-change bridge leads to a content method, which records the tab in
 * isRoleData_, works out the rows afresh, switches the list's row class and fills it. onRow uses
 * isRoleData_ and the vector kept from that fill to turn a tap into a server id, so tab number,
 * vector and row class have to change together. The id is handed to the next window through shared
 * models, written before the window opens.
 */
#include "game/view/evolution/EvolutionPanel.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/info_arena.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/ChuanchengRoleCard.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolveEquipCard.h"
#include "game/view/evolution/EvolveRoleCard.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::evolution {

namespace {
constexpr double kBackX = 40, kBackY = 170, kJumpX = 590, kJumpY = 170, kTabY = 205;
constexpr double kRoleTabX = 110, kEquipTabX = 270, kInheritTabX = 430;
// How far the bottom bar's round buttons rise above the end of the centre.
constexpr double kBarRise = 55, kPanelBelowList = 10;

rt::Value key(uint32_t v) { return rt::Value(static_cast<double>(v)); }

// Cards and equipment of these three qualities are left off both evolution tabs.
bool materialQuality(int32_t q) { return q == 13 || q == 14 || q == 15; }

// Two passes keep the incoming order inside each group: rows A, B, C, D with statuses 1, 0, 2, 0
// come out as B, D, A, C.
std::vector<EvolutionRow> readyFirst(const std::vector<EvolutionRow>& rows) {
  std::vector<EvolutionRow> out;
  for (const auto& r : rows)
    if (r.status == 0) out.push_back(r);
  for (const auto& r : rows)
    if (r.status != 0) out.push_back(r);
  return out;
}

// The sorter works on raw script objects, so each card is unwrapped for it and wrapped again
// afterwards to read its id. Only ids are returned; the callers look the cards up again.
std::vector<uint32_t> sortedCards(const model::InfoModel& info) {
  std::vector<rt::Value> plain;
  for (const auto& card : info.roleCard().getAll()) plain.emplace_back(card.getObject());
  std::vector<uint32_t> out;
  for (const auto& v : handle::RoleCardSort::sortQualityObj(plain))
    out.push_back(model::InfoRoleCardModel::fromRow(v.objectRef()).serverId());
  return out;
}

}  // namespace

std::vector<EvolutionRow> EvolutionPanel::roleRows(const model::InfoModel& info, const model::ReadModel& read) {
  // Built once for the whole list, since the material test of each row reads the same tallies.
  const auto tallies = model::rules::initInfoData(info, read);
  std::vector<EvolutionRow> rows;
  for (uint32_t id : sortedCards(info)) {
    const auto card = tallies.cardsById.find(id);
    // A card absent from the tallies is passed over silently; the missing table rows below are
    // logged.
    if (card == tallies.cardsById.end()) continue;
    const uint32_t plan = card->second.planId;
    const auto row = read.cardRole().getItem("card_id", key(plan));
    if (!row) {
      logError(std::string(keys::kLogNoCard) + std::to_string(plan) + std::string(keys::kLogDataPart));
      continue;
    }
    // Tested before the recipe lookup, so a card that is not meant to evolve does not log a
    // missing recipe.
    if (materialQuality(row->Cquality()) || row->Cjinhua() == 0) continue;
    const auto recipe = read.cardRoleEvolution().getItem("card_ID", key(plan));
    if (!recipe) {
      logError(std::string(keys::kLogNoCard) + std::to_string(plan) + std::string(keys::kLogRecipePart));
      continue;
    }
    EvolutionRow r{id, static_cast<uint32_t>(recipe->card_lv()), 0};
    // Status 2 means the level is too low, 1 that materials are lacking, 0 that the card is ready.
    // The level is tested first: with a recipe level of 40, a card at 35 gets 2 whatever the
    // materials, and one at 40 gets 0 or 1.
    if (static_cast<int64_t>(card->second.level) < recipe->card_lv()) r.status = 2;
    else r.status = model::rules::MaterialsOK(tallies, model::cards::recipeSlots(*recipe), id, read) ? 0 : 1;
    rows.push_back(r);
  }
  return readyFirst(rows);
}

std::vector<EvolutionRow> EvolutionPanel::equipRows(const model::InfoModel& info, const model::ReadModel& read) {
  const auto tallies = model::rules::initInfoData(info, read);
  std::vector<model::PropsModel> items;
  for (const auto& item : info.props().getAll())
    if (item.type() == 2) items.push_back(item);
  // The team sort works on the result of the first sort, so swapping the two calls can change the
  // list.
  handle::EquipCount::sortQTP(items);
  handle::EquipCount::sortTeam(items);
  std::vector<EvolutionRow> rows;
  for (const auto& item : items) {
    const auto row = read.cardEquip().getItem("Id", key(item.planId()));
    if (!row) {
      logError(std::string(keys::kLogNoEquip) + std::to_string(item.planId()) + std::string(keys::kLogDataPart));
      continue;
    }
    if (materialQuality(static_cast<int32_t>(row->quality()))) continue;
    const auto recipe = read.cardEquipEvolution().getItem("equip_ID", key(item.planId()));
    if (!recipe) {
      logError(std::string(keys::kLogNoEquip) + std::to_string(item.planId()) + std::string(keys::kLogRecipePart));
      continue;
    }
    // The hub does not compare the item's level with the recipe's.
    const bool ok = model::rules::MaterialsOK(tallies, model::cards::recipeSlots(*recipe), item.serverId(), read);
    // Only statuses 0 and 1 occur here; the recipe's level still travels with the row.
    rows.push_back({item.serverId(), static_cast<uint32_t>(recipe->equip_lv()), ok ? 0u : 1u});
  }
  return readyFirst(rows);
}

// These rows have no status, so the sorter's order stands. A card without a table row is left out
// without a log line.
std::vector<uint32_t> EvolutionPanel::inheritanceRows(const model::InfoModel& info, const model::ReadModel& read) {
  std::vector<uint32_t> out;
  for (uint32_t id : sortedCards(info)) {
    const auto card = info.roleCard().getItem("serverId", key(id));
    const auto row = card ? read.cardRole().getItem("card_id", key(card->planId())) : std::nullopt;
    if (row && model::cards::inheritMainCandidate(*row)) out.push_back(id);
  }
  return out;
}

EvolutionPanel::EvolutionPanel() = default;

void EvolutionPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::THREE);
}

void EvolutionPanel::moduleAddStage() {
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&EvolutionPanel::doReturn)}));
  shown(kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump,
                            .skin = kit::Skin::BTN_ROUND, .onTap = tap(&EvolutionPanel::doJump)}));
  // The group has to exist before the tabs, because each tab is handed it on creation.
  group_ = components::SelectGroup::create();
  shown(roleTab_, strengthen::hubTab(*this, kRoleTabX, kTabY, keys::kTextTabRoles, group_,
                                     tap(&EvolutionPanel::roleTabTapped)));
  shown(equipTab_, strengthen::hubTab(*this, kEquipTabX, kTabY, keys::kTextTabEquips, group_,
                                      tap(&EvolutionPanel::equipTabTapped)));
  shown(inheritTab_, strengthen::hubTab(*this, kInheritTabX, kTabY, keys::kTextTabInherit, group_,
                                        tap(&EvolutionPanel::setChuanchengContent)));
  // The module stands under the top bar: the list ends where the bottom bar's buttons begin.
  const double height = std::max(kRowHeight, services().settings().heightCenter() - kListY - kBarRise);
  // The panel behind the list ends with it, clear of the bar too.
  if (auto mid = middleBg()) redrawMidbg(kListY + height + kPanelBelowList - mid->y());
  // The height never drops below one row: a centre of 800 gives 800 - 260 - 55 = 485, while 400
  // would give 85 and is raised to 115.
  shown(list_, kit::list<EvolveRoleCard>(*this, {.rect = {kListX, kListY, kListWidth, height}, .rowHeight = kRowHeight,
                                                 .onRow = tap(&EvolutionPanel::onRow)}));
  // Runs after the list is made, since a content method returns without filling when there is
  // none. This also makes the role tab the first one shown.
  setCardsContent();
  // Both bridges rebuild whichever tab is showing, so an equipment change also refreshes the role
  // list.
  onBridge(keys::kRoleCardChanged, &EvolutionPanel::updateData);
  onBridge(keys::kEquipCardChanged, &EvolutionPanel::updateData);
}

// Inheritance rows are wrapped with their id alone; the other fields keep their defaults.
std::vector<EvolutionRow> EvolutionPanel::listed() const {
  if (isRoleData_ != 3) return rows_;
  std::vector<EvolutionRow> out;
  for (uint32_t id : inheritRows_) out.push_back({.serverId = id});
  return out;
}

void EvolutionPanel::setCardsContent() {
  // The tab is marked in code because this method also runs without a tap, at the start and from
  // updateData.
  if (group_ && roleTab_) group_->selectObj(roleTab_);
  // Recorded before the early return, so a later updateData tries this same tab again even if
  // nothing could be filled now.
  isRoleData_ = 1;
  auto read = services().read();
  if (!list_ || !read) return;
  rows_ = roleRows(services().info(), *read);
  // The row class is switched before the fill, because the setter passed to fill is a member of
  // the new class.
  kit::turnTo<EvolveRoleCard>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  kit::fill(list_, rows_, &EvolveRoleCard::setRow);
}

void EvolutionPanel::setEquipsContent() {
  if (group_ && equipTab_) group_->selectObj(equipTab_);
  isRoleData_ = 2;
  auto read = services().read();
  if (!list_ || !read) return;
  rows_ = equipRows(services().info(), *read);
  kit::turnTo<EvolveEquipCard>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  kit::fill(list_, rows_, &EvolveEquipCard::setRow);
}

void EvolutionPanel::setChuanchengContent() {
  isRoleData_ = 3;
  auto read = services().read();
  if (!list_ || !read) return;
  // Kept apart from rows_, which still holds the evolution tab shown last; readers must check
  // isRoleData_ before choosing a vector.
  inheritRows_ = inheritanceRows(services().info(), *read);
  kit::turnTo<ChuanchengRoleCard>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  kit::fill(list_, inheritRows_, &ChuanchengRoleCard::setServerId);
}

void EvolutionPanel::roleTabTapped() {
  log(frame::LogType::_UserAction, std::string(keys::kLogListStart));
  setCardsContent();
  log(frame::LogType::_UserAction, std::string(keys::kLogListEnd));
}

void EvolutionPanel::equipTabTapped() {
  log(frame::LogType::_UserAction, std::string(keys::kLogListStart));
  setEquipsContent();
  log(frame::LogType::_UserAction, std::string(keys::kLogListEnd));
}

// Before the first content call the tab is 0 and nothing is rebuilt.
void EvolutionPanel::updateData() {
  // The tallies are rebuilt with each list.
  if (isRoleData_ == 1) setCardsContent();
  else if (isRoleData_ == 2) setEquipsContent();
  else if (isRoleData_ == 3) setChuanchengContent();
}

void EvolutionPanel::onRow(const kit::RowTap& tapped) {
  auto temp = services().settings().asTemp();
  // Cleared on each tap, even one that matches no row, so materials chosen for an earlier card do
  // not carry over.
  temp.setEvolveRoleMaterialList(rt::Array::create());
  const uint32_t* inherit = isRoleData_ == 3 ? kit::clicked(inheritRows_, tapped) : nullptr;
  // One of the two pointers is null by the choice of tab; if the other is null as well, the tap
  // hit no row.
  const EvolutionRow* row = isRoleData_ == 3 ? nullptr : kit::clicked(rows_, tapped);
  if (!inherit && !row) return;
  // Copied out of the vector at once: a rebuild of the list would leave the pointer dangling.
  const uint32_t id = inherit ? *inherit : row->serverId;
  const bool icon = tapped.part == kit::kIconPart;
  // Equipment is dealt with completely here, because its icon opens a different pop-up. The role
  // and inheritance tabs share the icon branch below.
  if (isRoleData_ == 2) {
    if (icon) {
      temp.setDisplayBigEquipServerId(id);
      temp.setDisplayBigEquipPlanOrSvr(false);
      scene::openWindow(keys::kItemPropsCard);
      return;
    }
    // The slot is named for role cards, but on this tab it carries the equipment's server id.
    temp.setEvolveRoleCardId(id);
    scene::openWindow(keys::kItemEquipEvolution);
    return;
  }
  if (icon) {
    temp.setDisplayBigHeroServerId(id);
    scene::openWindow(keys::kItemSelfCard);
    return;
  }
  if (isRoleData_ == 3) {
    auto c = services().info().chuancheng();
    // The chosen card becomes the main one and both material ids are reset to 0, so a pairing from
    // an earlier visit does not remain when the window opens.
    c.setMain_server_id(static_cast<int32_t>(id));
    c.setState(1);
    c.setMaterial_server_id(0);
    c.setMaterial_plan_id(0);
    c.setShentong(true);
    c.setZhenfa(true);
    scene::openWindow(keys::kItemInheritance);
    return;
  }
  temp.setEvolveRoleCardId(id);
  scene::openWindow(keys::kItemRoleEvolution);
}

// The hub closes itself before the next module is switched in; doJump keeps the same order with
// another target.
void EvolutionPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void EvolutionPanel::doJump() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHub);
}

}  // namespace view::evolution
