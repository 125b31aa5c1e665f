// The lottery rules: the check order per row kind, currency and bag state; the draw-again bar and the guild
// checks; the list filters; the refresh boundary; the award split; the wheel's amounts and stop sector; the
// guild texts.

#include <gtest/gtest.h>

#include <array>

#include "game/model/rules/progression/LotteryRules.h"

namespace model::progression::lottery {
namespace {

// The default prices, 100 for one draw and 900 for ten, fit the balances of rich() and poor. Level
// and prestige needs stay at their defaults, so a test that wants them sets them itself.
Kind kind(int32_t uitype, int32_t bigtype, int32_t costtype, int32_t one = 100, int32_t ten = 900) {
  Kind k;
  k.id = 7;
  k.uitype = uitype;
  k.bigtype = bigtype;
  k.costtype = costtype;
  k.costnum = one;
  k.tencostnum = ten;
  return k;
}

// A player whom no check stops: 1000 of each currency covers a ten-draw at 900, and both bags have
// 90 free places. Each case then spoils just the field it is about.
Holdings rich() {
  Holdings h;
  h.level = 20;
  h.prestige = 100;
  h.gold = h.rmb = h.friendship = 1000;
  h.roleCards = 10;
  h.cardBag = 100;
  h.equips = 10;
  h.equipMax = 100;
  return h;
}

// An empty Check is the answer that lets the draw be sent; the two helpers below build the
// refusals, with a shortage where a prompt needs one.
Check send() { return {}; }
Check prompt(Shortage s) { return {Refusal::Prompt, s}; }
Check refusal(Refusal r) { return {r}; }

TEST(LotteryRulesTest, RowChecksInOrderPerKindCurrencyAndBag) {
  // Works on a copy of the holdings. At 95 of 100 a bag still takes one award but not ten, which
  // separates the single draw from the ten-draw.
  auto full = [](Holdings h, bool cards, bool equips) {
    if (cards) h.roleCards = 95;
    if (equips) h.equips = 95;
    return h;
  };
  auto poor = [](Holdings h) {
    // One below the single price of 100, so even one draw is short in whichever currency the row
    // uses.
    h.gold = h.rmb = h.friendship = 99;
    return h;
  };
  struct Case {
    const char* name;
    Kind k;
    int32_t times;
    Holdings h;
    Check want;
  } cases[] = {
      {"kind 1 silver: equipment bag first", kind(1, 1, 4), 10, poor(full(rich(), true, true)), prompt(Shortage::GoodsBag)},
      {"kind 1 silver: card bag not read", kind(1, 1, 4), 10, full(rich(), true, false), send()},
      {"kind 1 silver short", kind(1, 1, 4), 1, poor(rich()), prompt(Shortage::Silver)},
      {"kind 1 friendship: card bag", kind(1, 1, 14), 10, poor(full(rich(), true, true)), refusal(Refusal::CardBagFull)},
      {"kind 1 friendship short", kind(1, 1, 14), 1, poor(rich()), prompt(Shortage::FriendPoints)},
      {"kind 1, 95 cards of 100: one passes", kind(1, 1, 14), 1, full(rich(), true, false), send()},
      {"kind 2 card draw, ten into 95 of 100", kind(2, 1, 10), 10, full(rich(), true, false), refusal(Refusal::CardBagFull)},
      {"kind 2 card draw, one into 95 of 100", kind(2, 1, 10), 1, full(rich(), true, false), send()},
      {"kind 2 other draw: equipment bag", kind(2, 2, 10), 10, full(rich(), false, true), prompt(Shortage::GoodsBag)},
      {"kind 2 ingots short, one", kind(2, 1, 10), 1, poor(rich()), prompt(Shortage::TopUp)},
      {"kind 2 ingots short, ten", kind(2, 1, 10), 10, poor(rich()), prompt(Shortage::Ingots)},
      {"kind 2 priced in silver checks silver", kind(2, 2, 4), 1, [] { auto h = rich(); h.gold = 10; return h; }(),
       prompt(Shortage::Silver)},
      {"kind 2 priced in silver ignores ingots", kind(2, 2, 4), 1, [] { auto h = rich(); h.rmb = 0; return h; }(), send()},
      {"kind 3 ingots short, ten", kind(3, 1, 10), 10, poor(rich()), prompt(Shortage::TopUp)},
      {"exact balance passes", kind(2, 1, 10, 1000), 1, rich(), send()},
      {"one less is refused", kind(2, 1, 10, 1001), 1, rich(), prompt(Shortage::TopUp)},
      {"unknown currency is not sent", kind(2, 1, 5), 1, rich(), refusal(Refusal::Unsendable)},
      {"unknown row kind is not sent", kind(4, 1, 10), 1, rich(), refusal(Refusal::Unsendable)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases fail in two ways at once to fix the order. The first is short of silver and
    // has both bags full, and the answer is the equipment bag, so the bag is checked before the
    // balance.
    EXPECT_EQ(checkRowDraw(c.k, c.times, c.h), c.want);
  }
}

TEST(LotteryRulesTest, LevelAndPrestigeComeFirstWhereTheyApply) {
  Kind k = kind(2, 1, 10);
  // The player is level 20 and has no ingots, so both the level and the balance would refuse; the
  // level answers first.
  k.lvNeed = 30;
  Holdings h = rich();
  h.rmb = 0;
  EXPECT_EQ(checkRowDraw(k, 1, h), refusal(Refusal::LevelToast));
  k.lvNeed = 0;  // no requirement
  h.level = 0;
  EXPECT_EQ(checkRowDraw(k, 1, h), prompt(Shortage::TopUp));
  // Kind 2 shows the prestige but does not check it; kind 3 does, before the bag.
  k.prestigeNeed = 500;
  h = rich();
  EXPECT_EQ(checkRowDraw(k, 1, h), send());
  k.uitype = 3;
  // The full card bag stays in place for both checks below. With prestige 100 of 500 the prestige
  // alert hides it, and at exactly 500 the prestige passes and the bag refusal comes through.
  h.roleCards = 100;
  EXPECT_EQ(checkRowDraw(k, 1, h), refusal(Refusal::PrestigeAlert));
  h.prestige = 500;
  EXPECT_EQ(checkRowDraw(k, 1, h), refusal(Refusal::CardBagFull));
}

TEST(LotteryRulesTest, DrawAgainBarAndGuildChecks) {
  Holdings h = rich();
  h.friendship = 50;
  EXPECT_EQ(checkAgainDraw(kind(1, 1, 14), 1, h), prompt(Shortage::FriendPoints));
  // The ten-draw price is 2000 against 1000 ingots; the single price of 100, which the player
  // could pay, plays no part.
  EXPECT_EQ(checkAgainDraw(kind(2, 1, 10, 100, 2000), 10, rich()), prompt(Shortage::Ingots));
  EXPECT_EQ(checkAgainDraw(kind(2, 1, 10, 100, 0), 10, rich()), refusal(Refusal::Unsendable)) << "no ten-draw price";
  // The ten-draw button depends on a price above 0: 0 hides it and the default 900 shows it.
  EXPECT_FALSE(offersTenMore(kind(2, 1, 10, 100, 0)));
  EXPECT_TRUE(offersTenMore(kind(2, 1, 10)));
  // A kind of bigtype 4 offers neither button, although both of its prices are set.
  EXPECT_FALSE(offersOnceMore(kind(2, 4, 24)));
  EXPECT_FALSE(offersTenMore(kind(2, 4, 24)));

  // A guild row has its own checks. It costs 50 coins, has no ten-draw price and needs guild level
  // 3.
  Kind g = kind(0, 4, 24, 50, 0);
  g.teamlvNeed = 3;
  g.prizes = {{{2, 11}, {0, 0}, {0, 0}, {1, 0}}};  // a card kind in the last slot, whatever its id
  Holdings m = rich();
  m.guildLevel = 3;
  m.guildCoins = 50;
  EXPECT_EQ(checkGuildDraw(g, m), send()) << "coins equal to the price pass";
  // From here the failures pile up from the last check to the first, so each answer proves its
  // check runs before those already failing. The resulting order is cool-down, guild level, coins,
  // card bag, equipment bag.
  m.roleCards = 100;
  m.equips = 100;
  EXPECT_EQ(checkGuildDraw(g, m), refusal(Refusal::CardBagFull)) << "the card bag before the equipment bag";
  // Room in the card bag uncovers the equipment bag, which has been full since the step before.
  m.roleCards = 10;
  EXPECT_EQ(checkGuildDraw(g, m), prompt(Shortage::GoodsBag));
  m.guildCoins = 49;
  EXPECT_EQ(checkGuildDraw(g, m), refusal(Refusal::GuildCoins));
  m.guildLevel = 2;
  EXPECT_EQ(checkGuildDraw(g, m), refusal(Refusal::GuildLevel));
  m.onCoolDown = true;
  EXPECT_EQ(checkGuildDraw(g, m), refusal(Refusal::GuildCoolDown)) << "the cool-down first";
}

TEST(LotteryRulesTest, ListsFilterByTabLevelPrestigeAndRowKind) {
  std::vector<Kind> all;
  // The columns are id, bigtype, uitype, and the level and prestige from which the row is
  // displayed.
  for (auto [id, big, ui, lv, pr] : std::vector<std::array<int32_t, 5>>{
           {1, 1, 1, 1, 0}, {2, 1, 2, 30, 0}, {3, 1, 3, 1, 900}, {4, 1, 5, 1, 0}, {5, 2, 2, 1, 0}, {6, 4, 0, 0, 0}}) {
    Kind k = kind(ui, big, 10);
    k.id = id;
    k.lvDisplay = lv;
    k.prestigeDisplay = pr;
    k.teamlvDisplay = id == 6 ? 2 : 0;
    all.push_back(k);
  }
  auto ids = [](const std::vector<Kind>& ks) {
    std::vector<int32_t> out;
    for (const auto& k : ks) out.push_back(k.id);
    return out;
  };
  // Kind 2 waits for level 30 and kind 3 for prestige 900; kind 4 is left out for its uitype 5,
  // whatever the player has. Reaching a limit exactly is enough, as the next check shows with 30
  // and 900.
  EXPECT_EQ(ids(listedKinds(all, 1, 20, 100)), (std::vector<int32_t>{1}));
  EXPECT_EQ(ids(listedKinds(all, 1, 30, 900)), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(ids(listedKinds(all, 2, 1, 0)), (std::vector<int32_t>{5}));
  EXPECT_TRUE(listedKinds(all, 2, 0, 0).empty());
  // Guild kind 6 is displayed from guild level 2, so level 1 sees an empty list.
  EXPECT_TRUE(listedGuildKinds(all, 1).empty());
  EXPECT_EQ(ids(listedGuildKinds(all, 2)), (std::vector<int32_t>{6}));
}

TEST(LotteryRulesTest, RefreshAfterMoreThanFiveMinutes) {
  // The pair holds whether a refresh is due and the time to remember as the last one. That time
  // moves to now when a refresh is due, and otherwise stays as it was.
  EXPECT_EQ(refreshDue(1000, 1000), (std::pair{false, 1000.0}));
  EXPECT_EQ(refreshDue(1000, 301000), (std::pair{false, 1000.0})) << "exactly 300,000 ms is not more";
  EXPECT_EQ(refreshDue(1000, 301001), (std::pair{true, 301001.0}));
  EXPECT_EQ(refreshDue(900000, 5000), (std::pair{false, 5000.0})) << "a time in the future is taken as now";
}

TEST(LotteryRulesTest, SplitShowsTenAndCurrenciesApart) {
  std::vector<Entry> award;
  // Cards and items alternate, eleven in all, so exactly one finds no place among the ten big
  // cards.
  for (size_t i = 0; i < 11; ++i) award.push_back({.kind = i % 2 ? EntryKind::Item : EntryKind::Card, .index = i});
  award.push_back({.kind = EntryKind::Fragment, .planId = 1});
  award.push_back({.kind = EntryKind::Fragment, .planId = 9});
  award.push_back({.kind = EntryKind::Currency, .goods = 10, .count = 5});
  // Fragments and currencies take none of the ten places: of 14 entries, 11 compete for them and 1
  // is dropped.
  const Split s = splitTen(award);
  EXPECT_EQ(s.bigCards.size(), 10u);
  EXPECT_EQ(s.dropped, 1u);
  ASSERT_EQ(s.fragments.size(), 1u) << "plan id 1 takes no slot";
  EXPECT_EQ(s.fragments[0].planId, 9);
  EXPECT_EQ(s.currencies.size(), 1u);
}

TEST(LotteryRulesTest, WheelAmountsAndStop) {
  EXPECT_TRUE(showsAmount(10));
  EXPECT_TRUE(showsAmount(4));
  EXPECT_FALSE(showsAmount(99));
  // Up to and including 10000 the number is shown whole. Above it the text changes and the number
  // is divided without rounding: 10001 / 10000 gives 1, and 250000000 / 100000000 gives 2.
  EXPECT_EQ(amountText(10000), (std::pair<std::string_view, int64_t>{"GZF00040", 10000}));
  EXPECT_EQ(amountText(10001), (std::pair<std::string_view, int64_t>{"GZF00041", 1}));
  EXPECT_EQ(amountText(250000000), (std::pair<std::string_view, int64_t>{"GZF00042", 2}));

  // The first and last sectors agree in their first three fields, which are what an award is
  // matched on, and differ in the fourth.
  const std::vector<Sector> sectors = {{10, 50, 0, 1}, {4, 20000, 0, 2}, {1, 1, 1001, 3}, {10, 50, 0, 4}};
  EXPECT_EQ(stopSector(sectors, {10, 50, 0}), 0u) << "the earlier of two equal sectors";
  EXPECT_EQ(stopSector(sectors, {1, 1, 1001}), 2u);
  // The third field must match too: 1002 instead of 1001 finds no sector, and the result is empty
  // rather than a default stop.
  EXPECT_FALSE(stopSector(sectors, {1, 1, 1002}));
}

TEST(LotteryRulesTest, GuildTexts) {
  using T = std::pair<std::string_view, int64_t>;
  // Coins stay whole up to 100000, ten times further than the wheel's amounts. Then 100001 / 10000
  // gives 10, and exactly 100000000 already moves to the largest unit.
  EXPECT_EQ(coinText(100000), (T{"GZF00039", 100000}));
  EXPECT_EQ(coinText(100001), (T{"GZF00139", 10}));
  EXPECT_EQ(coinText(100000000), (T{"GZF00239", 1}));
  // Exactly one day still reads as 24 hours, and one millisecond more turns it into 1 day. In the
  // same way exactly one hour reads as 60 minutes.
  EXPECT_EQ(coolDownText(86400000), (T{"GZF000282", 24}));
  EXPECT_EQ(coolDownText(86400001), (T{"GZF000281", 1}));
  EXPECT_EQ(coolDownText(3600000), (T{"GZF000283", 60}));
  EXPECT_EQ(coolDownText(60000), (T{"GZF000283", 1}));
  // A rest shorter than a minute shows as 1, so a running cool-down doesn't read as 0 minutes.
  EXPECT_EQ(coolDownText(5), (T{"GZF000283", 1}));
}

}  // namespace
}  // namespace model::progression::lottery
