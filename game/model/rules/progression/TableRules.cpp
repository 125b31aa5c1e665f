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
  for (auto& w : blockedWords(table)) words.emplace_back(std::move(w));
  lib::RegExpStr::addPingBiLibForArray(words);
}

LevelResult levelFromExp(const UserExpModel_ArrayLib& table, int32_t level, int64_t exp) {
  LevelResult r{level, exp};
  while (true) {
    auto row = table.getItem("lv", r.level);
    if (!row || row->exp() <= 0 || r.exp < row->exp()) break;
    if (r.level == std::numeric_limits<int32_t>::max() || !table.getItem("lv", r.level + 1)) break;
    r.exp -= row->exp();
    ++r.level;
  }
  return r;
}

int32_t vipFromTopUp(const VipLevelModel_ArrayLib& table, int32_t currentVip, int64_t topUpTotal) {
  int32_t best = currentVip;
  for (const auto& row : table.getAll()) {
    if (row.money() <= topUpTotal && row.vip_lv() > best) best = row.vip_lv();
  }
  return best;
}

std::optional<int32_t> purchasePrice(const VipLevelModel_ArrayLib& table, int32_t vip, int32_t n, bool energy) {
  auto own = table.getItem("vip_lv", vip);
  if (!own || n < 1 || n > (energy ? own->energy_num() : own->power_num())) return std::nullopt;
  std::optional<VipLevelModel> pick;
  for (const auto& row : table.getAll()) {
    int32_t num = energy ? row.energy_num() : row.power_num();
    if (num < n) continue;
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
  for (int64_t v = static_cast<int64_t>(vip) + 1; v <= std::numeric_limits<int32_t>::max(); ++v) {
    auto row = table.getItem("vip_lv", static_cast<int32_t>(v));
    if (!row) break;
    const int32_t num = energy ? row->energy_num() : row->power_num();
    if (num > ownNum) return NextAllowance{row->vip_lv(), static_cast<int64_t>(row->money()) - topUpTotal, num};
  }
  return std::nullopt;
}

CardBag cardBag(const ReadModel& read, int32_t level, int32_t vip, int32_t title, int32_t expansionsBought) {
  CardBag bag;
  auto lv = read.userExp().getItem("lv", level);
  auto v = read.vipLevel().getItem("vip_lv", vip);
  auto t = read.official().getItem("official_id", title);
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

std::optional<int64_t> vip3TopUpNeeded(const VipLevelModel_ArrayLib& table, int64_t topUpTotal) {
  auto row = table.getItem("vip_lv", 3);
  if (!row) return std::nullopt;
  const int64_t need = static_cast<int64_t>(row->money()) - topUpTotal;
  return need > 0 ? need : 0;
}

int32_t titleFromPrestige(const OfficialModel_ArrayLib& table, int64_t prestige) {
  const auto rows = table.getAll();
  if (rows.empty()) return 0;
  std::optional<int32_t> best;
  for (const auto& row : rows) {
    if (row.prestige() <= prestige && (!best || row.official_id() > *best)) best = row.official_id();
  }
  return best.value_or(rows.back().official_id());
}

std::optional<int32_t> arenaRewardPack(const WSTAwardModel_Table& table, int32_t groupId, int32_t rank) {
  for (const auto& row : table.getAll()) {
    if (row.group_id() == groupId && row.rank_min() <= rank && rank <= row.rank_max()) return row.gift_id();
  }
  return std::nullopt;
}

std::vector<int32_t> rewardPacks(const JiangliPiPeiModel_ArrayLib& table, int32_t level,
                                 const std::vector<int32_t>& awardClasses, bool skipZero) {
  std::vector<int32_t> out;
  auto rows = table.getList("level", level);
  for (int32_t award : awardClasses) {
    for (const auto& row : rows) {
      if (row.award() != award) continue;
      if (skipZero && row.gift_id() == 0) continue;
      out.push_back(row.gift_id());
    }
  }
  return out;
}

std::optional<int64_t> balanceOf(const Balances& b, int32_t goodsType) {
  switch (goodsType) {
    case 4: return b.silver;
    case 10: return b.premium;
    case 12: return b.honour;
    case 14: return b.friendPoints;
    case 24: return b.guildCoins;
    default: return std::nullopt;
  }
}

bool canPayDraw(const LotteryTypeModel& draw, bool ten, const Balances& b) {
  int64_t cost = std::llabs(static_cast<int64_t>(ten ? draw.tencostnum() : draw.costnum()));
  // The balance checked is the one the draw deducts from; a code naming no balance costs nothing held.
  auto balance = balanceOf(b, draw.costtype());
  return !balance || *balance >= cost;
}

std::optional<size_t> wheelSlot(const TurnTableItems_ArrayLib& table, int32_t type, int32_t value, int32_t awardId) {
  auto rows = table.getAll();
  for (size_t i = 0; i < rows.size() && i < 10; ++i) {
    if (rows[i].type() == type && rows[i].value() == value && rows[i].award_id() == awardId) return i;
  }
  return std::nullopt;
}

TicketGate ticketGate(int32_t bought, int32_t held, int32_t guildBuyCap, int32_t vip, int32_t fightMax) {
  // The exact counts close the offer; past them it goes out and the server's reply decides.
  if (bought == guildBuyCap) return TicketGate::AtBuyCap;
  if (vip < 3 && bought >= 2) return TicketGate::NeedVip3;
  if (held == fightMax) return TicketGate::HoldingCap;
  return TicketGate::Offer;
}

std::optional<int64_t> nextNoticeTime(int32_t noticeType, int64_t t, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  auto make = [](std::tm tm) -> std::optional<int64_t> {
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    std::time_t v = std::mktime(&tm);
    if (v == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<int64_t>(v);
  };
  if (t < 0) return std::nullopt;
  switch (noticeType) {
    case 2: {  // HHMM daily
      std::tm tm = local;
      tm.tm_hour = static_cast<int>(t / 100);
      tm.tm_min = static_cast<int>(t % 100);
      auto at = make(tm);
      if (at && *at <= now) {
        ++tm.tm_mday;
        at = make(tm);
      }
      return at;
    }
    case 3: {  // DHHMM weekly, 1 Monday .. 7 Sunday
      int weekday = static_cast<int>(t / 10000) % 7;  // 7 -> Sunday 0
      std::tm tm = local;
      tm.tm_mday += (weekday - local.tm_wday + 7) % 7;
      tm.tm_hour = static_cast<int>(t / 100 % 100);
      tm.tm_min = static_cast<int>(t % 100);
      auto at = make(tm);
      if (at && *at <= now) {
        tm.tm_mday += 7;
        at = make(tm);
      }
      return at;
    }
    case 4: {  // MDDHHMM / MMDDHHMM yearly
      std::tm tm = local;
      tm.tm_mon = static_cast<int>(t / 1000000) - 1;
      tm.tm_mday = static_cast<int>(t / 10000 % 100);
      tm.tm_hour = static_cast<int>(t / 100 % 100);
      tm.tm_min = static_cast<int>(t % 100);
      auto at = make(tm);
      if (at && *at <= now) {
        ++tm.tm_year;
        at = make(tm);
      }
      return at;
    }
    case 5: {  // YYMMDDHHMM once
      std::tm tm{};
      tm.tm_year = 100 + static_cast<int>(t / 100000000);
      tm.tm_mon = static_cast<int>(t / 1000000 % 100) - 1;
      tm.tm_mday = static_cast<int>(t / 10000 % 100);
      tm.tm_hour = static_cast<int>(t / 100 % 100);
      tm.tm_min = static_cast<int>(t % 100);
      auto at = make(tm);
      if (!at || *at <= now) return std::nullopt;
      return at;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace model::progression
