#pragma once
// Kinds of goods in awards, prices and the item list; the award handler applies a currency or stat change
// by this kind. 19 to 23 are not used. And the lottery kinds (the `bigtype` of a draw kind): card draws of
// the shop, and every other draw; three names share the value 2 on purpose.

#include <cstdint>

namespace model::rules {

struct GoodsType {
  static constexpr int32_t CARD = 1;
  static constexpr int32_t EQUIPMENT = 2;
  static constexpr int32_t CAILIAO = 3;       ///< material item
  static constexpr int32_t YINLIANG = 4;      ///< silver, the player record's gold
  static constexpr int32_t SKILL = 5;
  static constexpr int32_t MONSTER = 6;
  static constexpr int32_t CARD_SP = 7;       ///< card fragment
  static constexpr int32_t MAP_SP = 8;        ///< fragment item named from the item table
  static constexpr int32_t ZHENFA_DIAN = 9;   ///< formation points
  static constexpr int32_t YUANBAO = 10;      ///< ingots, the player record's rmb
  static constexpr int32_t SHENGWANG = 11;    ///< prestige
  static constexpr int32_t RONGYU = 12;       ///< honour
  static constexpr int32_t BANGPAI_MONEY = 13;  ///< guild funds
  static constexpr int32_t YOUQING_DIAN = 14;   ///< friendship points
  static constexpr int32_t TILI = 15;         ///< power
  static constexpr int32_t HUOLI = 16;        ///< energy
  static constexpr int32_t EXP = 17;          ///< player experience
  static constexpr int32_t BEIDONG_SKILL = 18;  ///< passive skill
  static constexpr int32_t BANGPAI_JINBI = 24;    ///< the member's guild coins
  static constexpr int32_t BANGPAI_GONGXIAN = 25;  ///< the member's guild contribution
};

struct ChouJiangBigType {
  static constexpr int32_t SHOP_CARD = 1;
  static constexpr int32_t SHOP_OTHER = 2;
  static constexpr int32_t WABAO = 2;
  static constexpr int32_t BANGPAI_CHOUJIANG = 2;
};

}  // namespace model::rules
