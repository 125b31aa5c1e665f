/*
 * Shows the enemy's strongholds during a war, opens fights against them and handles the war's end.
 * Rows, header lines and countdown are all drawn from the war state held by BangZhanManager. When
 * the countdown runs out, that state is dropped and the result event is fetched, parked in the
 * manager and shown; the war-over bridge runs after its confirmation, or at once if no event came.
 * A leader's stop request takes another way: it marks the war data invalid and switches back to
 * the hub's war tab.
 */
#include "game/view/bangzhan/FightJudianListView.h"

#include <algorithm>
#include <cstdint>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_copy.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/GuildWarRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/WarAlerts.h"
#include "game/view/components/Kit.h"
#include "lib/util/TimeToString.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

namespace net = ::game::net;
constexpr double kStopX = 560, kStopY = 40, kCountX = 420, kCountY = 0, kCountW = 180, kCountH = 30;
// The war's time left in the header's light letters, over the dark panel.
constexpr uint32_t kCountColour = 0xF5E6C4;
constexpr double kEnemyX = 20, kEnemyY = 20, kCapturedY = 60;

// Gives captured and uncaptured strongholds the same record shape; for an uncaptured one the
// caller passes a default-made struct.
rt::Value captureRecord(const net::Stru_CL_GUILD_FIGHTING_DATA& c) {
  return rt::Value(rt::Object::create({{"miUserID", static_cast<double>(c.miUserID)},
                                       {"miPost", static_cast<double>(c.miPost)},
                                       {"miName", c.miName}}));
}

}  // namespace

std::shared_ptr<FightJudianListView> FightJudianListView::create() {
  auto p = std::shared_ptr<FightJudianListView>(new FightJudianListView());
  p->build();
  return p;
}

// Called from create() and not from the constructor, because shared_from_this() needs an owning
// shared_ptr to exist already.
void FightJudianListView::build() {
  setName("judianList");
  kit::button(*this, {.name = "stop", .x = kStopX, .y = kStopY, .text = keys::kTextStop, .skin = kit::Skin::BTN_ROUND,
                      .onTap = tap(&FightJudianListView::stopPressed)});
  countdown_ = kit::field(*this, {.name = "countdown", .x = kCountX, .y = kCountY, .w = kCountW, .h = kCountH});
  countdown_->setTextColor(kCountColour);
  list_ = kit::list<JudianComponent>(*this, {.name = "strongholds", .rect = {0, kListY, JudianComponent::kWidth, kListH},
                                             .rowHeight = JudianComponent::kHeight,
                                             .onRow = tap(&FightJudianListView::onRow)});
  // Makes this view reachable by name through the bridge.
  frame::g::bridge().setObjByName(keys::kJuDianView, rt::Value(std::static_pointer_cast<rt::DisplayObject>(shared_from_this())),
                                  true, true);
  // Fetches the state only if none is held, and fills the view when it arrives. With a state at
  // hand, build leaves the first setContent to its caller.
  if (!handle::BangZhanManager::bangzhanInfo())
    handle::BangZhanManager::getBangZhanInfo(tap(&FightJudianListView::setContent));
}

// Can run again at any time on a living view: old header lines are dropped, rows replaced and the
// former timer removed before a new one is set.
void FightJudianListView::setContent() {
  kit::drop(enemy_);  // the lines of the last showing
  kit::drop(captured_);
  if (!list_) return;
  const auto state = handle::BangZhanManager::bangzhanInfo();
  if (!state) {
    // Clears rows left from an earlier state.
    kit::fill(list_, std::vector<rt::Value>{}, &JudianComponent::setInfo);
    return;
  }
  const auto& defenders = *state->miHitDefensiveList;
  const auto& captures = *state->miHitAttackDefensiveList;
  std::vector<rt::Value> rows;
  // Bounded by the announced count and by the list's real length: a count of 5 with 4 entries
  // gives 4 rows instead of reading past the end.
  for (size_t i = 0; i < state->miHitDefensiveCont && i < defenders.size(); ++i) {
    const auto& d = defenders[i];
    // A null defender still gets a row, with id 0 and no name, so the numbers of the later
    // strongholds do not shift.
    auto record = rt::Object::create({{"jdid", static_cast<double>(i + 1)},
                                      {"playerid", static_cast<double>(d ? d->miUserID : 0)},
                                      {"playername", d ? d->miName : std::string()},
                                      {"post", static_cast<double>(d ? d->miPost : 0)},
                                      {"ismine", 0}});
    // A capture list shorter than the strongholds' leaves the rest uncaptured.
    if (i < captures.size() && captures[i]) record->set("attackplayer", captureRecord(*captures[i]));
    else record->set("attackplayer", captureRecord(net::Stru_CL_GUILD_FIGHTING_DATA{}));
    rows.push_back(rt::Value(record));
  }
  kit::fill(list_, rows, &JudianComponent::setInfo, {.fromTop = true});
  enemyName_ = state->miAttackGuildName;
  // Keeps the two numbers shown in the label below, so 2 captured of 5 is {2, 5}. The total is the
  // capture list's size, not the number of rows.
  capturedShown_ = {rules::capturedCount(*state), static_cast<uint32_t>(captures.size())};
  enemy_ = kit::label(*this, {.name = "enemy", .x = kEnemyX, .y = kEnemyY, .text = keys::kTextEnemy,
                              .values = {rt::Value(state->miAttackGuildName)}});
  captured_ = kit::label(*this, {.name = "captured", .x = kEnemyX, .y = kCapturedY, .text = keys::kTextCaptured,
                                 .values = {rt::Value(static_cast<double>(rules::capturedCount(*state))),
                                            rt::Value(static_cast<double>(captures.size()))}});
  auto& time = frame::g::time();
  // Takes the field's earlier timer away first, so that a refill does not leave two timers on one
  // text.
  time.delAutoForText(countdown_, false);
  const double now = time.getTime();
  // End time and now are read on the same clock, in milliseconds: an end at 1090000 and now at
  // 1000000 leave 90000, a minute and a half.
  const double left = handle::BangZhanManager::bangzhanEndTime() - now;
  if (left > 0) {
    // Set before the timer is added, because countdownEnded ignores a call that finds it false.
    isCounting_ = true;
    time.addAutoForPoint(countdown_, now + left, [](double ms) { return lib::TimeToString::NumberToBaseString(ms); },
                         tap(&FightJudianListView::countdownEnded));
  } else {
    // Past the end no timer is set, so countdownEnded does not follow from this showing.
    isCounting_ = false;
    if (countdown_) countdown_->setText("");
  }
}

// Reacts to the row's button alone and passes on the defender shown in that row.
void FightJudianListView::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<JudianComponent>(tapped.row);
  if (row && row->button() && tapped.part == row->button()->name())
    attack(row->stronghold(), row->playerName(), row->playerId());
}

void FightJudianListView::attack(uint32_t stronghold, const std::string& name, uint32_t userId) {
  auto info = services().info();
  const auto state = handle::BangZhanManager::bangzhanInfo();
  // The countdown may have dropped the state while the rows are still on screen, so it is checked
  // again at the press.
  if (!state) return;
  // A player who has a capture in this war gets a notice instead of another fight.
  if (rules::capturedAlready(info.user().id(), *state)) {
    warNotice(keys::kTextNoticeTitle, keys::kTextAlreadyCaptured);
    return;
  }
  auto temp = services().settings().asTemp();
  // Everything about the fight is stored before the formation window opens. The helper's id and
  // type are set to 0 so that a friend chosen for an earlier fight is not carried into this one.
  info.setFightType(keys::kGuildWarFight);
  temp.setAttackJuDianID(stronghold);
  temp.setComparePlayerID(userId);
  info.copy().setHelpFriendId(0);
  temp.setPvPFightName(name);
  info.copy().setHelpFriendType(0);
  scene::openWindow(keys::kItemFormation);
}

// Leaders alone may end the war; others get the same notice as for changing a defender. Nothing is
// sent until the alert is confirmed.
void FightJudianListView::stopPressed() {
  if (!rules::isLeader(services().info().alliance().me().post())) {
    warNotice(keys::kTextNotLeaderTitle, keys::kTextNotLeader);
    return;
  }
  // The award (the war's plunder among it) plays over the hub, which stays while its war tab turns from this
  // list to the next war's start; the war ends either way.
  const auto panel = gainsPanel({.on = parent()});
  // The confirmation stays open while the request runs: a refusal leaves it to be confirmed again.
  warAlert(keys::kTextStopTitle, keys::kTextStopAsk, {},
           {WarButton{keys::kTextOk,
                      [panel] {
                        // Neither callback holds this view, only the panel, so the answer can be
                        // handled after the list is gone.
                        handle::BangZhanManager::stopBangZhan(
                            [] {
                              auto temp = services().settings().asTemp();
                              // The invalid mark and the tab are stored before the switch, so that
                              // both are in place when the hub opens.
                              temp.setBangzhanDataInvalid(true);
                              temp.setWaiwuCurTab(keys::kTabWar);
                              scene::switchModule(keys::kItemHub);
                            },
                            panel);
                      },
                      true},
            WarButton{keys::kTextCancel}},
           false);
}

// isCounting_ lets one countdown end just once. The state is dropped even when the view is off the
// stage; only the request for the result needs the stage.
void FightJudianListView::countdownEnded() {
  if (!isCounting_) return;
  isCounting_ = false;
  // bangzhanInfo() is assigned through, so this clears the manager's own pointer: from here on
  // attack returns early and setContent shows an empty list.
  handle::BangZhanManager::bangzhanInfo() = nullptr;
  services().settings().asTemp().setBangzhanDataInvalid(true);
  if (!stage()) return;
  // The result is parked first: a list gone meanwhile leaves it for the hub's next war tab.
  handle::AllianceManager::getAllianceEvent(
      [show = tap(&FightJudianListView::showParked)](std::optional<model::AllianceEvent> event) {
        // Written only when an event came, so an empty answer does not wipe one parked earlier.
        if (event) handle::BangZhanManager::bangZhanEvent() = *event;
        show(event.has_value());
      });
}

// The stage is tested again because the view may have left it while the request ran; the event
// then stays parked. When nothing came, an empty optional is passed even if an older event is
// still parked.
void FightJudianListView::showParked(bool came) {
  if (!stage()) return;
  showResult(came ? handle::BangZhanManager::bangZhanEvent() : std::optional<model::AllianceEvent>());
}

// Without an event there is nothing to confirm, so the war-over bridge runs straight away.
void FightJudianListView::showResult(std::optional<model::AllianceEvent> event) {
  if (!event) {
    frame::g::event().runEventBridge(std::string(keys::kBridgeWarOver));
    return;
  }
  const auto alert = rules::resultAlert(*event);
  if (!alert) return;
  // Held until its button is pressed, so a module switch that closes the alert does not lose it.
  handle::BangZhanManager::bangZhanEvent() = *event;
  // The parked event is reset before the bridge runs, so that whatever the bridge sets off does
  // not find it and show the same result again.
  warAlert(alert->title, alert->text, alert->fill, {WarButton{keys::kTextOk, [] {
             handle::BangZhanManager::bangZhanEvent().reset();
             frame::g::event().runEventBridge(std::string(keys::kBridgeWarOver));
           }}});
}

}  // namespace view::bangzhan
