#pragma once
// ControlPK: fetches an arena duel. A run of "Socket包.PK数据" sends the duel against the scratch record's
// PvPFightID (paid when PvPUseGoldFight is 1), applies the reply (opponent cache, energy, the paid duel's
// price, the cool-down after a loss, the win streak, the quest hooks), downloads the duel's rounds with one
// round request and completes. While the server's cool-down runs it offers the paid duel ("buyPKCDAlert");
// its confirm action sends the paid duel for the same caller.
//
// The price of a paid duel belongs to the request that asked for it, whatever the scratch record says when
// the reply comes. Each callback runs at most once per run.
//
// EXAMPLE:
//   auto pk = ControlPK::create(loop, info, sys, hooks);
//   g::event().runEventBridge("Socket包.PK数据", rt::Value(done));

#include <functional>
#include <memory>

#include "game/control/BattleFetch.h"
#include "game/control/BattleFetcher.h"

namespace rt {
class FrameLoop;
}
namespace game::net {
class Stru_PLAYER_DETAIL_ARMY;
}

namespace game::control {

// The arena's cool-down is still running on the server.
inline constexpr uint32_t kCoolDownRunning = 2147543665u;

// The opponent cache (PVPDataManager): the army of a user id, replacing any record under that id.
using StoreOpponentArmy = std::function<void(uint32_t userId, std::shared_ptr<net::Stru_PLAYER_DETAIL_ARMY> army)>;

class ControlPK : public BattleFetcher {
  RT_CLASS(ControlPK, BattleFetcher, "system.ControlPK")

 public:
  struct Hooks {
    FetchHooks fetch;
    StoreOpponentArmy storeOpponentArmy;
  };

  // Registers "Socket包.PK数据".
  static std::shared_ptr<ControlPK> create(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys,
                                           Hooks hooks = {});
  ControlPK(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, Hooks hooks);

  // The confirm action of "buyPKCDAlert": the paid duel for the stored callbacks.
  void paidDuel();

 protected:
  void start() override;

 private:
  void onDuelReply(net::SC_PACK_PLAYER_PVP_DUEL_RS& rs, bool paid);
  void offerPaidDuel();

  rt::FrameLoop& loop_;
  StoreOpponentArmy storeOpponentArmy_;
};

}  // namespace game::control
