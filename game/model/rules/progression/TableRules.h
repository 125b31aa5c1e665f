#pragma once
// The rules that the progression, shop, notice and guild tables carry, as pure functions over the
// registry's lists.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// Blocked words: the words of the table, in table order, handed to the word filter. Rows without a word
// and empty words are left out (an empty word would block every text).
std::vector<std::string> blockedWords(const PingbiciModel_ArrayLib& table);
void feedWordFilter(const PingbiciModel_ArrayLib& table);

// Level from experience within the current level: the level is left while the experience reaches the
// level's `exp` and the next level has a row. A row whose `exp` is 0 or less ends the climb.
struct LevelResult {
  int32_t level = 0;
  int64_t exp = 0;  // left over within the level reached
};
LevelResult levelFromExp(const UserExpModel_ArrayLib& table, int32_t level, int64_t exp);

// The greatest `vip_lv` whose `money` is at most the total, never below the current level.
int32_t vipFromTopUp(const VipLevelModel_ArrayLib& table, int32_t currentVip, int64_t topUpTotal);
// Price of the n-th stamina (energy: `energy`) purchase of the day, or none when the VIP level allows no
// n-th purchase.
std::optional<int32_t> purchasePrice(const VipLevelModel_ArrayLib& table, int32_t vip, int32_t n, bool energy);

// When the day's purchases are used up: the next VIP level, stepping up one level at a time until a level
// has no row, whose allowance exceeds the player's; the top-up still needed and that allowance.
struct NextAllowance {
  int32_t vip = 0;
  int64_t topUpNeeded = 0;
  int32_t allowance = 0;
};
std::optional<NextAllowance> nextAllowance(const VipLevelModel_ArrayLib& table, int32_t vip, int64_t topUpTotal,
                                           bool energy);
// Card-bag capacity and whether one more expansion is offered.
struct CardBag {
  int64_t capacity = 0;
  bool canExpand = false;
  int32_t expansionSlots = 0;
  int32_t expansionPrice = 0;
};
CardBag cardBag(const ReadModel& read, int32_t level, int32_t vip, int32_t title, int32_t expansionsBought);

// Equipment-bag count: the title's `equip_max` plus the level's. The draw and reward screens compare held
// equipment with the level's part alone (`equip_max` of the player record).
int64_t equipBagCount(const ReadModel& read, int32_t level, int32_t title);

// The top-up still needed for VIP level 3 (guild-war attacks past the second, below VIP 3); none without a
// VIP 3 row, never below 0.
std::optional<int64_t> vip3TopUpNeeded(const VipLevelModel_ArrayLib& table, int64_t topUpTotal);

// The title from prestige: the greatest `official_id` whose `prestige` is at most the player's, first of
// equal ids; 0 (no title) when none qualifies or the table is empty.
int32_t titleFromPrestige(const OfficialModel_ArrayLib& table, int64_t prestige);

// The gift pack of an arena rank (counted from 0) in a group, or none.
std::optional<int32_t> arenaRewardPack(const WSTAwardModel_Table& table, int32_t groupId, int32_t rank);

// The packs that reward classes give at a level, conditions in order, table order within each; gift 0 kept
// unless skipZero.
std::vector<int32_t> rewardPacks(const JiangliPiPeiModel_ArrayLib& table, int32_t level,
                                 const std::vector<int32_t>& awardClasses, bool skipZero);

// Balances a draw or a purchase may be checked against.
struct Balances {
  int64_t silver = 0;        // gold of UserModel
  int64_t premium = 0;       // rmb of UserModel
  int64_t friendPoints = 0;
  int64_t guildCoins = 0;
  int64_t honour = 0;
};
// The balance of the currency a code names, or none for a code that names no checked currency.
std::optional<int64_t> balanceOf(const Balances& b, int32_t goodsType);
// Whether the draw (ten draws when `ten`) can be paid: the balance of its own cost currency covers it.
bool canPayDraw(const LotteryTypeModel& draw, bool ten, const Balances& b);

// The first prize-wheel slot (of the first ten) matching a draw result, or none.
std::optional<size_t> wheelSlot(const TurnTableItems_ArrayLib& table, int32_t type, int32_t value, int32_t awardId);

// Guild-war ticket purchase gate.
enum class TicketGate { Offer, AtBuyCap, NeedVip3, HoldingCap };
TicketGate ticketGate(int32_t bought, int32_t held, int32_t guildBuyCap, int32_t vip, int32_t fightMax);

// Next local time of a calendar notice from `now` (seconds since 1970), to the second: a time that is
// `now` itself or has passed repeats in its next period. None for a kind that never repeats, a time that
// names no clock time or day, or a once-only time that has passed. Computed in 64 bits: once-only times
// (YYMMDDHHMM) pass 32 bits from 2022 on.
std::optional<int64_t> nextNoticeTime(int32_t noticeType, int64_t noticeTime, std::time_t now);

}  // namespace model::progression
