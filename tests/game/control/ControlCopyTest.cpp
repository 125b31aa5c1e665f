// The campaign progression from small tables: the build and its default gates, the progress reply and its
// mark, one gate under two chapters, the activity windows and the sort orders, and the log lines of
// unknown ids.

#include "game/control/ControlCopy.h"

#include <array>

#include "game/model/info_copy.h"
#include "game/model/system_temp.h"
#include "tests/game/control/PlayerStateFixture.h"

namespace game::control {
namespace {

using game::net::Stru_ACTIVITY_DATA;
using game::net::Stru_INST_PROGRESS_INFO;

// Loads a few chapter, gate, link and condition rows, has ControlCopy build its progression from
// them, then feeds it progress replies or direct open and close calls and reads the lists back.
// The rows go in through the constructor, but the build waits for build(), so a test can also look
// at the state before it. Results are read from the getters of copy, the records under info.copy()
// and the log lines.
class ControlCopyTest : public testing::PlayerStateFixture {
 protected:
  ControlCopyTest() {
    // Main line: chapter 1 (gates 5, 12, 7, 30, 15 without a row), chapter 2 (20, 26), chapter 4 (33, and 7
    // again); demon sealing: chapter 3 (24, 40); activities 9 (gate 8) and 11 (gate 60).
    for (auto [id, kind] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 1}}) rows.add("copyBig", {{"chapter_id", id}, {"play_id", kind}});
    // The play_id is the kind getTypeList takes: 1 covers chapters 1, 2 and 4, 2 covers chapter 3,
    // and these two of kind 3 are read through getTypeList3 instead.
    for (int32_t id : {9, 11}) rows.add("activityMessage", {{"chapter_id", id}, {"play_id", 3}});
    // The order of the links matters: gate 7 comes under chapter 1 first and chapter 4 later, and
    // the tests expect the later entry to be the one that opens. Gate 15 is linked here but gets
    // no copySmall row below, which is what produces its log line.
    const std::pair<int32_t, int32_t> links[] = {{1, 5}, {1, 12}, {1, 7}, {1, 30}, {1, 15}, {2, 20}, {2, 26},
                                                 {3, 24}, {3, 40}, {4, 33}, {4, 7}, {9, 8}, {11, 60}};
    for (auto [chapter, gate] : links) rows.add("copyConnection", {{"chapter_id", chapter}, {"gate_id", gate}});
    for (int32_t gate : {5, 12, 7, 30, 20, 26, 24, 40, 33, 8, 60}) rows.add("copySmall", {{"gate_id", gate}});
    // A condition with minimum 0 opens its gate at the build, so 5 and 20 start open, while 26
    // with minimum 3 stays closed. Id 777 has no gate row, yet it still leaves a record.
    rows.add("copyCondition", {{"chapter_or_gate_id", 5}, {"condition_value_min", 0}});
    rows.add("copyCondition", {{"chapter_or_gate_id", 20}, {"condition_value_min", 0}});
    rows.add("copyCondition", {{"chapter_or_gate_id", 26}, {"condition_value_min", 3}});
    rows.add("copyCondition", {{"chapter_or_gate_id", 777}, {"condition_value_min", 0}});
    expectErrorLine("没有编号为15的关卡数据");
    expectErrorLine("毛的编号777的关卡数据");
  }
  void build() { copy->getPlanInfo(); }
  static std::vector<int32_t> chapterIds(const std::vector<model::CopyBigModel>& list) {
    std::vector<int32_t> out;
    for (const auto& c : list) out.push_back(c.chapter_id());
    return out;
  }
  std::vector<int32_t> gateIds(int32_t chapter) const {
    std::vector<int32_t> out;
    for (const auto& g : copy->getBigList(chapter)) out.push_back(g.gate_id());
    return out;
  }
  // Each triple in done is gate id, quality (the stars) and completed times. The mark goes into
  // miMainInstProgress and vouches for gates that have no triple of their own.
  static game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1 reply(uint32_t mark,
                                                            std::vector<std::array<uint32_t, 3>> done = {}) {
    game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1 rs;
    rs.miMainInstProgress = mark;
    for (auto [id, quality, times] : done) {
      auto r = std::make_shared<Stru_INST_PROGRESS_INFO>();
      r->miID = id;
      r->miQuality = quality;
      r->miCompletedTimes = times;
      rs.moCompletedInsts->push_back(r);
    }
    return rs;
  }
  size_t logCount(std::string_view line) const {
    size_t n = 0;
    for (const auto& info : logInfos()) n += info == line;
    return n;
  }

  // Created before the rows exist, since member initialisers run ahead of the constructor body
  // that adds them. That works because the rows are not needed until build().
  std::shared_ptr<ControlCopy> copy = ControlCopy::create(tables());
};

TEST_F(ControlCopyTest, NothingAnswersBeforeTheBuild) {
  expectErrorLine("模块初始化已经失败!");
  expectErrorLine("毛的类型编号3数据!");
  EXPECT_EQ(copy->setGateOpen(5, true), nullptr);
  EXPECT_TRUE(logged("模块初始化已经失败!"));
  EXPECT_FALSE(copy->getGateOpen(5));
  EXPECT_TRUE(copy->getTypeList3().empty());
}

TEST_F(ControlCopyTest, TheBuildOpensTheDefaultGatesWithARecordEach) {
  build();
  EXPECT_EQ(chapterIds(*copy->getTypeList(1)), (std::vector<int32_t>{2, 1}));
  EXPECT_TRUE(copy->getTypeList(2)->empty());
  EXPECT_EQ(gateIds(1), (std::vector<int32_t>{5}));
  EXPECT_TRUE(copy->getGateOpen(5));
  EXPECT_FALSE(copy->getGateOpen(26));
  EXPECT_FALSE(copy->getGateComplete(5));  // a record without stars
  const auto records = info.copy().serverInfo().getAll();
  ASSERT_EQ(records.size(), 3u);  // the condition naming no gate still gets its record
  EXPECT_EQ(records[0].id(), 5u);
  EXPECT_EQ(records[1].id(), 20u);
  EXPECT_EQ(records[2].id(), 777u);
  EXPECT_EQ(logCount("Fuck,估计是策划填错数据表了,没有编号为15的关卡数据!"), 1u);  // once per build
  EXPECT_TRUE(logged("Fuck,什么都想查啊,毛的编号777的关卡数据!"));
}

TEST_F(ControlCopyTest, AGateUnderTwoChaptersOpensTheEntryBuiltLast) {
  build();
  ASSERT_NE(copy->setGateOpen(7, true), nullptr);
  EXPECT_TRUE(copy->chapter(4)->open);
  EXPECT_EQ(gateIds(4), (std::vector<int32_t>{7}));
  EXPECT_EQ(gateIds(1), (std::vector<int32_t>{5}));  // chapter 1's own entry for 7 stays closed
  EXPECT_EQ(copy->gate(7)->parent.lock(), copy->chapter(4));
}

TEST_F(ControlCopyTest, TheProgressMarkCompletesGatesUpToIt) {
  build();
  // Mark 25 covers the main line and sealing gates 5, 7, 12, 15, 20 and 24. Gate 12 has its own
  // triple with quality 0, which wins over the three stars the mark would give; 26, 30, 33 and 40
  // lie above the mark.
  copy->getServerInfo(reply(25, {{12, 0, 2}}));
  EXPECT_EQ(sys.asTemp().copyAllStar(), 25u);
  // 12 came with no stars: open but not complete; 5, 7, 20, 24 by the mark with three stars.
  EXPECT_TRUE(copy->getGateOpen(12));
  EXPECT_FALSE(copy->getGateComplete(12));
  for (int32_t gate : {5, 7, 20, 24}) {
    SCOPED_TRACE(gate);
    EXPECT_TRUE(copy->getGateOpen(gate));
    EXPECT_TRUE(copy->getGateComplete(gate));
    EXPECT_EQ(info.copy().serverInfo().getItem("id", gate)->quality(), 3u);
  }
  for (int32_t gate : {26, 30, 40, 33}) EXPECT_FALSE(copy->getGateOpen(gate)) << gate;
  EXPECT_FALSE(info.copy().serverInfo().getItem("id", 15).has_value());  // no row: skipped by the mark
  EXPECT_FALSE(info.copy().serverInfo().getItem("id", 8).has_value());   // activities take no mark
  EXPECT_EQ(gateIds(1), (std::vector<int32_t>{12, 5}));                  // 7's entry under chapter 4 opened
  EXPECT_EQ(chapterIds(*copy->getTypeList(1)), (std::vector<int32_t>{4, 2, 1}));
  EXPECT_EQ(chapterIds(*copy->getTypeList(2)), (std::vector<int32_t>{3}));
  EXPECT_EQ(info.copy().serverInfo().getAll().size(), 5u);  // the build's records went with the rest
}

TEST_F(ControlCopyTest, OpenFlagsOnlyAccumulateAndClosingAGateLeavesItsChapter) {
  build();
  copy->setGateOpen(12, true);
  copy->setGateOpen(30, true);
  EXPECT_EQ(gateIds(1), (std::vector<int32_t>{30, 12, 5}));
  copy->getServerInfo(reply(0));
  EXPECT_TRUE(copy->getGateOpen(30));  // a reply never closes
  copy->setGateOpen(30, false);
  copy->setGateOpen(12, false);
  copy->setGateOpen(5, false);
  // With its last gate closed chapter 1 lists no gates, but its own open flag stays set, so it
  // remains in the type list. closeAllType below clears chapters and gates together.
  EXPECT_TRUE(gateIds(1).empty());
  EXPECT_EQ(chapterIds(*copy->getTypeList(1)), (std::vector<int32_t>{2, 1}));
  copy->closeAllType(1);
  EXPECT_TRUE(copy->getTypeList(1)->empty());
  EXPECT_FALSE(copy->getGateOpen(20));
}

TEST_F(ControlCopyTest, ActivityWindowsAreStrict) {
  build();
  auto rs = reply(0);
  for (auto [id, start, end] : {std::array<int32_t, 3>{9, -10, 3600}, {11, 0, 100}}) {
    auto a = std::make_shared<Stru_ACTIVITY_DATA>();
    a->miActivityID = id;
    // Times are seconds relative to the reply: activity 9 began 10 s ago and ends in 3,600 s,
    // activity 11 begins at 0 and ends at 100 s.
    a->miRemainStartTime = start;
    a->miRemainEndTime = end;
    rs.moActivityList->push_back(a);
  }
  // Asks afresh on each call: the reply arrives once and the windows are then judged against the
  // moving clock. At 1 s both are open, at 100 s activity 11 has reached its end, and at 3,700 s
  // activity 9 is past 3,600 s.
  const auto ids = [&] {
    std::vector<int32_t> out;
    for (const auto& a : copy->getTypeList3()) out.push_back(a.chapter_id());
    return out;
  };
  copy->getServerInfo(rs);
  EXPECT_EQ(ids(), (std::vector<int32_t>{9}));  // 11 starts now: not yet
  advance(1000);
  EXPECT_EQ(ids(), (std::vector<int32_t>{9, 11}));
  advance(99000);
  EXPECT_EQ(ids(), (std::vector<int32_t>{9}));  // 11 ends now
  advance(3600000);
  EXPECT_TRUE(ids().empty());
}

TEST_F(ControlCopyTest, UnknownIdsAndKindsAreLogged) {
  build();
  expectErrorLine("毛的编号404的关卡数据");
  expectErrorLine("毛的类型编号");
  expectErrorLine("BUG了,请使用 getTypeList3 方法调用活动副本内容");
  EXPECT_EQ(copy->setGateOpen(404, true), nullptr);
  EXPECT_FALSE(copy->getGateOpen(404));
  // The two bad kinds differ: 3 is a real kind asked through the wrong method and gives nullopt,
  // while 7 is unknown and gives an empty list.
  EXPECT_EQ(copy->getTypeList(3), std::nullopt);
  EXPECT_TRUE(logged("BUG了,请使用 getTypeList3 方法调用活动副本内容"));
  EXPECT_TRUE(copy->getTypeList(7)->empty());
  EXPECT_TRUE(logged("Fuck,什么都想查啊,毛的类型编号7数据!"));
  EXPECT_TRUE(copy->getBigList(99).empty());
  EXPECT_TRUE(logged("Fuck,什么都想查啊,毛的类型编号99数据!"));
  copy->closeAllType(5);
  EXPECT_TRUE(logged("Fuck,什么都想查啊,毛的类型编号5数据!"));
}

}  // namespace
}  // namespace game::control
