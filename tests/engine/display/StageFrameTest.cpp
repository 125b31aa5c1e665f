/*
 * Steps a stage frame by frame and checks what happens in each step and in which order. The stage
 * is tied to the test's own loop, so nothing moves until stepFrames runs it. Within a frame,
 * playing clips on the stage advance first, then come ENTER_FRAME, the frame scripts and
 * EXIT_FRAME, with RENDER last and only when asked for. Listeners and scripts append to vectors,
 * and the tests compare these whole, so a missing, extra or misplaced call fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

class StageFrameTest : public testing::LoopTest {
 protected:
  std::shared_ptr<Stage> stage_ = Stage::create(loop(), 400, 300);
  std::vector<std::string> log_;

  // Makes a listener that logs its label and the event type. The label is copied into the closure
  // because the listener outlives this call.
  Function note(std::string label) {
    return makeFunction([this, label](Event& e) { log_.push_back(label + ":" + e.type()); });
  }
};

TEST_F(StageFrameTest, FrameEventsReachListenersInRegistrationOrderOnAndOffStage) {
  auto onStage = stage_->addChild(Sprite::create());
  auto offStage = Sprite::create();
  // The object off the stage registers first although it was created second, so the expected order
  // can only come from registration.
  offStage->addEventListener(Event::ENTER_FRAME, note("off"));
  onStage->addEventListener(Event::ENTER_FRAME, note("on"));
  onStage->addEventListener(Event::EXIT_FRAME, note("on"));
  offStage->addEventListener(Event::RENDER, note("off"));
  onStage->addEventListener(Event::RENDER, note("on"));

  stepFrames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"off:enterFrame", "on:enterFrame", "on:exitFrame"}))
      << "no RENDER without invalidate()";
  log_.clear();
  // One invalidate buys one RENDER: the frame after next is back to three entries.
  stage_->invalidate();
  stepFrames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"off:enterFrame", "on:enterFrame", "on:exitFrame", "on:render"}))
      << "RENDER reaches only objects on the stage, and only once per invalidate()";
  log_.clear();
  stepFrames(1);
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(StageFrameTest, ListenerRemovedOrObjectDroppedStopsTheBroadcast) {
  auto a = Sprite::create();
  auto b = Sprite::create();
  Function fa = note("a");
  // The function value is kept because removing the listener later needs the same one.
  a->addEventListener(Event::ENTER_FRAME, fa);
  b->addEventListener(Event::ENTER_FRAME, note("b"));
  // a's listener removes b's object entirely: the snapshot still holds it this frame.
  a->addEventListener(Event::ENTER_FRAME, makeFunction([&](Event&) { b.reset(); }));
  stepFrames(1);
  // b's entry shows that the broadcast kept the object alive after the test's own pointer was
  // reset.
  EXPECT_EQ(log_, (std::vector<std::string>{"a:enterFrame", "b:enterFrame"}));
  log_.clear();
  a->removeEventListener(Event::ENTER_FRAME, fa);
  stepFrames(1);
  // a's logging listener is removed and b is gone, so nothing is left to write.
  EXPECT_TRUE(log_.empty());
}

TEST_F(StageFrameTest, ResizeDispatchesOnlyOnChange) {
  int resizes = 0;
  stage_->addEventListener(Event::RESIZE, makeFunction([&](Event&) { ++resizes; }));
  // The stage already has this size, so only the second call counts as a resize.
  stage_->setStageSize(400, 300);
  stage_->setStageSize(800, 600);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(stage_->stageWidth(), 800);
  stage_->setFrameRate(30);
  EXPECT_EQ(loop().frameRate(), 30);
}

// A clip that records the frames it is told to construct. Its constructor is protected, so create
// calls new itself; std::make_shared could not reach it.
class Clip : public MovieClip {
 public:
  static std::shared_ptr<Clip> create(int frames) { return std::shared_ptr<Clip>(new Clip(frames)); }
  std::vector<int> built;

 protected:
  explicit Clip(int frames) : MovieClip(frames) {}
  void constructFrame(int frame) override { built.push_back(frame); }
};

TEST_F(StageFrameTest, MovieClipAdvancesBeforeEnterFrameAndRunsScriptsAfter) {
  auto clip = stage_->addChild(Clip::create(3));
  std::vector<std::string> order;
  clip->addEventListener(Event::ENTER_FRAME, makeFunction([&](Event&) {
                           order.push_back("enterFrame@" + std::to_string(clip->currentFrame()));
                         }));
  // Script indices start at 0 while frame numbers start at 1, so index i belongs to frame i + 1.
  // The counter is captured by value, since it is gone when the script runs.
  for (int i = 0; i < 3; ++i)
    clip->addFrameScript(i, makeFunction([&order, i] { order.push_back("script" + std::to_string(i + 1)); }));

  stepFrames(4);
  EXPECT_EQ(order, (std::vector<std::string>{"enterFrame@1", "script1", "enterFrame@2", "script2", "enterFrame@3",
                                             "script3", "enterFrame@1", "script1"}));
  // Frame 1 appears twice: once when the clip starts and again after it wraps in the fourth step.
  EXPECT_EQ(clip->built, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(StageFrameTest, MovieClipGotoByNumberAndLabel) {
  auto clip = stage_->addChild(Clip::create(10));
  clip->addFrameLabel(1, "idle");
  clip->addFrameLabel(4, "open");
  clip->addFrameLabel(8, "close");
  int scriptRuns = 0;
  // Index 3 is frame 4, the one labelled "open".
  clip->addFrameScript(3, makeFunction([&] { ++scriptRuns; }));

  clip->gotoAndStop("open");
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_EQ(scriptRuns, 1) << "a goto runs the frame's script at once";
  EXPECT_FALSE(clip->isPlaying());
  clip->gotoAndStop(4);
  EXPECT_EQ(scriptRuns, 1) << "landing on the current frame does nothing";

  clip->gotoAndStop(6);
  // Frame 6 has no label of its own. currentLabel looks back to the nearest one, at frame 4, while
  // currentFrameLabel reports the exact frame only.
  EXPECT_EQ(clip->currentLabel(), "open");
  EXPECT_EQ(clip->currentFrameLabel(), "");
  stepFrames(2);
  EXPECT_EQ(clip->currentFrame(), 6) << "stopped clips stay";

  clip->gotoAndPlay("close");
  stepFrames(2);
  // The label is at frame 8, and two steps lead through 9 to 10.
  EXPECT_EQ(clip->currentFrame(), 10);
  stepFrames(1);
  EXPECT_EQ(clip->currentFrame(), 1) << "wraps after the last frame";

  clip->gotoAndStop(99);
  EXPECT_EQ(clip->currentFrame(), 10) << "past the end goes to the last frame";
  clip->prevFrame();
  EXPECT_EQ(clip->currentFrame(), 9);
  clip->nextFrame();
  // The second call is made on the last frame: unlike playback, nextFrame does not wrap.
  clip->nextFrame();
  EXPECT_EQ(clip->currentFrame(), 10);

  // Must exist before the call below to catch what it logs.
  CapturedLog log;
  clip->gotoAndPlay("missing");
  EXPECT_TRUE(log.contains("frame label \"missing\" not found"));
  EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(StageFrameTest, FrameScriptCanStopItsClip) {
  auto clip = stage_->addChild(MovieClip::create(5));
  // The clip holds its script, so a strong pointer inside the script would form a cycle and
  // neither would be freed.
  std::weak_ptr<MovieClip> weak = clip;
  clip->addFrameScript(2, makeFunction([weak] {
                         if (auto c = weak.lock()) c->stop();
                       }));
  stepFrames(10);
  // Left running, the clip would wrap and stand at frame 5 after ten steps.
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(StageFrameTest, ClipsOffStageDoNotAdvance) {
  auto clip = MovieClip::create(5);
  stepFrames(3);
  // Three steps off the stage leave it at frame 1; playing would have taken it further.
  EXPECT_EQ(clip->currentFrame(), 1);
  stage_->addChild(clip);
  stepFrames(3);
  EXPECT_EQ(clip->currentFrame(), 3) << "the first frame on stage enters frame 1, then it plays";
}

}  // namespace
}  // namespace rt
