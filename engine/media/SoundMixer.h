#pragma once
// The audio of one program: every sound played on it, the master volume and balance, and the audio device
// (the system's through SDL by default; a NullAudioDevice for headless runs and tests). The shell owns it;
// sounds play on the mixer they are given.
//
// EXAMPLE:
//   rt::SoundMixer mixer(loop, [] { return std::make_unique<rt::NullAudioDevice>(); });
//   auto channel = sound->play(mixer, 0, 1);
//   mixer.stopAll();

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/media/SoundTransform.h"

namespace rt {

class AudioDevice;
class FrameLoop;

namespace internal {
class AudioEngine;
}

class SoundMixer {
 public:
  using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;

  // Plays on `loop`, which must outlive the mixer; the device comes from `factory` (SDL when empty) at the
  // first play.
  explicit SoundMixer(FrameLoop& loop, DeviceFactory factory = {});
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Stops every channel; none of them gets SOUND_COMPLETE.
  void stopAll();
  SoundTransform soundTransform() const;
  void setSoundTransform(const SoundTransform& transform);
  size_t playingCount() const;

  // Used when the device is opened, at the first play. An empty factory restores the SDL device.
  void setDeviceFactory(DeviceFactory factory);
  // "SDL", "null", or "" before the first play.
  std::string deviceName() const;

  internal::AudioEngine& engine() { return *engine_; }

 private:
  std::shared_ptr<internal::AudioEngine> engine_;
};

}  // namespace rt
