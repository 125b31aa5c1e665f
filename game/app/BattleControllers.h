#pragma once
// Makers of the battle fetchers and the recurring server queries for the start-up table.

#include "game/app/ControllerTable.h"

namespace app {

std::shared_ptr<Controller> makeControlRound(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlPK(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlBangZhan(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlWorldBoss(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlRepeatTimer(MainFrame& frame, ControllerStart& start);

}  // namespace app
