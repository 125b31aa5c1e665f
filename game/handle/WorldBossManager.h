#pragma once
// The world-boss requests: a boss instance's state (held whole for the screen), buying an inspire for the
// instance (counted into the held state, not fetched again), and the list of time-limited activities,
// whose remaining times become absolute seconds of the game clock. The activity list is due again at the
// time the reply names, or ten minutes after a fetch that did not succeed.
//
// One slot of callbacks per operation, replaced by a second call and emptied when the request ends. A
// request that does not succeed ends in its failure callback: a refusal after the server's text, a reply
// that cannot be read after a failure alert, a final failure after the connection's own alert.

#include <cstdint>
#include <functional>
#include <memory>

namespace game::net {
class SC_PACK_PLAYER_BOSS_INST_INFO_RS;
}

namespace handle {

class WorldBossManager {
 public:
  using Callback = std::function<void()>;

  static constexpr double kActivityRetryMs = 600000;

  // The last boss state fetched, or null.
  static std::shared_ptr<game::net::SC_PACK_PLAYER_BOSS_INST_INFO_RS>& bossInfo();

  static void getWorldBossInfo(uint32_t instanceId, Callback ok, Callback fail);
  static void sendGuWu(uint32_t instanceId, Callback ok, Callback fail);
  static void getActivityInfo(Callback ok, Callback fail);
};

}  // namespace handle
