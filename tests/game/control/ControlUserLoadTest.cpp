// The daily reset and clearing the player's data: the timer maths, a reset deferred over a battle, the
// range of gate ids reset, guarded groups and steps, and what a clear keeps.

#include "game/control/ControlUserLoad.h"

#include <stdexcept>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/time/TimeObj.h"
#include "game/control/ControlCopy.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/system_temp.h"
#include "tests/game/control/PlayerStateFixture.h"

namespace game::control {
namespace {

// Tests ControlUserLoad on a controlled clock: arming the daily timers, resetting the day's
// counters, and clearing a player's data. Hooks and event bridges append names to one shared list,
// which shows both which steps ran and in what order. Each test adjusts the hooks or table rows
// first, then calls start, since the object is built from them there. Timers come due when the
// clock is advanced and run when frames are stepped.
constexpr double kDay = 86400000;

class ControlUserLoadTest : public testing::PlayerStateFixture {
 protected:
  ControlUserLoadTest() {
    // Minutes taken off the day's end: 120 makes the reward due 7200 seconds before the reset.
    rows.var("wushentanrefresh", "120");
    hooks.read = tables();
    hooks.resetTask = [this] { calls.push_back("resetTask"); };
    hooks.filterNewTask = [this] { calls.push_back("filterNewTask"); };
    hooks.getPlanInfo = [this] { calls.push_back("getPlanInfo"); };
    hooks.resetLevelRules = [this] { calls.push_back("resetOldExp"); };
    frame::g::event().addEventBridge(rt::Value(allInfo), "create_task_list",
                                     rt::makeFunction([this] { calls.push_back("create_task_list"); })).release();
    frame::g::event().addEventBridge(rt::Value(allInfo), "stop_new_icon",
                                     rt::makeFunction([this] { calls.push_back("stop_new_icon"); })).release();
  }
  void start() { load = ControlUserLoad::create(hooks); }
  double now() const { return frame::g::time().getTime(); }
  // Ms until the named run timer is due, or -1 without one.
  double dueIn(const char* name) const {
    // The -1 for a missing timer equals the result for a timer one millisecond overdue, so compare
    // it only where no timer is expected late.
    auto timer = frame::g::time().getRunTimerForName(name);
    return timer ? timer->runTime() - now() : -1;
  }
  // Gives each field that resetDone reads a value other than its reset value, so a passing check
  // proves that the reset wrote them.
  void spendToday() {
    auto user = info.user();
    user.setBuyedPowerNum(3);
    user.setBuyedEnergyNum(2);
    user.setFreeResetArmySkillCount(1);
    info.friendGift().setSwapCount(4);
    info.exam().setIsGettedPrize(true);
  }
  // True only when all five fields are cleared; a false result means at least one is left, not
  // that nothing was reset.
  bool resetDone() {
    auto user = info.user();
    return user.buyedPowerNum() == 0 && user.buyedEnergyNum() == 0 && user.FreeResetArmySkillCount() == 0 &&
           info.friendGift().swapCount() == 0 && !info.exam().isGettedPrize();
  }

  ControlUserLoad::Hooks hooks;
  std::vector<std::string> calls;
  std::shared_ptr<ControlUserLoad> load;
};

TEST_F(ControlUserLoadTest, TheRewardTimeIsTheDayLessTheConfiguredMinutes) {
  start();
  struct Case {
    uint32_t seconds;
    double rewardIn;  // -1: ran at once
  } cases[] = {{36000, 28800000}, {3600, 82800000}, {7200, -1}};
  // With 36000 seconds left, 36000 - 7200 = 28800 seconds. With 3600 left the reward time has
  // passed, so a day is added: 3600 - 7200 + 86400 = 82800. With 7200 left the difference is zero
  // and the reward runs at once, leaving no timer, not even the one armed by the case before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // Set again for each case, so a zero afterwards can only come from this call.
    info.userPVPData().setAwarded(1);
    load->mt_djs(c.seconds);
    EXPECT_EQ(dueIn("明天倒计时"), c.seconds * 1000.0);
    EXPECT_EQ(dueIn("十点倒计时"), c.rewardIn);
    EXPECT_EQ(info.userPVPData().awarded(), c.rewardIn < 0 ? 0u : 1u);
  }
  // Armed again, each timer is replaced, not doubled under another name.
  load->mt_djs(36000);
  advance(28800000);
  stepFrames(1);
  EXPECT_EQ(info.userPVPData().awarded(), 0u);
  EXPECT_EQ(dueIn("十点倒计时"), -1);
}

TEST_F(ControlUserLoadTest, ZeroSecondsResetsAtOnceAndRearmsForADay) {
  start();
  spendToday();
  load->mt_djs(0);
  EXPECT_TRUE(resetDone());
  EXPECT_EQ(calls, (std::vector<std::string>{"resetTask"}));
  EXPECT_EQ(dueIn("明天倒计时"), kDay);
  advance(kDay);
  // Spent after the clock has moved but before the frame that runs the due timer; this shows that
  // the timer, not the earlier call, does the second reset.
  spendToday();
  stepFrames(1);
  EXPECT_TRUE(resetDone());
  EXPECT_EQ(dueIn("明天倒计时"), kDay);
}

TEST_F(ControlUserLoadTest, AResetDueDuringABattleRunsWhenTheBattleEnds) {
  start();
  info.game().setInGame(true);
  spendToday();
  load->mt_djs(10);
  // The reset falls due after 10 of these 20 seconds, but the battle holds it back and isRunFPS
  // reports it as waiting.
  advanceWithFrames(20000);
  EXPECT_FALSE(resetDone());
  EXPECT_TRUE(load->isRunFPS());
  advance(500);
  info.game().setInGame(false);  // the battle ends between two retries
  // No frame is stepped after the battle ends, so the change of the flag itself must trigger the
  // reset.
  EXPECT_TRUE(resetDone());
  EXPECT_FALSE(load->isRunFPS());
  EXPECT_EQ(dueIn("明天倒计时"), kDay);  // from the moment of the reset
  // Spends again so that a leftover retry would show up by clearing these values.
  spendToday();
  advanceWithFrames(5000);
  EXPECT_FALSE(resetDone());  // once only
  EXPECT_EQ(calls, (std::vector<std::string>{"resetTask"}));
}

TEST_F(ControlUserLoadTest, OnlyDemonSealingGatesStartTheirCountAgain) {
  start();
  // The ids sit on both sides of each limit: 10000 and 19999 are reset, 9999 and 20000 keep their
  // 5.
  for (uint32_t id : {9999u, 10000u, 19999u, 20000u}) {
    auto r = model::CopyServerModel::fromRow(rt::Object::create());
    r.setId(id);
    r.setTimes(5);
    info.copy().serverInfo().addItem(r);
  }
  auto bare = rt::Object::create({{"id", 10001}});  // no times field: left alone
  info.copy().serverInfo().getArray()->push(rt::Value(bare));
  load->nextDayReset();
  EXPECT_FALSE(bare->has("times"));
  std::vector<uint32_t> times;
  for (const auto& r : info.copy().serverInfo().getAll())
    if (r.getObject() != bare) times.push_back(r.times());
  EXPECT_EQ(times, (std::vector<uint32_t>{5, 0, 0, 5}));
}

TEST_F(ControlUserLoadTest, AFailingGroupIsLoggedAndTheNextGroupsRun) {
  // Replaced before start, because the object receives the hooks when it is created.
  hooks.resetTask = [] { throw std::runtime_error("boom"); };
  start();
  expectErrorLine("第二天重置出错, ID : 0 nameError message:boom");
  spendToday();
  load->nextDayReset();
  EXPECT_TRUE(logged("第二天重置出错, ID : 0 nameError message:boom"));
  EXPECT_TRUE(resetDone());
}

TEST_F(ControlUserLoadTest, ClearingRunsItsStepsInOrder) {
  start();
  auto timer = frame::g::time().addIntervalTimer("交易.查询结果");
  timer->setIntervalTime(rt::makeFunction([] {}), 10000);
  sys.setPartIp("10.0.0.7");
  sys.setPartPort(9000);
  info.user().setLevel(30);
  info.setCanFinishTasks(4);
  info.setUserGuideComplete(1);
  // Kept to compare with the list after the clear, since other holders of this pointer must see it
  // emptied rather than swapped.
  auto saleEquip = info.sessionVars().currentSaleEquipArr();
  saleEquip->push(rt::Value(5));
  info.game().setInGame(true);
  load->mt_djs(5);
  // Six seconds pass the five-second timer during a battle, so a reset is already waiting when the
  // clear begins.
  advanceWithFrames(6000);
  ASSERT_TRUE(load->isRunFPS());
  calls.clear();

  load->clearUserInfo();
  EXPECT_TRUE(logged("清理用户数据"));
  // resetTask appears once although a reset was waiting, so the clear does not leave it to run a
  // second time.
  EXPECT_EQ(calls, (std::vector<std::string>{"resetTask", "resetOldExp", "create_task_list", "filterNewTask",
                                             "getPlanInfo", "stop_new_icon"}));
  EXPECT_FALSE(load->isRunFPS());
  EXPECT_EQ(dueIn("明天倒计时"), kDay);
  EXPECT_EQ(frame::g::time().getIntervalTimerForName("交易.查询结果"), nullptr);
  EXPECT_EQ(sys.partIp(), "");
  EXPECT_EQ(sys.partPort(), 0u);
  EXPECT_EQ(info.user().level(), model::UserModel::defaultObject()->get("level").toInt32());
  EXPECT_EQ(info.canFinishTasks(), 0u);
  EXPECT_EQ(info.userGuideComplete(), 0u);
  EXPECT_EQ(info.sessionVars().currentSaleEquipArr(), saleEquip);  // the same list, emptied
  EXPECT_TRUE(saleEquip->items().empty());
  EXPECT_EQ(info.sessionVars().SaleCardSelectType(), 1u);
}

TEST_F(ControlUserLoadTest, AFailingStepIsLoggedAndTheNextStepRuns) {
  // This step comes just before stop_new_icon, so finding that name last proves that the clear
  // went on past the failure.
  hooks.getPlanInfo = [] { throw std::runtime_error("no tables"); };
  start();
  expectErrorLine("mainFrame.copyCount.getPlanInfo() errorID : 0 name : Error message : no tables");
  load->clearUserInfo();
  EXPECT_TRUE(logged("mainFrame.copyCount.getPlanInfo() errorID : 0 name : Error message : no tables"));
  EXPECT_EQ(calls.back(), "stop_new_icon");
}

TEST_F(ControlUserLoadTest, TheTutorialAnchorsAndOnlyTheDefaultGatesSurviveAClear) {
  rows.add("copyBig", {{"chapter_id", 1}, {"play_id", 1}});
  for (int32_t gate : {101, 102}) {
    rows.add("copyConnection", {{"chapter_id", 1}, {"gate_id", gate}});
    rows.add("copySmall", {{"gate_id", gate}});
  }
  // Only gate 101 gets a condition row, with a minimum of 0, so it is open by default and 102 is
  // not.
  rows.add("copyCondition", {{"chapter_or_gate_id", 101}, {"condition_value_min", 0}});
  auto copy = ControlCopy::create(tables());
  // Swaps the recording hook for the real rebuild; capturing the pointer by value keeps copy alive
  // as long as the hook.
  hooks.getPlanInfo = [copy] { copy->getPlanInfo(); };
  start();
  auto anchors = rt::Object::create({{"1_5", rt::Value(true)}});
  sys.asTemp().setUserGuideDate(rt::Value(anchors));
  sys.asTemp().setCopyAllStar(200);
  copy->getPlanInfo();
  // Opened by hand so that finding it closed later proves the clear dropped it.
  copy->setGateOpen(102, true);

  load->clearUserInfo();
  // Compares the pointers: the very same object must survive, not an equal copy.
  EXPECT_EQ(sys.asTemp().UserGuideDate().asObject(), anchors.get());
  EXPECT_EQ(sys.asTemp().copyAllStar(), 0u);
  EXPECT_TRUE(copy->getGateOpen(101));
  EXPECT_FALSE(copy->getGateOpen(102));
  ASSERT_EQ(info.copy().serverInfo().getAll().size(), 1u);
  EXPECT_EQ(info.copy().serverInfo().getAll()[0].id(), 101u);
}

}  // namespace
}  // namespace game::control
