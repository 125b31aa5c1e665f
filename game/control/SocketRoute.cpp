#include "game/control/SocketRoute.h"

namespace game::control {

bool isMainServerMessage(uint32_t id) {
  switch (id) {
    case 1:
    case 71:
    case 95:
    case 120:
    case 122:
    case 230:
      return true;
    default:
      return false;
  }
}

ServerAddress addressFor(const model::SystemModel& sys, uint32_t id) {
  if (sys.partPort() != 0 && !isMainServerMessage(id)) return {sys.partIp(), sys.partPort()};
  return {sys.serverIp(), sys.serverPort()};
}

std::optional<ServerAddress> otherMainAddress(const model::SystemModel& sys, uint32_t id, const ServerAddress& current) {
  if (sys.partPort() == 0 || !isMainServerMessage(id)) return std::nullopt;
  const ServerAddress first{sys.serverIp(), sys.serverPort()};
  const ServerAddress second{sys.serverIp2(), sys.serverPort2()};
  if (current == first) return second;
  if (current == second) return first;
  return std::nullopt;
}

}  // namespace game::control
