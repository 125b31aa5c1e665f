#pragma once
// Gift packs and what the reward screens make of them, draw reports, share entries, notices due and
// arena group names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// The lines of the packs, in the packs' order and table order within each.
std::vector<LiBaoModel> packLines(const LiBaoModel_ArrayLib& libao, const std::vector<int32_t>& giftIds);

// The lines the sect and guild task window lists: no materials; a guild task also leaves out prestige,
// honour, guild funds, guild contribution, power and cards.
std::vector<LiBaoModel> taskRewardLines(const std::vector<LiBaoModel>& lines, bool guildTask);
// A sect-task claim is refused while the player holds more than 234 power and a line gives 6 or more power.
bool sectClaimBlockedByPower(const std::vector<LiBaoModel>& lines, int64_t power);

// What a finished share leads to: the completion request for the row's quest the first time, a toast after.
enum class AfterShare { SendCompletion, Toast };
inline AfterShare afterShare(bool sharedBefore) { return sharedBefore ? AfterShare::Toast : AfterShare::SendCompletion; }

// The table rank of a rank shown counting from 1.
inline int32_t tableRank(int32_t shownRank) { return shownRank - 1; }

}  // namespace model::progression
