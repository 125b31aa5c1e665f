/*
 * Decides from a message id and a user id whether a request may go out; the switch is the whole
 * list of ids that pass without a player.
 */
#include "game/control/MessageRoles.h"

#include "game/net/login.h"

namespace game::control {

bool isAccountMessage(uint32_t id) {
  switch (id) {
    case net::CS_PACK_USER_LOGIN_RQ::ID:
    case net::CS_PACK_PLAYER_CREATE_RQ::ID:
    case net::CS_PACK_PLAYER_GET_ZONE_LIST_RQ::ID:
    case net::CS_PACK_PLAYER_ROLL_NAME_RQ::ID:
    case net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ::ID:
    case net::CS_PACK_ACCOUNT_USER_LIST_RQ::ID:
    case net::CS_PACK_ZONE_GROUP_LIST_RQ::ID:
    case net::CS_PACK_ZONE__LIST_RQ::ID:
    case net::CS_PACK_PLAYER_DELETA_USER_RQ::ID:
    case net::CS_PACK_CLIENT_UPDATE_CFG_RQ::ID:
      return true;
    default:
      return false;
  }
}

// A nonzero user id reopens an ended gate whatever the message is; a listed id sent with user id 0
// passes but leaves it ended.
bool SessionGate::admits(uint32_t id, uint32_t userId) {
  if (!ended_) return true;
  if (userId != 0) {
    ended_ = false;
    return true;
  }
  return isAccountMessage(id);
}

}  // namespace game::control
