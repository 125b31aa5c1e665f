#pragma once
// Makers of the player-state controllers for the start-up table: the level rules, the player record
// applier, the campaign progression and the daily reset with the clearing of the player's data.

#include "game/app/ControllerTable.h"

namespace app {

std::shared_ptr<Controller> makeControlUserInfo(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlSocketStru(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlCopy(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlUserLoad(MainFrame& frame, ControllerStart& start);

}  // namespace app
