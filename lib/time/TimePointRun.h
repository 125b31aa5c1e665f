#pragma once
// TimePointRun: class-wide calls at clock times (ms since 1970). A time already past runs at once; the
// others wait for the check callback, which runs every time strictly below the clock and unregisters
// itself when nothing is left waiting.
//
// EXAMPLE:
//   TimePointRun::addOffset(5000, rt::bindWeak(self, &Notice::hide));
//   TimePointRun::addOffset(550, [weak, generation] { ... });   // a plain callable: kept without the heap
//
// The check runs from the framework's 1 ms callbacks while useSuperEnterFrame is on, else from its
// per-frame callbacks. Class-wide working state; not re-entrant.

#include <cstddef>

#include "engine/base/InlineFunction.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace lib {

class TimePointRun {
 public:
  // A runtime function or a plain callable; a small one (a weak pointer and a counter) lives inside.
  using Call = rt::InlineFunction<void()>;

  static bool useSuperEnterFrame;

  // Runs the method before returning when time is earlier than now; else appends it to that time's list
  // (the same method twice runs twice).
  static void add(double time, Call method);
  static void addOffset(double offset, Call method);
  // Drops every waiting call and unregisters the check.
  static void dispose();

  static size_t waitingCount();
  static bool checking();
  // Forgets the registration state along with a framework instance reset in tests.
  static void resetForTesting();
};

}  // namespace lib
