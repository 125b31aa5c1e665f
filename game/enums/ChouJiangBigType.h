#pragma once
// Lottery kinds (the `bigtype` of a draw kind): card draws of the shop, and every other draw. Three names
// share the value 2 on purpose.

#include <cstdint>

namespace enums {

struct ChouJiangBigType {
  static constexpr int32_t SHOP_CARD = 1;
  static constexpr int32_t SHOP_OTHER = 2;
  static constexpr int32_t WABAO = 2;
  static constexpr int32_t BANGPAI_CHOUJIANG = 2;
};

}  // namespace enums
