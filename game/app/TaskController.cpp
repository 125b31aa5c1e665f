#include "game/app/TaskController.h"

#include "game/app/AllData.h"

namespace app {

std::shared_ptr<Controller> makeControlTask(MainFrame&, ControllerStart&) {
  auto& all = AllData::getInstance();
  return std::make_shared<TaskController>(game::control::ControlTask::create(all.info(), all.readPointer()));
}

}  // namespace app
