#include "game/app/PlayerStateControllers.h"

#include "game/app/AllData.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/app/ShellNeighbours.h"
#include "game/app/TaskController.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlSocketStru.h"
#include "game/control/ControlUserInfo.h"
#include "game/control/ControlUserLoad.h"

namespace app {
namespace {

const model::ReadModel& tables() { return AllData::getInstance().read(); }

// A neighbour looked up when it is needed: it may be made later than the caller, or not at all.
template <typename T, typename Call>
void withHeld(const MainFrame& frame, std::string_view field, const Call& call) {
  if (auto held = frame.controllerAs<Held<T>>(field); held && held->held()) call(*held->held());
}

}  // namespace

std::shared_ptr<Controller> makeControlUserInfo(MainFrame&, ControllerStart&) {
  return std::make_shared<Held<game::control::ControlUserInfo>>(game::control::ControlUserInfo::create(tables));
}

std::shared_ptr<Controller> makeControlSocketStru(MainFrame& frame, ControllerStart&) {
  game::control::ControlSocketStru::Hooks hooks;
  hooks.read = tables;
  hooks.sysSave = [&frame] { frame.sysSave(); };
  // The refill count-downs sit with the handlers, above this layer: reached through their slots.
  hooks.powerTimeOut = [] {
    if (auto& run = shellNeighbours().powerTimeOut) run();
  };
  hooks.energyTimeOut = [] {
    if (auto& run = shellNeighbours().energyTimeOut) run();
  };
  return std::make_shared<Held<game::control::ControlSocketStru>>(game::control::ControlSocketStru::create(std::move(hooks)));
}

std::shared_ptr<Controller> makeControlCopy(MainFrame&, ControllerStart&) {
  return std::make_shared<Held<game::control::ControlCopy>>(game::control::ControlCopy::create(tables));
}

std::shared_ptr<Controller> makeControlUserLoad(MainFrame& frame, ControllerStart&) {
  game::control::ControlUserLoad::Hooks hooks;
  hooks.read = tables;
  hooks.getPlanInfo = [&frame] {
    withHeld<game::control::ControlCopy>(frame, "copyCount", [](auto& copy) { copy.getPlanInfo(); });
  };
  hooks.resetLevelRules = [&frame] {
    withHeld<game::control::ControlUserInfo>(frame, "controlUserInfo", [](auto& rules) { rules.resetOldExp(); });
  };
  // The quest engine is looked up when a step runs: it is made in the same stage, after this controller.
  auto quests = [&frame](void (game::control::ControlTask::*step)()) {
    return [&frame, step] {
      if (auto held = frame.controllerAs<TaskController>("controlTask"); held && held->task()) ((*held->task()).*step)();
    };
  };
  hooks.resetTask = quests(&game::control::ControlTask::resetTask);
  hooks.filterNewTask = quests(&game::control::ControlTask::filterNewTask);
  return std::make_shared<Held<game::control::ControlUserLoad>>(game::control::ControlUserLoad::create(std::move(hooks)));
}

}  // namespace app
