/*
 * Builds the battle fetchers and the recurring-query controller, joining each to the rest of the
 * client through hooks. Each maker takes the player state and settings from AllData, fills the
 * hooks and hands the new controller to keep(), which wraps it as a Controller. The hooks look up
 * AllData or the frame's neighbours when they run, not when they are made, so a neighbour may be
 * set later; while it is empty the call does nothing. Lambdas that capture the frame hold it by
 * reference, so it must outlive them.
 */
#include "game/app/BattleControllers.h"

#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/app/Prompts.h"
#include "game/control/ControlBangZhan.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlTips.h"
#include "game/control/ControlPK.h"
#include "game/control/ControlRepeatTimer.h"
#include "game/control/ControlRound.h"
#include "game/control/ControlWorldBoss.h"

namespace app {
namespace {

// Null while no tables are set, a case read() cannot express because it dereferences the pointer.
// AllData keeps the ownership, so fetch the pointer anew for each use instead of storing it past a
// setRead().
const model::ReadModel* tables() {
  auto& all = AllData::getInstance();
  return all.readPointer() ? all.readPointer().get() : nullptr;
}

// Shared by four of the makers below, so that their failed requests end in the same AllData
// alerts. Nothing is captured, so these hooks depend on no object's lifetime but the global one.
game::control::FetchHooks fetchHooks() {
  game::control::FetchHooks hooks;
  hooks.socketError = [](uint32_t code) { AllData::getInstance().socketError(code); };
  hooks.socketIdError = [] { AllData::getInstance().socketIdError(); };
  hooks.read = tables;
  hooks.unusableReplyAlert = [] { AllData::getInstance().socketUnusable(); };
  hooks.outcomeUnknown = [] { AllData::getInstance().outcomeUnknown(); };
  hooks.connectFailed = [] { AllData::getInstance().connectFailed(); };
  return hooks;
}

template <typename T>
std::shared_ptr<Controller> keep(std::shared_ptr<T> controller) {
  return std::make_shared<Held<T>>(std::move(controller));
}

}  // namespace

std::shared_ptr<Controller> makeControlRound(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  // fetchHooks() fills the first member; the gate hook starts empty and is set just below.
  game::control::ControlRound::Hooks hooks{fetchHooks(), {}};
  // A gate a fight opens is opened in the campaign progression as well.
  hooks.openGate = [&frame](uint32_t gateId) {
    if (auto& copy = frame.neighbours().campaign) copy->setGateOpen(static_cast<int32_t>(gateId), true);
  };
  return keep(game::control::ControlRound::create(frame.loop(), all.info(), all.sys(), std::move(hooks)));
}

std::shared_ptr<Controller> makeControlPK(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  game::control::ControlPK::Hooks hooks{fetchHooks(), {}};
  // Here the army goes to fileDuelArmy, while the hook of the same name in makeControlBangZhan
  // goes to storeOpponentArmy; the two are not interchangeable.
  hooks.storeOpponentArmy = [&frame](uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
    if (auto& handlers = frame.neighbours().handlers) handlers->fileDuelArmy(userId, std::move(army));
  };
  return keep(game::control::ControlPK::create(frame.loop(), all.info(), all.sys(), std::move(hooks)));
}

std::shared_ptr<Controller> makeControlBangZhan(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  game::control::ControlBangZhan::Hooks hooks;
  hooks.fetch = fetchHooks();
  hooks.storeOpponentArmy = [&frame](uint32_t userId, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
    if (auto& handlers = frame.neighbours().handlers) handlers->storeOpponentArmy(userId, std::move(army));
  };
  hooks.clearGuildWarInfo = [&frame] {
    if (auto& handlers = frame.neighbours().handlers) handlers->clearGuildWarInfo();
  };
  hooks.applyAward = [&frame](const rt::Value& container, const std::shared_ptr<game::net::Stru_AWARD_INFO>& award) {
    if (auto& handlers = frame.neighbours().handlers) handlers->applyAward(container, award);
  };
  return keep(game::control::ControlBangZhan::create(all.info(), all.sys(), std::move(hooks)));
}

std::shared_ptr<Controller> makeControlWorldBoss(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  return keep(game::control::ControlWorldBoss::create(frame.loop(), all.info(), all.sys(), fetchHooks()));
}

std::shared_ptr<Controller> makeControlRepeatTimer(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  game::control::ControlRepeatTimer::Hooks hooks;
  hooks.socketError = [](uint32_t code) { AllData::getInstance().socketError(code); };
  hooks.socketIdError = [] { AllData::getInstance().socketIdError(); };
  hooks.read = tables;
  // The id is copied into a std::string because a string_view does not own its text.
  hooks.toast = [&frame](std::string_view id) {
    if (auto& tips = frame.neighbours().tips) tips->run(0, {rt::Value(std::string(id))});
  };
  return keep(game::control::ControlRepeatTimer::create(frame.loop(), all.info(), all.sys(), std::move(hooks)));
}

}  // namespace app
