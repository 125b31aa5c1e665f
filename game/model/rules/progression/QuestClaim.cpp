/*
 * Plans quest claims and the goods an exchange quest takes. For claiming everything, claimAllPlan
 * picks the ids, claimBatches cuts a list of ids to the request size and claimedIds works out
 * which went through. For an exchange, heldCards and heldStacks flatten the player's model into
 * plain records, from which exchangeNeed tells what is held, what is missing and which server ids
 * to hand in.
 */
#include "game/model/rules/progression/QuestClaim.h"

#include <algorithm>

#include "game/model/rules/LineUp.h"

namespace model::progression {

ClaimAllPlan claimAllPlan(const std::vector<int32_t>& finished, const std::vector<int32_t>& excluded,
                          const QuestInfoModel_Table& info, const QuestConditionModel_ArrayLib& conditions) {
  ClaimAllPlan plan;
  for (int32_t id : finished) {
    auto quest = info.getItem("task_id", rt::Value(id));
    // A quest with a table row is judged by inClaimAll; one without a row is left out only if its
    // conditions carry a price. Quests dropped here appear in neither list of the plan.
    if (quest ? !inClaimAll(*quest, conditions) : paidQuestPrice(conditions, id) > 0) continue;
    if (std::find(excluded.begin(), excluded.end(), id) != excluded.end())
      plan.excluded.push_back(id);
    else
      plan.send.push_back(id);
  }
  return plan;
}

// Keeps the first of repeated ids: sent 5, 6, 5, 7 with 6 refused gives 5, 7.
std::vector<int32_t> claimedIds(const std::vector<int32_t>& sent, const std::vector<int32_t>& refused) {
  std::vector<int32_t> out;
  for (int32_t id : sent)
    if (std::find(refused.begin(), refused.end(), id) == refused.end() &&
        std::find(out.begin(), out.end(), id) == out.end())
      out.push_back(id);
  return out;
}

std::vector<std::vector<int32_t>> claimBatches(const std::vector<int32_t>& ids, size_t limit) {
  std::vector<std::vector<int32_t>> out;
  // A step of 0 would never end the loop below. Seven ids with a limit of 3 make batches of 3, 3
  // and 1; no ids make no batch.
  if (limit == 0) limit = kMaxClaimIds;
  for (size_t i = 0; i < ids.size(); i += limit)
    out.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(i),
                     ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), i + limit)));
  return out;
}

std::vector<uint32_t> exchangeCards(const std::vector<HeldCard>& cards, int32_t planId, int64_t needed) {
  const auto count = static_cast<size_t>(needed < 0 ? -needed : needed);
  std::vector<HeldCard> free;
  for (const auto& c : cards)
    if (c.planId == planId && !c.inTeam && !c.locked) free.push_back(c);
  // All or nothing: too few free cards give an empty list, never a partial one. A need of 0 gives
  // the same, so callers tell the two apart by isShort.
  if (free.size() < count || count == 0) return {};
  // The lowest levels are given up first, and the stable sort keeps equal levels in the order
  // held.
  std::stable_sort(free.begin(), free.end(), [](const HeldCard& a, const HeldCard& b) { return a.level < b.level; });
  std::vector<uint32_t> out;
  for (size_t i = 0; i < count; ++i) out.push_back(free[i].serverId);
  return out;
}

ExchangeNeed exchangeNeed(const QuestConditionModel& condition, const std::vector<HeldCard>& cards,
                          const std::vector<HeldStack>& stacks) {
  return exchangeNeed(valuesOf(condition), cards, stacks);
}

ExchangeNeed exchangeNeed(const ConditionValues& condition, const std::vector<HeldCard>& cards,
                          const std::vector<HeldStack>& stacks) {
  ExchangeNeed n;
  n.code = condition.type;
  // For these conditions min carries the plan id and max the amount, whose sign is dropped.
  n.planId = static_cast<int32_t>(condition.min);
  const int64_t max = condition.max;
  n.needed = max < 0 ? -max : max;
  if (n.code == 1) {
    for (const auto& c : cards)
      if (c.planId == n.planId && !c.inTeam && !c.locked) ++n.held;
    n.serverIds = exchangeCards(cards, n.planId, n.needed);
    // A requirement of 0 cards asks for nothing and is met.
    n.isShort = n.held < n.needed;
  } else if (n.code == 7) {
    const HeldStack* stack = nullptr;
    // The last matching stack wins, and its count alone is compared with the need.
    for (const auto& s : stacks)
      if (s.planId == n.planId && s.type == 7) stack = &s;
    if (stack) {
      n.held = stack->count;
      n.serverIds = {stack->serverId};
    }
    // Without a stack this is short even for a need of 0, unlike the card case. Codes other than 1
    // and 7 keep the defaults.
    n.isShort = !stack || stack->count < n.needed;
  }
  return n;
}


std::vector<HeldCard> heldCards(InfoModel info) {
  auto team = info.team();
  std::vector<uint32_t> inTeam;
  // Slots count from 1, and a slot that gives id 0 is skipped.
  for (uint32_t k = 1; k <= rules::kSlots; ++k)
    if (uint32_t id = rules::slotCard(team, k)) inTeam.push_back(id);
  std::vector<HeldCard> out;
  for (const auto& c : info.roleCard().getAll())
    out.push_back({.serverId = c.serverId(), .planId = static_cast<int32_t>(c.planId()), .level = c.level(),
                   .inTeam = std::find(inTeam.begin(), inTeam.end(), c.serverId()) != inTeam.end(),
                   .locked = c.protect()});
  return out;
}

std::vector<HeldStack> heldStacks(InfoModel info) {
  std::vector<HeldStack> out;
  for (const auto& p : info.props().getAll())
    out.push_back({p.serverId(), static_cast<int32_t>(p.planId()), p.type(), static_cast<int64_t>(p.count())});
  return out;
}

}  // namespace model::progression
