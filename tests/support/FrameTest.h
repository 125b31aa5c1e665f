#pragma once
// A fixture with a manual-clock loop and a fresh framework instance, with its log kept quiet and captured.

#include "engine/app/WallClock.h"
#include "engine/base/RuntimeLog.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "tests/support/LoopTest.h"

namespace frame::testing {

class FrameTest : public rt::testing::LoopTest {
 protected:
  FrameTest() {
    // 2014-03-09 04:05:07 UTC: a fixed wall clock that moves with the manual clock.
    rt::setWallClockForTesting(1394337907000.0);
    g::resetForTesting();
    g::log().isTrace = false;
  }
  ~FrameTest() override {
    g::resetForTesting();
    rt::resetWallClockForTesting();
  }

  // The info texts of every entry in the ring, oldest first.
  std::vector<std::string> logInfos() const {
    std::vector<std::string> out;
    for (const auto& e : g::log().entries()) out.push_back(e->info);
    return out;
  }
  bool logged(std::string_view info) const {
    for (const auto& e : g::log().entries())
      if (e->info == info) return true;
    return false;
  }
};

}  // namespace frame::testing
