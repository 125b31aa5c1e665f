/*
 * Turns elapsed clock time into whole mixer frames; the first pump only sets the starting time.
 */
#include "engine/media/NullAudioDevice.h"

#include <cmath>

#include "engine/media/AudioMixer.h"

namespace rt {

Status NullAudioDevice::open(AudioMixer& mixer) {
  mixer_ = &mixer;
  mixer.setSampleRate(sampleRate_);
  return okStatus();
}

void NullAudioDevice::pump(double nowMs) {
  if (!mixer_) return;
  if (!started_) {
    started_ = true;
    lastMs_ = nowMs;
    return;
  }
  if (nowMs <= lastMs_) return;
  const double frames = (nowMs - lastMs_) * sampleRate_ / 1000.0 + carryFrames_;
  lastMs_ = nowMs;
  const double whole = std::floor(frames);
  // At 44100 Hz, 16 ms is 705.6 frames: 705 are mixed now and 0.6 is added to the next pump.
  carryFrames_ = frames - whole;
  if (whole > 0) mixer_->mix(nullptr, static_cast<size_t>(whole));
}

}  // namespace rt
