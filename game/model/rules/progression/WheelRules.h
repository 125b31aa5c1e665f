#pragma once
// The prize wheel: when it is offered, its ten slots and the turn that stops on a drawn slot.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

inline constexpr int32_t kWheelDrawKind = 106;
inline constexpr size_t kWheelSlots = 10;
inline constexpr double kWheelSlotDegrees = 36.0;
inline constexpr double kWheelSpinSeconds = 10.0;

// Offered after a won battle when the final level reached has a row and the wheel is enabled.
bool wheelOffered(const TurnTable_ArrayLib& table, int32_t newLevel, bool turntableEnabled);
// The slots, first ten rows in table order.
std::vector<TurnTableItems> wheelSlots(const TurnTableItems_ArrayLib& table);
// The text shown before the first spin: `tips` of the first row of type 99 anywhere in the table.
std::optional<int32_t> wheelIntroTips(const TurnTableItems_ArrayLib& table);

// The slot key of a draw result: a card matches (1, 1, plan id), anything else (goods code, amount, 0).
struct WheelKey {
  int32_t type = 0, value = 0, awardId = 0;
};
WheelKey wheelKeyForCard(int32_t planId);
WheelKey wheelKeyForGoods(int32_t goodsType, int32_t amount);

// The turn to the slot: 5 to 9 whole turns from `random` in [0, 1), plus 36 degrees per slot index.
struct WheelSpin {
  int32_t turns = 0;
  double degrees = 0;
  double seconds = kWheelSpinSeconds;
};
WheelSpin wheelSpin(size_t slot, double random);

}  // namespace model::progression
