#pragma once
// SocketRoute: which server a request goes to. Main-server messages go to the configured main server, all
// others to the zone server once one is known; a main-server message that met an IO error while a zone is
// known tries the main server's other address next.
//
// EXAMPLE:
//   ServerAddress to = addressFor(sys, request.id());
//   if (auto other = otherMainAddress(sys, request.id(), to)) to = *other;   // after an IO error

#include <cstdint>
#include <optional>
#include <string>

#include "game/model/system_root.h"

namespace game::control {

struct ServerAddress {
  std::string ip;
  uint32_t port = 0;
  bool usable() const { return !ip.empty() && port != 0; }
  bool operator==(const ServerAddress&) const = default;
};

bool isMainServerMessage(uint32_t id);
ServerAddress addressFor(const model::SystemModel& sys, uint32_t id);
// The main server's other address after `current` failed for message `id`; none when `current` is neither
// of the main server's or the message is the zone's (or no zone is known).
std::optional<ServerAddress> otherMainAddress(const model::SystemModel& sys, uint32_t id, const ServerAddress& current);

}  // namespace game::control
