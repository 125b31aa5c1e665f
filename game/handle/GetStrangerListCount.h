#pragma once
// The assist list: players who are not friends, offered as assists for instance fights. Each fetch adds
// the players the list does not hold yet; a player already in it keeps the values it had. Players leave
// the list only where other modules remove them (a lost fight removes the assist used).
//
// One completion slot: a new call replaces it, and it is emptied when it runs or when the fetch ends
// without success, each of which closes the overlay.

#include <functional>

#include "game/model/info_user.h"

namespace game::net {
class Stru_FRIEND_INFO;
}

namespace handle {

class GetStrangerListCount {
 public:
  using Callback = std::function<void()>;

  static void strangerList(Callback onComplete = {});
  // The assist model of a record at the game clock's `nowMs`.
  static model::StrangerModel strangerFromRecord(const game::net::Stru_FRIEND_INFO& record, double nowMs);
};

}  // namespace handle
