/*
 * Carries a sweep through a chain of steps that may be spread over time. fastfight() stores the
 * gate, container and callback in the State of the current login's handlers and checks the level;
 * then either the confirmation's button or fastfight() itself leads to afterConfirmation(), which
 * sends the request if its checks pass. Later steps run from button and reply callbacks and read
 * that shared State, so it describes only the latest call. An accepted reply updates the player
 * state and then runs the callback.
 */
#include "game/handle/FastFightManager.h"

#include "engine/base/ClassWideState.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/BagNumCount.h"
#include "game/handle/HandleKeys.h"
#include "game/handle/Request.h"
#include "game/handle/Services.h"
#include "game/handle/LoginHandlers.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/net/combat.h"
#include "lib/data/CustomByteArray.h"
#include "ui/language/LanguageManage.h"

namespace handle {
namespace {

// Holds one sweep at a time, beside the tick box, which outlives the sweeps and is reused.
struct State {
  uint32_t gate = 0;
  std::shared_ptr<rt::DisplayObject> container;
  std::function<void()> ok;
  std::shared_ptr<app::IGameAlert> alert;
  std::function<SweepCheckBox()> makeBox;
  SweepCheckBox box;
  std::shared_ptr<rt::Sprite> boxWithLabel;
};

State& state() {
  return LoginHandlers::current().state<State>();
}

app::AllData& all() { return app::AllData::getInstance(); }
std::string lang(std::string_view id) { return ui::language().getString(id); }
void log(const std::string& line) { frame::g::mlog("FastFightManager " + line); }

// A sweep spends power and gives an award: never sent again on its own.
constexpr RequestOptions kSweepOptions{.changesState = true};

// The tick box and its label, made once.
const std::shared_ptr<rt::Sprite>& boxWithLabel() {
  auto& s = state();
  // A maker set through setCheckBoxMaker() wins over the one the shell supplied.
  const auto& make = s.makeBox ? s.makeBox : LoginHandlers::current().parts().sweepCheckBox;
  // With no maker at all this returns a null pointer, and confirm() then shows the alert without a
  // tick box.
  if (s.boxWithLabel || !make) return s.boxWithLabel;
  s.box = make();
  s.boxWithLabel = rt::Sprite::create();
  if (s.box.display) s.boxWithLabel->addChild(s.box.display);
  auto label = rt::TextField::create();
  // Leaves a gap of 6 after the box: a box 20 wide puts the label at 26, and without a box it
  // starts at 0.
  label->setX(s.box.display ? s.box.display->width() + 6 : 0);
  ui::language().setField(label, std::string(keys::kSweepDontAsk), {rt::Value(lang(keys::kSweepDontAskFill))});
  s.boxWithLabel->addChild(label);
  return s.boxWithLabel;
}

void closeAlert(const std::shared_ptr<app::IGameAlert>& alert) {
  scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(alert));
}

// The order decides the message: a wrong reply id is handled first, then a refusal with its result
// code, and only the remaining failures count as a lost sweep.
void onNotAccepted(const RequestFault& fault) {
  if (game::control::reactToWrongId(fault, {}, "FastFightManager reply id ", [] { all().socketIdError(); }, ""))
    return;
  if (fault.refused()) return all().socketError(fault.result);
  // The sweep may have gone through: the player is told so.
  showLost(fault);
  if (fault.why == RequestFailure::ShortBody) return log("reply cut short");
  log("sweep of gate " + std::to_string(state().gate) + " failed");
}

void onReply(game::net::SC_PACK_PLAYER_CLEAN_OUT_INST_RS& rs) {
  auto& info = all().info();
  // The reply carries the power now left, so it replaces the stored value instead of being
  // subtracted from it.
  info.user().setPower(static_cast<int32_t>(rs.miCurSpirit));
  // Taken out first: the award or the callback may start another sweep.
  auto container = state().container;
  auto ok = std::move(state().ok);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  state().ok = nullptr;
  applyAward(*rs.moAward, GainsPanel{.on = container});
  auto copy = info.copy();
  auto runs = copy.serverInfo();
  // The current gate is read when the reply arrives, so it must still be the swept one for the run
  // to be counted on the right entry.
  if (auto gate = runs.getItem("id", static_cast<double>(copy.small()))) {
    gate->setTimes(gate->times() + 1);
  } else {
    log("no cleared entry for gate " + std::to_string(copy.small()));
  }
  // Runs last, so the callback sees the new power and run count.
  if (ok) ok();
}

void send() {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CLEAN_OUT_INST_RQ>();
  rq->miInstID = state().gate;
  request(rq, kSweepOptions, nullptr, onReply, onNotAccepted);
}

// Steps 3 to 6: power, card bag, leadership, then the request.
void afterConfirmation() {
  auto& info = all().info();
  auto user = info.user();
  const auto gate = all().read().copySmall().getItem("gate_id", static_cast<double>(info.copy().small()));
  // Exactly enough power passes: a need of 6 with 6 left goes on. A gate without a table row skips
  // this check.
  if (gate && user.power() < gate->need_power()) {
    frame::g::event().runEventBridge(keys::kBuyPrompt, keys::kPromptBuyPower, 0);
    return;
  }
  // A bag filled exactly to its limit already stops the sweep, while leadership below may equal
  // its maximum.
  if (info.roleCard().getAll().size() >= BagNumCount::cardBagNumSum()) {
    scene::openWindow(keys::kCardBagFull);
    return;
  }
  if (user.consumption() > user.consumptionMax()) {
    if (auto alert = AlertManager::getAlert()) {
      alert->setTitle(lang(keys::kLeadershipTitle));
      alert->setContent(lang(keys::kLeadershipText));
    }
    // Stops even when no alert could be had, so the request is never sent over the leadership
    // limit.
    return;
  }
  send();
}

// Returns as soon as the alert is set up; the sweep goes on only from the confirm button's
// function.
void confirm() {
  auto alert = AlertManager::getAlert();
  if (!alert) {
    log("no alert for the confirmation");
    return;
  }
  auto& s = state();
  s.alert = alert;
  alert->setTitle(lang(keys::kSweepConfirmTitle));
  alert->setContent(lang(keys::kSweepConfirmText));
  if (const auto& box = boxWithLabel()) {
    // The box is reused, so a tick left from an earlier confirmation has to be cleared.
    if (s.box.setChecked) s.box.setChecked(false);
    alert->addDisplay(box);
  }
  // The buttons' functions hold the alert weakly, so they do not keep it alive themselves.
  std::weak_ptr<app::IGameAlert> weak = alert;
  alert->addButton(std::string(keys::kSweepConfirm), rt::makeFunction([weak] {
                     const auto& box = state().box;
                     // The tick is read only on confirming; cancelling with the box ticked leaves
                     // the confirmation on.
                     if (box.checked && box.checked()) all().info().setShowFastFightAlert(1);
                     afterConfirmation();
                     closeAlert(weak.lock());
                   }));
  alert->addButton(std::string(keys::kSweepCancel), rt::makeFunction([weak] { closeAlert(weak.lock()); }));
}

}  // namespace


void FastFightManager::fastfight(uint32_t gateId, std::shared_ptr<rt::DisplayObject> container,
                                 std::function<void()> ok) {
  auto& s = state();
  s.gate = gateId;
  s.container = std::move(container);
  s.ok = std::move(ok);

  const auto varsTable = all().read().clientVarsConfig();
  const model::progression::ClientVars vars(varsTable);
  if (!vars.text(keys::kFastFightNeedLevel)) log("no client variable fastFightNeedLevel: no level gate");
  // A missing variable reads as 0 here, which lets every level of 0 or more through.
  if (all().info().user().level() < vars.integer(keys::kFastFightNeedLevel, 0)) {
    tipsRun(0, {rt::Value(std::string(keys::kSweepLevelTip))});
    return;
  }
  if (all().info().showFastFightAlert() == 0) {
    confirm();
    return;
  }
  afterConfirmation();
}

// Drops the cached box and label as well, so the next confirmation builds them with the new maker.
void FastFightManager::setCheckBoxMaker(std::function<SweepCheckBox()> maker) {
  auto& s = state();
  s.makeBox = std::move(maker);
  s.box = {};
  s.boxWithLabel = nullptr;
}

}  // namespace handle
