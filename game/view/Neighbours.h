#pragma once
// What the screen layer hands the shell at start-up: the maker of one login's data handlers (over the
// controllers the shell made, with the screen controls they show, such as the sweep confirmation's tick
// box), and the makers of the start-up table's controllers built above the shell (the card counts, the
// nine-slice registry).
//
// EXAMPLE (client/Startup.cpp):
//   app::StartupOptions startup;
//   view::fillStartup(startup);

#include <memory>

#include "game/app/MainFrame.h"
#include "game/control/HandlerSlots.h"

namespace view {

std::shared_ptr<game::control::LoginHandlers> makeLoginHandlers(const game::control::HandlerNeeds& needs);

// Sets the login handlers' maker and the makers of the controllers above the shell.
void fillStartup(app::StartupOptions& options);

}  // namespace view
