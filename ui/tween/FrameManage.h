#pragma once
// FrameManage: calls functions after a number of displayed frames. A waiting call is identified by its
// function value; one per-frame callback serves every call and exists only while calls wait. Static.

#include <cstdint>

#include "engine/value/Function.h"

namespace ui {

class FrameManage {
 public:
  // 0 calls f at once; otherwise f is called in the time-th pass after this, unless it waits already.
  static void append(const rt::Function& f, uint32_t time = 0);
  static void killOf(const rt::Function& f);
  // Forgets every waiting call without calling it; `complete` changes nothing.
  static void killAll(bool complete = false);
  static bool hasRun();
  static void resetForTesting();
};

}  // namespace ui
