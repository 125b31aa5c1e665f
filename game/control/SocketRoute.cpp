/*
 * Chooses the server address by message id: login and zone messages go to the main server, the
 * rest to the part server when one is set.
 */
#include "game/control/SocketRoute.h"

#include "game/net/login.h"

namespace game::control {

bool isMainServerMessage(uint32_t id) {
  switch (id) {
    case net::CS_PACK_USER_LOGIN_RQ::ID:
    case net::CS_PACK_PLAYER_GET_ZONE_LIST_RQ::ID:
    case net::CS_PACK_GET_ZONE_ENTRY_ADDRESS_RQ::ID:
    case net::CS_PACK_ZONE_GROUP_LIST_RQ::ID:
    case net::CS_PACK_ZONE__LIST_RQ::ID:
    case net::CS_PACK_CLIENT_UPDATE_CFG_RQ::ID:
      return true;
    default:
      return false;
  }
}

ServerAddress addressFor(const model::SystemModel& sys, uint32_t id) {
  // A part port of 0 means no part server is set, so every id then goes to the main address.
  if (sys.partPort() != 0 && !isMainServerMessage(id)) return {sys.partIp(), sys.partPort()};
  return {sys.serverIp(), sys.serverPort()};
}

// addressFor never gives the second main address; this does, when `current` is the first, and
// swaps back from the second. An address that is neither has no alternative.
std::optional<ServerAddress> otherMainAddress(const model::SystemModel& sys, uint32_t id, const ServerAddress& current) {
  if (sys.partPort() == 0 || !isMainServerMessage(id)) return std::nullopt;
  const ServerAddress first{sys.serverIp(), sys.serverPort()};
  const ServerAddress second{sys.serverIp2(), sys.serverPort2()};
  if (current == first) return second;
  if (current == second) return first;
  return std::nullopt;
}

}  // namespace game::control
