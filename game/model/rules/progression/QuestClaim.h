#pragma once
// Claiming quest awards: which finished quests a claim of all takes, which of them the server counts as
// claimed, and how a long claim is cut to the request's 8-bit count.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// The request carries its id count in one byte.
inline constexpr size_t kMaxClaimIds = 255;

struct ClaimAllPlan {
  std::vector<int32_t> send;      // in the finished list's order
  std::vector<int32_t> excluded;  // candidates on the exclusion list: not sent, they fall back to not open
};
// The finished quests a claim of all takes: not exchange quests, not paid ones (a quest without a quest row
// stays in unless it has a paid condition), minus those on the exclusion list.
ClaimAllPlan claimAllPlan(const std::vector<int32_t>& finished, const std::vector<int32_t>& excluded,
                          const QuestInfoModel_Table& info, const QuestConditionModel_ArrayLib& conditions);
// The quests a reply marks claimed: exactly the ids sent, minus the ids it refused.
std::vector<int32_t> claimedIds(const std::vector<int32_t>& sent, const std::vector<int32_t>& refused);
// The ids cut into requests of at most kMaxClaimIds each, in order; none for no ids.
std::vector<std::vector<int32_t>> claimBatches(const std::vector<int32_t>& ids, size_t limit = kMaxClaimIds);

}  // namespace model::progression
