#pragma once
// The power and energy refill between the server's player records: while a value is below its level's
// maximum, one tick a second (at most one per frame, no catch-up while no frames come) counts its
// countdown down and adds a point when it reaches 0. Watching both the value and its maximum, the tick
// starts and stops with every change of either (spending, awards, level-ups, a new player record).
//
// The one instance lives as long as the login's handlers (LoginHandlers); its watches and ticks are on the
// framework's event manager and go with it. Calling powerTimeOut() or energyTimeOut() again adds no second watch or tick.

#include <memory>

#include "engine/value/Function.h"
#include "game/model/rules/PlayerRecord.h"

namespace handle {

class UserInfoManager {
 public:
  static UserInfoManager& getInstance();
  ~UserInfoManager();

  void powerTimeOut();
  void energyTimeOut();

  bool ticking(model::rules::Recovery which) const { return ticking_[index(which)]; }

 private:
  UserInfoManager() = default;
  static size_t index(model::rules::Recovery which) { return which == model::rules::Recovery::Power ? 0 : 1; }
  void follow(model::rules::Recovery which);
  void onChange(model::rules::Recovery which);
  void onTick(model::rules::Recovery which);
  void stopTick(model::rules::Recovery which);

  rt::Function watch_[2];
  rt::Function tick_[2];
  bool ticking_[2] = {false, false};
};

}  // namespace handle
