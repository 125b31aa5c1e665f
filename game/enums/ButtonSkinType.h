/*
 * Named int32_t constants, usable in constant expressions and switch labels; since they are plain
 * integers and not an enum, the compiler accepts other numbers in their place and nothing here
 * checks them.
 */
#pragma once
// The skin ids a screen passes to the shared button. 1 to 4 and 10 to 43 run without gaps; the last three
// stand apart.

#include <cstdint>

namespace enums {

// Numbers do not group the skins by name, so a range test cannot pick out a family: the BTN_CLOSE
// names sit at 16, 17, 22 and 25, and the RED names at 24, 41 and 42. Compare with the constants
// themselves.
struct ButtonSkinType {
  static constexpr int32_t YELLOW_1 = 1;
  static constexpr int32_t YELLOW_2 = 2;
  static constexpr int32_t YELLOW_3 = 3;
  static constexpr int32_t YELLOW_4 = 4;
  // The trailing digit is not the id: GREEN_1 to GREEN_4 are 10 to 13, while YELLOW_1 to YELLOW_4
  // do equal their digit.
  static constexpr int32_t GREEN_1 = 10;
  static constexpr int32_t GREEN_2 = 11;
  static constexpr int32_t GREEN_3 = 12;
  static constexpr int32_t GREEN_4 = 13;
  static constexpr int32_t YELLOW_CLOUD_1 = 14;
  static constexpr int32_t YELLOW_CLOUD_2 = 15;
  static constexpr int32_t BTN_CLOSE = 16;
  static constexpr int32_t BTN_CLOSE_1 = 17;
  static constexpr int32_t BTN_REFRESH = 18;
  static constexpr int32_t RETURN_BUTTON = 19;
  static constexpr int32_t SMALL_YELLOW = 20;
  static constexpr int32_t SQUARE_BUTTON = 21;
  static constexpr int32_t BTN_CLOSE_BLUE = 22;
  static constexpr int32_t BLUE_CIRCLE = 23;
  static constexpr int32_t RED_GET_PRIZE = 24;
  static constexpr int32_t BTN_CLOSE_RED = 25;
  static constexpr int32_t YELLOW_RETURN_BTN = 26;
  static constexpr int32_t FISH_GET_BTN = 27;
  static constexpr int32_t ALLIACN_ANN = 28;
  static constexpr int32_t CHOUJIANG_BTN = 29;
  static constexpr int32_t GOUMAI_BTN = 30;
  static constexpr int32_t QIFU_BTN = 31;
  static constexpr int32_t XIULIAN_BTN = 32;
  static constexpr int32_t CHAKAN_BTN = 33;
  // A separate id from GOUMAI_BTN (30), despite the similar name.
  static constexpr int32_t BTN_GOUMAI = 34;
  static constexpr int32_t BTN_GONGZHAN = 35;
  static constexpr int32_t BTN_GENGHUAN = 36;
  static constexpr int32_t BTN_ROUND = 37;
  static constexpr int32_t BTN_JINGONG = 38;
  static constexpr int32_t BTN_SEARCH = 39;
  static constexpr int32_t BTN_ALLIANCE_CHAT = 40;
  static constexpr int32_t RED_1 = 41;
  static constexpr int32_t RED_2 = 42;
  static constexpr int32_t BTN_DUIHUAN = 43;
  static constexpr int32_t ORANGE_1 = 10001;
  static constexpr int32_t WHITE_1 = 11001;
  static constexpr int32_t GREEN_ROUND_1 = 12001;
};

}  // namespace enums
