// The battle's sound items and their pool, the wave banner's text and timing, and the substitute entry's
// timer, each over a stand-in battle stage.

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "game/view/game/PlayGameSound.h"
#include "game/view/game/PlayGameSoundItem.h"
#include "game/view/game/PlayGameStart.h"
#include "game/view/game/PlayTibuEffect.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/BitmapMovieDataFrameItem.h"
#include "lib/time/TimePointRun.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace view::battle {
namespace {

// The recording services, keeping each sound's completion so a test can end it.
class SoundServices : public view::testing::RecordingServices {
 public:
  bool playSound(std::string_view name, std::string_view group, double start, double end, int loops, double volume,
                 std::function<void()> completion) override {
    // The name is recorded before `known` is asked, so the list also holds sounds that were
    // refused. The base gets no completion; the test alone decides when a sound ends.
    RecordingServices::playSound(name, group, start, end, loops, volume, nullptr);
    // With `known` unset every name is accepted. A refusal returns without keeping the completion,
    // so nothing held here can end that sound later.
    if (known && !known(name)) return false;
    endings.push_back(std::move(completion));
    return true;
  }
  std::function<bool(std::string_view)> known;
  std::vector<std::function<void()>> endings;
};

class Host : public PlayGameHost {
 public:
  double speed = 1;
  std::shared_ptr<rt::Sprite> top = rt::Sprite::create();
  double playSpeed() const override { return speed; }
  // Both axes depend on the slot and differ in sign, so a wrong slot or swapped axes show up: slot
  // 4 lies at 40, -80.
  rt::Point sizePoint(int32_t slot) const override { return {10.0 * slot, -20.0 * slot}; }
  std::shared_ptr<rt::DisplayObjectContainer> topLayer() override { return top; }
};

class Card : public PlayGameCard {
 public:
  std::shared_ptr<rt::Sprite> face = rt::Sprite::create();
  int stops = 0;
  std::shared_ptr<rt::DisplayObject> cardDisplay() override { return face; }
  void stopRotate() override { ++stops; }
};

class BattleEffectsTest : public view::testing::ComponentFixture {
 protected:
  BattleEffectsTest() {
    view::installServices(sounds);
    // The timers are static and shared between tests, so they are cleared before as well as after
    // each one; a leftover timer would otherwise fire into the next test's frames.
    lib::TimePointRun::dispose();
    frame::g::bridge().setSwfRoot(rt::Value(main));  // movie rates are set against the stage's rate
  }
  ~BattleEffectsTest() override { lib::TimePointRun::dispose(); }

  // A movie of `frames` 4 x 4 frames.
  static std::shared_ptr<lib::BitmapMovieData> movie(int frames) {
    // Each frame gets its own bitmap, so the movie has real frames to step through and its length
    // follows from `frames` alone.
    auto list = lib::BitmapMovieData::instance();
    for (int i = 0; i < frames; ++i) {
      auto f = lib::BitmapMovieDataFrameItem::instance();
      f->data = lib::BitmapDataItem::instance();
      f->data->setBitmapData(rt::BitmapData::create(4, 4, true, 0xFF336699));
      list->data.push_back(f);
    }
    return list;
  }

  std::shared_ptr<SoundServices> sounds = std::make_shared<SoundServices>();
  std::shared_ptr<Host> host = std::make_shared<Host>();
};

TEST_F(BattleEffectsTest, SoundsWaitTheirDelayOverTheSpeedAndPoolTwentyStrongly) {
  PlayGameSound player(host);
  player.playSound("s_hit");
  EXPECT_EQ(sounds->sounds, (std::vector<std::string>{"s_hit@音效"}));

  host->speed = 2;
  player.playSound("s_slash", 300);
  // The wait is 300 / 2 = 150 ms at double speed: silent after 140, played after 160.
  advanceWithFrames(140);
  EXPECT_EQ(sounds->sounds.size(), 1u);
  advanceWithFrames(20);
  EXPECT_EQ(sounds->sounds.back(), "s_slash@音效");

  // Twenty-five sounds that end together.
  sounds->endings.clear();
  std::vector<std::shared_ptr<PlayGameSoundItem>> items;  // still used elsewhere, so the weak ones stay
  for (int i = 0; i < 25; ++i) items.push_back(PlayGameSoundItem::instance("s_" + std::to_string(i)));
  // The endings are moved out of the list before they run, so a sound started by one of them could
  // not change the list being walked.
  for (auto& end : std::exchange(sounds->endings, {})) end();
  // The pool holds 20 items itself and only watches the other 5. Those are still counted because
  // `items` keeps them alive.
  EXPECT_EQ(PlayGameSoundItem::pool().stackCount(), 20u);
  EXPECT_EQ(PlayGameSoundItem::pool().overflowCount(), 5u);
  // A pooled item is handed out again with its new name.
  auto again = PlayGameSoundItem::instance("s_again");
  EXPECT_EQ(again->soundName, "s_again");
  EXPECT_EQ(PlayGameSoundItem::pool().stackCount(), 19u);

  // A sound the packs lack plays nothing and its item is not pooled.
  items.clear();
  sounds->known = [](std::string_view name) { return name != "s_missing"; };
  const size_t pooled = PlayGameSoundItem::pool().stackCount();
  // Only a weak pointer is kept, so it expires as soon as nobody else holds the item. `items` had
  // to be emptied first, since the item handed out by the pool may be one of those 25.
  std::weak_ptr<PlayGameSoundItem> missing = PlayGameSoundItem::instance("s_missing");
  EXPECT_TRUE(missing.expired());
  // One item was taken out for the missing sound and did not come back, as no ending will ever
  // return it.
  EXPECT_EQ(PlayGameSoundItem::pool().stackCount(), pooled - 1);
}

TEST_F(BattleEffectsTest, SoundNamesStayInsideTheDataPacks) {
  struct Case {
    std::string name;
    bool ok;
  };
  // The name with a zero byte is built with its length, because a plain literal would stop at that
  // byte and test only "s".
  const Case cases[] = {{"s_hit", true}, {"", false}, {"0", false}, {"../s_hit", false}, {"sub/s_hit", false},
                        {"s\\hit", false}, {std::string("s\0hit", 5), false}, {"C:s_hit", false}, {"s..hit", false}};
  for (const auto& c : cases) EXPECT_EQ(PlayGameSoundItem::playable(c.name), c.ok) << c.name;
  PlayGameSound(host).playSound("../secret");
  // The services record every name they are asked for, so an empty list shows that the name was
  // turned away before it reached them.
  EXPECT_TRUE(sounds->sounds.empty());
}

TEST_F(BattleEffectsTest, WaveTextSpellsTheNumberDigitByDigit) {
  useTexts({{"GWG010010", "Wave %s"}, {"GWG010000", "o"}, {"GWG010001", "i"}, {"GWG010002", "ii"},
            {"GWG010005", "v"}});
  // Each digit is replaced by its own text, here "i" for 1 and "ii" for 2. The digits get texts of
  // different lengths so that a missing or swapped digit changes the result; 105 also covers the
  // zero in the middle.
  EXPECT_EQ(PlayGameStart::waveText(12), "iii");
  EXPECT_EQ(PlayGameStart::waveText(105), "iov");
}

TEST_F(BattleEffectsTest, WaveBannerTakesTheSameTimeAtEverySpeedAndCallsBackOnce) {
  useTexts({{"GWG010010", "Wave %s"}, {"GWG010001", "1"}});
  const int burstFrames = 6;  // 0.5 s at 12 frames a second
  // The burst is told from the other animations by the end of its path, and it alone has the
  // length the timing below relies on.
  sounds->movies = [](std::string_view path) {
    return movie(path.ends_with("Other_No3.as3Movie") ? burstFrames : 4);
  };
  for (double speed : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(speed);
    host->speed = speed;
    auto banner = PlayGameStart::create(host);
    int calls = 0;
    banner->play(1, [&calls] { ++calls; });
    EXPECT_EQ(banner->parent(), host->top);
    ASSERT_TRUE(banner->ml && banner->mr);
    EXPECT_EQ(banner->ml->x(), -PlayGameStart::kSideStart);
    EXPECT_EQ(banner->mr->scaleX(), -1);
    // 0.37 s of sweep, the burst's 0.5 s, then 0.2 s of slide: done by about 1.07 s, not before 1 s.
    advanceWithFrames(1000);
    EXPECT_EQ(calls, 0);
    advanceWithFrames(250);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(banner->parent());
    EXPECT_FALSE(banner->tx_bitmap);
    advanceWithFrames(500);
    // Half a second after the banner is gone the count is still 1, so no timer left over calls
    // back a second time.
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(BattleEffectsTest, WaveBannerEndsWithoutItsAnimations) {
  auto banner = PlayGameStart::create(host);
  bool done = false;
  banner->play(3, [&done] { done = true; });
  // No movies are supplied, so the burst's 0.5 s falls away and about 0.57 s remain. The callback
  // must still come, or whoever waits for the banner would never go on.
  advanceWithFrames(800);
  EXPECT_TRUE(done);
}

TEST_F(BattleEffectsTest, SubstituteShowsAfterSixtyPercentOfFifteenFrames) {
  struct Case {
    double speed;
    int fps;
    double ms;
  };
  // 60 percent of 15 frames is 9 frames: 9 / 8 s = 1125 ms, 9 / 24 s = 375 ms. At 16 a second it
  // is 562.5, and the half is cut off.
  for (auto c : {Case{1, 8, 1125}, Case{2, 16, 562}, Case{3, 24, 375}}) {
    SCOPED_TRACE(c.speed);
    EXPECT_EQ(PlayTibuEffect::entryFps(c.speed), c.fps);
    EXPECT_EQ(PlayTibuEffect::entryDelayMs(c.speed), c.ms);
  }

  sounds->movies = [](std::string_view) { return movie(30); };
  host->speed = 3;
  auto layer = rt::Sprite::create();
  stage->addChild(layer);
  auto card = std::make_shared<Card>();
  // The card starts hidden, so its later visibility can come only from the entry.
  card->face->setVisible(false);
  layer->addChild(card->face);
  bool called = false;
  {
    auto entry = std::make_shared<PlayTibuEffect>(host, card, 4);
    entry->run([&called] { called = true; });
    ASSERT_TRUE(entry->effect);
    EXPECT_EQ(entry->effect->FPS(), 0);  // 24 a second: once per stage frame
    EXPECT_EQ(entry->effect->x(), 40 - PlayTibuEffect::kLeft);
    EXPECT_EQ(entry->effect->y(), -80 - PlayTibuEffect::kUp);
  }  // the caller lets go; the entry keeps itself until it has called back
  // At triple speed the delay is 375 ms; the checks at 360 and 390 enclose it.
  advanceWithFrames(360);
  EXPECT_FALSE(called);
  EXPECT_FALSE(card->face->visible());
  advanceWithFrames(30);
  EXPECT_TRUE(called);
  EXPECT_TRUE(card->face->visible());
  EXPECT_EQ(card->face->x(), 40);
  EXPECT_EQ(card->face->y(), -80);
  EXPECT_EQ(card->stops, 1);
  EXPECT_EQ(layer->numChildren(), 2);  // the animation goes on to its end
  // Thirty frames at 24 a second last 1.25 s, so this covers the rest of the animation. It must
  // then leave the layer, with only the card remaining.
  advanceWithFrames(2000);
  EXPECT_EQ(layer->numChildren(), 1);
}

}  // namespace
}  // namespace view::battle
