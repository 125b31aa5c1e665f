// The claim road of the task reward screen without its pixels: which ids a claim sends, and what a reply does
// to the task records and to the engine's id lists.

#include "game/view/quest/PrizeFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "game/model/rules/progression/QuestClaim.h"
#include "tests/game/view/quest/QuestFixture.h"

// Fonts are loaded once for the program and kept to its end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::quest::testing {
namespace {

using Ids = std::vector<int32_t>;

class RecordingScreens : public PrizeScreens {
 public:
  void redraw() override { ++redraws; }
  int redraws = 0;
};

class PrizeFlowTest : public QuestFixture {
 protected:
  PrizeFlowTest() {
    quest(1);
    quest(2, 3);  // an exchange quest
    quest(3);
    condition(3, 2, 10, 50);  // paid: 50 ingots
    quest(6);
    quest(9, 0, 1012);
    condition(5, 2, 10, 20);  // a paid condition of a quest without a quest row
  }
  std::shared_ptr<PrizeFlow> make() { return PrizeFlow::create(screens, lists); }
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
  QuestLists lists = QuestLists::of(nullptr);
};

TEST_F(PrizeFlowTest, ClaimAllPlanKeepsOrdinaryQuestsAndDropsExcludedOnes) {
  struct Case {
    Ids finished, excluded, send, dropped;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6}, {}, {1, 4, 6}, {}},  // exchange 2 and paid 3, 5 stay; 4 has no row and no price
      {{6, 1}, {1}, {6}, {1}},
      {{2, 3}, {}, {}, {}},
      {{1}, {1}, {}, {1}},
      {{}, {1}, {}, {}},
  };
  const auto& read = rows.read();
  for (const auto& c : cases) {
    auto plan = model::progression::claimAllPlan(c.finished, c.excluded, read.questInfo(), read.questCondition());
    EXPECT_EQ(plan.send, c.send);
    EXPECT_EQ(plan.excluded, c.dropped);
  }
}

TEST_F(PrizeFlowTest, ClaimedAreTheSentIdsMinusTheRefusedAndLongClaimsAreCut) {
  using model::progression::claimBatches;
  using model::progression::claimedIds;
  EXPECT_EQ(claimedIds({1, 4, 7}, {4}), (Ids{1, 7}));
  EXPECT_EQ(claimedIds({1, 4}, {}), (Ids{1, 4}));
  EXPECT_EQ(claimedIds({1}, {1}), Ids{});
  EXPECT_EQ(claimedIds({}, {3}), Ids{});
  Ids many;
  for (int i = 1; i <= 600; ++i) many.push_back(i);
  auto parts = claimBatches(many);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].size(), 255u);
  EXPECT_EQ(parts[1].front(), 256);
  EXPECT_EQ(parts[2].size(), 90u);
  EXPECT_TRUE(claimBatches({}).empty());
  EXPECT_EQ(claimBatches(Ids(255, 1)).size(), 1u);
}

TEST(ExchangeCardsTest, TheNeededCountOfFreeCardsLowestLevelsFirst) {
  using model::progression::HeldCard;
  const std::vector<HeldCard> cards{{.serverId = 1, .planId = 7, .level = 12},
                                    {.serverId = 2, .planId = 7, .level = 5},
                                    {.serverId = 3, .planId = 7, .level = 5},
                                    {.serverId = 4, .planId = 7, .level = 1, .inTeam = true},
                                    {.serverId = 5, .planId = 7, .level = 1, .locked = true},
                                    {.serverId = 6, .planId = 8, .level = 1}};
  struct Case {
    int64_t needed;
    std::vector<uint32_t> taken;
  } cases[] = {
      {1, {2}},         // the lowest level, the first of equal levels
      {2, {2, 3}},
      {-3, {2, 3, 1}},  // a negative count reads as its magnitude
      {4, {}},          // the line-up's and the locked card never count: short
      {0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(model::progression::exchangeCards(cards, 7, c.needed), c.taken) << c.needed;
  EXPECT_TRUE(model::progression::exchangeCards(cards, 9, 1).empty());
}

TEST_F(PrizeFlowTest, ClaimAllMarksDoneOnlyTheIdsSentAndNotRefused) {
  for (uint32_t id : {1u, 2u, 3u, 6u}) task(id, 2);
  task(9, 0);
  for (int32_t id : {1, 2, 3, 6}) lists.finish->add(id);
  lists.allCanFinish->add(9);
  auto flow = make();
  flow->gather();
  ASSERT_EQ(flow->finished().size(), 4u);
  ASSERT_TRUE(flow->claimAll());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentIds(0), (std::vector<uint32_t>{1, 6}));
  EXPECT_EQ(flow->current(), 0);

  answer(reply({6}, {9}));
  EXPECT_EQ(stateOf(1), 3u);
  EXPECT_EQ(stateOf(6), 0u);  // refused
  EXPECT_EQ(stateOf(2), 2u);  // the exchange and the paid quest were not sent: still waiting
  EXPECT_EQ(stateOf(3), 2u);
  EXPECT_EQ(stateOf(9), 2u);  // opened and already finishable
  EXPECT_EQ(lists.finish->ids(), (Ids{2, 3, 9}));
  EXPECT_EQ(lists.alreadyFinish->ids(), Ids{1});
  EXPECT_EQ(lists.blackList->ids(), Ids{6});
  EXPECT_EQ(view::services().info().canFinishTasks(), 3u);
  EXPECT_EQ(flow->current(), -1);
  EXPECT_EQ(screens->redraws, 1);

  // The refused quest is excluded now: claiming it again sends nothing and leaves it not open.
  task(6, 2);
  flow->claim(6);
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_EQ(stateOf(6), 0u);
}

TEST_F(PrizeFlowTest, SingleClaimAndRefusalOfTheWholeRequest) {
  task(1, 2);
  lists.finish->add(1);
  auto flow = make();
  flow->claim(1);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentIds(0), std::vector<uint32_t>{1});
  EXPECT_EQ(flow->current(), 1);
  answer(refusal<game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(0x80001234));
  EXPECT_EQ(stateOf(1), 2u);  // nothing changed
  EXPECT_EQ(lists.finish->ids(), Ids{1});
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{0x80001234}));
  EXPECT_EQ(flow->current(), -1);
  EXPECT_EQ(screens->redraws, 1);

  flow->claim(1);
  answer(reply());
  EXPECT_EQ(stateOf(1), 3u);
  EXPECT_TRUE(lists.finish->empty());
  EXPECT_EQ(view::services().info().canFinishTasks(), 0u);
}

// A claim changes the gathered lists at the records it wrote; whatever else wrote a task record meanwhile
// (the engine, the exchange rows, a record added) shows as a whole gathering would show it.
TEST_F(PrizeFlowTest, AfterEachClaimTheListsAreWhatAWholeGatheringFinds) {
  for (int id = 10; id <= 17; ++id) quest(id, 0, id % 2 ? 1000 + id : id);
  quest(20, 3);
  for (uint32_t id = 10; id <= 13; ++id) {
    task(id, 2);
    lists.finish->add(static_cast<int32_t>(id));
  }
  task(14, 1);
  task(15, 0);
  task(16, 3);
  task(17, 0);
  task(20, 1);
  task(4, 2);   // no quest row: never listed
  task(11, 1);  // a second record of quest 11, behind the first
  lists.allCanFinish->add(15);
  auto record = [](uint32_t id) { return view::services().info().allTaskList().getItem("id", rt::Value(id)); };
  auto flow = make();
  flow->gather();
  auto expectWhole = [&](const char* step) {
    SCOPED_TRACE(step);
    auto whole = make();
    whole->gather();
    EXPECT_EQ(flow->finished(), whole->finished());
    EXPECT_EQ(flow->opened(), whole->opened());
    for (int tab = 0; tab < PrizeFlow::kTabs; ++tab) {
      EXPECT_EQ(flow->finishedIn(tab), whole->finishedIn(tab)) << tab;
      EXPECT_EQ(flow->openedIn(tab), whole->openedIn(tab)) << tab;
    }
  };
  struct Step {
    const char* name;
    std::function<void()> before;  // what someone else writes first
    int32_t claim;                 // 0 all
    std::vector<uint32_t> refused, next;
    std::function<void(int32_t)> evaluate = {};  // the engine's evaluators, run inside the reply
  } steps[] = {
      {"a claim that opens one quest finished and one in progress", [] {}, 10, {}, {15, 17}},
      {"a state written by someone else between claims", [&] { record(14)->setModel(2); }, 11, {}, {}},
      {"a refused claim", [] {}, 12, {12}, {}},
      {"a state written by an evaluator inside the reply", [] {}, 13, {}, {16},
       [&](int32_t) { record(17)->setModel(0); }},
      {"a record added between claims", [&] { task(18, 2); }, 15, {}, {}},
      {"a claim of all", [&] { lists.finish->add(14), lists.finish->add(18); }, 0, {14}, {}},
      {"a whole refusal", [&] { record(16)->setModel(2); }, 16, {}, {}},
  };
  for (auto& s : steps) {
    s.before();
    lists.evaluate = s.evaluate;
    if (s.claim) flow->claim(s.claim);
    else ASSERT_TRUE(flow->claimAll());
    if (std::string_view(s.name) == "a whole refusal") answer(refusal<game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(1));
    else answer(reply(s.refused, s.next));
    expectWhole(s.name);
  }
  // An excluded quest falls back to not open without a reply; the next claim's lists show it gone.
  lists.blackList->add(16);
  flow->claim(16);
  EXPECT_EQ(sends.size(), 7u);
  flow->claim(17);
  answer(reply());
  expectWhole("after an excluded quest");
}

TEST_F(PrizeFlowTest, AClaimOfMoreThanTheRequestCountsIsSentInParts) {
  std::vector<uint32_t> ids;
  for (uint32_t id = 1000; id < 1300; ++id) {
    quest(static_cast<int>(id));
    task(id, 2);
    lists.finish->add(static_cast<int32_t>(id));
  }
  auto flow = make();
  ASSERT_TRUE(flow->claimAll());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentIds(0).size(), 255u);
  answer(reply());
  ASSERT_EQ(sends.size(), 2u);  // the rest once the first part is answered
  EXPECT_EQ(sentIds(1).size(), 45u);
  EXPECT_EQ(sentIds(1).front(), 1255u);
  answer(reply());
  EXPECT_TRUE(lists.finish->empty());
  EXPECT_EQ(stateOf(1299), 3u);
  EXPECT_EQ(screens->redraws, 1);
}

TEST_F(PrizeFlowTest, AnAcceptedExchangeTakesTheHandedInCardAndFragments) {
  frame::g::event().addEventBridge(rt::Value(probe), "数据.人物卡牌数量变化", rt::makeFunction([this](rt::Args) {
    bridges.push_back("cards");
    return rt::Value();
  })).release();
  task(2, 2);
  lists.finish->add(2);
  ownCard(501, 7, 3);
  auto stack = ownItem(601, 9, 0, 7);
  stack.setCount(8);
  auto flow = make();
  flow->exchange(2, {{.type = 1, .serverId = 501, .count = 1}, {.type = 7, .serverId = 601, .count = -5}, {}});
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends[0].as<game::net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1>();
  ASSERT_EQ(rq->miNeedPropsList->size(), 3u);
  EXPECT_EQ(rq->miNeedPropsList->at(1)->miPropsType, 7u);
  EXPECT_EQ(rq->miNeedPropsList->at(1)->miPropsID, 601u);
  EXPECT_EQ(rq->miNeedPropsList->at(2)->miPropsType, 0u);  // another kind of requirement goes as kind 0
  answer(reply());
  EXPECT_EQ(stateOf(2), 3u);
  EXPECT_FALSE(view::services().info().roleCard().getItem("serverId", rt::Value(501)));
  auto left = view::services().info().props().getItem("serverId", rt::Value(601));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->count(), 3u);
  EXPECT_NE(std::find(bridges.begin(), bridges.end(), "cards"), bridges.end());
}

TEST_F(PrizeFlowTest, AFailedClaimKeepsItsStateAndTells) {
  task(1, 2);
  lists.finish->add(1);
  auto flow = make();
  flow->claim(1);
  ASSERT_EQ(sends.size(), 1u);
  expectErrorLine("交任务这事失败了！");
  giveUp<game::net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1>();
  EXPECT_EQ(stateOf(1), 2u);
  EXPECT_EQ(flow->current(), 1);
}

}  // namespace
}  // namespace view::quest::testing
