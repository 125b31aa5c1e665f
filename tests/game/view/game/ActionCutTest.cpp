/*
 * Checks how one target's list of property changes is cut at its markers into effects, and how the
 * HP and rage entries of one stretch become the numbers shown. The tests build lists with small
 * helpers, pass them to cutTarget with a skill id, the target's index and the number of targets,
 * and compare the effects, dropped effects and error texts that come back. The display tables are
 * replaced by a small set made anew for each call. hitNumbers then reads the same kind of list
 * between a start and an end index, both included. Results filled through an out parameter are
 * also reused, because a call must not leave anything of the previous one in them.
 */
#include "game/view/game/ActionCut.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace view::game {
namespace {

PropertyChange m(int v) { return {kMarker, v}; }
PropertyChange hp(int v) { return {kHp, v}; }
PropertyChange rage(int v) { return {kRage, v}; }

// Rows 1 to 14 exist; skills 301 (two hits), 302 (three hits) and 303 (row 12).
CutTables tables() {
  CutTables t;
  t.hasDisplayRow = [](uint32_t id) { return id >= 1 && id <= 14; };
  // A skill missing here gives no row, which is how 999 becomes an unknown skill. Skill 500 is
  // missing as well, but the cases using it hold only markers that do not ask for the skill's row.
  t.skillEffectId = [](uint32_t skill) -> std::optional<uint32_t> {
    static const std::map<uint32_t, uint32_t> rows{{301, 2}, {302, 4}, {303, 12}};
    auto it = rows.find(skill);
    if (it == rows.end()) return std::nullopt;
    return it->second;
  };
  return t;
}

// The defaults are the usual outcome, so a case spells out only the flags that differ. They are
// filled by position, so a flag inserted in the middle would shift the meaning of the existing
// cases.
struct Want {
  uint32_t row;
  Acting acting;
  int start, end;
  bool isRunHW = true, isDodge = false, isCrit = false, isMY = false;
};

struct Case {
  const char* name;
  std::vector<PropertyChange> list;
  uint32_t skill;
  std::vector<Want> want;
  size_t dropped = 0;
};

TEST(ActionCut, GoldenCasesCutIntoChainedEffects) {
  const auto A = Acting::AttackerOnTarget, T = Acting::TargetOnAttacker;
  // In a multi-hit skill each further marker takes the next row, and `isRunHW` is set only on the
  // last hit: 301 gives rows 2 and 3. Its third marker is dropped although row 4 exists, since
  // that row is the first of 302. Marker 7 turns the acting side round each time it comes, and
  // marker 2 puts it back to the attacker. A combo marker opens no effect but moves the start of
  // the open one, so {m(0), hp, m(8), hp} gives one effect from 2 to 3.
  const Case cases[] = {
      {"plain hit", {m(0), hp(-120), rage(20)}, 500, {{11, A, 0, 2}}},
      {"swap and back", {m(0), hp(-50), m(7), hp(-30), m(7), hp(-20)}, 500, {{11, A, 0, 1}, {8, T, 2, 3}, {8, A, 4, 5}}},
      {"two-hit skill", {m(2), hp(-40), m(2), hp(-40)}, 301, {{2, A, 0, 1, false}, {3, A, 2, 3}}},
      {"two-hit skill, third hit has no row", {m(2), hp(-40), m(2), hp(-40), m(2), hp(-10)}, 301,
       {{2, A, 0, 1, false}, {3, A, 2, 3}}, 1},
      {"three-hit criticals", {m(5), hp(-1), m(5), hp(-2), m(5), hp(-3)}, 302,
       {{4, A, 0, 1, false, false, true}, {5, A, 2, 3, false, false, true}, {6, A, 4, 5, true, false, true}}},
      {"skill id below 15 is a row", {m(2), hp(-9)}, 9, {{9, A, 0, 1}}},
      {"skill row through Effect_id", {m(3), hp(-9)}, 303, {{12, A, 0, 1, true, true}}},
      {"combo moves the stretch start", {m(0), hp(-100), m(8), hp(-80)}, 500, {{11, A, 2, 3}}},
      {"immune before any effect marks nothing", {m(4), m(0), hp(-5)}, 500, {{11, A, 1, 2}}},
      {"immune marks the open effect", {m(0), m(4), hp(-5)}, 500, {{11, A, 0, 2, true, false, false, true}}},
      {"target on itself", {m(6), hp(30)}, 500, {{13, Acting::TargetOnItself, 0, 1}}},
      {"counter markers", {m(12), hp(-1), m(13), hp(-2)}, 500, {{11, T, 0, 1}, {10, T, 2, 3}}},
      {"marker 2 resets the swap", {m(7), hp(-1), m(2), hp(-1), m(10)}, 9, {{8, T, 0, 1}, {9, A, 2, 3}, {7, T, 4, 4}}},
      {"unknown skill releases", {m(2), hp(-1), rage(5)}, 999, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CutInput in{&c.list, c.skill, 0, 1};
    auto out = cutTarget(in, tables());
    // The assertion on the size has to stop the case here, because the loop below indexes
    // `effects` by the expected count.
    ASSERT_EQ(out.effects.size(), c.want.size());
    EXPECT_EQ(out.dropped.size(), c.dropped);
    for (size_t i = 0; i < c.want.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& e = out.effects[i];
      const auto& w = c.want[i];
      EXPECT_EQ(e.row, w.row);
      EXPECT_EQ(e.acting, w.acting);
      EXPECT_EQ(e.start, w.start);
      EXPECT_EQ(e.end, w.end);
      EXPECT_EQ(e.isRunHW, w.isRunHW);
      EXPECT_EQ(e.isDodge, w.isDodge);
      EXPECT_EQ(e.isCrit, w.isCrit);
      EXPECT_EQ(e.isMY, w.isMY);
      // With a single target, index 0 of 1, no effect leaves out the attacker's part.
      EXPECT_TRUE(e.runAttack);
    }
  }
}

TEST(ActionCut, TableFaultsAreReportedAndReleaseTheEffect) {
  std::vector<PropertyChange> list{m(2), hp(-1)};
  auto out = cutTarget({&list, 999, 0, 1}, tables());
  // One marker yields two texts: first the failed lookup of the skill, then the missing display
  // data that follows from it.
  ASSERT_EQ(out.errors.size(), 2u);
  EXPECT_EQ(out.errors[0], "未在skillActive中获取到skillId:999的内容!");
  EXPECT_EQ(out.errors[1], "严重BUG:999未找到特效展示数据!");
  ASSERT_EQ(out.dropped.size(), 1u);
  EXPECT_EQ(out.dropped[0].reason, CutDrop::NoRow);
}

TEST(ActionCut, ACardThatShowsNothingReleasesAndTheChainSkipsIt) {
  std::vector<PropertyChange> list{m(0), hp(-1), m(6), hp(-2), m(7), hp(-3)};
  // The attacker shows nothing: only the target-on-itself effect is kept; the entries behind a released
  // effect belong to none.
  auto out = cutTarget({&list, 1, 0, 1, false, true}, tables());
  ASSERT_EQ(out.effects.size(), 1u);
  EXPECT_EQ(out.effects[0].acting, Acting::TargetOnItself);
  EXPECT_EQ(out.effects[0].start, 2);
  // The end stays at 3: the change at index 5 belongs to the dropped marker 7 and must not stretch
  // the kept effect.
  EXPECT_EQ(out.effects[0].end, 3);
  ASSERT_EQ(out.dropped.size(), 2u);
  EXPECT_EQ(out.dropped[1].reason, CutDrop::NoCard);
}

TEST(ActionCut, AoeFirstEffectsPlayTheAttackerOnlyForTheFirstTarget) {
  std::vector<PropertyChange> list{m(2), hp(-40), m(8), hp(-5)};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    auto out = cutTarget({&list, 9, t, 3}, tables());
    ASSERT_EQ(out.effects.size(), 1u);
    // The combo moved the stretch off entry 0: no longer a first effect.
    EXPECT_FALSE(out.effects[0].isAOE);
  }
  std::vector<PropertyChange> plain{m(2), hp(-40)};
  for (int t = 0; t < 3; ++t) {
    auto out = cutTarget({&plain, 9, t, 3}, tables());
    ASSERT_EQ(out.effects.size(), 1u);
    EXPECT_TRUE(out.effects[0].isAOE);
    // Each target's list is cut separately, so without this rule the attacker would play the same
    // attack three times, once for each target.
    EXPECT_EQ(out.effects[0].runAttack, t == 0);
  }
}

TEST(ActionCut, LeadingComboAndLifestealMarkersAreFaults) {
  // Only the first entry counts: a combo marker in second place is fine, and an empty list has no
  // fault.
  auto fault = [](std::vector<PropertyChange> list) { return leadingMarkerFault(list); };
  EXPECT_EQ(fault({m(8), hp(-1)}), "[通知:后端]首动作不可能为连击 : 8!");
  EXPECT_EQ(fault({m(9)}), "[通知:后端]首动作不可能为吸血 : 9!");
  EXPECT_EQ(fault({m(11)}), "[通知:后端]首动作不可能为反击吸血 : 11!");
  EXPECT_FALSE(fault({m(0), m(8)}));
  EXPECT_FALSE(fault({}));
}

TEST(ActionCut, AResultCutIntoAgainHoldsOnlyTheNewCut) {
  std::vector<PropertyChange> faulty{m(2), hp(-1), m(2), hp(-2)};
  std::vector<PropertyChange> plain{m(2), hp(-9)};
  CutResult reused;
  cutTarget({&faulty, 999, 0, 1}, tables(), reused);
  // Two markers with an unknown skill, two texts for each. The second cut has no faults, so
  // anything left in these lists would come from the first.
  ASSERT_EQ(reused.errors.size(), 4u);
  ASSERT_EQ(reused.dropped.size(), 2u);
  cutTarget({&plain, 9, 0, 1}, tables(), reused);
  EXPECT_TRUE(reused.errors.empty());
  EXPECT_TRUE(reused.dropped.empty());
  ASSERT_EQ(reused.effects.size(), 1u);
  EXPECT_EQ(reused.effects[0].row, 9u);
  EXPECT_EQ(reused.effects[0].start, 0);
  EXPECT_EQ(reused.effects[0].end, 1);
}

TEST(HitNumbers, ZerosAreSkippedButTheirRageIsStillApplied) {
  // HP and rage entries are paired by their order: 10 goes with -120, 20 with the 0, 30 with -80,
  // and 40 has no partner. The unshown rage is thus 20 + 40 = 60. Skipping the 0 before pairing
  // would give -80 the wrong rage.
  std::vector<PropertyChange> list{m(0), hp(-120), hp(0), hp(-80), rage(10), rage(20), rage(30), rage(40)};
  HitNumbers out;
  out.shown.push_back({7, 7, 7});  // poisoned
  hitNumbers(list, 0, 7, false, out);
  ASSERT_EQ(out.shown.size(), 2u);
  EXPECT_EQ(out.shown[0].value, -120);
  EXPECT_EQ(out.shown[0].rage, 10);
  EXPECT_EQ(out.shown[0].delay, 0u);
  EXPECT_EQ(out.shown[1].value, -80);
  EXPECT_EQ(out.shown[1].rage, 30);
  EXPECT_EQ(out.shown[1].delay, 200u);
  // The rage paired with the 0 and the one beyond the HP changes keep the bar with the server.
  EXPECT_EQ(out.unshownRage, 60);
  EXPECT_FALSE(out.crit);
}

TEST(HitNumbers, UnshownRageHoldsAtTheEndsOfItsRange) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  HitNumbers out;
  // Neither rage entry has an HP change to go with, so both are summed as unshown. The plain sum
  // would leave the range of int32_t, which is undefined for signed numbers, so it stops at the
  // limit.
  hitNumbers({m(0), rage(kMost), rage(kMost)}, 0, 2, false, out);
  EXPECT_EQ(out.unshownRage, kMost);
  hitNumbers({m(0), rage(kLeast), rage(kLeast)}, 0, 2, false, out);
  EXPECT_EQ(out.unshownRage, kLeast);
}

TEST(HitNumbers, LifestealCutsTheTargetsListAndGoesToTheAttacker) {
  std::vector<PropertyChange> list{m(0), hp(-100), m(9), hp(40), rage(3), hp(-5)};
  HitNumbers out;
  hitNumbers(list, 0, 5, true, out);
  ASSERT_EQ(out.shown.size(), 1u);
  EXPECT_EQ(out.shown[0].value, -100);
  EXPECT_EQ(out.shown[0].rage, 3);
  // The change of -5 after the rage entry is not counted; otherwise the result would be 35.
  EXPECT_EQ(out.lifesteal, 40);  // the rage entry closed the run
  EXPECT_TRUE(out.crit);
  // A stretch that starts behind the marker still sees it.
  hitNumbers(list, 3, 3, false, out);
  EXPECT_TRUE(out.shown.empty());
}

TEST(HitNumbers, ACriticalHealShowsPlain) {
  std::vector<PropertyChange> list{m(5), hp(50), hp(-10)};
  HitNumbers out;
  hitNumbers(list, 0, 2, true, out);
  // The caller passes true, but the list begins with a gain of 50, so the critical display is
  // withdrawn while both numbers are still shown.
  EXPECT_FALSE(out.crit);
  EXPECT_EQ(out.shown.size(), 2u);
}

TEST(ActionCut, DropValuesPickTheirMovieAndCounter) {
  // The movie does not follow from the value by counting: 3 gives 203, but 5 gives 202. For 0 and
  // 6 the result is empty, so a caller has to test it before reading the movie.
  EXPECT_EQ(dropShow(1)->movie, 201u);
  EXPECT_EQ(dropShow(3)->movie, 203u);
  EXPECT_EQ(dropShow(3)->kind, DropKind::Other);
  EXPECT_EQ(dropShow(5)->movie, 202u);
  EXPECT_FALSE(dropShow(0));
  EXPECT_FALSE(dropShow(6));
}

}  // namespace
}  // namespace view::game
