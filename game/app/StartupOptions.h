#pragma once
// StartupOptions: what the program's entry hands the start-up (MainFrame) beyond the runtime: the device's
// readings, the debug monitors, the random source, the login window's notice and the makers of what is
// built above the start-up's layer. Every member has a working default.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/app/ControllerTable.h"
#include "game/control/HandlerSlots.h"

namespace app {

struct StartupOptions {
  // The device MAC in NetworkMAC::ShortMAC's form ("" when none can be read).
  std::function<std::string()> deviceMac;
  // Debug-monitor addresses, tried once each on port 8989; the link itself connects only while debugging
  // and only to loopback addresses.
  std::vector<std::string> monitorAddresses = {"127.0.0.1"};
  // The random source of the opening tune (a number from 0 up to 1).
  std::function<double()> random;
  // Called once when the start-up reaches the login window.
  std::function<void()> onLoginWindow;
  // Makes one login's data handlers over the controllers; without it stand-ins log each call.
  game::control::LoginHandlersMaker loginHandlers;
  // Makers of the table's controllers that are built above this layer, by field; they take the place of
  // the table's own maker.
  std::unordered_map<std::string, ControllerMaker> makers;
};

}  // namespace app
