#pragma once
// Guild posts: what a member record holds as its post, what a post change sends, and the index of the
// per-post amounts when guild funds are shared out.

#include <cstdint>

namespace enums {

struct AlliancePositionType {
  static constexpr uint32_t GUILD_OCCUPATION_NONE = 0;
  static constexpr uint32_t GUILD_OCCUPATION_TRAINEE = 1;
  static constexpr uint32_t GUILD_OCCUPATION_MEMBER = 2;
  static constexpr uint32_t GUILD_OCCUPATION_ELITE = 3;
  static constexpr uint32_t GUILD_OCCUPATION_STARFLEX = 4;  ///< hall master
  static constexpr uint32_t GUILD_OCCUPATION_CONTROLLER = 5;  ///< steward
  static constexpr uint32_t GUILD_OCCUPATION_VICE_PRESIDENT = 6;
  static constexpr uint32_t GUILD_OCCUPATION_PRESIDENT = 7;
};

}  // namespace enums
