/*
 * Steps the fixture's loop by hand, moving the shared manual clock before a frame wherever time
 * should pass.
 */
#include "tests/support/LoopTest.h"

#include <algorithm>

namespace rt::testing {

void LoopTest::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->advance(loop_.frameIntervalMs());
    loop_.runFrame();
  }
}

bool LoopTest::runUntilIdle(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (!loop_.hasPendingWork()) return true;
    loop_.runFrame();
  }
  // Asked again so that work finished by the last allowed frame counts as idle.
  return !loop_.hasPendingWork();
}

void LoopTest::advanceWithFrames(double ms) {
  while (ms > 0) {
    // The last step may be shorter: 40 ms at a 16 ms interval runs frames after 16, 16 and 8.
    const double step = std::min(ms, loop_.frameIntervalMs());
    clock_->advance(step);
    loop_.runFrame();
    ms -= step;
  }
}

}  // namespace rt::testing
