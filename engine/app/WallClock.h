#pragma once
// Wall-clock time in ms since 1970, derived from the runtime clock so that it moves with ManualClock in
// tests: the epoch time at the first reading plus the loop clock's progress since then.

namespace rt {

// Milliseconds since 1970-01-01 00:00 UTC.
double wallClockMs();
// Pins the wall clock: from now on it reads `epochMs` plus the loop clock's progress from this call.
void setWallClockForTesting(double epochMs);
// Back to the system clock.
void resetWallClockForTesting();

}  // namespace rt
