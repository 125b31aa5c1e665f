#pragma once
// One game server as a plain record; the client keeps the type but fills it nowhere.

#include <cstdint>
#include <string>

namespace model::rules {

struct ServerModel {
  uint32_t miPlatformID = 0;
  std::string mstrServerName;
  uint32_t miServerID = 0;
};

}  // namespace model::rules
