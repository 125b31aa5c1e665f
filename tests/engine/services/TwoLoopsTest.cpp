// Two programs in one process: each loop with its own services, stage and timer. Stepping one moves only
// what runs on it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Clock.h"
#include "engine/display/Event.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/Timer.h"
#include "engine/display/TimerEvent.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "engine/services/Services.h"
#include "engine/value/Bind.h"
#include "tests/engine/media/MediaFixtures.h"

namespace rt {
namespace {

// Declaration order matters: the loop needs the clock, and services, stage and timer need the
// loop. Destruction runs in reverse, so they go before the loop they were made on. The listeners
// capture this, so a Program has to stay where it was built.
struct Program {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  Services services{loop, [] { return std::make_unique<NullAudioDevice>(44100); }};
  std::shared_ptr<Stage> stage = Stage::create(loop, 100, 100);
  std::shared_ptr<Shape> box = stage->addChild(Shape::create());
  std::shared_ptr<Timer> timer = Timer::create(loop, 100);
  int ticks = 0;
  int enterFrames = 0;

  Program() {
    timer->addEventListener(TimerEvent::TIMER, makeFunction([this](TimerEvent&) { ++ticks; }));
    box->addEventListener(Event::ENTER_FRAME, makeFunction([this](Event&) { ++enterFrames; }));
    timer->start();
    TweenVars vars;
    vars.set("x", 50);
    // The tween ends within the 30 frames a test steps, so x is exactly 50 by then.
    services.tweens().to(box, 1, std::move(vars));
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The clock stands still unless advanced here, and it moves before the frame runs so that
      // the frame sees the new time.
      clock->advance(loop.frameIntervalMs());
      loop.runFrame();
    }
  }
};

TEST(TwoLoops, EachRunsOnlyWhatWasMadeOnIt) {
  Program a;
  Program b;
  // Different starting times make a shared wall clock visible: A must end at 1000 + 1250 = 2250
  // and B stay at 9000.
  a.loop.setWallClockMs(1000);
  b.loop.setWallClockMs(9000);
  static const auto bytes = testing::encodeMp3(testing::Tone{44100, 1, 500, 440, 0.5});
  auto sound = *Sound::fromBytes(bytes);
  auto channel = sound->play(a.services.audio());

  a.step(30);  // 1250 ms of A; B stands still
  // 1250 ms at one tick per 100 ms gives 12 whole ticks.
  EXPECT_EQ(a.ticks, 12);
  EXPECT_GT(a.enterFrames, 0);
  EXPECT_DOUBLE_EQ(a.box->x(), 50);
  EXPECT_EQ(a.services.audio().playingCount(), 0u);  // played out on A's clock
  EXPECT_FALSE(channel->playing());
  EXPECT_NEAR(a.loop.wallClockMs(), 2250, 1e-6);

  EXPECT_EQ(b.ticks, 0);
  EXPECT_EQ(b.enterFrames, 0);
  EXPECT_DOUBLE_EQ(b.box->x(), 0);
  EXPECT_TRUE(b.services.tweens().isTweening(b.box));
  EXPECT_DOUBLE_EQ(b.loop.wallClockMs(), 9000);
  EXPECT_EQ(&b.stage->loop(), &b.loop);

  // B now catches up by its own steps, while A's count must stay as it was.
  b.step(30);
  EXPECT_EQ(b.ticks, 12);
  EXPECT_EQ(a.ticks, 12);
  EXPECT_DOUBLE_EQ(b.box->x(), 50);
}

}  // namespace
}  // namespace rt
