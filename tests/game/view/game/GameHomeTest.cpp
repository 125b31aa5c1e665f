// The battle screen: the speed table and its per-account reset, the counters by watches, the background
// choice, the story decision, the opening up to the replay (also without a leader or an enemy), the closing
// music, and a snapshot at the first round.

#include "tests/game/view/game/BattleFixture.h"

#include <map>

#include "game/view/cards/BiglHeroIcon.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/game/CardBlood.h"
#include "game/view/game/GameHome.h"
#include "game/view/game/WarCard.h"
#include "ui/display/BitmapSprite.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::testing {
namespace {

using game::GameHome;
using game::GameStage;

// Keeps one screen object through a whole test, so a test can leave the battle with delStage() and
// enter it again with open() to see what survives and what is reset.
class GameHomeTest : public BattleFixture {
 protected:
  // Sets up stage 101 with background 2, three battle rows and a battle against 2001 and 2002. A
  // test changes only what it is about, and does so before open(), because the screen reads this
  // state while it opens.
  GameHomeTest() {
    useTexts({{"GWG00001", "Items %s"}, {"GWG00002", "Cards %s"}, {"GWG00003", "Round"}, {"GWG00005", "%s"},
              {"GGTIP0002", "Locked"}});
    expectErrorLine("[事件桥:弹出窗口]获取失败");  // the result windows are not built here
    expectErrorLine("getAssetClassObj");
    // Gate 102 has background 0 on purpose: it is the row without a picture that the fallback test
    // switches to.
    table("copySmall", {row({{"gate_id", 101}, {"backgroud", 2}}), row({{"gate_id", 102}, {"backgroud", 0}})});
    // Three rows for gate 101 are what makes maxField() 3 in the counter test.
    table("copyToBattle", {row({{"gate_id", 101}, {"battle_id", 1}}), row({{"gate_id", 101}, {"battle_id", 2}}),
                           row({{"gate_id", 101}, {"battle_id", 3}})});
    // Each picture has its own colour, so a pixel of the snapshot tells which background was
    // drawn.
    art["assets/img/gameStage/2.jpg"] = {640, 568, 0xFF203850};
    art["assets/img/gameStage/1.jpg"] = {640, 568, 0xFF502038};
    art["assets/img/gameStage/8.jpg"] = {640, 568, 0xFF385020};
    auto model = services().info();
    model.copy().setSmall(101);
    // A rating other than 0 counts as cleared, which keeps the story out of the opening unless a
    // test sets 0.
    model.copy().setOldQuality(3);
    auto progress = rt::Array::create();
    progress->push(rt::Value(row({{"id", 101}, {"quality", 2}})));
    model.copy().getObject()->set("serverInfo", rt::Value(progress));
    // The play speed belongs to an account, so the number is fixed here and the speed test moves
    // to 8 to get a different one.
    model.setAccountID(7);
    ::game::control::publishBattle(battle(1, {2001, 2002}));
  }
  // A test that never opens the screen, such as the speed table, leaves it null. One that ends
  // with delStage() gets a second call here, so leaving twice has to work.
  ~GameHomeTest() override {
    if (screen) {
      if (screen->parent()) screen->parent()->removeChild(screen);
      screen->delStage();
    }
  }

  // The first call creates the screen and only puts it on the stage. Later calls put the same
  // object back and call addStage() themselves, so whatever the screen holds from the earlier
  // visit is still there.
  void open() {
    if (!screen) {
      screen = GameHome::create();
      stage->addChild(screen);
    } else {
      stage->addChild(screen);
      screen->addStage();
    }
  }
  // The time given here has to cover the whole opening: the tests that use it tap the speed button
  // or take the snapshot right after it and need the replay running.
  void openToReplay() {
    open();
    advanceWithFrames(2500);
  }

  // Null until the first open(), and kept after delStage() so that tests can still look at the
  // stage it left.
  std::shared_ptr<GameHome> screen;
};

// Works on the static functions alone, so no screen is opened and level and vip are plain
// arguments.
TEST_F(GameHomeTest, TheSpeedButtonFollowsTheTableOfLevelAndVip) {
  // The state of the button before or after one tap: the speed together with the auto flag, since
  // 2 and 2 with auto are different steps.
  struct Click {
    double speed;
    bool isAuto;
  };
  struct Case {
    const char* name;
    int32_t level;
    uint32_t vip;
    Click from;
    Click want;
    bool refused;
  };
  // Read as cycles: at level 8 without vip the taps go 1, 2, 2 with auto, 1. With vip, even at
  // level 1, 2 leads to 3, then 3 with auto, then 1. Level 7 without vip is refused and keeps its
  // state. The speeds 0.5 and 4 are no steps of a cycle, so a tap brings them back to 1.
  const Case cases[] = {
      {"level 7 stays", 7, 0, {1, false}, {1, false}, true},
      {"level 8 doubles", 8, 0, {1, false}, {2, false}, false},
      {"level 8 auto", 8, 0, {2, false}, {2, true}, false},
      {"level 8 back to 1", 8, 0, {2, true}, {1, false}, false},
      {"vip triples", 1, 1, {2, false}, {3, false}, false},
      {"vip keeps auto at 3", 1, 1, {2, true}, {3, true}, false},
      {"3 auto", 1, 1, {3, false}, {3, true}, false},
      {"3 auto back to 1", 1, 1, {3, true}, {1, false}, false},
      {"debug 0.5", 1, 1, {0.5, false}, {1, false}, false},
      {"debug 4", 1, 1, {4, false}, {1, false}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = GameHome::speedStep(c.from.speed, c.from.isAuto, c.level, c.vip);
    EXPECT_EQ(got.refused, c.refused);
    EXPECT_EQ(got.speed, c.want.speed);
    EXPECT_EQ(got.isAuto, c.want.isAuto);
  }
  // Speeds without a picture of their own borrow the nearest one: 0.5 takes x1 and 4 takes x3.
  // Auto has a single picture, whatever the speed.
  EXPECT_EQ(GameHome::speedArt(0.5, false), "art/game_x1.png");
  EXPECT_EQ(GameHome::speedArt(4, false), "art/game_x3.png");
  EXPECT_EQ(GameHome::speedArt(2, true), "art/game_xauto.png");
}

TEST_F(GameHomeTest, ASpeedLastsForTheAccountAndAnotherAccountStartsAtOne) {
  // Level 8 is the first that may double without vip, so a single tap is enough to leave speed 1.
  services().info().user().setLevel(8);
  openToReplay();
  ASSERT_TRUE(screen->replayStarted());
  tapOn(*screen->getChildByName("speedButton"));
  EXPECT_EQ(GameStage::playSpeed(), 2);
  EXPECT_EQ(ui::LiteManage::timeScale(), 2);
  // Leaving and returning with the same account must keep the 2 that the tap chose.
  screen->delStage();
  open();
  EXPECT_EQ(GameStage::playSpeed(), 2);
  screen->delStage();
  // The account changes while the screen is closed and the level stays at 8, so the return to 1
  // can come only from the new account number.
  services().info().setAccountID(8);
  open();
  EXPECT_EQ(GameStage::playSpeed(), 1);
  EXPECT_FALSE(GameStage::isAuto);
}

TEST_F(GameHomeTest, BelowTheLevelGateTheSpeedButtonRefuses) {
  services().info().user().setLevel(7);
  openToReplay();
  tapOn(*screen->getChildByName("speedButton"));
  // The toast is recorded by its text key and not by the text "Locked". Comparing the whole list
  // also fails on a second toast.
  EXPECT_EQ(toasts, (std::vector<std::string>{"GGTIP0002"}));
  EXPECT_EQ(GameStage::playSpeed(), 1);
}

TEST_F(GameHomeTest, CountersFollowTheirWatches) {
  open();
  auto game = services().info().game();
  game.setDropCard(3);
  game.setDropGold(50);
  // A round of -1 stands before the first one; the label must show it as 0.
  game.setRoundId(-1);
  // The labels are read only after the pending work has run, since the watches deliver the new
  // values then.
  runUntilIdle();
  auto card = std::dynamic_pointer_cast<ui::BitmapText>(screen->getChildByName("txCard"));
  auto round = std::dynamic_pointer_cast<ui::BitmapText>(screen->getChildByName("txRoundId"));
  auto other = std::dynamic_pointer_cast<ui::BitmapText>(screen->getChildByName("txGold"));
  ASSERT_TRUE(card && round && other);
  // The expected label is built from the same key and value through the language manager, and the
  // two are compared by their picture.
  EXPECT_EQ(card->bitmapData(), ui::language().getBitmapField("GWG00002", {rt::Value(3)})->bitmapData());
  EXPECT_EQ(round->bitmapData(), ui::language().getBitmapField("GWG00005", {rt::Value(0)})->bitmapData());
  // txGold uses the "Items" text and stays at 0 although 50 gold was set, so the gold amount does
  // not feed this label.
  EXPECT_EQ(other->bitmapData(), ui::language().getBitmapField("GWG00001", {rt::Value(0)})->bitmapData());
  EXPECT_EQ(game.maxField(), 3);
}

TEST_F(GameHomeTest, TheBackgroundComesFromTheStageRowOrTheFightType) {
  bool missing = false;
  // Fight type 0 takes the row's own 2. Type 3 with a row value of 0 falls back to 1 and reports
  // it through the flag, while type 1 takes 8 without needing a row value.
  EXPECT_EQ(GameHome::backgroundOf(0, 2, missing), 2);
  EXPECT_FALSE(missing);
  EXPECT_EQ(GameHome::backgroundOf(3, 0, missing), 1);
  EXPECT_TRUE(missing);
  EXPECT_EQ(GameHome::backgroundOf(1, 0, missing), 8);
  open();
  EXPECT_EQ(screen->gameStage()->bgId(), 2);
  screen->delStage();
  // Leaving clears the background to -1, so each value read below was set by the opening just
  // before it.
  EXPECT_EQ(screen->gameStage()->bgId(), -1);
  services().info().copy().setSmall(102);
  // Registered before open(), because the line is logged while the screen looks up the row of gate
  // 102.
  expectErrorLine("关卡数据没有获取到或者地图没有获取到");
  open();
  EXPECT_EQ(screen->gameStage()->bgId(), 1);
  screen->delStage();
  // Gate 102 stays selected and its row has no picture, so the 8 can come only from the fight
  // type.
  services().info().setFightType(2);
  open();
  EXPECT_EQ(screen->gameStage()->bgId(), 8);
  EXPECT_EQ(services().info().game().maxField(), 1);
}

TEST_F(GameHomeTest, AnUnclearedStageWithAFirstStoryPlaysItBeforeTheReplay) {
  table("story", {row({{"gate_id", 101}, {"battle_order", 1}})});
  struct Case {
    const char* name;
    uint32_t fightType;
    uint32_t quality;
    bool story;
  };
  // The story needs both a noted rating of 0 and fight type 0; the other two rows each break one
  // of these conditions.
  const Case cases[] = {{"never cleared", 0, 0, true}, {"cleared", 0, 2, false}, {"arena", 1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rating the fight's start noted: the stage's progress already counts a one-wave victory.
    auto progress = rt::Array::create();
    // The progress says 3 in every case. A decision taken from it would never play the story, so
    // the first case proves that the noted rating decides.
    progress->push(rt::Value(row({{"id", 101}, {"quality", 3}})));
    services().info().copy().getObject()->set("serverInfo", rt::Value(progress));
    services().info().copy().setOldQuality(int32_t(c.quality));
    services().info().setFightType(c.fightType);
    int stories = 0;
    // Holds the callback that ends the story, so the test can check that the replay waits before
    // letting it go on.
    std::function<void()> storyEnd;
    open();
    // The hook can be set only once open() has made the screen, and still comes in time because
    // the story is decided while the frames advance.
    screen->gameStage()->playGame->openStory = [&](int32_t gate, int32_t, std::function<void()> done) {
      EXPECT_EQ(gate, 101);
      ++stories;
      storyEnd = std::move(done);
    };
    advanceWithFrames(2500);
    EXPECT_EQ(stories, c.story ? 1 : 0);
    EXPECT_EQ(services().info().copy().oldQuality(), int32_t(c.quality));
    const bool ran = screen->gameStage()->playGame->phase() != game::PlayGame::Phase::Idle;
    EXPECT_EQ(ran, !c.story);
    // Ending the story must start the replay within this call, as no frame is advanced before the
    // next check.
    if (storyEnd) storyEnd();
    EXPECT_NE(screen->gameStage()->playGame->phase(), game::PlayGame::Phase::Idle);
    if (c.fightType == 1) {
      EXPECT_EQ(services().info().game().field(), 1);
    }
    // The hook refers to counters that live only in this pass of the loop, so it is removed before
    // they go.
    screen->gameStage()->playGame->openStory = nullptr;
    screen->delStage();
    services().info().copy().setOldQuality(3);
  }
}

TEST_F(GameHomeTest, TheOpeningEndsInTheReplayEvenWithoutALeaderOrAnEnemy) {
  struct Case {
    const char* name;
    std::vector<uint32_t> war;
    std::vector<uint32_t> enemies;
    int32_t leader;
  };
  // Number 1 is the leader. It stands at index 0 in the first two teams, which gives slot 0. The
  // third team lacks it, and leaderSlot() answers -1.
  const Case cases[] = {{"leader and enemies", {1, 2, 3, 9, 4, 5, 6, 7, 8}, {2001}, 0},
                        {"no enemy", {1, 2, 3, 9, 4, 5, 6, 7, 8}, {}, 0},
                        {"no leader", {2, 3, 4, 9, 5, 6, 7, 8, 0}, {2001}, -1}};
  expectErrorLine("位置错误啦");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setWar(c.war);
    ::game::control::publishBattle(battle(1, c.enemies));
    open();
    EXPECT_EQ(screen->leaderSlot(), c.leader);
    advanceWithFrames(2500);
    EXPECT_TRUE(screen->replayStarted());
    advanceWithFrames(1000);  // the wave banner
    EXPECT_EQ(services().info().game().roundId(), 0);
    screen->delStage();
  }
}

// Whether the card's bar shows its values: as a bar given them at once draws them.
bool barShowsItsValues(const game::WarCard& card) {
  const game::CardBlood& bar = *card.mcBlood;
  game::CardBlood drawn;
  drawn.setAll(bar.width(), bar.maxHp(), bar.hp(), bar.rage());
  const auto a = bar.bitmap()->bitmapData(), b = drawn.bitmap()->bitmapData();
  // A bar that has no picture yet counts as not showing its values, just like one whose pixels
  // differ from the reference.
  return a && b && a->getPixels(a->rect()) == b->getPixels(b->rect());
}

// The opening shows the leader alone at first: the frame that opens the screen makes his picture and draws
// his bar only, the others come a frame at a time, and no card shows without its picture, nor with it over
// its bar, nor with a bar that does not show its values.
TEST_F(GameHomeTest, EachCardHasItsPictureBeforeItShowsAndTheOpeningFrameMakesTheLeadersAlone) {
  struct Case {
    const char* name;
    std::vector<uint32_t> war;
    size_t shown;       // cards on the field: the player's, then enemies 2001 and 2002
    size_t madeAtOnce;  // pictures there once the screen opens
  };
  // With number 1 in the team two own cards and two enemies stand on the field, 2 + 2 = 4, and
  // only the leader's picture is made at once. Without it one own card and two enemies remain, and
  // all 3 must be ready because they show immediately.
  const Case cases[] = {{"leader", {1, 2, 3, 9, 4, 5, 6, 7, 8}, 4, 1},
                        {"no leader: every card shows at once", {2, 3, 4, 9, 5, 6, 7, 8, 0}, 3, 3}};
  expectErrorLine("位置错误啦");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setWar(c.war);
    ::game::control::publishBattle(battle(1, {2001, 2002}));
    open();
    // Asks the stage anew at each call, since a list taken once would miss a card that joins or
    // leaves the field during the opening.
    auto cards = [this] {
      std::vector<std::shared_ptr<game::WarCard>> out;
      for (uint32_t slot : GameStage::kSlots)
        if (auto card = screen->gameStage()->card(slot); card->parent()) out.push_back(card);
      return out;
    };
    ASSERT_EQ(cards().size(), c.shown);
    // Counted before any frame advances, so later work cannot hide what the opening frame itself
    // did.
    size_t made = 0, drawn = 0;
    for (const auto& card : cards()) {
      made += card->picture() != nullptr;
      drawn += barShowsItsValues(*card);
    }
    EXPECT_EQ(made, c.madeAtOnce);
    EXPECT_EQ(drawn, c.madeAtOnce) << "the bars drawn in the opening frame";
    // The limit of 120 steps makes an opening that never ends fail at the check below instead of
    // looping forever.
    for (int frame = 0; frame < 120 && !screen->replayStarted(); ++frame) {
      for (const auto& card : cards()) {
        // A hidden card may still lack its picture; the rule binds from the moment the card shows.
        if (!card->visible()) continue;
        ASSERT_TRUE(card->picture()) << "slot " << card->sizeId() << " shows without its picture, frame " << frame;
        // A lower child index is drawn first, so the picture lies under the bar.
        EXPECT_LT(card->getChildIndex(card->picture()), card->getChildIndex(card->mcBlood->bitmap()));
        EXPECT_TRUE(barShowsItsValues(*card)) << "slot " << card->sizeId() << ", frame " << frame;
      }
      advanceWithFrames(42);
    }
    EXPECT_TRUE(screen->replayStarted());
    for (const auto& card : cards()) EXPECT_FALSE(card->picturePending()) << "slot " << card->sizeId();
    screen->delStage();
  }
}

// The opponents' pictures start decoding after the opening frame, one a frame, each at least a frame before
// its card's picture is made of it; what the formation made ahead and no card took goes with the screen.
TEST_F(GameHomeTest, TheOpponentsPicturesDecodeOneAFrameAfterTheOpeningFrame) {
  // CImage leads to a row of cardRoleSize and so to a file name: 2001 gives ox, 2002 gives tiger.
  // The own cards 1001 and 1002 have none, which leaves exactly two pictures to be asked for.
  table("cardRole", {row({{"card_id", 1001}, {"Cstartrage", 30}}), row({{"card_id", 1002}, {"Cstartrage", 40}}),
                     row({{"card_id", 2001}, {"CImage", 1}}), row({{"card_id", 2002}, {"CImage", 2}})});
  table("cardRoleSize", {row({{"id", 1}, {"name", "ox"}}), row({{"id", 2}, {"name", "tiger"}})});
  const std::string ox = cards::bigRolePicturePath("ox"), tiger = cards::bigRolePicturePath("tiger");
  // Two pictures made ahead for cards of types no card of this battle has: one a card takes as the screen
  // stands, the other left to the screen's leaving.
  auto keep = [](uint32_t planId) {
    auto card = ui::BitmapSprite::instance();
    auto icon = cards::createBigRoleIcon({.planId = static_cast<int32_t>(planId)});
    game::WarCard::keepAhead({.planId = planId, .icon = icon, .card = card});
    return card;
  };
  // Brings a new card of the given type onto slot 1 and returns what it draws from, so the caller
  // can tell a kept picture from a new one by identity.
  auto entering = [](uint32_t planId) {
    auto card = game::WarCard::create();
    card->setInfo(1, planId, false, 500, 30, 500);
    return card->card();
  };
  const auto kept = keep(4242), left = keep(4243);
  open();
  EXPECT_TRUE(recorder->prefetchedPictures.empty()) << "not in the opening frame";
  std::map<std::string, int> started;
  std::map<uint32_t, int> made;
  for (int frame = 1; frame < 40; ++frame) {
    stepFrames(1);
    // The recorder's list keeps growing, and emplace ignores a key it already has, so each path
    // keeps the first frame in which it was seen.
    for (const auto& path : recorder->prefetchedPictures) started.emplace(path, frame);
    for (uint32_t slot : {128u, 129u})
      if (!screen->gameStage()->card(slot)->picturePending()) made.emplace(slot, frame);
  }
  // The size is checked first because indexing a map with a missing key would add a 0 and blur the
  // comparisons below.
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[ox] + 1, started[tiger]);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_LT(started[ox], made[128]);
  EXPECT_LT(started[tiger], made[129]);
  EXPECT_EQ(entering(4242).get(), kept.get()) << "kept for a card that may enter";
  screen->delStage();
  // Asked for only after the screen has gone: the card still gets something to draw, but not the
  // picture kept ahead.
  const auto drawn = entering(4243);
  EXPECT_TRUE(drawn);
  EXPECT_NE(drawn.get(), left.get()) << "gone with the screen";
}

TEST_F(GameHomeTest, LeavingPlaysTheHomeMusicAtTheSettingsVolume) {
  // Even with the setting at 0 the home track has to be started.
  sys->set("music", 0);
  open();
  // Drops what the opening played, so the list holds only the sounds of leaving.
  sounds.clear();
  screen->delStage();
  EXPECT_EQ(sounds, (std::vector<std::string>{"m_bg@背景"}));
  EXPECT_FALSE(game::PlayGame::isPlay);
  EXPECT_EQ(screen->gameStage()->card(0)->parent(), nullptr);
}

TEST_F(GameHomeTest, SnapshotAtTheFirstRound) {
  // Set before the opening so that the button is drawn in a colour no background uses.
  art["art/game_x1.png"] = {40, 20, 0xFFE0A020};
  openToReplay();
  auto& shot = snap("game_home.png");
  // The background of stage row 2 at a corner, the speed button's picture, a leader card at its slot.
  EXPECT_EQ(shot.pixel(5, 300) & 0xFFFFFF, 0x203850u);
  // The button's place is taken in stage coordinates, and the point 10 pixels in lies inside the
  // 40 x 20 picture whatever the layout.
  const auto button = screen->getChildByName("speedButton")->getBounds(stage.get());
  EXPECT_EQ(shot.pixel(int(button.x + 10), int(button.y + 10)) & 0xFFFFFF, 0xE0A020u);
  EXPECT_EQ(screen->gameStage()->card(0)->x(), game::TeamSize::p0.x);
  EXPECT_EQ(screen->gameStage()->card(0)->y(), game::TeamSize::p0.y);
}

}  // namespace
}  // namespace view::testing
