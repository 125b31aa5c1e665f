// The replay driver with a fake round interpreter: round counting, the watchdog, the outcome table, the
// next-wave preview and its delays, the countdown and the fetch (success, failure, three failures), and
// stop(): nothing of a stopped replay runs later.

#include "tests/game/view/game/BattleFixture.h"

#include <map>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "game/view/game/DJS.h"

namespace view::testing {
namespace {

using game::GameStage;
using game::PlayGame;
using Phase = PlayGame::Phase;

// Drives PlayGame through whole waves with `fake` in place of the round interpreter and checks the
// order of its phases. The constructor ties the events for windows, modules and the battle
// download to members, so a test reads opened, switched and fetches, and answers a download itself
// through fetchDone or fetchFailed. start() puts a battle in and runs the driver to the first
// frame after the banner; the frame helpers then move the clock. Tests of a following wave call
// twoWaves() before start() and give the battle result 0, which leaves the fight undecided.
class PlayGameTest : public BattleFixture {
 protected:
  // The countdown between waves, where the stage shows it; null while it is off the stage.
  std::shared_ptr<game::DJS> countdown() { return named<game::DJS>(*battleStage->other(), "DJS"); }
  bool counting() { return countdown() && countdown()->running(); }
  PlayGameTest() {
    expectErrorLine("getAssetClassObj");
    expectErrorLine("[事件桥:弹出窗口]获取失败");  // the result windows are not in this test's asset list
    owner = rt::Object::create();
    // The first argument is the window's name. A call without arguments is noted as an empty
    // string, so each event still leaves an entry to compare.
    windows = frame::g::event().addEventBridge(rt::Value(owner), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      opened.push_back(a.size() ? a[0].toString() : "");
      return rt::Value();
    }));
    modules = frame::g::event().addEventBridge(rt::Value(owner), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      switched.push_back(a.size() ? a[0].toString() : "");
      return rt::Value();
    }));
    // The handler only keeps the two callbacks, success first and failure second, so the driver
    // stays in Phase::Fetching until the test calls one. A missing argument, or one that is no
    // function, leaves an empty rt::Function, so no callback of an earlier fetch is kept.
    fetch = frame::g::event().addEventBridge(rt::Value(owner), "Socket包.战斗数据", rt::makeFunction([this](rt::Args a) {
      ++fetches;
      fetchDone = a.size() > 0 && a[0].asFunction() ? *a[0].asFunction() : rt::Function();
      fetchFailed = a.size() > 1 && a[1].asFunction() ? *a[1].asFunction() : rt::Function();
      return rt::Value();
    }));
    ::game::control::publishFetchKey("Socket包.战斗数据");
    makeStage();
    auto model = services().info();
    model.setFightType(0);
    // Gate 101 is the gate_id of the copyToBattle rows in twoWaves(); the two must agree for a
    // second wave to be found.
    model.copy().setSmall(101);
    model.game().setField(1);
    model.game().setInGame(true);
  }

  // serverInfo is set before the driver runs, because the rounds it plays come from there. With
  // nothing held, live or moving in `fake`, all rounds run within the single frame, so a test can
  // check them right after this call.
  void start(std::shared_ptr<::game::model::BattleModel> b) {
    GameStage::serverInfo = std::move(b);
    battleStage->addCard();
    driver->run();
    stepFrames(1);  // the banner ends on the next frame
  }
  int32_t roundId() { return services().info().game().roundId(); }

  // A stage of two waves whose second shows monsters 51 (128), 53 (130) and 55 (132).
  void twoWaves() {
    // Both battles belong to one gate, so battle 2 follows battle 1. A monster's place in the row
    // decides its card: monsterN_id goes to card 127 + N, so 129 and 131 stay empty here.
    table("copyToBattle", {row({{"gate_id", 101}, {"battle_id", 1}}), row({{"gate_id", 101}, {"battle_id", 2}})});
    table("battleMessage", {row({{"battle_id", 2}, {"random_open", 0}, {"monster1_id", 51}, {"monster3_id", 53},
                                 {"monster5_id", 55}})});
    table("monsterAttribute", {row({{"Id", 51}, {"Card", 2001}, {"Hp", 100}, {"Anger", 5}}),
                               row({{"Id", 53}, {"Card", 2003}, {"Hp", 100}}), row({{"Id", 55}, {"Card", 2005}, {"Hp", 80}})});
  }

  // The first wave of two played to its end, its countdown over: the next wave's fetch has begun.
  void toTheNextWavesFetch() {
    // Emptying battleMessage takes the preview away, so the countdown begins at once. The 3200 ms
    // cover its three seconds with a margin.
    twoWaves();
    table("battleMessage", {});
    start(battle(1, {2001}, 0));
    stepFrames(1);
    advanceWithFrames(3200);
  }

  std::shared_ptr<rt::Object> owner;
  std::vector<std::string> opened, switched;
  int fetches = 0;
  rt::Function fetchDone, fetchFailed;
  rt::Subscription windows, modules, fetch;
};

TEST_F(PlayGameTest, RoundsPlayInOrderAndTheRoundIdStaysOnTheLast) {
  start(battle(3, {2001}));
  EXPECT_EQ(fake->rounds.size(), 3u);
  EXPECT_EQ(fake->rounds[2], GameStage::serverInfo->round[2]);
  EXPECT_EQ(fake->buffs, 3);
  EXPECT_EQ(fake->actions, 3);
  EXPECT_EQ(roundId(), 2);
  EXPECT_EQ(driver->phase(), Phase::Result);
  EXPECT_EQ(opened, (std::vector<std::string>{"view_gameOverWin"}));
  EXPECT_FALSE(services().info().game().inGame());
  EXPECT_TRUE(PlayGame::isPlay);
}

// With an empty round list roundId keeps -1, the value before round 0, and the interpreter is not
// called at all.
TEST_F(PlayGameTest, AWaveWithoutRoundsEndsAtOnceOnRoundMinusOne) {
  start(battle(0, {2001}));
  EXPECT_EQ(roundId(), -1);
  EXPECT_EQ(fake->rounds.size(), 0u);
  EXPECT_EQ(driver->phase(), Phase::Result);
}

TEST_F(PlayGameTest, WithoutABattleTheFieldStaysAfterTheEndPhase) {
  start(nullptr);
  stepFrames(2);
  EXPECT_EQ(driver->phase(), Phase::Result);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(counting());
  EXPECT_EQ(fetches, 0);
}

TEST_F(PlayGameTest, TheActionPhaseWaitsForTheBuffPhase) {
  fake->holdBuff = true;
  start(battle(2, {2001}));
  EXPECT_EQ(fake->actions, 0);
  EXPECT_EQ(roundId(), 0);
  // The callback is moved out before it runs, because the call leads on to round 1, which stores
  // its own callback in heldBuff while holdBuff is set. Round 1 then waits in its buff phase,
  // hence the single action.
  std::exchange(fake->heldBuff, nullptr)();
  EXPECT_EQ(fake->actions, 1);
  EXPECT_EQ(roundId(), 1);
}

TEST_F(PlayGameTest, TheWatchdogStopsEffectsThatHangForFifteenHundredMilliseconds) {
  // Two effects that never end hold the end phase. 1400 ms are within the limit; 200 more pass it,
  // and the interpreter is told to stop once.
  fake->live = 2;
  start(battle(1, {2001}));
  stepFrames(1);
  advanceWithFrames(1400);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(fake->stops, 0);
  GameStage::setPlaySpeed(2);
  advanceWithFrames(200);
  EXPECT_EQ(fake->stops, 1);
  EXPECT_EQ(ui::LiteManage::timeScale(), 1);
  EXPECT_EQ(GameStage::playSpeed(), 2);
  stepFrames(1);
  EXPECT_EQ(opened, (std::vector<std::string>{"view_gameOverWin"}));
}

TEST_F(PlayGameTest, OneShotMoviesHoldTheEndPhaseWithoutFeedingTheWatchdog) {
  fake->movie = true;
  start(battle(1, {2001}));
  // Twice the watchdog's limit: a running movie holds the result back as long as it plays, and the
  // frame after its end opens the window.
  advanceWithFrames(3000);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(fake->stops, 0);
  fake->movie = false;
  stepFrames(1);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PlayGameTest, TheOutcomeFollowsTheResultAndTheFightType) {
  struct Case {
    const char* name;
    uint32_t result, fightType;
    const char* window;  // null: nothing opens
    bool strangerGone;
  };
  // Result 3 is a win, 1 a loss and 2 the round limit. Fight types 1 and 2 share one window for
  // win and loss, types 0 and 3 have one for each. Result 7 fits no outcome: nothing opens and the
  // fight stays marked as running.
  const Case cases[] = {
      {"arena win", 3, 1, "view_pkover", false},      {"arena loss", 1, 1, "view_pkover", false},
      {"guild war round limit", 2, 2, "view_pkover", false}, {"campaign loss", 1, 0, "view_gameOverLose", true},
      {"boss round limit", 2, 3, "view_gameOverLose", false}, {"boss win", 3, 3, "view_gameOverWin", false},
      {"campaign odd result", 7, 0, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    // The list is made anew for each case, as the campaign loss takes stranger 8 out of it.
    auto strangers = rt::Array::create();
    strangers->push(rt::Value(row({{"id", 8}})));
    info->set("strangerList", rt::Value(strangers));
    auto model = services().info();
    model.setFightType(c.fightType);
    model.copy().setHelpFriendType(c.fightType == 0 ? 2 : 0);
    model.copy().setHelpFriendId(c.fightType == 0 ? 8 : 0);
    model.game().setInGame(true);
    start(battle(1, {2001}, c.result));
    stepFrames(1);
    if (c.window) EXPECT_EQ(opened, (std::vector<std::string>{c.window}));
    else EXPECT_TRUE(opened.empty());
    EXPECT_EQ(model.game().inGame(), c.window == nullptr);
    EXPECT_EQ(!model.strangerList().getItem("id", 8).has_value(), c.strangerGone);
    driver->stop();
  }
}

TEST_F(PlayGameTest, TheNextWavePreviewsItsMonstersTwoTenthsApartThenCountsDown) {
  twoWaves();
  start(battle(1, {2001, 2002}, 0));
  EXPECT_EQ(driver->phase(), Phase::Preview);
  EXPECT_EQ(roundId(), -1);
  EXPECT_EQ(battleStage->card(129)->parent(), nullptr);
  auto a = battleStage->card(128), b = battleStage->card(130), c = battleStage->card(132);
  ASSERT_TRUE(a->parent() && b->parent() && c->parent());
  // One frame has passed, so the first card may already be falling, while the third has not begun
  // and stands exactly at its start, 450 above its place.
  EXPECT_LE(a->y(), a->initY - 400);
  EXPECT_EQ(c->y(), c->initY - 450);
  EXPECT_TRUE(a->opening());
  EXPECT_FALSE(view::testing::named(*a, "mcBlood"));
  // The cards start at about 0, 200 and 400 ms. The checks at 125, 250 and 550 ms fall between
  // these moments: one card visible, then two, then all three with the countdown running.
  advanceWithFrames(125);
  EXPECT_GT(a->alpha(), 0);
  EXPECT_EQ(b->alpha(), 0);
  advanceWithFrames(125);
  EXPECT_GT(b->alpha(), 0);
  EXPECT_EQ(c->alpha(), 0);
  EXPECT_FALSE(counting());
  advanceWithFrames(300);
  EXPECT_GT(c->alpha(), 0);
  EXPECT_TRUE(counting());
  EXPECT_EQ(a->y(), a->initY);
  EXPECT_FALSE(a->opening());
  EXPECT_TRUE(countdown());  // on the stage's upper layer
  EXPECT_EQ(battleStage->cardDisplay()->getChildAt(0)->name().substr(0, 1), "k");
  EXPECT_TRUE(battleStage->card(0)->mouseEnabled());
}

TEST_F(PlayGameTest, ARandomWaveCountsDownAtOnceAndTheFetchStartsTheNextWave) {
  twoWaves();
  // The row replaces the one from twoWaves(). With random_open at 1 the wave's monster is not
  // previewed, although the row names it.
  table("battleMessage", {row({{"battle_id", 2}, {"random_open", 1}, {"monster1_id", 51}})});
  start(battle(1, {2001}, 0));
  stepFrames(1);
  EXPECT_EQ(driver->phase(), Phase::Countdown);
  EXPECT_EQ(fetches, 0);
  advanceWithFrames(3200);
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(driver->phase(), Phase::Fetching);
  // The finished battle is withdrawn before the fetch, so a battle found under this name
  // afterwards is a newer one.
  EXPECT_FALSE(frame::g::bridge().hasObjName("PlayGameInfo"));
  EXPECT_EQ(battleStage->cardDisplay()->getChildByName("k0"), nullptr);

  // fetchDone carries no battle: the driver picks up the published one, so publishing has to come
  // first. Enemy cards count from 128, which puts 2006, the second in the list, on 129.
  auto second = battle(2, {2005, 2006}, 3);
  second->combatIdx = 1;
  ::game::control::publishBattle(second);
  services().info().copy().setOldQuality(2);
  fetchDone.call();
  EXPECT_EQ(GameStage::serverInfo, second);
  EXPECT_EQ(battleStage->card(129)->planId(), 2006u);
  EXPECT_EQ(driver->phase(), Phase::Banner);
  stepFrames(1);
  EXPECT_EQ(fake->rounds.back(), second->round[1]);
  EXPECT_FALSE(battleStage->card(0)->mouseEnabled());
}

TEST_F(PlayGameTest, AFailedFetchCountsDownAgainAndTheThirdOffersToLeave) {
  twoWaves();
  table("battleMessage", {});
  start(battle(1, {2001}, 0));
  stepFrames(1);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    advanceWithFrames(3200);
    ASSERT_EQ(fetches, attempt);
    // Called without arguments, the failure permits another try: the first two restart the
    // countdown, whose end fetches again, and the third opens the alert instead.
    fetchFailed.call();
  }
  EXPECT_FALSE(counting());
  ASSERT_EQ(recorder->alerts.size(), 1u);
  ASSERT_TRUE(recorder->alerts[0].yes && recorder->alerts[0].no);
  advanceWithFrames(5000);
  EXPECT_EQ(fetches, 3);
  expectErrorLine("没有取出来内容");
  expectErrorLine("ID   : 8888");  // the campaign's modules are not in this test's asset list
  recorder->alerts[0].no->run();
  EXPECT_EQ(switched, (std::vector<std::string>{"view_LevelListSprite"}));
  EXPECT_FALSE(services().info().game().inGame());
  EXPECT_FALSE(PlayGame::isPlay);
}

// The fetcher tells that the next wave's start lost its answer: the wave may have been fought on the server.
// No countdown sends it again; the player is offered to leave at once.
TEST_F(PlayGameTest, AStartThatMayHaveBegunIsNotFetchedAgainOnItsOwn) {
  toTheNextWavesFetch();
  ASSERT_EQ(fetches, 1);
  // A first argument of true sets this failure apart from the plain one. A single such call brings
  // the alert that otherwise takes three.
  const rt::Value mayHaveBegun[] = {rt::Value(true)};
  fetchFailed(rt::Args(mayHaveBegun, 1));
  EXPECT_FALSE(counting());
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_TRUE(recorder->alerts[0].yes && recorder->alerts[0].no);
  advanceWithFrames(10000);
  EXPECT_EQ(fetches, 1) << "not sent again";
}

TEST_F(PlayGameTest, ARetryAfterTheNextWavesStartCameGoesOnWithThatWave) {
  toTheNextWavesFetch();
  ASSERT_EQ(fetches, 1);
  auto second = battle(2, {2005}, 3);
  ::game::control::publishBattle(second);  // its start reply came, its rounds did not
  // Before a retry the published battle is dropped only if it is the one on the stage. `second` is
  // newer, so it stays; once serverInfo is published in its place, the next retry withdraws it.
  fetchFailed.call();
  advanceWithFrames(3200);
  ASSERT_EQ(fetches, 2);
  EXPECT_EQ(::game::control::publishedBattle(), second) << "the fetch goes on with its download";
  fetchFailed.call();
  ::game::control::publishBattle(GameStage::serverInfo);
  advanceWithFrames(3200);
  ASSERT_EQ(fetches, 3);
  EXPECT_FALSE(frame::g::bridge().hasObjName("PlayGameInfo")) << "the wave shown is not fetched again";
}

TEST_F(PlayGameTest, NothingOfAStoppedReplayRunsLater) {
  // An interpreter's late report.
  fake->holdAction = true;
  start(battle(3, {2001}));
  // Taken while round 0 waits in its action phase. Called before stop(), it would lead on to round
  // 1.
  auto late = std::exchange(fake->heldAction, nullptr);
  driver->stop();
  EXPECT_FALSE(PlayGame::isPlay);
  EXPECT_EQ(roundId(), -1);
  late();
  EXPECT_EQ(fake->rounds.size(), 1u);

  // A banner that ends after the stop.
  std::function<void()> bannerEnd;
  // The hook keeps the banner's end instead of calling it, so the test can stop the driver first
  // and end the banner afterwards.
  driver->gameStart = [&](int32_t, std::function<void()> done) { bannerEnd = std::move(done); };
  driver->run();
  driver->stop();
  bannerEnd();
  EXPECT_FALSE(PlayGame::isPlay);
  EXPECT_EQ(fake->rounds.size(), 1u);
  driver->gameStart = nullptr;

  // A countdown, and a fetch reply, after the stop.
  twoWaves();
  table("battleMessage", {});
  fake->holdAction = false;
  start(battle(1, {2001}, 0));
  stepFrames(1);
  ASSERT_TRUE(counting());
  driver->stop();
  EXPECT_FALSE(countdown());
  advanceWithFrames(4000);
  EXPECT_EQ(fetches, 0);
  // This time the stop comes one step later, with the fetch already sent. Both replies then arrive
  // with a battle published, and neither may start a round or a countdown.
  start(battle(1, {2001}, 0));
  stepFrames(1);
  advanceWithFrames(3200);
  ASSERT_EQ(fetches, 1);
  driver->stop();
  const size_t before = fake->rounds.size();
  ::game::control::publishBattle(battle(2, {2001}, 3));
  fetchDone.call();
  fetchFailed.call();
  stepFrames(2);
  EXPECT_EQ(fake->rounds.size(), before);
  EXPECT_FALSE(counting());
  EXPECT_EQ(driver->phase(), Phase::Idle);
}

TEST_F(PlayGameTest, AutoModeEndsTheCountdownAtTheThirdTick) {
  twoWaves();
  table("battleMessage", {});
  GameStage::isAuto = true;
  fake->movie = true;  // the animation never moves on
  start(battle(1, {2001}, 0));
  // The flag is lowered for one frame to let the wave's end phase pass. Raised again, it freezes
  // the countdown's animation, so the fetch can come only from the ticks, the third of them
  // between 2900 and 3200 ms.
  fake->movie = false;
  stepFrames(1);
  fake->movie = true;
  advanceWithFrames(2900);
  EXPECT_EQ(fetches, 0);
  advanceWithFrames(300);
  EXPECT_EQ(fetches, 1);
}

}  // namespace
}  // namespace view::testing
