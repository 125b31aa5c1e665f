#include "game/control/MessageRoles.h"

namespace game::control {

bool isAccountMessage(uint32_t id) {
  switch (id) {
    case 1:
    case 3:
    case 71:
    case 89:
    case 95:
    case 112:
    case 120:
    case 122:
    case 228:
    case 230:
      return true;
    default:
      return false;
  }
}

bool SessionGate::admits(uint32_t id, uint32_t userId) {
  if (!ended_) return true;
  if (userId != 0) {
    ended_ = false;
    return true;
  }
  return isAccountMessage(id);
}

}  // namespace game::control
