/*
 * Exercises the rules behind the campaign lists: when activities are fetched again, how chapter
 * and stage rows look, where a tap leads, and which helpers are offered. Time, level and power are
 * passed in as plain values, so no clock or screen is needed. CampaignRowsTest supplies the
 * connection and condition tables, from which rows are built together with the player's open flags
 * and progress; the tap rules then route on the flags of such a row. SweepGuard keeps state
 * between calls, so the order of its taps matters.
 */
#include "game/model/rules/cards/CampaignChoiceRules.h"

#include <gtest/gtest.h>

#include "lib/util/TimeToString.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model::cards {
namespace {

using model::test::row;
using model::test::rows;

TEST(CampaignChoiceRulesTest, ActivityCacheAsksAgainAfterTheServersTimeOrTenMinutes) {
  EXPECT_TRUE(activityListDue(0, 5000));
  EXPECT_FALSE(activityListDue(6000, 5000));
  // Equality counts as due: the list is asked for again at the very millisecond of the stored
  // time.
  EXPECT_TRUE(activityListDue(5000, 5000));
  // The wait is given in seconds and the clock in milliseconds: 10000 + 30 × 1000 = 40000. Without
  // the server's time the 30 is ignored and ten minutes are added, 10000 + 600000.
  EXPECT_EQ(activityNextTime(true, 10000, 30), 40000);
  EXPECT_EQ(activityNextTime(false, 10000, 30), 610000);
  // Remaining seconds count from the present whole second; an activity begun an hour ago lies in the past.
  auto w = activityWindow(30000, 10, 100, 1'000'999);
  // 1'000'999 ms is cut to 1000 s before the offsets are added, hence 1000 + 10 and 1000 + 100.
  EXPECT_EQ(w.start, 1010);
  EXPECT_EQ(w.end, 1100);
  w = activityWindow(30000, -3600, 7200, 1'000'999'000);
  EXPECT_EQ(w.start, 1'000'999 - 3600);
  EXPECT_EQ(w.end, 1'000'999 + 7200);
  struct Case {
    double nowMs;
    ActivityState state;
  };
  // The window is in seconds but the present time in milliseconds. The start belongs to the window
  // and the end does not: 1'000'000 is already Running, 2'000'000 already Ended.
  for (const Case& c : {Case{999'999, ActivityState::NotStarted}, Case{1'000'000, ActivityState::Running},
                        Case{1'999'999, ActivityState::Running}, Case{2'000'000, ActivityState::Ended}}) {
    EXPECT_EQ(activityState(1000, 2000, c.nowMs), c.state) << c.nowMs;
  }
}

TEST(CampaignChoiceRulesTest, TimeTextsPickDaysHoursOrMinutes) {
  struct Case {
    double span;
    const char* text;
  };
  // Exactly one hour is still told in minutes (M60), and 59 seconds show as one minute rather than
  // zero. 7'199'000 ms is a second short of two hours and stays H1, so hours are not rounded up.
  for (const Case& c : {Case{90'000'000, "D1"}, Case{7'199'000, "H1"}, Case{59'000, "M1"}, Case{3'600'000, "M60"},
                        Case{172'800'001, "D2"}}) {
    EXPECT_EQ(lib::TimeToString::NumberToFromNow(c.span, "D%s", "H%s", "M%s"), c.text) << c.span;
  }
}

// Chapter 100 has ten stages and no condition row of its own. Chapter 200 is locked by level, and
// chapter 300 exists only through its condition row.
class CampaignRowsTest : public ::testing::Test {
 protected:
  CopyConnectionModel_ArrayLib connections{rows({
      row({{"chapter_id", 100}, {"gate_id", 101}}), row({{"chapter_id", 100}, {"gate_id", 102}}),
      row({{"chapter_id", 100}, {"gate_id", 103}}), row({{"chapter_id", 100}, {"gate_id", 104}}),
      row({{"chapter_id", 100}, {"gate_id", 105}}), row({{"chapter_id", 100}, {"gate_id", 106}}),
      row({{"chapter_id", 100}, {"gate_id", 107}}), row({{"chapter_id", 100}, {"gate_id", 108}}),
      row({{"chapter_id", 100}, {"gate_id", 109}}), row({{"chapter_id", 100}, {"gate_id", 110}}),
      row({{"chapter_id", 200}, {"gate_id", 201}}),
  })};
  // Chapters and stages share this table, keyed by chapter_or_gate_id. With action_type 71 the
  // values are levels. With 72, condition_value_max names a stage: a chapter wants that stage
  // open, while a stage wants it to have stars.
  CopyConditionModel_ArrayLib conditions{rows({
      row({{"chapter_or_gate_id", 200}, {"action_type", 71}, {"condition_value_min", 20}, {"condition_value_max", 25}}),
      row({{"chapter_or_gate_id", 300}, {"action_type", 72}, {"condition_value_min", 0}, {"condition_value_max", 201}}),
      row({{"chapter_or_gate_id", 102}, {"action_type", 72}, {"condition_value_min", 250}, {"condition_value_max", 101}}),
      row({{"chapter_or_gate_id", 101}, {"action_type", 72}, {"condition_value_min", 0}, {"condition_value_max", 0}}),
      row({{"chapter_or_gate_id", 103}, {"action_type", 71}, {"condition_value_min", 10}, {"condition_value_max", 10}}),
      row({{"chapter_or_gate_id", 104}, {"action_type", 71}, {"condition_value_min", 5}, {"condition_value_max", 8}}),
  })};
  // The default limit of 0 means no daily limit, not zero fights.
  static CopySmallModel gate(int32_t id, int32_t power = 6, int32_t limit = 0) {
    return CopySmallModel(row({{"gate_id", id}, {"need_power", power}, {"number_of_times", limit}}));
  }
};

TEST_F(CampaignRowsTest, ChapterStarsCountOpenStagesOnly) {
  OpenFlags flags{{101, 102, 103, 104}, {100}};
  // Stage 105 has three stars but is not among the open stages, so the sum is 3 + 2 + 1 + 0 = 6,
  // out of 10 stages × 3 = 30.
  Progress progress{{101, {3, 0}}, {102, {2, 0}}, {103, {1, 0}}, {104, {0, 0}}, {105, {3, 0}}};
  auto r = chapterRow(connections, conditions, flags, progress, 100, 0, 1);
  EXPECT_TRUE(r.isOkFlag);
  // The progress mark is 0, below stage 101, so it is the recorded progress that keeps this
  // chapter from counting as new.
  EXPECT_FALSE(r.isNewOpen);
  EXPECT_EQ(r.txt1, (SlotText{"GZA01002", {}}));
  EXPECT_EQ(r.txt3, (SlotText{"GZA11101", {6, 30}}));
  EXPECT_TRUE(r.txt4.id.empty());
}

TEST_F(CampaignRowsTest, ChapterLocksByLevelOrStage) {
  OpenFlags flags{{101}, {100}};
  // Kind 71 reads the minimum only.
  EXPECT_TRUE(chapterRow(connections, conditions, flags, {}, 200, 0, 30).isOkFlag);
  // Level 19 is one short of the minimum of 20, which txt5 names. Chapter 200 is not in the set of
  // open chapters, yet level 30 opened it above, so its condition row decides.
  auto locked = chapterRow(connections, conditions, flags, {}, 200, 0, 19);
  EXPECT_FALSE(locked.isOkFlag);
  EXPECT_TRUE(locked.isNewOpen);
  EXPECT_EQ(locked.txt1.id, "GZA01003");
  EXPECT_EQ(locked.txt3.id, "GZA09002");
  EXPECT_EQ(locked.txt4.id, "GZA06002");
  EXPECT_EQ(locked.txt5, (SlotText{"GZA07002", {20}}));
  // Level 99 does not help here, since chapter 300 waits for stage 201. Once 201 is open, level 1
  // is enough.
  auto byStage = chapterRow(connections, conditions, flags, {}, 300, 0, 99);
  EXPECT_FALSE(byStage.isOkFlag);
  EXPECT_TRUE(byStage.txt4.id.empty());
  flags.gates.insert(201);
  EXPECT_TRUE(chapterRow(connections, conditions, flags, {}, 300, 0, 1).isOkFlag);
  // A new chapter: its first stage lies above the progress mark.
  auto fresh = chapterRow(connections, conditions, flags, {}, 100, 0, 1);
  EXPECT_TRUE(fresh.isNewOpen);
  EXPECT_EQ(fresh.txt1.id, "GZA01001");
}

TEST_F(CampaignRowsTest, StageRowsByConditionStarsAndDailyLimit) {
  // Two fields are easily confused: mark is the progress mark passed in, while right is the
  // RowMark expected on the finished row. fresh, sweep and count stand for isNewOpen, canFastFight
  // and countShown.
  struct Case {
    const char* what;
    int32_t gate, kind, limit, level;
    Progress progress;
    int32_t mark;  // the progress mark
    bool ok, fresh, sweep, enabled, count;
    RowMark right;
    SlotText txt2, txt3, txt4, txt5;
  };
  // Progress holds stars and then fights done. Three fights out of three turn isOkFlag and enabled
  // off but leave canFastFight on, so a caller must not read canFastFight alone. With limit 0 the
  // count is hidden and txt5 stays {0, 0}, even for the two-star case with one fight recorded.
  const Case cases[] = {
      {"unlimited open new", 105, 1, 0, 1, {}, 0, true, true, false, true, false, RowMark::NewMark,
       {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"used up three stars", 105, 1, 3, 1, {{105, {3, 3}}}, 0, false, false, true, false, true, RowMark::Sweep,
       {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04003", {}}, {"GZA05003", {3, 3}}},
      {"activity three stars", 105, 3, 0, 1, {{105, {3, 0}}}, 0, true, false, false, true, false, RowMark::None,
       {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"below the mark", 105, 2, 5, 1, {}, 200, true, false, true, true, true, RowMark::Sweep,
       {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 5}}},
      {"two stars", 105, 1, 0, 1, {{105, {2, 1}}}, 0, true, false, false, true, false, RowMark::None,
       {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"kind 72, stage without stars", 102, 1, 0, 1, {{101, {0, 0}}}, 0, false, true, false, false, false,
       RowMark::NewMark, {"GZA06004", {}}, {"GZA06005", {2}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"kind 72 naming no stage: the first stage", 101, 1, 0, 1, {}, 0, true, true, false, true, false,
       RowMark::NewMark, {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"kind 72, stage cleared", 102, 1, 0, 1, {{101, {1, 0}}}, 0, true, true, false, true, false,
       RowMark::NewMark, {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"level 10 of 10", 103, 1, 0, 10, {}, 0, true, true, false, true, false, RowMark::NewMark,
       {"GZA02001", {}}, {"GZA03001", {6}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"level 9 of 10", 103, 1, 0, 9, {}, 0, false, true, false, false, false, RowMark::NewMark,
       {"GZA06002", {}}, {"GZA07002", {10}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
      {"level 9 of 5 to 8", 104, 1, 0, 9, {}, 0, false, true, false, false, false, RowMark::NewMark,
       {"GZA06002", {}}, {"GZA07002", {5, 8}}, {"GZA04001", {}}, {"GZA05001", {0, 0}}},
  };
  // A stage below the mark counts as cleared without any progress: 105 under mark 200 is not new
  // and may be swept. Kind 3 gets no sweep even with three stars. Unlike chapters, stages also
  // check the upper level, so level 9 fails a range of 5 to 8; the text then names both ends, but
  // only one number when they are equal, as in 10 to 10.
  for (const Case& c : cases) {
    // Power 100 covers the cost of 6 in each case, so a shortage cannot affect these texts.
    auto r = stageRow(gate(c.gate, 6, c.limit), c.kind, conditions, c.progress, c.mark, c.level, 100);
    EXPECT_EQ(r.isOkFlag, c.ok) << c.what;
    EXPECT_EQ(r.isNewOpen, c.fresh) << c.what;
    EXPECT_EQ(r.canFastFight, c.sweep) << c.what;
    EXPECT_EQ(r.enabled, c.enabled) << c.what;
    EXPECT_EQ(r.countShown, c.count) << c.what;
    EXPECT_EQ(r.mark, c.right) << c.what;
    EXPECT_EQ(r.txt2, c.txt2) << c.what;
    EXPECT_EQ(r.txt3, c.txt3) << c.what;
    EXPECT_EQ(r.txt4, c.txt4) << c.what;
    EXPECT_EQ(r.txt5, c.txt5) << c.what;
  }
}

TEST_F(CampaignRowsTest, StageNameLineFollowsNewAndLock) {
  EXPECT_EQ(stageRow(gate(105), 1, conditions, {}, 0, 1, 100).txt1.id, "GZA01001");
  EXPECT_EQ(stageRow(gate(105), 1, conditions, {{105, {1, 0}}}, 0, 1, 100).txt1.id, "GZA01002");
  // This stage is new as well as locked, and the lock wins the name line.
  EXPECT_EQ(stageRow(gate(103), 1, conditions, {}, 0, 9, 100).txt1.id, "GZA01003");
}

TEST_F(CampaignRowsTest, PowerShortageKeepsTheRowEnterable) {
  // The stage costs 6 and 5 are left. The shortage changes the texts only; it is the tap that
  // turns into BuyPower, so the row has to stay enabled for the player to get there.
  auto r = stageRow(gate(105, 6), 1, conditions, {}, 0, 1, 5);
  EXPECT_TRUE(r.isOkFlag);
  EXPECT_TRUE(r.enabled);
  EXPECT_EQ(r.txt2.id, "GZA02003");
  EXPECT_EQ(r.txt3, (SlotText{"GZA03003", {6}}));
  EXPECT_EQ(stageTap(StageBand::Row, r, false, 6, 5), StageTap::BuyPower);
}

TEST(CampaignChoiceRulesTest, StageTapRouting) {
  StageRow open{.isOkFlag = true, .canFastFight = true};
  // canFastFight stays on here to show that a closed row refuses even the sweep band.
  StageRow usedUp{.isOkFlag = false, .canFastFight = true};
  StageRow activity{.isOkFlag = true, .canFastFight = false};
  using B = StageBand;
  struct Case {
    StageBand band;
    const StageRow* row;
    bool dragging;
    StageTap tap;
  };
  // Dragging turns an entry into Dragged, but the icon and sweep bands answer as they do at rest.
  // A sweep band on a row that cannot be swept acts like the rest of the row and enters.
  const Case cases[] = {
      {B::IconLead, &open, false, StageTap::Enter},  {B::Icon, &open, false, StageTap::IconZone},
      {B::IconTail, &open, false, StageTap::IconZone}, {B::Icon, &open, true, StageTap::IconZone},
      {B::Sweep, &open, false, StageTap::Sweep},     {B::Row, &open, false, StageTap::Enter},
      {B::Sweep, &open, true, StageTap::Sweep},      {B::Row, &open, true, StageTap::Dragged},
      {B::Sweep, &usedUp, false, StageTap::Nothing}, {B::Sweep, &activity, false, StageTap::Enter},
      {B::Row, &usedUp, false, StageTap::Nothing},   {B::IconLead, &open, true, StageTap::Dragged},
  };
  for (const Case& c : cases) EXPECT_EQ(stageTap(c.band, *c.row, c.dragging, 6, 10), c.tap) << static_cast<int>(c.band);
  // A press: the icon's lead and the icon show the intro, on any row, unless the list is dragged.
  EXPECT_EQ(stagePress(B::IconLead, false), StagePress::Intro);
  EXPECT_EQ(stagePress(B::Icon, false), StagePress::Intro);
  EXPECT_EQ(stagePress(B::Icon, true), StagePress::Dragged);
  // Unlike a tap, a press on these bands does not report Dragged, and IconTail shows no intro
  // although a tap there counts as the icon zone.
  for (StageBand b : {B::IconTail, B::Sweep, B::Row}) {
    EXPECT_EQ(stagePress(b, false), StagePress::Nothing) << static_cast<int>(b);
    EXPECT_EQ(stagePress(b, true), StagePress::Nothing) << static_cast<int>(b);
  }
}

TEST(CampaignChoiceRulesTest, SweepGuardHoldsOneSecondFromTheAcceptedTap) {
  SweepGuard guard;
  // Only an accepted tap starts the second anew. If the refused tap at 600 did so too, 1100 would
  // come just 500 ms later and be refused. From 1100 the next free moment is exactly 2100. The
  // first tap passes at time 0, so a fresh guard does not act as if a tap had just been taken.
  EXPECT_TRUE(guard.accept(0));
  EXPECT_FALSE(guard.accept(600));
  EXPECT_TRUE(guard.accept(1100));
  EXPECT_FALSE(guard.accept(2099));
  EXPECT_TRUE(guard.accept(2100));
}

TEST(CampaignChoiceRulesTest, HandOverDecision) {
  EXPECT_TRUE(strangersWanted(1, 2));
  EXPECT_FALSE(strangersWanted(3, 2));
  EXPECT_TRUE(strangersWanted(2, 2));
  EXPECT_FALSE(strangersWanted(2, 3));
  struct Case {
    size_t candidates, strangers;
    bool newcomer, offline;
    HandOver to;
  };
  // One candidate or one stranger is enough for the assist choice, even for a newcomer. Only when
  // both counts are 0 do newcomer and offline matter, and either of them brings the guide.
  for (const Case& c : {Case{0, 0, false, false, HandOver::Formation}, Case{0, 0, true, false, HandOver::FormationWithGuide},
                        Case{0, 0, false, true, HandOver::FormationWithGuide}, Case{1, 0, true, false, HandOver::AssistChoice},
                        Case{0, 1, false, false, HandOver::AssistChoice}}) {
    EXPECT_EQ(handOver(c.candidates, c.strangers, c.newcomer, c.offline), c.to) << c.candidates << c.strangers;
  }
}

TEST(CampaignChoiceRulesTest, DropsInTypeOrderEachIdOnce) {
  // The position of a list gives the type, 1 to 3. Ids are compared across types and the first one
  // wins: 501 stays with type 1 and is dropped from type 2, 502 is dropped from type 3, and the
  // repeated 900 appears once.
  Drops drops{{501, 502}, {700, 501}, {502, 900, 900}};
  EXPECT_EQ(dropList(drops), (std::vector<DropEntry>{{1, 501}, {1, 502}, {2, 700}, {3, 900}}));
  EXPECT_TRUE(dropList({}).empty());
}

TEST(CampaignChoiceRulesTest, IntroStaysAboveTheStagesBottom) {
  // Normally the intro sits 75 from the given y: 400 - 75 = 325 and 660 - 75 = 585. From 900 that
  // would be 825, and with a height of 300 it would pass the stage's 960, so it is held at 600.
  EXPECT_EQ(introY(900, 300, 960), 600);
  EXPECT_EQ(introY(400, 300, 960), 325);
  EXPECT_EQ(introY(660, 300, 960), 585);
}

TEST(CampaignChoiceRulesTest, AssistBlocksAndHours) {
  std::vector<AssistFriend> friends{
      {.id = 1, .status = 1, .friendBlessing = 200},               // on cool-down
      {.id = 2, .status = 0, .friendBlessing = 0},                 // not admitted
      {.id = 3, .status = 1, .friendBlessing = 100, .relation = 1},  // ready at the present second
      {.id = 4, .status = 1, .friendBlessing = 3700},
  };
  std::vector<AssistStranger> strangers{{.id = 20001}, {.id = 20002}};
  auto list = assistRows(friends, strangers, 100);
  std::vector<uint32_t> ids;
  for (const auto& r : list) ids.push_back(r.id);
  // Friends who are ready come first, then the strangers, then friends on cool-down. Friend 2 is
  // left out altogether because of status 0.
  EXPECT_EQ(ids, (std::vector<uint32_t>{3, 20001, 20002, 1, 4}));
  EXPECT_EQ(list[0].time, 0);
  EXPECT_EQ(list[0].point, 150);
  // A stranger is marked by isFriend 2 and has no formation or points at all, so callers must test
  // these optionals before reading them.
  EXPECT_EQ(list[1].isFriend, 2);
  EXPECT_FALSE(list[1].zhenfa.has_value());
  EXPECT_FALSE(list[1].point.has_value());
  // Seconds left: 200 - 100 = 100. Friend 3's time equals the present second, which gives 0 and
  // counts as ready.
  EXPECT_EQ(list[3].time, 100);
  EXPECT_EQ(list[3].point, 50);
  EXPECT_EQ(assistCandidates(friends, 100), 1u);
  struct Case {
    int64_t seconds, hours;
  };
  // Hours are rounded up, so a single second still reads as one hour, while 0 stays 0.
  for (const Case& c : {Case{1, 1}, Case{3600, 1}, Case{3601, 2}, Case{0, 0}}) EXPECT_EQ(coolDownHours(c.seconds), c.hours);
}

TEST(CampaignChoiceRulesTest, ClearCurrencyDecision) {
  struct Case {
    uint32_t vip;
    double friendship;
    ClearCurrency currency;
  };
  // At vip 4 the premium currency is used only while the points fall short: 1999 of 2000 does,
  // 2000 does not. Vip 3 stays with points even when it has none, so the choice does not promise
  // that the price can be paid.
  for (const Case& c : {Case{4, 1999, ClearCurrency::Premium}, Case{4, 2000, ClearCurrency::Points},
                        Case{3, 0, ClearCurrency::Points}, Case{0, 5000, ClearCurrency::Points}}) {
    EXPECT_EQ(clearCurrency(c.vip, c.friendship, 2000), c.currency) << c.vip << " " << c.friendship;
  }
  EXPECT_EQ(afterClear(2500, 2000), 500);
  // Each army's own fetch time decides: a fresh fetch of another player does not make an old one fresh.
  EXPECT_TRUE(armyFresh(10'000, 69'999, 60));
  // 60 seconds after 10'000 is 70'000, and that moment itself is no longer fresh.
  EXPECT_FALSE(armyFresh(10'000, 70'000, 60));
  // A fetch time of 0 counts as not fetched; by the clock alone, one millisecond later would still
  // be fresh.
  EXPECT_FALSE(armyFresh(0, 1, 60));
  // The remainder stops at 0 instead of turning negative.
  EXPECT_EQ(afterClear(10, 20), 0);
}

}  // namespace
}  // namespace model::cards
