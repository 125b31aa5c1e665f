#pragma once
// ControlBangZhan: fetches the attack on a guild-war stronghold. A run of "Socket包.帮战数据" sends the attack
// on the scratch record's attackJuDianID with the formation; the reply sets the energy (restarting its
// refill count-down when it leaves the cap), and either gives the award at once (combat result 4: no fight,
// back to the guild-war screen) or stores the opponent's army, publishes the fight and downloads its rounds
// with one round request.
//
// The result without a fight ends with the in-battle flag cleared and no callback (the screen changes
// instead); every refusal goes back to the guild-war screen, shows the server's text and ends in the failure
// callback. Each callback runs at most once.
//
// EXAMPLE:
//   auto bz = ControlBangZhan::create(info, sys, hooks);
//   g::event().runEventBridge("Socket包.帮战数据", rt::Value(done));

#include <functional>
#include <memory>

#include "game/control/BattleFetch.h"
#include "game/control/BattleFetcher.h"
#include "game/control/ControlPK.h"

namespace game::net {
class Stru_AWARD_INFO;
}

namespace game::control {

class ControlBangZhan : public BattleFetcher {
  RT_CLASS(ControlBangZhan, BattleFetcher, "system.ControlBangZhan")

 public:
  static constexpr uint32_t kTakenWithoutFight = 4;

  struct Hooks {
    FetchHooks fetch;
    StoreOpponentArmy storeOpponentArmy;
    // Drops the cached guild-war information (BangZhanManager.bangzhanInfo).
    std::function<void()> clearGuildWarInfo;
    // Applies an award and plays the gain panel on a container (handle::applyAward).
    std::function<void(const rt::Value& container, const std::shared_ptr<net::Stru_AWARD_INFO>& award)> applyAward;
  };

  // Registers "Socket包.帮战数据".
  static std::shared_ptr<ControlBangZhan> create(::model::InfoModel info, ::model::SystemModel sys, Hooks hooks = {});
  ControlBangZhan(::model::InfoModel info, ::model::SystemModel sys, Hooks hooks);

 protected:
  void start() override;

 private:
  void onAttackReply(net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS& rs);
  // Back to the guild-war screen on its tab 1, its cached information dropped.
  void backToGuildWar();

  Hooks extra_;
};

}  // namespace game::control
