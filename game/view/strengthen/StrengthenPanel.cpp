/*
 * Runs the strengthening hub, where two tabs share one list whose row class is switched.
 * isRoleData_ is 1 for role cards and 2 for equipment; it decides which list a refresh rebuilds
 * and what a tap on a row means. Each tab handler marks its tab, fetches the ids from
 * StrengthenLists into rows_, turns the list to its row class and fills it. A tap is looked up in
 * rows_, and the chosen id is written to the scratch record before a window opens.
 */
#include "game/view/strengthen/StrengthenPanel.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "game/control/Scene.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/SimpleEquipCard.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/SimpleRoleCard.h"
#include "game/model/system_temp.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/handle/StrengthenLists.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::strengthen {

namespace {
constexpr double kBackX = 40, kBackY = 170, kJumpX = 590, kJumpY = 170, kTabY = 205, kRoleTabX = 150, kEquipTabX = 330;
// How far the bottom bar's round buttons rise above the end of the centre.
constexpr double kBarRise = 55, kPanelBelowList = 10;
}  // namespace

StrengthenPanel::StrengthenPanel() = default;

void StrengthenPanel::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::TWO);
}

void StrengthenPanel::moduleAddStage() {
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&StrengthenPanel::doReturn)}));
  shown(kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump,
                            .skin = kit::Skin::BTN_ROUND, .onTap = tap(&StrengthenPanel::doJump)}));
  // The group comes before the tabs because hubTab is handed it for each of them.
  group_ = components::SelectGroup::create();
  shown(roleTab_, hubTab(*this, kRoleTabX, kTabY, keys::kTextTabRoles, group_,
                         tap(&StrengthenPanel::setCardsContent)));
  shown(equipTab_, hubTab(*this, kEquipTabX, kTabY, keys::kTextTabEquips, group_,
                          tap(&StrengthenPanel::setEquipsContent)));
  // The module stands under the top bar: the list ends where the bottom bar's buttons begin.
  const double height = std::max(kRowHeight, services().settings().heightCenter() - kListY - kBarRise);
  // The panel behind the list ends with it, clear of the bar too.
  if (auto mid = middleBg()) redrawMidbg(kListY + height + kPanelBelowList - mid->y());
  // With a centre of 800 the list is 800 - 260 - 55 = 485 high. A centre of 370 would leave 55, so
  // the height is raised to one row, 115.
  shown(list_, kit::list<SimpleRoleCard>(*this, {.rect = {kListX, kListY, kListWidth, height}, .rowHeight = kRowHeight,
                                                 .onRow = tap(&StrengthenPanel::onRow)}));
  // This has to follow the creation of the tabs and the list: without a list the handler returns
  // before it fills anything. The hub therefore opens on the role cards.
  setCardsContent();
  onBridge(keys::kRoleCardChanged, &StrengthenPanel::updateData);
  onBridge(keys::kEquipCardChanged, &StrengthenPanel::updateData);
}

// The tab mark and isRoleData_ are set before the early return, so tab() names the chosen tab even
// when there is no list or read model yet.
void StrengthenPanel::setCardsContent() {
  if (group_ && roleTab_) group_->selectObj(roleTab_);
  isRoleData_ = 1;
  auto read = services().read();
  if (!list_ || !read) return;
  rows_ = handle::StrengthenLists::roleOrder(services().info(), *read, services().settings().asTemp());
  // The list is turned before it is filled, because the fill calls SimpleRoleCard::setServerId on
  // the rows and they must be of that class by then.
  kit::turnTo<SimpleRoleCard>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  kit::fill(list_, rows_, &SimpleRoleCard::setServerId);
}

// The equipment counterpart of setCardsContent. It replaces the same rows_ and reuses the same
// list, so just one tab's ids are held at a time.
void StrengthenPanel::setEquipsContent() {
  if (group_ && equipTab_) group_->selectObj(equipTab_);
  isRoleData_ = 2;
  auto read = services().read();
  if (!list_ || !read) return;
  rows_ = handle::StrengthenLists::equipOrder(services().info(), *read, services().settings().asTemp());
  kit::turnTo<SimpleEquipCard>(list_, {.rect = {.w = kListWidth}, .rowHeight = kRowHeight});
  kit::fill(list_, rows_, &SimpleEquipCard::setServerId);
}

// Both bridges lead here, and the tab shown decides what is rebuilt, not the event. A role-card
// change while equipment is shown rebuilds the equipment list.
void StrengthenPanel::updateData() {
  if (isRoleData_ == 1) setCardsContent();
  else setEquipsContent();
}

void StrengthenPanel::onRow(const kit::RowTap& tapped) {
  // The tap is resolved against rows_, so rows_ has to stay in the order the list was filled with.
  // A tap that matches no row gives null and does nothing.
  const uint32_t* row = kit::clicked(rows_, tapped);
  if (!row) return;
  const uint32_t id = *row;
  const bool portrait = tapped.part == kit::kIconPart;
  auto temp = services().settings().asTemp();
  if (isRoleData_ == 1) {
    if (portrait) {
      temp.setDisplayBigHeroServerId(id);
      scene::openWindow(keys::kItemSelfCard);
      return;
    }
    temp.setStrengthenRoleCardId(id);
    // A new empty array replaces the material list, so materials picked for an earlier card do not
    // carry over to this one. The equipment branch does the same with its own list.
    temp.setStrengthenRoleMaterialList(rt::Array::create());
    scene::openWindow(keys::kItemRoleWindow);
    return;
  }
  if (portrait) {
    temp.setDisplayBigEquipServerId(id);
    temp.setDisplayBigEquipPlanOrSvr(false);
    scene::openWindow(keys::kItemPropsCard);
    return;
  }
  // The id and the empty list are stored before the window opens, so they are in place when it is
  // built.
  temp.setStrengthenEquipCardId(id);
  temp.setStrengthenEquipMaterialList(rt::Array::create());
  scene::openWindow(keys::kItemEquipWindow);
}

void StrengthenPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void StrengthenPanel::doJump() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemEvolutionHub);
}

}  // namespace view::strengthen
