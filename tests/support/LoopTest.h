#pragma once
// A GoogleTest fixture with a manual clock and a frame loop on it. Time moves only through advance(),
// stepFrames() and runUntilIdle(); nothing waits on the wall clock. Class-wide state is reset before and
// after each test.

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"

namespace rt::testing {

class LoopTest : public ::testing::Test {
 protected:
  LoopTest() : clock_(std::make_shared<ManualClock>()), loop_(clock_) { resetClassWideState(); }
  ~LoopTest() override { resetClassWideState(); }

  ManualClock& clock() { return *clock_; }
  FrameLoop& loop() { return loop_; }

  // Moves time without running a frame.
  void advance(double ms) { clock_->advance(ms); }
  // Runs `frames` frames, moving time by one frame interval before each.
  void stepFrames(int frames);
  // Runs frames without moving time until nothing is posted and no timer is due (at most `maxFrames`).
  // Returns false when work was still pending at the limit.
  bool runUntilIdle(int maxFrames = 1000);
  // Moves time by `ms` in frame-sized steps, running a frame after each step.
  void advanceWithFrames(double ms);

 private:
  std::shared_ptr<ManualClock> clock_;
  FrameLoop loop_;
};

}  // namespace rt::testing
