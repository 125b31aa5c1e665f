#pragma once
// What the frame under way on this thread spent its time on: the wall time of each phase of the frame
// loop's turn so far, for the diagnostics of a slow frame. Written by the frame loop as it runs a frame.
//
// EXAMPLE (in a Render callback):
//   const auto& timing = rt::frameTiming();
//   double tweens = timing.phaseMs[static_cast<int>(rt::FramePhase::Tweens)];

#include <array>
#include <chrono>

#include "engine/app/FrameLoop.h"

namespace rt {

struct FrameTiming {
  // By phase, in ms: Timers the due timers, Completions with the posted callbacks, Idle the cycle
  // collection after the last frame's render; 0 for a phase not reached yet.
  std::array<double, kFramePhaseCount> phaseMs{};
  std::chrono::steady_clock::time_point began;  // when the frame's first phase began
};

// The frame under way on this thread, else the last one it ran.
const FrameTiming& frameTiming();

}  // namespace rt
