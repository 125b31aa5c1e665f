#pragma once
// Makers of the connection's controllers for the start-up table: the waiting overlay, the game-server
// connection, the client-version check, the toasts and the in-game browser.

#include "game/app/ControllerTable.h"

namespace app {

std::shared_ptr<Controller> makeControlMassage(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlSocket(MainFrame& frame, ControllerStart& start);
// Runs the check and ends its stage once the check has finished, whatever the reply; offline it ends it at
// once.
std::shared_ptr<Controller> makeControlClientVersion(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeControlTips(MainFrame& frame, ControllerStart& start);
std::shared_ptr<Controller> makeWebView(MainFrame& frame, ControllerStart& start);

}  // namespace app
