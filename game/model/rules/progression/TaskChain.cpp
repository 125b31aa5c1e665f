/*
 * Answers the questions that the sect and guild chains raise, as stateless functions over table
 * rows and plain numbers. For guild purchases the results feed one another: guildQuota derives how
 * many were made, guildBuyGate and purchasesLeft read that result, guildTaskPrice looks up the
 * next price by the same count, and guildBuyStep weighs it against the balances. Nothing here
 * changes a balance or sends anything; callers act on the returned value.
 */
#include "game/model/rules/progression/TaskChain.h"

#include <algorithm>
#include <cmath>

#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/PackRules.h"
#include "game/model/rules/progression/TableRules.h"

namespace model::progression {

std::array<int, 3> answerOrder(double r) {
  if (r <= 0.2) return {0, 2, 1};
  if (r <= 0.6) return {1, 0, 2};
  return {1, 2, 0};
}

// The bands meet at 120, which belongs to answer 2, but between 55 and 60 there is a gap that
// picks nothing.
int answerAtPress(double x, double y) {
  if (x < 0 || x > 400) return 0;
  if (y > 0 && y <= 55) return 1;
  if (y > 60 && y <= 120) return 2;
  if (y > 120 && y <= 180) return 3;
  return 0;
}

uint32_t sectAllowance(std::optional<int64_t> sectCount) {
  return static_cast<uint32_t>(std::max<int64_t>(0, orDefault(vars::kSectCount, sectCount)));
}

uint32_t sectAllowance(const ClientVarsConfigModel_ArrayLib& vars) {
  const auto text = ClientVars(vars).text(vars::kSectCount);
  return sectAllowance(text ? std::optional(parseInteger(*text)) : std::nullopt);
}

// A count already above the cap is returned as it is, not pulled down.
int64_t countEnded(int64_t ended, int64_t cap) { return ended < cap ? ended + 1 : ended; }

std::optional<GuildQuota> guildQuota(const AllianceLvModel_ArrayLib& levels, int32_t quota, uint32_t guildLevel) {
  if (quota == 0) return std::nullopt;
  for (const auto& row : levels.getAll()) {
    // The zero test must come before the remainder, which would otherwise divide by zero.
    if (row.lv() < static_cast<int64_t>(guildLevel) || row.renwu_max() == 0 || quota % row.renwu_max() != 0)
      continue;
    // With renwu_max 20, a quota of 20 means no purchases and 60 means 60 / 20 - 1 = 2.
    return GuildQuota{row, quota / row.renwu_max() - 1};
  }
  return std::nullopt;
}

std::optional<BangpaiRenwuJiageModel> guildTaskPrice(const BangpaiRenwuJiageModel_ArrayLib& prices, int32_t purchases) {
  for (const auto& row : prices.getAll())
    if (row.num() == purchases + 1) return row;
  return std::nullopt;
}

BuyGate guildBuyGate(const std::optional<AlliancePositionModel>& post, const std::optional<GuildQuota>& quota) {
  if (!post) return BuyGate::Nothing;
  // A post without the right is reported even when the quota is unknown, because this test comes
  // first.
  if (post->mrenwu() == 0) return BuyGate::PostMayNot;
  if (!quota) return BuyGate::Nothing;
  if (quota->purchases >= quota->row.mairenwu_max()) return BuyGate::NoneLeft;
  return BuyGate::Offer;
}

int32_t purchasesLeft(const GuildQuota& quota) { return std::max(0, quota.row.mairenwu_max() - quota.purchases); }

BuyStep guildBuyStep(const std::optional<BangpaiRenwuJiageModel>& price, double silver, double ingots) {
  if (!price) return BuyStep::Nothing;
  // A stored -50 costs 50, and a balance of exactly 50 is enough.
  const double cost = std::abs(static_cast<double>(price->price1()));
  if (price->type() == kPriceSilver && cost > silver) return BuyStep::ShortSilver;
  if (price->type() == kPriceIngots && cost > ingots) return BuyStep::ShortIngots;
  return BuyStep::Send;
}

std::vector<LiBaoModel> taskRewardPack(const QuestConditionModel_ArrayLib& conditions,
                                       const JiangliPiPeiModel_ArrayLib& classes, const LiBaoModel_ArrayLib& packs,
                                       int32_t taskId, int64_t level) {
  std::vector<int32_t> gifts;
  for (const auto& c : conditions.getList("task_id", rt::Value(taskId))) {
    if (c.condition_type() != 19) continue;
    for (int32_t gift : rewardPacks(classes, static_cast<int32_t>(level), {c.condition_value_max()}, true))
      gifts.push_back(gift);
  }
  return packLines(packs, gifts);
}

GateSelection gateSelection(int32_t gateId) {
  GateSelection s;
  s.type = gateId >= 100 && gateId < 10000 ? 1 : gateId >= 10000 && gateId < 20000 ? 2 : 3;
  // Dropping the last two digits gives the chapter: gate 10203 has type 2 and chapter 10200. Ids
  // of 0 or less become 0 rather than wrapping in the unsigned fields.
  s.chapter = gateId > 0 ? static_cast<uint32_t>(gateId / 100 * 100) : 0;
  s.gate = gateId > 0 ? static_cast<uint32_t>(gateId) : 0;
  return s;
}

CoinsText guildCoinsText(int64_t coins, bool allDoneView) {
  // Exactly 10000 is still shown in full, while 25999 is cut to 2.
  if (!allDoneView && coins > 10000) return {"GGL00014", coins / 10000};
  return {"GGL00011", coins};
}

}  // namespace model::progression
