#pragma once
// Where the mixer's output goes. The SDL device pulls from the mixer on its own thread; the null device
// plays nothing and moves the voices by the loop's clock, so positions, loops and completions in tests
// follow ManualClock exactly.

#include <memory>
#include <string_view>

#include "engine/base/Status.h"

namespace rt {

class AudioMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts feeding from `mixer`, which outlives the device, and sets the mixer's rate to the device's.
  virtual Status open(AudioMixer& mixer) = 0;
  // Called on the loop before the mixer is touched from there: a clock-driven device mixes up to `nowMs`.
  virtual void pump(double nowMs) { (void)nowMs; }
  virtual std::string_view name() const = 0;
};

// The system's audio output through SDL2 (opened by open(); closed when destroyed).
std::unique_ptr<AudioDevice> makeSdlAudioDevice();

}  // namespace rt
