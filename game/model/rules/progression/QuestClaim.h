#pragma once
// Claiming quest awards: which finished quests a claim of all takes, which of them the server counts as
// claimed, and how a long claim is cut to the request's 8-bit count.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/QuestRules.h"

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

// A card the player holds, as the hand-in of an exchange quest sees it.
struct HeldCard {
  uint32_t serverId = 0;
  int32_t planId = 0;
  uint32_t level = 0;
  bool inTeam = false, locked = false;
};
// The cards an exchange quest takes for a card requirement of `needed` (its magnitude) cards of that type:
// the lowest levels first (in list order among equal levels), never a card of the line-up or a locked one.
// Empty when the player has fewer such cards than needed.
std::vector<uint32_t> exchangeCards(const std::vector<HeldCard>& cards, int32_t planId, int64_t needed);

// An item stack the player holds.
struct HeldStack {
  uint32_t serverId = 0;
  int32_t planId = 0;
  uint32_t type = 0;  // goods kind: 7 card fragments
  int64_t count = 0;
};
// One finish condition of an exchange quest as its row shows and hands it in: a card requirement (code 1)
// counts the free cards of that type, a fragment one (code 7) the last fragment stack of that card; any other
// code is carried with kind 0 and instance id 0 and never makes the quest short.
struct ExchangeNeed {
  int32_t code = 0, planId = 0;
  int64_t needed = 0;  // the magnitude of `condition_value_max`
  int64_t held = 0;
  bool isShort = false;
  std::vector<uint32_t> serverIds;  // what is handed in: the cards, or the one stack
};
ExchangeNeed exchangeNeed(const QuestConditionModel& condition, const std::vector<HeldCard>& cards,
                          const std::vector<HeldStack>& stacks);
ExchangeNeed exchangeNeed(const ConditionValues& condition, const std::vector<HeldCard>& cards,
                          const std::vector<HeldStack>& stacks);
// The player's role cards (with their line-up place and lock) and item stacks, as the hand-in sees them.
std::vector<HeldCard> heldCards(InfoModel info);
std::vector<HeldStack> heldStacks(InfoModel info);

}  // namespace model::progression
