#pragma once
// A silent audio device: voices advance by the frame loop's clock, one mixer frame per 1/rate seconds of
// clock time, with the fractions carried, so a test's ManualClock fully decides where every sound is.

#include "engine/media/AudioDevice.h"

namespace rt {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 44100) : sampleRate_(sampleRate) {}

  Status open(AudioMixer& mixer) override;
  void pump(double nowMs) override;
  std::string_view name() const override { return "null"; }

 private:
  AudioMixer* mixer_ = nullptr;  // borrowed: the mixer outlives the device (see AudioDevice::open)
  int sampleRate_;
  bool started_ = false;
  double lastMs_ = 0;
  double carryFrames_ = 0;
};

}  // namespace rt
