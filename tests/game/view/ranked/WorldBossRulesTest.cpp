// The world boss's rules: the activity shown, the phase, hit-point numbers and the encourage offer,
// each as a table of cases.

#include "game/model/rules/WorldBossRules.h"

#include <gtest/gtest.h>

namespace model::rules {
namespace {

// The rules take the present time in milliseconds but an activity's start and end in seconds. Both
// constants name the same moment, so the cases can be written as offsets in seconds.
constexpr double kNow = 1'700'000'000'000;  // ms
constexpr double kNowS = kNow / 1000;

// The result is a position in the list, not an activity id. The ids count from 1, so id 2 is
// expected as 1. An empty result means there is nothing to show.
TEST(WorldBossRules, TheActivityShownIsRunningElseRecentlyEndedElseComing) {
  const double hour = 3600, day = 86400;
  struct Case {
    const char* name;
    std::vector<BossActivity> list;
    std::optional<size_t> chosen;
  } cases[] = {
      {"two running: the first in table order", {{1, kNowS - 10, kNowS + 10}, {2, kNowS - 20, kNowS + 20}}, 0},
      {"running beats recently ended", {{1, kNowS - hour, kNowS - 60}, {2, kNowS - 10, kNowS + 10}}, 1},
      {"ended 30 minutes ago beats the coming one", {{1, kNowS + day, kNowS + day + hour}, {2, kNowS - hour, kNowS - 1800}}, 1},
      {"ended 61 minutes ago: the coming one", {{1, kNowS + day, kNowS + day + hour}, {2, kNowS - 2 * hour, kNowS - 3660}}, 0},
      {"of the ended, the latest end; a tie keeps the first",
       {{1, kNowS - hour, kNowS - 600}, {2, kNowS - hour, kNowS - 60}, {3, kNowS - hour, kNowS - 60}}, 1},
      {"of the coming, the earliest start; a tie keeps the first",
       {{1, kNowS + 2 * day, kNowS + 3 * day}, {2, kNowS + day, kNowS + 2 * day}, {3, kNowS + day, kNowS + 2 * day}}, 1},
      {"ended long ago, none coming: nothing", {{1, kNowS - day, kNowS - day + hour}}, std::nullopt},
      {"no candidates", {}, std::nullopt},
  };
  // Recent means ended within the last hour: an end 1800 seconds ago still beats a coming
  // activity, one 3660 seconds ago does not. Among ends 600, 60 and 60 seconds ago the second
  // entry wins, as a tie keeps the earlier position.
  for (const auto& c : cases) EXPECT_EQ(chooseBossActivity(c.list, kNow), c.chosen) << c.name;
}

TEST(WorldBossRules, PhaseDamageAndHitPointNumbers) {
  // One second on either side of the start and the end is enough to change the phase.
  EXPECT_EQ(bossPhase({1, kNowS + 1, kNowS + 10}, kNow), BossPhase::NotBegun);
  EXPECT_EQ(bossPhase({1, kNowS - 1, kNowS + 10}, kNow), BossPhase::Running);
  EXPECT_EQ(bossPhase({1, kNowS - 10, kNowS - 1}, kNow), BossPhase::Over);

  struct Hp {
    // Damage done is total minus current, held between 0 and the total: -50 left of 1000 gives
    // 1000, and 1200 left gives 0. The percentage is cut, not rounded up or down to the nearest,
    // and a total of 0 gives 0 instead of a division by zero.
    int64_t total, current, done, percent;
  } hp[] = {{1000, 250, 750, 75}, {1000, -50, 1000, 100}, {0, 0, 0, 0}, {1000, 1200, 0, 0}, {3, 2, 1, 33}};
  for (const auto& c : hp) {
    EXPECT_EQ(bossDamageDone(c.total, c.current), c.done) << c.total << "/" << c.current;
    EXPECT_EQ(bossPercent(c.done, c.total), c.percent) << c.total << "/" << c.current;
  }

  // Up to and including 100,000 the number is given whole. Above that it counts ten-thousands, and
  // from 100,000,000 on hundred-millions, with the rest cut off: 99,999,999 gives 9999 and
  // 250,000,000 gives 2.
  const std::pair<int64_t, HpNumber> numbers[] = {
      {150000, {"GWA00009", 15}},       {250000000, {"GWA00011", 2}}, {100000, {"GWA00002", 100000}},
      {100001, {"GWA00009", 10}},       {99999999, {"GWA00009", 9999}}, {100000000, {"GWA00011", 1}},
      {0, {"GWA00002", 0}},
  };
  for (const auto& [n, expected] : numbers) EXPECT_EQ(bossHpNumber(n), expected) << n;
}

TEST(WorldBossRules, EncourageOfferByBonusHonourAndVip) {
  // The usual prices, with 20 percent a step. At that rate 5 steps reach 100, where steps for
  // honour end, and 8 steps reach the cap of 160.
  const EncourageVars vars{.percent = 20, .honourCost = 20, .goldCost = 10, .bigGoldCost = 25};
  struct Case {
    const char* name;
    EncourageFacts facts;
    // Carried by the case because a variable may be missing. Without a percentage 20 is used, so 3
    // steps make 60, while a missing price withdraws the offer that needs it.
    EncourageVars vars;
    EncourageOffer offer;
    uint32_t goods;
    // The bonus is what the steps already taken give, before the one on offer. It is reported even
    // when no more can be bought, as with 7 steps at 25 percent, which make 175.
    int64_t price, bonus;
  } cases[] = {
      {"not running", {.steps = 0, .running = false, .bossAlive = true, .honour = 100, .vip = 5}, vars, EncourageOffer::NotNow, 0, 0, 0},
      {"boss dead", {.steps = 0, .running = true, .bossAlive = false, .honour = 100, .vip = 5}, vars, EncourageOffer::NotNow, 0, 0, 0},
      {"honour step", {.steps = 2, .running = true, .bossAlive = true, .honour = 20, .vip = 0}, vars, EncourageOffer::Honour, kGoodsHonour, 20, 40},
      {"honour short: ingots", {.steps = 4, .running = true, .bossAlive = true, .honour = 19, .vip = 0}, vars, EncourageOffer::IngotsForHonour, kGoodsIngots, 10, 80},
      {"5 steps at 20 %, VIP 3: big ingots", {.steps = 5, .running = true, .bossAlive = true, .honour = 999, .vip = 3}, vars, EncourageOffer::BigIngots, kGoodsIngots, 25, 100},
      {"5 steps at 20 %, VIP 2: no more", {.steps = 5, .running = true, .bossAlive = true, .honour = 999, .vip = 2}, vars, EncourageOffer::NoMore, 0, 0, 100},
      {"8 steps = 160 %: no more for anybody", {.steps = 8, .running = true, .bossAlive = true, .honour = 999, .vip = 9}, vars, EncourageOffer::NoMore, 0, 0, 160},
      // A step percent that does not land on 160 still stops at the cap.
      {"past the cap", {.steps = 7, .running = true, .bossAlive = true, .honour = 999, .vip = 9},
       {.percent = 25, .honourCost = 20, .goldCost = 10, .bigGoldCost = 25}, EncourageOffer::NoMore, 0, 0, 175},
      {"the step percent of the table", {.steps = 3, .running = true, .bossAlive = true, .honour = 999, .vip = 0},
       {.percent = 5, .honourCost = 20, .goldCost = 10, .bigGoldCost = 25}, EncourageOffer::Honour, kGoodsHonour, 20, 15},
      {"no percent: 20 a step", {.steps = 3, .running = true, .bossAlive = true, .honour = 999, .vip = 0},
       {.percent = std::nullopt, .honourCost = 20, .goldCost = 10, .bigGoldCost = 25}, EncourageOffer::Honour, kGoodsHonour, 20, 60},
      {"no honour price: no step", {.steps = 0, .running = true, .bossAlive = true, .honour = 999, .vip = 0},
       {.percent = 20, .honourCost = std::nullopt, .goldCost = 10, .bigGoldCost = 25}, EncourageOffer::NoMore, 0, 0, 0},
      {"no big price: no step", {.steps = 5, .running = true, .bossAlive = true, .honour = 0, .vip = 9},
       {.percent = 20, .honourCost = 20, .goldCost = 10, .bigGoldCost = std::nullopt}, EncourageOffer::NoMore, 0, 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Honour equal to the price of 20 still pays in honour, and 19 turns the offer to ingots at
    // 10. From 100 percent on, honour no longer matters: VIP 3 is offered the big step at 25
    // ingots and VIP 2 nothing.
    const auto step = encourageStep(c.facts, c.vars);
    EXPECT_EQ(step.offer, c.offer);
    EXPECT_EQ(step.goods, c.goods);
    EXPECT_EQ(step.price, c.price);
    EXPECT_EQ(step.bonus, c.bonus);
  }
}

}  // namespace
}  // namespace model::rules
