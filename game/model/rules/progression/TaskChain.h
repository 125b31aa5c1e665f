#pragma once
// The day's sect and guild task chains: the order a quiz shows its answers in, which answer a press picks,
// what a task's end leads to, the guild-task purchases and their prices, the reward pack of a task and the
// stage a condition task's go-to selects.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// The two chains: requests name them by their task type.
enum class ChainView : int32_t { Sect = 0, Guild = 1 };
inline constexpr uint32_t kSectTaskType = 1, kGuildTaskType = 4;
inline uint32_t chainTaskType(ChainView v) { return v == ChainView::Sect ? kSectTaskType : kGuildTaskType; }

// The three answers of a quiz in display order, as indexes of {right, first wrong, second wrong}, for a draw
// r from [0, 1): the right answer stands first for r ≤ 0.2, second for r ≤ 0.6, else last.
std::array<int, 3> answerOrder(double r);
// The answer (1 to 3) a press at (x, y) of the answer list picks; 0 picks nothing.
int answerAtPress(double x, double y);

// The day's allowance of sect tasks: "sectCount" (its default when missing), never below 0; given its reading
// (none when the row is missing) or read from the table. A guild chain's allowance is its quota.
uint32_t sectAllowance(std::optional<int64_t> sectCount);
uint32_t sectAllowance(const ClientVarsConfigModel_ArrayLib& vars);
// The ended count after one more task ended: one more while below the cap.
int64_t countEnded(int64_t ended, int64_t cap);
// What a task reply leads to: the next task's view, or the chain's end when the server names no next task.
enum class ChainStep { NextTask, EndOfChain };
inline ChainStep stepAfter(uint32_t nextTaskId) { return nextTaskId > 0 ? ChainStep::NextTask : ChainStep::EndOfChain; }

// The guild level row a quota was made from: the first row (table order) at or above the guild's level whose
// `renwu_max` divides the quota; the purchases made follow from it. None for a quota of 0 or no such row.
struct GuildQuota {
  AllianceLvModel row;
  int32_t purchases = 0;
};
std::optional<GuildQuota> guildQuota(const AllianceLvModel_ArrayLib& levels, int32_t quota, uint32_t guildLevel);

// The price of the next guild-task purchase: the row whose `num` is the purchases made + 1. `price1` is the
// signed change of the currency (prices are stored negative): the shown price is its magnitude.
inline constexpr int32_t kPriceSilver = 4, kPriceIngots = 10;
std::optional<BangpaiRenwuJiageModel> guildTaskPrice(const BangpaiRenwuJiageModel_ArrayLib& prices, int32_t purchases);
// What the buy button may do before it offers a price.
enum class BuyGate { Nothing, PostMayNot, NoneLeft, Offer };
BuyGate guildBuyGate(const std::optional<AlliancePositionModel>& post, const std::optional<GuildQuota>& quota);
// Purchases still allowed today, never below 0.
int32_t purchasesLeft(const GuildQuota& quota);
// What the confirmation's buy does with the player's balances.
enum class BuyStep { Nothing, ShortSilver, ShortIngots, Send };
BuyStep guildBuyStep(const std::optional<BangpaiRenwuJiageModel>& price, double silver, double ingots);

// The reward pack of a sect or guild task: for each of its condition rows of type 19, the gift ids of the
// reward-class rows of the player's level whose `award` is the row's max; the lines of those packs in order.
std::vector<LiBaoModel> taskRewardPack(const QuestConditionModel_ArrayLib& conditions,
                                       const JiangliPiPeiModel_ArrayLib& classes, const LiBaoModel_ArrayLib& packs,
                                       int32_t taskId, int64_t level);

// The stage list's selection for the go-to of a "clear this gate" task.
struct GateSelection {
  uint32_t type = 3;  // 1 main line, 2 demon sealing, 3 activity dungeons
  uint32_t chapter = 0, gate = 0;
};
GateSelection gateSelection(int32_t gateId);

// The guild coins above the purchase bar: in ten-thousands above 10,000 (but not in the all-done view).
struct CoinsText {
  std::string_view textId;
  int64_t value = 0;
};
CoinsText guildCoinsText(int64_t coins, bool allDoneView);

}  // namespace model::progression
