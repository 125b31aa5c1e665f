#pragma once
// The device's back key. Phones raise it from their key; on the desktop the shell raises it on Escape.
// Handlers run synchronously in the order they were added; one removed by an earlier handler of the same
// press does not run.

#include <cstdint>
#include <functional>

#include "engine/base/Subscription.h"

namespace rt {

class FrameLoop;

class BackKey {
 public:
  // The key code the back key reports in keyboard events.
  static constexpr uint32_t kKeyCode = 16777238;

  static Subscription addHandler(std::function<void()> handler);
  // Delivers one press, each handler guarded by `loop`; false when no handler was there to take it.
  static bool raise(FrameLoop& loop);
  static void resetForTesting();
};

}  // namespace rt
