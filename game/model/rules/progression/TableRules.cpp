/*
 * Answers questions about purchases, bag sizes, titles, rewards, tickets and notice times by
 * looking up or scanning the registry's tables. The functions are independent of each other, apart
 * from feedWordFilter, which takes its words from blockedWords and is the one that changes state
 * outside its own result. Where a row is missing, a function gives none, or counts that row's
 * share as 0 for the bags. Notice times are worked out in the device's time zone from the `now`
 * that is passed in.
 */
#include "game/model/rules/progression/TableRules.h"

#include <cstdlib>
#include <limits>

#include "lib/util/StringReplace.h"

namespace model::progression {

std::vector<std::string> blockedWords(const PingbiciModel_ArrayLib& table) {
  std::vector<std::string> out;
  for (const auto& row : table.getAll()) {
    rt::Value w = row.get("word");
    if (w.isNullish()) continue;
    std::string word = w.toString();
    if (!word.empty()) out.push_back(std::move(word));
  }
  return out;
}

void feedWordFilter(const PingbiciModel_ArrayLib& table) {
  std::vector<rt::Value> words;
  // The list from blockedWords is a temporary that lives until the loop ends, so its strings can
  // be moved out instead of copied.
  for (auto& w : blockedWords(table)) words.emplace_back(std::move(w));
  lib::RegExpStr::addPingBiLibForArray(words);
}

std::optional<int32_t> purchasePrice(const VipLevelModel_ArrayLib& table, int32_t vip, int32_t n, bool energy) {
  auto own = table.getItem("vip_lv", vip);
  // The player's own VIP row only decides whether an n-th purchase is allowed; the price may come
  // from another row.
  if (!own || n < 1 || n > (energy ? own->energy_num() : own->power_num())) return std::nullopt;
  std::optional<VipLevelModel> pick;
  for (const auto& row : table.getAll()) {
    int32_t num = energy ? row.energy_num() : row.power_num();
    if (num < n) continue;
    // Takes the price of the smallest allowance that still covers n: with allowances 2, 5 and 10,
    // a fourth purchase costs what the row with 5 says, also for a player whose own row has 10.
    // The strict comparison keeps the first row among equal allowances.
    if (!pick || num < (energy ? pick->energy_num() : pick->power_num())) pick = row;
  }
  if (!pick) return std::nullopt;
  return energy ? pick->energy_price() : pick->power_price();
}

std::optional<NextAllowance> nextAllowance(const VipLevelModel_ArrayLib& table, int32_t vip, int64_t topUpTotal,
                                           bool energy) {
  auto own = table.getItem("vip_lv", vip);
  if (!own) return std::nullopt;
  const int32_t ownNum = energy ? own->energy_num() : own->power_num();
  // Counts in 64 bits so that neither vip + 1 nor the step past the last 32-bit level overflows.
  for (int64_t v = static_cast<int64_t>(vip) + 1; v <= std::numeric_limits<int32_t>::max(); ++v) {
    auto row = table.getItem("vip_lv", static_cast<int32_t>(v));
    if (!row) break;
    const int32_t num = energy ? row->energy_num() : row->power_num();
    // The top-up needed is a plain difference: 500 for the level less 320 paid leaves 180. It is 0
    // or negative once the total reaches the level's amount.
    if (num > ownNum) return NextAllowance{row->vip_lv(), static_cast<int64_t>(row->money()) - topUpTotal, num};
  }
  return std::nullopt;
}

CardBag cardBag(const ReadModel& read, int32_t level, int32_t vip, int32_t title, int32_t expansionsBought) {
  CardBag bag;
  auto lv = read.userExp().getItem("lv", level);
  auto v = read.vipLevel().getItem("vip_lv", vip);
  auto t = read.official().getItem("official_id", title);
  // A title with 20, a level with 50 and three expansions of 5 slots give 85. Without a VIP row
  // the expansions add nothing and none is offered. The casts make the product and the sum 64-bit.
  bag.capacity = static_cast<int64_t>(t ? t->role_max() : 0) + (lv ? lv->role_max() : 0) +
                 static_cast<int64_t>(expansionsBought) * (v ? v->package_num2() : 0);
  if (v) {
    bag.canExpand = expansionsBought < v->package_num1();
    bag.expansionSlots = v->package_num2();
    bag.expansionPrice = v->package_price();
  }
  return bag;
}

int64_t equipBagCount(const ReadModel& read, int32_t level, int32_t title) {
  auto lv = read.userExp().getItem("lv", level);
  auto t = read.official().getItem("official_id", title);
  return static_cast<int64_t>(t ? t->equip_max() : 0) + (lv ? lv->equip_max() : 0);
}

int32_t titleFromPrestige(const OfficialModel_ArrayLib& table, int64_t prestige) {
  std::optional<int32_t> best;
  for (const auto& row : table.getAll()) {
    // Compares ids, not prestige, so the row order does not matter. With ids 1, 2, 3 at prestige
    // 0, 100, 500, a player with 250 gets 2.
    if (row.prestige() <= prestige && (!best || row.official_id() > *best)) best = row.official_id();
  }
  // Below every title's prestige there is no title: the last row would hand a new player the top title's bag
  // slots.
  return best.value_or(0);
}

std::optional<int32_t> arenaRewardPack(const WSTAwardModel_Table& table, int32_t groupId, int32_t rank) {
  for (const auto& row : table.getAll()) {
    // Both ends of the rank range belong to it; if ranges overlap, the first row in table order
    // wins.
    if (row.group_id() == groupId && row.rank_min() <= rank && rank <= row.rank_max()) return row.gift_id();
  }
  return std::nullopt;
}

std::vector<int32_t> rewardPacks(const JiangliPiPeiModel_ArrayLib& table, int32_t level,
                                 const std::vector<int32_t>& awardClasses, bool skipZero) {
  std::vector<int32_t> out;
  auto rows = table.getList("level", level);
  // The classes form the outer loop to keep their order in the result; a class listed twice gives
  // its packs twice.
  for (int32_t award : awardClasses) {
    for (const auto& row : rows) {
      if (row.award() != award) continue;
      if (skipZero && row.gift_id() == 0) continue;
      out.push_back(row.gift_id());
    }
  }
  return out;
}

TicketGate ticketGate(int32_t bought, int32_t held, int32_t guildBuyCap, int32_t vip, int32_t fightMax) {
  // The exact counts close the offer; past them it goes out and the server's reply decides.
  if (bought == guildBuyCap) return TicketGate::AtBuyCap;
  // Below VIP 3 two tickets can be bought and the third is refused. As the guild cap is tested
  // first, a player who is stopped by both gets AtBuyCap.
  if (vip < 3 && bought >= 2) return TicketGate::NeedVip3;
  if (held == fightMax) return TicketGate::HoldingCap;
  return TicketGate::Offer;
}

std::optional<int64_t> nextNoticeTime(int32_t noticeType, int64_t t, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  // The local time of the given parts, to the second; none when the parts are out of range or name no day
  // (30 February would come back as 2 March).
  auto at = [](int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute) -> std::optional<int64_t> {
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59)
      return std::nullopt;
    std::tm tm{};
    tm.tm_year = static_cast<int>(year - 1900);
    tm.tm_mon = static_cast<int>(month - 1);
    tm.tm_mday = static_cast<int>(day);
    tm.tm_hour = static_cast<int>(hour);
    tm.tm_min = static_cast<int>(minute);
    tm.tm_isdst = -1;
    const std::time_t v = std::mktime(&tm);
    if (v == static_cast<std::time_t>(-1) || tm.tm_mday != day) return std::nullopt;
    return static_cast<int64_t>(v);
  };
  // The same clock time `days` after today's date (mktime carries the day over the month's end).
  auto daysOn = [&](int64_t days, int64_t hour, int64_t minute) -> std::optional<int64_t> {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    // Starts from today's date, so only the day and the clock time change. Clearing the seconds
    // puts the result on the full minute, and resetting the daylight flag keeps the clock time the
    // same when the clocks change in between.
    std::tm tm = local;
    tm.tm_mday += static_cast<int>(days);
    tm.tm_hour = static_cast<int>(hour);
    tm.tm_min = static_cast<int>(minute);
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    const std::time_t v = std::mktime(&tm);
    if (v == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<int64_t>(v);
  };
  // Has to come before the digits are split, because the remainder of a negative number is
  // negative.
  if (t < 0) return std::nullopt;
  const int64_t year = local.tm_year + 1900;
  switch (noticeType) {
    case 2: {  // HHMM daily
      // 930 means 09:30. At 08:00 that is today; from 09:30:00 on it is tomorrow.
      auto next = daysOn(0, t / 100, t % 100);
      if (next && *next <= now) next = daysOn(1, t / 100, t % 100);
      return next;
    }
    case 3: {  // DHHMM weekly, 1 Monday .. 7 Sunday
      const int64_t weekday = t / 10000;
      if (weekday < 1 || weekday > 7) return std::nullopt;
      // tm_wday counts Sunday as 0, so 7 is mapped to 0 first. From Friday (5) to Monday (1) this
      // gives (1 - 5 + 7) % 7 = 3 days; the added 7 keeps the remainder from going negative.
      const int64_t ahead = (weekday % 7 - local.tm_wday + 7) % 7;
      auto next = daysOn(ahead, t / 100 % 100, t % 100);
      // Only a notice for today's weekday can have passed already, and it moves on a full week.
      if (next && *next <= now) next = daysOn(ahead + 7, t / 100 % 100, t % 100);
      return next;
    }
    case 4: {  // MDDHHMM / MMDDHHMM yearly
      // 12250800 splits into month 12, day 25, 08:00. A month below 10 simply has one digit less
      // in front.
      const int64_t month = t / 1000000, day = t / 10000 % 100, hour = t / 100 % 100, minute = t % 100;
      auto next = at(year, month, day, hour, minute);
      if (next && *next <= now) next = at(year + 1, month, day, hour, minute);
      return next;
    }
    case 5: {  // YYMMDDHHMM once
      // 2512310930 splits into 25, 12, 31, 09 and 30, that is 31 December 2025 at 09:30. There is
      // no next period to try, so a passed time ends in none.
      auto next = at(2000 + t / 100000000, t / 1000000 % 100, t / 10000 % 100, t / 100 % 100, t % 100);
      if (!next || *next <= now) return std::nullopt;
      return next;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace model::progression
