/*
 * Builds four controllers for the start-up table, each wrapped in a Held. Three of them are also
 * put into a slot of the frame's neighbours, where hooks of other controllers can find them. A
 * hook that needs a neighbour looks into its slot at the time of the call, and an empty slot turns
 * the call into nothing. The lambdas hold the frame by reference, so the frame has to outlive the
 * controllers that keep them.
 */
#include "game/app/PlayerStateControllers.h"

#include "game/app/AllData.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlSocketStru.h"
#include "game/control/ControlTask.h"
#include "game/control/ControlUserInfo.h"
#include "game/control/ControlUserLoad.h"

namespace app {
namespace {

// Handed to the controllers as a function, not as its result, so the root is asked for its tables
// when a controller reads them and not when it is made.
const model::ReadModel& tables() { return AllData::getInstance().read(); }

}  // namespace

std::shared_ptr<Controller> makeControlUserInfo(MainFrame& frame, ControllerStart&) {
  auto rules = game::control::ControlUserInfo::create(tables);
  // The slot takes its copy of the pointer before the holder moves the original away; the other
  // way round the slot would be left null.
  frame.neighbours().levelRules = rules;
  return std::make_shared<Held<game::control::ControlUserInfo>>(std::move(rules));
}

std::shared_ptr<Controller> makeControlSocketStru(MainFrame& frame, ControllerStart&) {
  game::control::ControlSocketStru::Hooks hooks;
  hooks.read = tables;
  hooks.sysSave = [&frame] { frame.sysSave(); };
  // The refill count-downs sit with the login's handlers.
  hooks.powerTimeOut = [&frame] {
    if (auto& handlers = frame.neighbours().handlers) handlers->powerTimeOut();
  };
  hooks.energyTimeOut = [&frame] {
    if (auto& handlers = frame.neighbours().handlers) handlers->energyTimeOut();
  };
  return std::make_shared<Held<game::control::ControlSocketStru>>(game::control::ControlSocketStru::create(std::move(hooks)));
}

std::shared_ptr<Controller> makeControlCopy(MainFrame& frame, ControllerStart&) {
  auto copy = game::control::ControlCopy::create(tables);
  frame.neighbours().campaign = copy;
  return std::make_shared<Held<game::control::ControlCopy>>(std::move(copy));
}

std::shared_ptr<Controller> makeControlUserLoad(MainFrame& frame, ControllerStart&) {
  game::control::ControlUserLoad::Hooks hooks;
  hooks.read = tables;
  // Neighbours are read from their slots when a step runs: the quest engine is made after this controller.
  hooks.getPlanInfo = [&frame] {
    if (auto& copy = frame.neighbours().campaign) copy->getPlanInfo();
  };
  hooks.resetLevelRules = [&frame] {
    if (auto& rules = frame.neighbours().levelRules) rules->resetOldExp();
  };
  hooks.resetTask = [&frame] {
    if (auto& task = frame.neighbours().quests) task->resetTask();
  };
  hooks.filterNewTask = [&frame] {
    if (auto& task = frame.neighbours().quests) task->filterNewTask();
  };
  auto load = game::control::ControlUserLoad::create(std::move(hooks));
  // Slot and holder share one controller, so what a neighbour calls through the slot acts on the
  // very object the start-up table keeps.
  frame.neighbours().userLoad = load;
  return std::make_shared<Held<game::control::ControlUserLoad>>(std::move(load));
}

}  // namespace app
