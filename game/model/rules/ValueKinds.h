#pragma once
// The value kinds an award moves, once for the client and its development server: the player-state field
// the client shows it in, the gain object's field, the server record's field, the cap it stops at and the
// end of its field. Every award application, condition probe and ledger reads this table.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "game/model/rules/GoodsKinds.h"
#include "game/model/rules/progression/ClientVarKeys.h"

namespace model::rules {

// Whose record holds a kind: the player's, his own member record in the guild, or the guild's.
enum class ValueHolder { Player, Member, Guild };

struct ValueKind {
  int32_t kind;
  ValueHolder holder;
  std::string_view shown;   // the client's field: of the user model, the member record or the guild
  std::string_view gain;    // the gain object's field
  std::string_view stored;  // the server record's field
  const progression::vars::Integer* cap;  // the client variable an increase stops at, or none
  int64_t most;  // the end of the field, on the wire or in the model, whichever is smaller
};

namespace value_ends {
inline constexpr int64_t kInt32 = std::numeric_limits<int32_t>::max();
inline constexpr int64_t kUint32 = std::numeric_limits<uint32_t>::max();
inline constexpr int64_t kUint16 = std::numeric_limits<uint16_t>::max();
}  // namespace value_ends

inline constexpr ValueKind kValueKinds[] = {
    {GoodsType::YINLIANG, ValueHolder::Player, "gold", "gold", "miGold", nullptr, value_ends::kUint32},
    {GoodsType::YUANBAO, ValueHolder::Player, "rmb", "rmb", "miMoney", nullptr, value_ends::kInt32},
    {GoodsType::SHENGWANG, ValueHolder::Player, "prestige", "prestige", "miReputation", nullptr, value_ends::kInt32},
    {GoodsType::RONGYU, ValueHolder::Player, "honor", "honor", "miHonour", nullptr, value_ends::kInt32},
    {GoodsType::YOUQING_DIAN, ValueHolder::Player, "friendship", "friendship", "miFriendPT", nullptr,
     value_ends::kUint16},
    {GoodsType::TILI, ValueHolder::Player, "power", "power", "miSpirit", &progression::vars::kPowerMax,
     value_ends::kInt32},
    {GoodsType::HUOLI, ValueHolder::Player, "energy", "energy", "miEnergy", &progression::vars::kEnergyMax,
     value_ends::kInt32},
    {GoodsType::EXP, ValueHolder::Player, "exp", "exp", "miExp", nullptr, value_ends::kInt32},
    {GoodsType::BANGPAI_JINBI, ValueHolder::Member, "money", "bp_jingbi", "miGuildGold", nullptr, value_ends::kUint32},
    {GoodsType::BANGPAI_GONGXIAN, ValueHolder::Member, "contribution", "bp_gongxian", "miUserContribute", nullptr,
     value_ends::kUint32},
    {GoodsType::BANGPAI_MONEY, ValueHolder::Guild, "gold", "bp_zijin", "miGuildMoney", nullptr, value_ends::kUint32},
};

// The row of `kind`, or null for a kind no award moves.
const ValueKind* valueKind(int64_t kind);

// What a value of `row` becomes when `amount` is credited: never below 0 and never past the field's end; an
// increase stops at `cap` (a value already above it stays), a decrease is taken whole.
int64_t creditedValue(const ValueKind& row, int64_t current, int64_t amount, std::optional<int64_t> cap);

}  // namespace model::rules
