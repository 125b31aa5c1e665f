#pragma once
// Class-wide state (registries, caches, switches kept in statics) registers how to put itself back as the
// program found it, so test fixtures can reset all of it between tests with one call, whatever libraries
// the test program links.
//
// EXAMPLE (in the .cpp that holds the state):
//   RT_CLASS_WIDE_STATE(BitmapDataLib::resetForTesting);

#include <functional>

namespace rt {

// Adds a reset; returns true so it can initialise a static.
bool addClassWideReset(std::function<void()> reset);
// Runs every registered reset, in registration order.
void resetClassWideState();

}  // namespace rt

#define RT_CLASS_WIDE_STATE_JOIN2(a, b) a##b
#define RT_CLASS_WIDE_STATE_JOIN(a, b) RT_CLASS_WIDE_STATE_JOIN2(a, b)
#define RT_CLASS_WIDE_STATE(reset)                                                                 \
  [[maybe_unused]] static const bool RT_CLASS_WIDE_STATE_JOIN(rtClassWideReset, __LINE__) = \
      ::rt::addClassWideReset([] { reset(); })
