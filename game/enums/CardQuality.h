#pragma once
// Card qualities as the card type column `Cquality` holds them, and the quality's word in the player's
// language. The quality styles also know 13, 14, 15, -4 and -5, which have no constant here.

#include <cstdint>
#include <string>

namespace enums {

struct CardQuality {
  static constexpr int32_t LEVEL_1 = 1;
  static constexpr int32_t LEVEL_2 = 2;
  static constexpr int32_t LEVEL_3 = 3;
  static constexpr int32_t LEVEL_4 = 4;
  static constexpr int32_t LEVEL_5 = 5;
  static constexpr int32_t LEVEL_6 = 6;

  // The language text of the quality's word; empty for a value outside 1 to 6.
  static std::string getQualityWordByType(int32_t quality);
};

}  // namespace enums
