#pragma once
// The player state ("allInfo") and the settings ("allSys") published on a fresh framework and manual-clock
// loop, with small real tables, for the controllers that keep the player's state by the game's rules.

#include "game/control/TableSource.h"
#include "game/model/system_root.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace game::control::testing {

class PlayerStateFixture : public model::rules::testing::PlayerFixture {
 protected:
  PlayerStateFixture() {
    frame::g::bridge().setObjByName("allSys", allSys);
    sys.setDefault();
  }

  TableSource tables() {
    return [this]() -> const model::ReadModel& { return read(); };
  }

  std::shared_ptr<rt::Object> allSys = rt::Object::create();
  model::SystemModel sys{allSys, "allSys", ""};
};

}  // namespace game::control::testing
