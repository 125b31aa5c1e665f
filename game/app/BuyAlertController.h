#pragma once
// The start-up's maker of the prompt catalogue (ControlBuyAlert): the shared game alert, the tables, the
// global root's result-code alerts and the connection, as the catalogue needs them.

#include <memory>

#include "engine/value/Value.h"
#include "game/app/ControllerTable.h"
#include "game/control/ControlBuyAlert.h"

namespace app {

std::shared_ptr<Controller> makeControlBuyAlert(MainFrame& frame, ControllerStart& start);

// Opens "view_gameAlert" and lays it out; null when no window handler gave an alert.
rt::Value showGameAlert(const game::control::AlertLayout& layout);

// The catalogue as the start-up keeps it.
class HeldBuyAlert : public Controller {
 public:
  explicit HeldBuyAlert(std::shared_ptr<game::control::ControlBuyAlert> held) : held_(std::move(held)) {}
  const std::shared_ptr<game::control::ControlBuyAlert>& held() const { return held_; }

 private:
  std::shared_ptr<game::control::ControlBuyAlert> held_;
};

}  // namespace app
