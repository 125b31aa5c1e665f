// The award of a won fight: the merge and sort of the drops, the cells, the experience walk over the level
// table, the bar, the level-up values, the wheel, the exits; and the defeat and arena awards beside it.

#include "game/model/rules/VictoryAward.h"

#include <limits>

#include "game/model/info_guild.h"
#include "game/model/rules/ResultAwards.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

using game::net::Stru_ACTION_PROPERTY_CHG;
using game::net::Stru_AWARD_INFO;
using game::net::Stru_CARD_DISPLAY_INFO;

// Builds award replies by hand and checks what the rules show for them and what they credit to the
// player. The fixture fills a five-level experience table and a few card, equipment and item rows,
// and award() packs values, cards and items into the structure the rules read. planVictory turns
// such an award, with a starting level and experience, into a plan, from which the bar, the
// level-up values, the wheel and the visible drops are worked out. The credit functions are
// separate and write to the fixture's player, so their tests set starting amounts first and
// compare totals afterwards.
struct Value {
  uint32_t kind;
  int32_t amount;
};

class VictoryAwardTest : public testing::PlayerFixture {
 protected:
  VictoryAwardTest() {
    // Levels 1 to 4 need 100, 200, 300 and 400; level 5 is the top row with no requirement.
    for (int lv = 1; lv <= 4; ++lv)
      rows.add("userExp", {{"lv", lv}, {"exp", 100 * lv}, {"up_power", lv}, {"leader_max", 10 * lv},
                           {"leader1_max", 5 * lv}});
    rows.add("userExp", {{"lv", 5}, {"exp", 0}, {"leader_max", 50}, {"leader1_max", 25}});
    // The qualities differ so that the drop test can tell the sort keys apart: cards 12 and 11
    // give 105 and 103, equipment 500 gives 4 and item 300 gives 2.
    cardType(11, {{"Cquality", 3}});
    cardType(12, {{"Cquality", 5}});
    equipType(500, 0, {{"quality", 4}});
    rows.add("itemData", {{"Itemid", 300}, {"quality", 2}});
    // The only wheel row is for level 3, so a rise that ends on level 2 offers no wheel.
    rows.add("zhuanpanchoujiang", {{"lv", 3}});
  }

  // Values keep their order and may repeat a kind, which matters because some results use the last
  // entry and others the sum.
  static Stru_AWARD_INFO award(std::vector<Value> values, std::vector<uint32_t> cards = {},
                               std::vector<ItemRecord> items = {}) {
    Stru_AWARD_INFO a;
    for (auto [kind, amount] : values) {
      auto v = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
      v->miChgPropertyType = kind;
      v->miTargetValue = amount;
      a.moAwardValueList->push_back(v);
    }
    // Raised before use, so the cards get 7001, 7002 and so on. The credit test looks up its first
    // card by 7001.
    uint32_t id = 7000;
    for (auto type : cards) {
      auto c = std::make_shared<Stru_CARD_DISPLAY_INFO>(server(++id, type, 1));
      a.moCardList->push_back(c);
    }
    for (const auto& i : items) a.moPropsList->push_back(std::make_shared<ItemRecord>(i));
    return a;
  }
  // The kind and the type together choose the table row: kind 3 with type 300 is the material from
  // itemData, kind 2 with type 500 the piece of equipment.
  static ItemRecord item(uint32_t id, uint32_t kind, uint32_t type, uint32_t count) {
    ItemRecord r;
    r.miPropsID = id;
    r.miPropsType = kind;
    r.miPropsTypeID = type;
    r.miCount = count;
    return r;
  }
};

TEST_F(VictoryAwardTest, ExperienceWalkStopsAtTheTopAndAtRowsWithoutRequirement) {
  rows.add("userExp", {{"lv", 9}, {"exp", 0}});  // a broken row: never passed
  struct Case {
    const char* name;
    int32_t level, exp;
    ExperienceWalk want;
  };
  // In the third case 350 pays 100 for level 1 and 200 for level 2, and the 50 left is short of
  // the 300 for level 3. From level 3, 700 of the points are spent to reach level 5, where the
  // remaining 9999 stay unspent. A requirement of 0 has to stop the walk, since any amount would
  // meet it.
  const Case cases[] = {
      {"short of the level", 1, 99, {1, 99}},
      {"exactly on the threshold", 1, 100, {2, 0}},
      {"two levels at once", 1, 100 + 200 + 50, {3, 50}},
      {"over the top row", 3, 300 + 400 + 9999, {5, 9999}},
      {"at a row of requirement 0", 9, 500, {9, 500}},
      {"a level without a row", 20, 500, {20, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto walk = walkExperience(c.level, c.exp, read());
    EXPECT_EQ(walk.level, c.want.level);
    EXPECT_EQ(walk.exp, c.want.exp);
  }
}

TEST_F(VictoryAwardTest, PlanAppliesValuesInOrderAndSkipsUnknownAndEmptyOnes) {
  // Kind 17 is experience and kind 4 silver. The zero entry is skipped, and experience adds up
  // over the entries even though only the last amount is shown.
  const auto a = award({{4, 50}, {17, 60}, {4, 70}, {17, 0}, {99, 5}, {17, 90}, {10, -3}});
  const auto plan = planVictory(a, 1, 30, read());
  EXPECT_EQ(plan.oldLV, 1);
  EXPECT_EQ(plan.oldExp, 30);
  EXPECT_EQ(plan.nowLV, 2);  // 30 + 60 + 90 = 180: one level of 100, 80 left
  EXPECT_EQ(plan.nowExp, 80);
  EXPECT_EQ(plan.silverShown, 70);  // the last entry of a kind is shown
  EXPECT_EQ(plan.expShown, 90);
  // Kind 10 isn't listed although the plan test reads no amount for it: it is a known kind, and
  // only 99 is not.
  EXPECT_EQ(plan.unknownKinds, (std::vector<uint32_t>{99}));
  EXPECT_TRUE(plan.levelRose());

  // An award without values shows 0 here, unlike the defeat award, which leaves the amount unset.
  const auto none = planVictory(award({}), 2, 40, read());
  EXPECT_EQ(none.expShown, 0);
  EXPECT_EQ(none.silverShown, 0);
  EXPECT_FALSE(none.levelRose());
}

TEST_F(VictoryAwardTest, AnExpAwardPastTheRangeOfExpHoldsAtItsEnd) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // The sum 1 + kMost + kMost doesn't fit in int32_t, where signed overflow is undefined, so it
  // has to be held at the limit. Level 5 has no requirement, so nothing is spent and the full
  // amount stays.
  const auto plan = planVictory(award({{17, kMost}, {17, kMost}}), 5, 1, read());
  EXPECT_EQ(plan.nowLV, 5);
  EXPECT_EQ(plan.nowExp, kMost);
  EXPECT_EQ(expBarSegments(plan, read()).size(), 1u);
}

TEST_F(VictoryAwardTest, DropsMergeSortAndOnlyTheFirstTenGetCells) {
  // Two records of one material fold; two pieces of one equipment stay two; cards sort above items.
  std::vector<ItemRecord> items = {item(1, 3, 300, 2), item(2, 2, 500, 1), item(1, 3, 300, 5),
                                   item(3, 2, 500, 1), item(4, 7, 800, 1)};
  for (uint32_t i = 0; i < 8; ++i) items.push_back(item(100 + i, 5, 900 + i, 1));
  const auto plan = planVictory(award({}, {11, 12, 999}, items), 1, 0, read());
  // Three cards, then four items from the first five records because the two of type 300 fold into
  // one, then the eight fillers.
  ASSERT_EQ(plan.drops.size(), 3u + 4u + 8u);
  std::vector<int32_t> keys;
  for (const auto& d : plan.drops) keys.push_back(d.key);
  // A card's key is 100 plus its quality and an item's key is its quality alone, which puts cards
  // with a known type above the items. Anything without a quality row gets 0 and falls to the end,
  // cards included.
  EXPECT_EQ(keys, (std::vector<int32_t>{105, 103, 4, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(plan.drops[0].card.miCardTypeID, 12u);
  EXPECT_EQ(plan.drops[4].item.miCount, 7u);       // the material, merged
  EXPECT_TRUE(plan.drops[5].isCard);               // a card type without a row sorts with 0, first of ties
  EXPECT_EQ(plan.drops[6].item.miPropsType, 7u);   // ties keep award order
  EXPECT_EQ(shownDrops(plan), 10u);

  struct Case { size_t index; double x, y; };
  // Five cells to a row, 120 apart from x 30, with the second row 130 further on. Index 4 gives 30
  // + 4 * 120 = 510, and index 5 starts again at x 30 with y 680.
  for (auto c : {Case{0, 30, 550}, Case{4, 510, 550}, Case{5, 30, 680}, Case{9, 510, 680}}) {
    const auto cell = dropCell(c.index);
    EXPECT_EQ(cell.x, c.x) << c.index;
    EXPECT_EQ(cell.y, c.y) << c.index;
  }
}

TEST_F(VictoryAwardTest, ExpBarSegmentsAcrossLevels) {
  struct Case {
    const char* name;
    int32_t level, exp;
    int32_t gain;
    double start;
    std::vector<BarSegment> want;
  };
  // A full bar is 366 wide and takes 1.25 seconds. At level 2, 50 of 200 gives 91.5, cut to 91; a
  // gain of 100 leads to 150 of 200, cut to 274, in half the time. Each segment after a passed
  // level has the burst, but only the first of them the sign. On the top level the bar simply
  // stands full, so the 77 points left over have no effect.
  const Case cases[] = {
      {"no exp: the bar holds", 2, 50, 0, 91, {{.to = 91, .seconds = 0}}},
      {"inside the level", 2, 50, 100, 91, {{.to = 274, .seconds = 0.625}}},
      {"exactly on the threshold", 1, 40, 60, 146,
       {{.to = 366, .seconds = 0.75}, {.to = 0, .seconds = 0, .burst = true, .sign = true}}},
      {"two levels at once", 1, 0, 100 + 200 + 150, 0,
       {{.to = 366, .seconds = 1.25},
        {.to = 366, .seconds = 1.25, .burst = true, .sign = true},
        {.to = 183, .seconds = 0.625, .burst = true}}},
      {"into the top level", 4, 0, 400 + 77, 0,
       {{.to = 366, .seconds = 1.25}, {.to = 366, .seconds = 0, .burst = true, .sign = true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A gain of 0 is passed as a real entry, which the plan skips, so the first case also checks
    // that the bar still gets one segment to hold it.
    const auto plan = planVictory(award({{17, c.gain}}), c.level, c.exp, read());
    EXPECT_EQ(expBarStart(plan, read()), c.start);
    const auto got = expBarSegments(plan, read());
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].to, c.want[i].to) << i;
      // The seconds are computed fractions and allow for rounding, while the positions are whole
      // numbers after the cut and are compared exactly.
      EXPECT_DOUBLE_EQ(got[i].seconds, c.want[i].seconds) << i;
      EXPECT_EQ(got[i].burst, c.want[i].burst) << i;
      EXPECT_EQ(got[i].sign, c.want[i].sign) << i;
    }
  }
}

TEST_F(VictoryAwardTest, LevelUpValuesTakeOffEveryLevelPassed) {
  // 600 is exactly what levels 1 to 3 need together, so the walk ends on level 4 with nothing
  // left.
  const auto plan = planVictory(award({{17, 100 + 200 + 300}}), 1, 0, read());
  ASSERT_EQ(plan.nowLV, 4);
  const auto v = levelUpValues(plan, 30, read());
  EXPECT_EQ(v.oldLevel, 1);
  EXPECT_EQ(v.newLevel, 4);
  // The up_power of the levels left behind is taken off, rows 1, 2 and 3, not that of level 4,
  // which was reached. The result is 24; counting rows 2 to 4 would give 21.
  EXPECT_EQ(v.oldPower, 30 - (1 + 2 + 3));
  EXPECT_EQ(v.newPower, 30);
  // The leader and bench limits aren't worked back like the power: they are read from the rows of
  // the old and the new level.
  EXPECT_EQ(v.oldLeader, 10);
  EXPECT_EQ(v.newLeader, 40);
  EXPECT_EQ(v.oldBench, 5);
  EXPECT_EQ(v.newBench, 20);
  // 2 - 6 would be -4, so the old power is held at 0.
  EXPECT_EQ(levelUpValues(plan, 2, read()).oldPower, 0);  // never below 0
}

TEST_F(VictoryAwardTest, WheelNeedsALevelUpToARowTheSwitchAndNoFight) {
  // 300 pays for levels 1 and 2 and ends on level 3, the level with a wheel row. The third plan
  // stands on the same level without rising, which shows that the row alone isn't enough.
  const auto toThree = planVictory(award({{17, 300}}), 1, 0, read());
  const auto toTwo = planVictory(award({{17, 100}}), 1, 0, read());
  const auto stay = planVictory(award({}), 3, 0, read());
  struct Case {
    const char* name;
    const VictoryAward* plan;
    std::optional<int64_t> enable;
    bool inGame, want;
  };
  const Case cases[] = {
      {"level with a row", &toThree, 1, false, true},   {"switch off", &toThree, 0, false, false},
      {"switch missing", &toThree, std::nullopt, false, false}, {"still in a fight", &toThree, 1, true, false},
      {"level without a row", &toTwo, 1, false, false}, {"no level-up", &stay, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(victoryWheel(*c.plan, read(), c.enable, c.inGame), c.want);
  }
}

TEST_F(VictoryAwardTest, ExitRoutes) {
  struct Case {
    const char* name;
    ExitFacts facts;
    VictoryExit want;
  };
  // Order decides where facts overlap: the world boss wins over a stranger, and a stranger counts
  // only with an id. Facts left at their defaults mean a first clear, which leads to the tutorial
  // route; an earlier quality or a material id leads to the plain stage list.
  const Case cases[] = {
      {"world boss, even with a stranger", {.fightType = 3, .helpFriendType = 2, .helpFriendId = 5},
       VictoryExit::WorldBoss},
      {"a stranger assisted", {.helpFriendType = 2, .helpFriendId = 5}, VictoryExit::BefriendStranger},
      {"stranger type without an id", {.helpFriendType = 2}, VictoryExit::StageListTutorial},
      {"a friend assisted, first clear", {.helpFriendType = 1, .helpFriendId = 5}, VictoryExit::StageListTutorial},
      {"cleared before", {.oldQuality = 2}, VictoryExit::StageList},
      {"left through the material pop-up", {.materialTipId = 300}, VictoryExit::StageList},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(victoryExit(c.facts), c.want);
  }
}

TEST_F(VictoryAwardTest, CreditAddsValuesCardsAndStacks) {
  addItem(1, 300, 0, 3);
  // Starts the stack at 4, so the 2 and 5 of the award must bring it to 11.
  info.props().getItem("serverId", 1.0)->setCount(4);
  auto user = info.user();
  user.setGold(10);
  user.setExp(30);
  const auto a = award({{4, 50}, {4, 5}, {17, 60}, {11, 7}, {14, 3}, {10, 2}, {99, 1}, {12, 8}}, {11, 12},
                       {item(1, 3, 300, 2), item(1, 3, 300, 5), item(2, 2, 500, 1), item(3, 2, 500, 1)});
  const auto credit = creditVictory(info, a, read());
  EXPECT_TRUE(credit.cardsAdded);
  EXPECT_TRUE(credit.itemsAdded);
  // 10 + 50 + 5: crediting adds up repeated entries, where the plan would show only the last one.
  EXPECT_EQ(user.gold(), 65);
  EXPECT_EQ(user.exp(), 90);  // the level rules fold it into levels later
  EXPECT_EQ(user.prestige(), 7);
  EXPECT_EQ(user.friendship(), 3);
  EXPECT_EQ(user.rmb(), 2);
  EXPECT_EQ(user.honor(), 0);  // honour is no victory kind
  EXPECT_EQ(info.roleCard().getAll().size(), 2u);
  EXPECT_EQ(info.roleCard().getItem("serverId", 7001.0)->planId(), 11u);
  EXPECT_EQ(info.props().getItem("serverId", 1.0)->count(), 4u + 7u);  // the stack grew by the sum
  EXPECT_EQ(info.props().getAll().size(), 3u);                         // two pieces of equipment

  // The flags tell what this one award added, so an empty award gives false even though the player
  // now owns cards and items.
  const auto nothing = creditVictory(info, award({}), read());
  EXPECT_FALSE(nothing.cardsAdded);
  EXPECT_FALSE(nothing.itemsAdded);
}

TEST_F(VictoryAwardTest, DefeatShowsEachAmountAndCreditsOnlySilverAndPrestige) {
  struct Case {
    const char* name;
    std::vector<Value> values;
    // Unset means the award had no such entry, which is different from an amount of 0.
    std::optional<int32_t> silver, prestige;
    double gold;
    int32_t prestigeTotal;
  };
  // In the last case silver shows 10, the last entry, but credits 40 + 10 = 50. The zero prestige
  // entry doesn't replace the 3 before it, and the experience of 99 is neither shown nor credited.
  const Case cases[] = {
      {"nothing", {}, std::nullopt, std::nullopt, 0, 0},
      {"silver only", {{4, 40}}, 40, std::nullopt, 40, 0},
      {"both, repeated", {{4, 40}, {11, 3}, {4, 10}, {17, 99}, {11, 0}}, 10, 3, 50, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto user = info.user();
    // The player belongs to the fixture and lives through the whole loop, so without this reset
    // each case would add to the amounts of the one before.
    user.setGold(0);
    user.setPrestige(0);
    user.setExp(0);
    const auto a = award(c.values);
    const auto shown = defeatAward(a);
    EXPECT_EQ(shown.silver, c.silver);
    EXPECT_EQ(shown.prestige, c.prestige);
    creditDefeat(user, a, read());
    EXPECT_EQ(user.gold(), c.gold);
    EXPECT_EQ(user.prestige(), c.prestigeTotal);
    EXPECT_EQ(user.exp(), 0);
  }
}

TEST_F(VictoryAwardTest, PvpRowsShowTheLastAmountAndCreditEachIncludingTheGuild) {
  auto me = info.alliance().me();
  me.setMoney(5);
  me.setContribution(1);
  auto user = info.user();
  user.setRmb(100);
  const int32_t exp = user.exp();
  // Amounts may be negative here: kind 10 takes 20 from the player, and kind 24 takes 9 from guild
  // money, which starts at only 5. Kind 12 comes twice to tell the last amount, 6, from the sum,
  // 10.
  const auto a = award({{10, -20}, {4, 30}, {12, 4}, {12, 6}, {11, 2}, {24, -9}, {25, 3}, {17, 50}});
  const auto shown = pvpAward(a);
  EXPECT_EQ(shown.rows[0], -20);
  EXPECT_EQ(shown.rows[2], 6);
  EXPECT_EQ(shown.rows[4], -9);
  creditPvp(info, a, read());
  EXPECT_EQ(user.rmb(), 80);
  EXPECT_EQ(user.gold(), 30);
  EXPECT_EQ(user.honor(), 10);
  EXPECT_EQ(user.prestige(), 2);
  // Compared with the amount read before crediting, since the award does carry a kind 17 entry
  // that must be ignored.
  EXPECT_EQ(user.exp(), exp);       // no row of its kind
  EXPECT_EQ(me.money(), 0u);        // never below 0
  EXPECT_EQ(me.contribution(), 4u);
  EXPECT_FALSE(pvpAward(award({})).rows[1]);
}

}  // namespace
}  // namespace model::rules
