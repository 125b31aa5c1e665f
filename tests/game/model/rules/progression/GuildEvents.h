#pragma once
// A guild event as the event log decodes it: its type, its age in seconds and its text parts.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "game/model/info_guild.h"

namespace model::test {

inline model::AllianceEvent guildEvent(uint32_t type, uint32_t age, std::vector<std::string> parts = {}) {
  model::AllianceEvent e;
  e.setType(type);
  e.setTime(age);
  auto arr = rt::Array::create();
  for (auto& p : parts) arr->push(rt::Value(p));
  e.setArr(arr);
  return e;
}

}  // namespace model::test
