// The round's players on the real battle stage: a hit moves the cards there and back, plays its movie and
// sound, shows its number in glyphs and drops the bar as it shows (with a picture of that frame); a heal of the lifesteal queue shows as a
// number; bench and opponent entries fill a slot and show it after the entry movie; the field shakes and
// comes back.

#include <gtest/gtest.h>

#include <cmath>

#include "game/model/info_copy.h"
#include "game/view/game/ActionCut.h"
#include "game/view/game/StageRoundBoard.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/BitmapMovieDataFrameItem.h"
#include "lib/time/TimePointRun.h"
#include "tests/game/view/game/BattleFixture.h"
#include "ui/tween/ShakeDisplay.h"

// The system font set that text layout loads once stays loaded for the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::testing {
namespace {

using ::game::net::Stru_ACTION_PROPERTY_CHG;
using ::game::net::Stru_ACTION_TARGET_STATUS;
using ::game::net::Stru_COMBAT_ACTION;
using game::GameStage;
using game::PlayGame;

// hp is a signed change, not the value left: -120 takes a bar of 300 to 180. Skill 11 has to match
// the skillActive row of the fixture, which leads to the movie and the sound. The marker entry
// goes into the list ahead of the hp entry.
std::shared_ptr<Stru_COMBAT_ACTION> attack(uint32_t from, uint32_t to, int32_t hp) {
  auto a = std::make_shared<Stru_COMBAT_ACTION>();
  a->miActionPos = from;
  a->miSkillID = 11;
  auto t = std::make_shared<Stru_ACTION_TARGET_STATUS>();
  t->miTargetPos = to;
  for (auto [kind, value] : {std::pair<uint32_t, int32_t>{game::kMarker, 0}, {game::kHp, hp}}) {
    auto p = std::make_shared<Stru_ACTION_PROPERTY_CHG>();
    p->miChgPropertyType = kind;
    p->miTargetValue = value;
    t->moChgPropertyList->push_back(p);
  }
  a->moTargets->push_back(t);
  return a;
}

// Each frame gets its own solid red bitmap, the colour the snapshot's pixel check looks for at the
// movie's centre.
std::shared_ptr<lib::BitmapMovieData> movie(int frames) {
  auto list = lib::BitmapMovieData::instance();
  for (int i = 0; i < frames; ++i) {
    auto f = lib::BitmapMovieDataFrameItem::instance();
    f->data = lib::BitmapDataItem::instance();
    f->data->setBitmapData(rt::BitmapData::create(40, 40, true, 0xFFFF0000));
    list->data.push_back(f);
  }
  return list;
}

// Sets up a battle stage over scripted tables and movies. A test assigns GameStage::serverInfo,
// calls addCard() to fill the slots, then either runs the driver or works through a
// StageRoundBoard, moving time on by hand.
class StageMotions : public BattleFixture {
 protected:
  StageMotions() {
    expectErrorLine("getAssetClassObj");
    // The clock is class-wide, so it is disposed at both ends of a test and one test's pending
    // callbacks do not run in the next.
    lib::TimePointRun::dispose();
    frame::g::bridge().setSwfRoot(rt::Value(stage));
    // Any path is answered with a six-frame movie and noted in order, so a test can check both
    // what was asked for and that nothing was.
    recorder->movies = [this](std::string_view path) -> std::shared_ptr<lib::BitmapMovieData> {
      moviesAsked.emplace_back(path);
      return movie(6);
    };
    table("cardRole", {row({{"card_id", 1001}, {"Cstartrage", 30}}), row({{"card_id", 1002}, {"Cstartrage", 40}})});
    // The rows form a chain: skill 11 names effect 11, whose attackSkillId 300 finds the effectFPS
    // row with info "strike", and that becomes assets/movie/view.game.effect.strike.as3Movie.
    // Changing one id breaks the link to the next.
    table("skillActive", {row({{"id", 11}, {"Effect_id", 11}})});
    table("effectDisplay", {row({{"id", 11}, {"attackMoveType", 2}, {"attackSkillId", 300}, {"attackSkillTime", 100},
                                 {"attackSound", "hit"}, {"showNumber", 250}, {"enemyMoveTime", 250}})});
    table("effectFPS", {row({{"id", 300}, {"info", "strike"}, {"type", 1}, {"fps", 12.0}})});
    battleStage = GameStage::create(container);
    driver = battleStage->playGame;
  }
  ~StageMotions() override { lib::TimePointRun::dispose(); }

  std::vector<std::string> moviesAsked;
};

// The replay is stepped one frame at a time because the number, the movie and the striker's
// farthest point exist only in passing; checks after the end would miss them.
TEST_F(StageMotions, AHitMovesTheCardsPlaysItsMovieAndSoundAndItsNumberDropsTheBar) {
  auto b = battle(1, {2001});
  b->round[0]->moActions->push_back(attack(0, 128, -120));
  GameStage::serverInfo = b;
  battleStage->addCard();
  auto striker = battleStage->card(0), target = battleStage->card(128);
  const double homeX = striker->initX, homeY = striker->initY;
  driver->run();
  double farthest = 0;
  bool sawNumber = false, sawMovie = false;
  // Both start at -1, which neither a bar reading of 180 nor a frame index can equal.
  int32_t hpWhenNumberShowed = -1;
  int shownAt = -1;
  // The limit of 240 frames ends a replay that stalls, and the phase check after the loop then
  // fails.
  for (int i = 0; i < 240 && driver->phase() != PlayGame::Phase::Result; ++i) {
    stepFrames(1);
    farthest = std::max(farthest, std::hypot(striker->x() - homeX, striker->y() - homeY));
    if (!sawNumber && battleStage->attNumber()->numChildren() > 0) {
      sawNumber = true;
      // Read on the very frame the number first appears, so 300 - 120 = 180 proves that the bar
      // drops with the number and not later.
      hpWhenNumberShowed = target->mcBlood->hp();
      auto number = std::static_pointer_cast<rt::DisplayObjectContainer>(battleStage->attNumber()->getChildAt(0));
      EXPECT_EQ(number->numChildren(), 4);  // "-120", one glyph a character
      shownAt = i;
    }
    sawMovie = sawMovie || battleStage->effect()->numChildren() > 0;
    if (shownAt >= 0 && i == shownAt + 10) {
      auto number = std::static_pointer_cast<rt::DisplayObjectContainer>(battleStage->attNumber()->getChildAt(0));
      // Mid-hit, once the number has grown: the attacker's movie over the field, the number's glyphs and the
      // target's bar at 180 of 300.
      auto& shot = snap("battle_mid_hit.png");
      ASSERT_GT(battleStage->effect()->numChildren(), 0);
      // Bounds are taken in stage coordinates because the snapshot's pixels are addressed that
      // way.
      const auto movieAt = battleStage->effect()->getChildAt(0)->getBounds(stage.get());
      EXPECT_EQ(shot.pixel(int(movieAt.x + movieAt.width / 2), int(movieAt.y + movieAt.height / 2)) & 0xFFFFFF, 0xFF0000u);
      const auto bar = target->mcBlood->bitmap()->getBounds(stage.get());
      // At 180 of 300 the bar is 60 percent full: 20 px in lies in the filled part, 65 px in lies
      // beyond it. Comparing the green channels avoids depending on exact colours.
      const uint32_t filled = shot.pixel(int(bar.x + 20), int(bar.y + 5));
      const uint32_t empty = shot.pixel(int(bar.x + 65), int(bar.y + 5));
      EXPECT_GT((filled >> 8) & 0xFF, (empty >> 8) & 0xFF) << "green where the bar is filled";
      const auto glyphs = number->getBounds(stage.get());
      EXPECT_GT(glyphs.width, 10);
      bool inked = false;
      // Scans the middle row of the number's bounds until a pixel differs from the one at (5, 5),
      // which stands for the background.
      for (int x = int(glyphs.x); x < int(glyphs.x + glyphs.width) && !inked; ++x)
        inked = shot.pixel(x, int(glyphs.y + glyphs.height / 2)) != shot.pixel(5, 5);
      EXPECT_TRUE(inked) << "the number is drawn";
    }
  }
  EXPECT_EQ(driver->phase(), PlayGame::Phase::Result);
  EXPECT_GT(farthest, 100) << "the striker went to its target";
  // Exact equality is meant: the return has to land on the home position itself, with no remainder
  // from the tween.
  EXPECT_EQ(striker->x(), homeX);
  EXPECT_EQ(striker->y(), homeY);
  EXPECT_EQ(target->y(), target->initY);
  EXPECT_TRUE(sawMovie);
  EXPECT_EQ(moviesAsked.front(), "assets/movie/view.game.effect.strike.as3Movie");
  EXPECT_TRUE(sawNumber);
  EXPECT_EQ(hpWhenNumberShowed, 180);
  EXPECT_NE(std::find(recorder->sounds.begin(), recorder->sounds.end(), "hit@音效"), recorder->sounds.end());
}

// The driver is not run here, so isPlay is set by hand and cleared at the end, being shared by all
// stages. The heal of 60 takes the bar from 400 to 460.
TEST_F(StageMotions, ALifestealHealShowsAsANumberThatRaisesTheBar) {
  GameStage::serverInfo = battle(1, {2001});
  battleStage->addCard();
  auto card = battleStage->card(0);
  card->mcBlood->setHp(400);
  PlayGame::isPlay = true;
  card->pushXiXie(60);
  advanceWithFrames(200);
  EXPECT_EQ(card->mcBlood->hp(), 460);
  ASSERT_EQ(battleStage->attNumber()->numChildren(), 1);
  EXPECT_EQ(std::static_pointer_cast<rt::DisplayObjectContainer>(battleStage->attNumber()->getChildAt(0))->numChildren(),
            3);  // "+60"
  advanceWithFrames(2000);
  EXPECT_EQ(battleStage->attNumber()->numChildren(), 0);
  PlayGame::isPlay = false;
}

TEST_F(StageMotions, BenchAndOpponentEntriesFillTheSlotAndShowItAfterTheEntryMovie) {
  // Team member 6 gets card 12, which the board resolves to look 1002; its starting rage of 40
  // comes from the cardRole row.
  services().info().team().setItem6(12);
  GameStage::serverInfo = battle(1, {2001, 2002});
  battleStage->addCard();
  game::StageRoundBoard board(*battleStage);
  const auto bench = board.benchCard(6);
  ASSERT_TRUE(bench.has_value());
  EXPECT_EQ(bench->look, 1002u);
  EXPECT_EQ(bench->hp, 420u);
  EXPECT_EQ(bench->rage, 40u);
  EXPECT_FALSE(board.benchCard(7).has_value());  // member 7 holds no card
  ASSERT_TRUE(board.opposite(1).has_value());
  // Opponents count from zero, so 1 is the second of the two, and an index past the end gives no
  // value.
  EXPECT_EQ(board.opposite(1)->look, 2002u);
  EXPECT_FALSE(board.opposite(2).has_value());
  EXPECT_FALSE(board.opposite(600).has_value());

  struct Case {
    double speed;
    // The battle speed divides the wait: 1125 / 3 = 375. The checks fall 40 ms either side, at
    // 1085 and 1165 ms for speed 1.
    double shownAfterMs;
  } cases[] = {{1, 1125}, {3, 375}};
  for (const auto& c : cases) {
    GameStage::setPlaySpeed(c.speed);
    auto card = battleStage->card(4);
    // The card is set turning first, so the zero rotation checked below shows that the entry ends
    // it.
    card->rotateIng(true);
    bool done = false;
    board.enterCard(4, *bench, [&] { done = true; });
    EXPECT_EQ(card->planId(), 1002u);
    EXPECT_EQ(card->mcBlood->maxHp(), 420);
    EXPECT_FALSE(card->visible());
    ASSERT_GT(battleStage->cardDisplay()->numChildren(), 0);
    advanceWithFrames(c.shownAfterMs - 40);
    EXPECT_FALSE(done) << c.speed;
    advanceWithFrames(80);
    EXPECT_TRUE(done) << c.speed;
    EXPECT_TRUE(card->visible());
    EXPECT_EQ(card->rotation(), 0);
    EXPECT_EQ(card->x(), card->initX);
    EXPECT_EQ(card->y(), card->initY);
  }
  EXPECT_EQ(moviesAsked.back(), "assets/movie/view.game.tibuEnter.as3Movie");
  GameStage::setPlaySpeed(1);
}

TEST_F(StageMotions, MovieNamesOfTheTablesStayInsideTheDataPacks) {
  game::StageRoundBoard board(*battleStage);
  // The first three carry the usual effect prefix, so a good beginning is not enough: a separator
  // or a colon gets null before the loader is asked.
  for (const char* name : {"view.game.effect../../x", "view.game.effect.a/b", "view.game.effect.a\\b", "C:x"})
    EXPECT_EQ(board.movieData(name), nullptr) << name;
  EXPECT_TRUE(moviesAsked.empty());
  EXPECT_NE(board.movieData("view.game.effect.hit"), nullptr);
  EXPECT_EQ(moviesAsked, std::vector<std::string>{"assets/movie/view.game.effect.hit.as3Movie"});
}

TEST_F(StageMotions, RevealedDropsCountInTheBattlesCounters) {
  game::StageRoundBoard board(*battleStage);
  for (auto kind : {game::DropKind::Card, game::DropKind::Other, game::DropKind::Card, game::DropKind::Gold})
    board.countDrop(kind);
  auto model = services().info().game();
  EXPECT_EQ(model.dropCard(), 2u);
  EXPECT_EQ(model.dropOther(), 1u);
  EXPECT_EQ(model.dropGold(), 1u);
}

TEST_F(StageMotions, TheFieldShakesForFourHundredMillisecondsAndComesBack) {
  // Draws that land on (+6, +8): 10 px away, the one distance a shake of 10 takes.
  const auto kept = ui::ShakeDisplay::random;
  // Draws alternate 0.8 and 0.9; over a range of -10 to 10 these are +6 and +8. Each pair repeats
  // the same offset, so the position at 100 ms is known.
  ui::ShakeDisplay::random = [n = 0]() mutable { return ++n % 2 ? 0.8 : 0.9; };
  game::StageRoundBoard board(*battleStage);
  const auto display = battleStage->display();
  const double x = display->x(), y = display->y();
  board.shake(10);
  advanceWithFrames(100);
  EXPECT_EQ(display->x(), x + 6);
  EXPECT_EQ(display->y(), y + 8);
  // This reaches 500 ms, past the shake's 400, when the display must be back exactly where it
  // stood.
  advanceWithFrames(400);
  EXPECT_EQ(display->x(), x);
  EXPECT_EQ(display->y(), y);
  ui::ShakeDisplay::random = kept;
}

}  // namespace
}  // namespace view::testing
