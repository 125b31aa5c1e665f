#pragma once
// The quest engine as the start-up keeps it: made once the tables are built and held in the start-up
// object's "controlTask" field for the whole run. Other modules reach the engine through task().

#include <memory>

#include "game/app/ControllerTable.h"
#include "game/control/ControlTask.h"

namespace app {

class TaskController : public Controller {
 public:
  explicit TaskController(std::shared_ptr<game::control::ControlTask> task) : task_(std::move(task)) {}
  const std::shared_ptr<game::control::ControlTask>& task() const { return task_; }

 private:
  std::shared_ptr<game::control::ControlTask> task_;
};

// The engine over the player root and the current tables; it registers its watches and bridges at once.
std::shared_ptr<Controller> makeControlTask(MainFrame& frame, ControllerStart& start);

}  // namespace app
