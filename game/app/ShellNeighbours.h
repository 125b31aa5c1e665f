#pragma once
// What the start-up's controllers need from the data handlers above them: the handlers' layer is built on
// the controllers, so it fills these slots in (view::wireNeighbours) and the controllers call through them
// when they run. An empty slot is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/value/Value.h"
#include "game/control/ControlPK.h"

namespace game::net {
class Stru_AWARD_INFO;
class SC_PACK_GUILD_FIGHTING_INFO_RS;
}  // namespace game::net

namespace app {

struct ShellNeighbours {
  // The army cache of other players (arena and guild war).
  game::control::StoreOpponentArmy storeOpponentArmy;
  // The guild-war state: dropped after a fight, read by the war-ticket purchase.
  std::function<void()> clearGuildWarInfo;
  std::function<game::net::SC_PACK_GUILD_FIGHTING_INFO_RS*()> guildWarInfo;
  // The refill count-downs of power and energy, started when a player record arrives.
  std::function<void()> powerTimeOut;
  std::function<void()> energyTimeOut;
  // The award panel over a container.
  std::function<void(const rt::Value& container, const std::shared_ptr<game::net::Stru_AWARD_INFO>& award)> applyAward;
};

ShellNeighbours& shellNeighbours();

}  // namespace app
