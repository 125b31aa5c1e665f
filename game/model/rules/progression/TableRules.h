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


// The title from prestige: the greatest `official_id` whose `prestige` is at most the player's, first of
// equal ids; 0 (no title) when none qualifies or the table is empty.
int32_t titleFromPrestige(const OfficialModel_ArrayLib& table, int64_t prestige);

// The gift pack of an arena rank (counted from 0) in a group, or none.
std::optional<int32_t> arenaRewardPack(const WSTAwardModel_Table& table, int32_t groupId, int32_t rank);

// The packs that reward classes give at a level, conditions in order, table order within each; gift 0 kept
// unless skipZero.
std::vector<int32_t> rewardPacks(const JiangliPiPeiModel_ArrayLib& table, int32_t level,
                                 const std::vector<int32_t>& awardClasses, bool skipZero);

// Guild-war ticket purchase gate.
enum class TicketGate { Offer, AtBuyCap, NeedVip3, HoldingCap };
TicketGate ticketGate(int32_t bought, int32_t held, int32_t guildBuyCap, int32_t vip, int32_t fightMax);

// Next local time of a calendar notice from `now` (seconds since 1970), to the second: a time that is
// `now` itself or has passed repeats in its next period. None for a kind that never repeats, a time that
// names no clock time or day, or a once-only time that has passed. Computed in 64 bits: once-only times
// (YYMMDDHHMM) pass 32 bits from 2022 on.
std::optional<int64_t> nextNoticeTime(int32_t noticeType, int64_t noticeTime, std::time_t now);

}  // namespace model::progression
