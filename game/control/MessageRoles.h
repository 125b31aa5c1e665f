#pragma once
// Whether a message id goes before a player is known (which server it goes to is SocketRoute's).
// SessionGate: whether a request may go out as the player's session stands. Once a session has ended
// (the login window came up again) and until the next player has entered (his id is known again), only the
// login road's own requests go: they are the ones that carry the user id 0 before a player is known.
// Anything else asked for then was left running by the ended session (a count-down, a poll, a chained
// callback) and would go with the id 0, for nobody.

#include <cstdint>

namespace game::control {

// The requests of the login road: the login, the zone lists and the zone entry, the version check, the role
// list, a role's name, its creation and deletion.
bool isAccountMessage(uint32_t id);

class SessionGate {
 public:
  void end() { ended_ = true; }
  // Whether request `id` may go with the user id `userId`; a known id opens the next session.
  bool admits(uint32_t id, uint32_t userId);

 private:
  bool ended_ = false;  // a session ended and no player has entered since
};

}  // namespace game::control
