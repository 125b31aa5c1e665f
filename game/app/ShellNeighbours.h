#pragma once
// ShellNeighbours: what the start-up's controllers and the data handlers need of each other, held by the
// shell (MainFrame) as typed slots. Each maker of the controller table fills its controller's slot as it
// makes it; the handlers of one login (army cache, guild-war state, refill timers, award panel) are made
// by the maker the program hands the shell, over the controllers, once the controllers stand, and again
// at each clearing of the player. Controllers reach a neighbour through its slot when they run, so a
// controller made before its neighbour still finds it; missing() names the slots still empty.

#include <memory>
#include <string_view>
#include <vector>

#include "game/control/HandlerSlots.h"

namespace game::control {
class ControlCopy;
class ControlTask;
class ControlTips;
class ControlUserInfo;
class ControlUserLoad;
}  // namespace game::control

namespace app {

struct ShellNeighbours {
  std::shared_ptr<game::control::ControlTips> tips;
  std::shared_ptr<game::control::ControlTask> quests;
  std::shared_ptr<game::control::ControlCopy> campaign;
  std::shared_ptr<game::control::ControlUserLoad> userLoad;
  std::shared_ptr<game::control::ControlUserInfo> levelRules;
  // The handlers of the login in progress.
  std::shared_ptr<game::control::LoginHandlers> handlers;

  // What the handlers are handed of the controllers.
  game::control::HandlerNeeds needs() const;
  // The names of the slots still empty, in declaration order.
  std::vector<std::string_view> missing() const;
};

// Handlers that stand in while the program has handed the shell none: each call writes a warning line
// and does nothing else.
std::shared_ptr<game::control::LoginHandlers> standInHandlers();

}  // namespace app
