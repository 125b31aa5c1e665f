/*
 * Decides which lottery kinds are listed, whether a draw may be sent, and how prizes and amounts
 * are shown. kindOf copies a table row into a Kind, the list functions filter those, and the three
 * check functions weigh one against the player's Holdings. Each check returns the first obstacle
 * it meets, so the order of its tests decides which message appears. Row draws and repeat draws
 * share the bag and currency helpers, while guild draws have tests of their own.
 */
#include "game/model/rules/progression/LotteryRules.h"

#include <algorithm>

#include "game/model/read_shop.h"
#include "game/model/rules/GoodsKinds.h"
#include "game/model/rules/ItemRules.h"

namespace model::progression::lottery {

using model::rules::ChouJiangBigType;
using model::rules::GoodsType;

Kind kindOf(const model::LotteryTypeModel& row) {
  Kind k;
  k.id = row.Lottery_typeid();
  k.bigtype = row.bigtype();
  k.uitype = row.uitype();
  k.costtype = row.costtype();
  k.costnum = row.costnum();
  k.tencostnum = row.tencostnum();
  k.prestigeNeed = row.Prestige_need();
  k.prestigeDisplay = row.Prestige_display();
  k.lvNeed = row.lv_need();
  k.lvDisplay = row.lv_display();
  k.teamlvNeed = row.teamlv_need();
  k.teamlvDisplay = row.teamlv_display();
  k.name = row.name();
  k.describe = row.describe();
  // Each prize is a pair of goods type and id; checkGuildDraw looks at the types to find which
  // bags a draw may fill.
  k.prizes = {{{row.type1(), row.id1()}, {row.type2(), row.id2()}, {row.type3(), row.id3()}, {row.type4(), row.id4()}}};
  return k;
}

std::optional<double> balanceOf(const Holdings& h, int32_t costtype) {
  switch (costtype) {
    case GoodsType::YINLIANG: return h.gold;
    case GoodsType::YUANBAO: return h.rmb;
    case GoodsType::YOUQING_DIAN: return h.friendship;
    case GoodsType::BANGPAI_JINBI: return static_cast<double>(h.guildCoins);
    // No value means a currency that cannot pay here, which differs from a balance of 0.
    default: return std::nullopt;
  }
}

// Only exactly 10 takes the ten-draw price; any other count is charged as a single draw.
int32_t priceOf(const Kind& k, int32_t times) { return times == 10 ? k.tencostnum : k.costnum; }

namespace {

constexpr Check kSend{};
Check prompt(Shortage shortage) { return {Refusal::Prompt, shortage}; }

bool cardBagFull(const Holdings& h, int32_t n) {
  // Asks whether the draws would overfill the bag, not whether it is full now: 90 cards of 100
  // leave room for 10 draws, 91 do not. The 64-bit sum cannot overflow.
  return static_cast<int64_t>(h.roleCards) + n > static_cast<int64_t>(h.cardBag);
}
bool equipBagFull(const Holdings& h, int32_t n) { return static_cast<int64_t>(h.equips) + n > h.equipMax; }

// The bag the kind's draws fill: card draws the card bag, other draws the equipment bag.
std::optional<Check> bagByBigType(const Kind& k, int32_t n, const Holdings& h) {
  if (k.bigtype == ChouJiangBigType::SHOP_CARD && cardBagFull(h, n)) return Check{Refusal::CardBagFull};
  if (k.bigtype == ChouJiangBigType::SHOP_OTHER && equipBagFull(h, n)) return prompt(Shortage::GoodsBag);
  // No obstacle; a kind of any other big type has no bag test here.
  return std::nullopt;
}

// The currency of `costtype` against the price; `rmbPrompt` is what short ingots show.
std::optional<Check> currency(const Kind& k, int32_t n, const Holdings& h, Shortage rmbPrompt) {
  const auto balance = balanceOf(h, k.costtype);
  // Guild coins have a balance but are refused here, because guild draws go through checkGuildDraw
  // with its cool-down and level tests.
  if (!balance || k.costtype == GoodsType::BANGPAI_JINBI) return Check{Refusal::Unsendable};
  if (*balance >= priceOf(k, n)) return std::nullopt;
  switch (k.costtype) {
    case GoodsType::YINLIANG: return prompt(Shortage::Silver);
    case GoodsType::YOUQING_DIAN: return prompt(Shortage::FriendPoints);
    // Only ingots are left at this point: silver and friend points have their cases, and the rest
    // was refused above.
    default: return prompt(rmbPrompt);
  }
}

}  // namespace

Check checkRowDraw(const Kind& k, int32_t times, const Holdings& h) {
  // A need of 0 means no level limit.
  if (k.lvNeed != 0 && k.lvNeed > h.level) return {Refusal::LevelToast};
  switch (k.uitype) {
    case 1:
      // This row type picks the bag by currency: silver draws need equipment room, friend point
      // draws card room. Other currencies fall back to the kind's big type.
      if (k.costtype == GoodsType::YINLIANG) {
        if (equipBagFull(h, times)) return prompt(Shortage::GoodsBag);
      } else if (k.costtype == GoodsType::YOUQING_DIAN) {
        if (cardBagFull(h, times)) return {Refusal::CardBagFull};
      } else if (auto bag = bagByBigType(k, times, h)) {
        return *bag;
      }
      return currency(k, times, h, Shortage::Ingots).value_or(kSend);
    case 2:
      if (auto bag = bagByBigType(k, times, h)) return *bag;
      // Short ingots lead to a different prompt by count: Ingots for ten draws, TopUp for one.
      return currency(k, times, h, times == 10 ? Shortage::Ingots : Shortage::TopUp).value_or(kSend);
    case 3:
      // Prestige is tested before bag and currency, so a player below it is not first sent to make
      // room or find funds.
      if (k.prestigeNeed != 0 && h.prestige < k.prestigeNeed) return {Refusal::PrestigeAlert};
      if (auto bag = bagByBigType(k, times, h)) return *bag;
      return currency(k, times, h, Shortage::TopUp).value_or(kSend);
    default: return {Refusal::Unsendable};
  }
}

Check checkAgainDraw(const Kind& k, int32_t times, const Holdings& h) {
  // Guild kinds cannot be repeated from here, and a kind without a ten-draw price would otherwise
  // pass as a free ten-draw.
  if (!offersOnceMore(k) || (times == 10 && !offersTenMore(k))) return {Refusal::Unsendable};
  if (auto bag = bagByBigType(k, times, h)) return *bag;
  return currency(k, times, h, Shortage::Ingots).value_or(kSend);
}

Check checkGuildDraw(const Kind& k, const Holdings& h) {
  if (h.onCoolDown) return {Refusal::GuildCoolDown};
  if (h.guildLevel < k.teamlvNeed) return {Refusal::GuildLevel};
  // The negative cost is raised to 0 before the conversion, as -1 would become 4294967295 and
  // refuse practically everyone.
  if (h.guildCoins < static_cast<uint32_t>(std::max(0, k.costnum))) return {Refusal::GuildCoins};
  const auto has = [&](int32_t goods) {
    return std::any_of(k.prizes.begin(), k.prizes.end(), [&](const auto& p) { return p.first == goods; });
  };
  // Any of the four prizes may come out, so one card among them already demands card room. With
  // both bags full the card bag is reported.
  if (has(GoodsType::CARD) && cardBagFull(h, 1)) return {Refusal::CardBagFull};
  if (has(GoodsType::EQUIPMENT) && equipBagFull(h, 1)) return prompt(Shortage::GoodsBag);
  return kSend;
}

// The same three values that checkRowDraw handles, so listedKinds leaves out rows whose draw would
// be unsendable for their type.
bool rowKindKnown(int32_t uitype) { return uitype >= 1 && uitype <= 3; }

std::vector<Kind> listedKinds(const std::vector<Kind>& all, int32_t tab, int32_t level, int32_t prestige) {
  std::vector<Kind> out;
  for (const auto& k : all)
    if (k.bigtype == tab && level >= k.lvDisplay && prestige >= k.prestigeDisplay && rowKindKnown(k.uitype))
      out.push_back(k);
  return out;
}

std::vector<Kind> listedGuildKinds(const std::vector<Kind>& all, int32_t guildLevel) {
  std::vector<Kind> out;
  for (const auto& k : all)
    if (k.bigtype == 4 && k.teamlvDisplay <= guildLevel) out.push_back(k);
  return out;
}

bool offersOnceMore(const Kind& k) { return k.bigtype != 4; }
bool offersTenMore(const Kind& k) { return k.bigtype != 4 && k.tencostnum != 0; }

std::pair<bool, double> refreshDue(double last, double now) {
  // A stored time ahead of the clock is pulled back to now. Otherwise the difference would stay
  // negative and hold up the refresh until the clock caught up. The caller has to keep the
  // returned time for this to last.
  if (last > now) last = now;
  if (now - last > kRefreshDelayMs) return {true, now};
  return {false, last};
}

Split splitTen(const std::vector<Entry>& entries) {
  Split s;
  for (const auto& e : entries) {
    switch (e.kind) {
      case EntryKind::Currency: s.currencies.push_back(e); break;
      case EntryKind::Fragment:
        // The universal fragment is skipped before the slot count, so it neither takes a slot nor
        // counts as dropped.
        if (e.planId == static_cast<int32_t>(model::rules::kUniversalFragment)) break;
        if (s.fragments.size() < kTenSlots) s.fragments.push_back(e);
        else ++s.dropped;
        break;
      case EntryKind::Card:
      case EntryKind::Item:
        if (s.bigCards.size() < kTenSlots) s.bigCards.push_back(e);
        else ++s.dropped;
        break;
    }
  }
  return s;
}

bool showsAmount(int32_t type) { return type == GoodsType::YUANBAO || type == GoodsType::YINLIANG; }

std::pair<std::string_view, int64_t> amountText(int64_t amount) {
  // Both limits are strict: 10000 stays in digits, 25000 gives 2, and exactly 100000000 still
  // gives 10000 in the smaller unit.
  if (amount > 100000000) return {kTextAmountYi, amount / 100000000};
  if (amount > 10000) return {kTextAmountWan, amount / 10000};
  return {kTextAmount, amount};
}

Sector sectorOf(const model::TurnTableItems& row) { return {row.type(), row.value(), row.award_id(), row.tips()}; }

std::optional<size_t> stopSector(const std::vector<Sector>& sectors, const PrizeKey& key) {
  // Type, value and award id must all agree; if several sectors match, the first is taken.
  for (size_t s = 0; s < sectors.size(); ++s)
    if (sectors[s].type == key.type && sectors[s].value == key.value && sectors[s].awardId == key.awardId) return s;
  return std::nullopt;
}

std::pair<std::string_view, int64_t> coinText(uint32_t coins) {
  // The limits differ from amountText: 100000000 itself already takes the larger unit, and the
  // smaller one starts only above 100000, so 100001 gives 10.
  if (coins >= 100000000u) return {kTextCoinsYi, coins / 100000000u};
  if (coins > 100000u) return {kTextCoinsWan, coins / 10000u};
  return {kTextCoins, coins};
}

std::pair<std::string_view, int64_t> coolDownText(double r) {
  // Takes milliseconds and shows only the largest unit, cut to a whole number. The limits are
  // strict, so exactly one day reads as 24 hours.
  if (r > 86400000) return {kTextGuildDays, static_cast<int64_t>(r / 86400000)};
  if (r > 3600000) return {kTextGuildHours, static_cast<int64_t>(r / 3600000)};
  if (r > 60000) return {kTextGuildMinutes, static_cast<int64_t>(r / 60000)};
  // A minute or less, even zero or below, shows as 1 minute rather than 0.
  return {kTextGuildMinutes, 1};
}

}  // namespace model::progression::lottery
