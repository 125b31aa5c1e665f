/*
 * Runs the guild-war hub: it builds the tabs, creates each tab's view at its first use and keeps
 * one of them on display. The show methods mark the tab, remember it in the temporary settings,
 * then display and fill the view. The war tab depends on the state held by BangZhanManager:
 * without one it fetches and continues in fetched, otherwise showWarState picks the view and
 * showPending raises a waiting result.
 */
#include "game/view/bangzhan/WaiwuPanel.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/PanelBanner.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/FangshouView.h"
#include "game/view/bangzhan/FightJudianListView.h"
#include "game/view/bangzhan/SudiView.h"
#include "game/view/bangzhan/WarAlerts.h"
#include "game/view/bangzhan/ZhandouView.h"
#include "game/view/components/Kit.h"
#include "game/view/components/Looks.h"
#include "ui/language/LanguageManage.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

constexpr double kBackX = 66, kBackY = 32, kTabX = 40, kTabY = 62, kTabSpacing = 190;
// The order is that of the tab indexes used by showTab and select: 0 war, 1 defence, 2 nemesis.
constexpr std::string_view kTabTexts[3] = {keys::kTextTabWar, keys::kTextTabDefence, keys::kTextTabNemesis};

// Creates the view on the first call and returns the same one later, so a view survives a change
// of tabs. Each new view also enters the common list, which display and current search.
template <typename V>
std::shared_ptr<V> made(std::shared_ptr<V>& slot, std::vector<std::shared_ptr<WarTabView>>& all) {
  if (!slot) {
    slot = V::create();
    all.push_back(slot);
  }
  return slot;
}

}  // namespace

std::shared_ptr<WaiwuPanel> WaiwuPanel::create() {
  auto p = std::shared_ptr<WaiwuPanel>(new WaiwuPanel());
  p->setBannerType(PanelBanner::THREE);
  p->setShowMiddleBg(true);
  return p;
}

WaiwuPanel::WaiwuPanel() = default;

void WaiwuPanel::moduleInit() {
  // Once per hub, and gone with it: a second hub would not add a second handler to a key it holds.
  const rt::Value owner(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
  if (!declareBridge_.active())
    declareBridge_ = frame::g::event().addEventBridge(owner, keys::kBridgeDeclare, tap(&WaiwuPanel::declare));
  if (!warOverBridge_.active())
    warOverBridge_ = frame::g::event().addEventBridge(owner, keys::kBridgeWarOver, tap(&WaiwuPanel::showWarTab));
}

// The group outlives a stay on stage, but the tabs are disposed of in moduleDelStage, so each
// entry clears the group and builds three new ones.
void WaiwuPanel::moduleAddStage() {
  if (!group_) group_ = components::SelectGroup::create();
  group_->clearAll();
  for (size_t i = 0; i < 3; ++i) {
    auto tab = components::TabBtnComponent::create();
    tab->setName("tab" + std::to_string(i + 1));
    tab->setUpImg(std::string(components::looks::kTabUp));
    tab->setSelectImg(std::string(components::looks::kTabOn));
    tab->setUplanguageID(std::string(kTabTexts[i]));
    tab->setSelectlanguageID(std::string(kTabTexts[i]));
    tab->setText(std::string(kTabTexts[i]));
    // The tabs stand at x 40, 230 and 420.
    tab->setX(kTabX + kTabSpacing * static_cast<double>(i));
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    tab->setOnMouseClick(tap(&WaiwuPanel::showTab, i));
    addChild(tab);
    shown(tabs_[i], tab);
  }
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(keys::kItemGuildHub); }}));
  auto temp = services().settings().asTemp();
  // Has to run before the tab is chosen: showWarTab fetches just when no state is held, so
  // dropping the stale one here forces the fetch. Clearing the flag makes this happen once per
  // invalidation.
  if (temp.bangzhanDataInvalid()) {
    handle::BangZhanManager::bangzhanInfo() = nullptr;
    temp.setBangzhanDataInvalid(false);
  }
  // Reopens the tab last shown; a value matching none of the three leaves the content empty.
  switch (temp.waiwuCurTab()) {
    case keys::kTabWar: showWarTab(); break;
    case keys::kTabDefence: showDefence(); break;
    case keys::kTabNemesis: showNemeses(); break;
    default: break;
  }
}

void WaiwuPanel::moduleDelStage() {
  // The defence view gets this call once it has been made, even if another tab is in front,
  // provided a war state is held.
  if (defence_ && handle::BangZhanManager::bangzhanInfo()) defence_->changeFangShouPosition();
  if (group_) group_->clearAll();
  for (auto& tab : tabs_)
    if (tab) tab->dispose();
}

void WaiwuPanel::showTab(size_t tab) {
  if (tab == 0) showWarTab();
  else if (tab == 1) showDefence();
  else showNemeses();
}

// Before moduleAddStage has run there is no group and no tab, and the call does nothing.
void WaiwuPanel::select(size_t tab) {
  if (group_ && tab < tabs_.size() && tabs_[tab]) group_->selectObj(tabs_[tab]);
}

// The displayed view is not stored but found by its parent: views that were switched away stay in
// made_ without being children of the hub.
std::shared_ptr<WarTabView> WaiwuPanel::current() const {
  for (const auto& v : made_)
    if (v->parent().get() == this) return v;
  return nullptr;
}

// Removes the other views before adding the wanted one, so at most one is a child. A defence view
// taken off gets changeFangShouPosition, while one that is already displayed is merely placed
// again.
void WaiwuPanel::display(const std::shared_ptr<WarTabView>& view) {
  for (const auto& v : made_) {
    if (v == view || v->parent().get() != this) continue;
    removeChild(v);
    if (v == defence_) defence_->changeFangShouPosition();
  }
  view->setX(kContentX);
  view->setY(kContentY);
  if (view->parent().get() != this) addChild(view);
}

// Also the handler of the war-over bridge. When a fetch is needed, the tab is marked at once but
// the previous view stays until fetched runs.
void WaiwuPanel::showWarTab() {
  select(0);
  services().settings().asTemp().setWaiwuCurTab(keys::kTabWar);
  if (!handle::BangZhanManager::bangzhanInfo()) {
    handle::BangZhanManager::getBangZhanInfo(tap(&WaiwuPanel::fetched));
    return;
  }
  showWarState();
  showPending();
}

void WaiwuPanel::showWarState() {
  const auto state = handle::BangZhanManager::bangzhanInfo();
  // The fetch may have ended without a state; the view on display then stays as it is.
  if (!state) return;
  // The id of the guild under attack decides the view: 0 shows the ticket view, any other id the
  // enemy strongholds.
  if (state->miAttackGuildId > 0) {
    auto view = made(enemies_, made_);
    display(view);
    view->setContent();
    select(0);
    return;
  }
  auto view = made(zhandou_, made_);
  display(view);
  view->setContent();
}

// Completion of both the plain fetch and the one after a declaration; it takes no argument and
// reads the new state from the manager.
void WaiwuPanel::fetched() {
  // Brings the hub back as the centre module (from the target list too), closing every window.
  scene::switchModule(keys::kItemHub);
  showWarState();
  showPending();
}

// pending is a reference to the manager's own slot, so a reset here clears it for everyone. A
// result for which the rules give no alert is dropped at once.
void WaiwuPanel::showPending() {
  auto& pending = handle::BangZhanManager::bangZhanEvent();
  if (!pending) return;
  const auto alert = rules::resultAlert(*pending);
  if (!alert) {
    pending.reset();
    return;
  }
  // Prevents a second alert for the same result. If the first was closed without its button, it is
  // off the stage and the still pending result is shown again.
  if (auto open = std::dynamic_pointer_cast<rt::DisplayObject>(pendingAlert_.lock()); open && open->stage()) return;
  // The button's handler captures nothing of the hub, so it can clear the result even after the
  // hub has gone.
  pendingAlert_ = warAlert(alert->title, alert->text, alert->fill,
                           {WarButton{keys::kTextOk, [] { handle::BangZhanManager::bangZhanEvent().reset(); }}});
}

void WaiwuPanel::showDefence() {
  select(1);
  services().settings().asTemp().setWaiwuCurTab(keys::kTabDefence);
  auto view = made(defence_, made_);
  display(view);
  view->setContent();
}

void WaiwuPanel::showNemeses() {
  select(2);
  services().settings().asTemp().setWaiwuCurTab(keys::kTabNemesis);
  auto view = made(nemeses_, made_);
  display(view);
  view->setContent();
}

void WaiwuPanel::declare(const rt::Value& guildId) {
  // The war state is fetched again once the war is declared, and shown while the hub stands.
  handle::BangZhanManager::startBangZhan(guildId.toUint32(), [fetched = tap(&WaiwuPanel::fetched)] {
    // Fetches directly instead of through showWarTab, which would reuse the state held from before
    // the declaration.
    handle::BangZhanManager::getBangZhanInfo(fetched);
  });
}

}  // namespace view::bangzhan
