#pragma once
// ControlWorldBoss: fetches a world-boss fight. A run of "Socket包.世界BOSS数据" sends the fight against the
// scratch record's worldBossID, as a paid restart while the boss's cool-down runs and the player accepted
// it; the start reply is the whole fight (no round download): it is published, the gate's costs, the spirit
// and the wave counter are applied, and the completion callback runs.
//
// The restart's price belongs to the request that was sent as a paid restart. Result 2147543665 ends in the
// failure callback without an alert. Each callback runs at most once.
//
// EXAMPLE:
//   auto boss = ControlWorldBoss::create(loop, info, sys, hooks);
//   g::event().runEventBridge("Socket包.世界BOSS数据", rt::Value(done));

#include <memory>

#include "game/control/BattleFetch.h"
#include "game/control/BattleFetcher.h"

namespace rt {
class FrameLoop;
}

namespace game::control {

class ControlWorldBoss : public BattleFetcher {
  RT_CLASS(ControlWorldBoss, BattleFetcher, "system.ControlWorldBoss")

 public:
  static constexpr double kPaidRestartPrice = 30;

  // Registers "Socket包.世界BOSS数据".
  static std::shared_ptr<ControlWorldBoss> create(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys,
                                                  FetchHooks hooks = {});
  ControlWorldBoss(rt::FrameLoop& loop, ::model::InfoModel info, ::model::SystemModel sys, FetchHooks hooks);

 protected:
  void start() override;

 private:
  void onStartReply(net::SC_PACK_PLAYER_BOSS_INST_START_RS& rs, bool paid);

  rt::FrameLoop& loop_;
};

}  // namespace game::control
