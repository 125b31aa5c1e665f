/*
 * Creates the quest engine over the player data and current tables, sharing it between the frame's
 * neighbours and the returned controller.
 */
#include "game/app/TaskController.h"

#include "game/app/AllData.h"
#include "game/app/MainFrame.h"

namespace app {

std::shared_ptr<Controller> makeControlTask(MainFrame& frame, ControllerStart&) {
  auto& all = AllData::getInstance();
  auto task = game::control::ControlTask::create(all.info(), all.readPointer());
  // Assigned before the move below empties `task`.
  frame.neighbours().quests = task;
  return std::make_shared<TaskController>(std::move(task));
}

}  // namespace app
