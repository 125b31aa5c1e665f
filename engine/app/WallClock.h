#pragma once
// The system's wall clock. Code on the loop reads FrameLoop::wallClockMs() instead, which moves with the
// loop's clock (a ManualClock in tests).

namespace rt {

// Milliseconds since 1970-01-01 00:00 UTC, from the system clock.
double systemEpochMs();

}  // namespace rt
