#pragma once
// The guild lottery's cool-downs and the prize wheel's turns left, fetched from the server and kept for
// the program's life: one entry per draw kind with the point of the game clock at which it can be drawn
// again, the point at which the guild-lottery screen fetches them again (when the next kind comes off
// its cool-down), and the wheel's turns. The lottery handler's draws live beside these members; the
// handler class takes them in by deriving from this one.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game::net {
class Stru_LOTTERY_DATA;
}

namespace handle {

class GetRewardCoolDown {
 public:
  using Callback = std::function<void()>;

  struct CoolDown {
    uint32_t type = 0;  ///< the draw kind
    double time = 0;    ///< game-clock ms at which the kind can be drawn again
  };

  // Fetches the cool-downs and the wheel's turns; callBack may be empty.
  static void getBangpaiRewardCdTime(Callback callBack = {});

  static std::vector<CoolDown>& bangpaiRewardCD();
  // Game-clock ms at which the guild-lottery screen fetches again; 0 at start.
  static double& nextGetCDTime();
  static int32_t& turnTableRemain();

  // The smallest remaining time above 0 among the kinds, in seconds; 0 when every kind is ready.
  static int32_t nextCoolDownSeconds(const std::vector<std::shared_ptr<game::net::Stru_LOTTERY_DATA>>& kinds);
};

}  // namespace handle
