#pragma once
// The prize wheel: when a won battle offers it. Its stop sector and amounts are the lottery rules'
// (LotteryRules.h); where its sectors stand and how it turns are the lottery screen's (view/getreward).

#include <cstdint>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// Offered after a won battle when the final level reached has a row and the wheel is enabled.
bool wheelOffered(const TurnTable_ArrayLib& table, int32_t newLevel, bool turntableEnabled);

}  // namespace model::progression
