#pragma once
// The twelve sects as the card type column `Cmenpai` holds them; emblems are drawn by the number and each
// sect's name is a language text. No other value names a sect.

#include <cstdint>

namespace enums {

struct MenPaiType {
  static constexpr int32_t MENPAI_1 = 1;
  static constexpr int32_t MENPAI_2 = 2;
  static constexpr int32_t MENPAI_3 = 3;
  static constexpr int32_t MENPAI_4 = 4;
  static constexpr int32_t MENPAI_5 = 5;
  static constexpr int32_t MENPAI_6 = 6;
  static constexpr int32_t MENPAI_7 = 7;
  static constexpr int32_t MENPAI_8 = 8;
  static constexpr int32_t MENPAI_9 = 9;
  static constexpr int32_t MENPAI_10 = 10;
  static constexpr int32_t MENPAI_11 = 11;
  static constexpr int32_t MENPAI_12 = 12;

  static constexpr bool isSect(int32_t value) { return value >= MENPAI_1 && value <= MENPAI_12; }
};

}  // namespace enums
