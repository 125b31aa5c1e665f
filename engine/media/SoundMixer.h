#pragma once
// Controls over every playing sound: stop them all, the master volume and balance, and the choice of audio
// device (the system's through SDL by default; a NullAudioDevice for headless runs and tests).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/media/SoundTransform.h"

namespace rt {

class AudioDevice;

class SoundMixer {
 public:
  // Stops every channel; none of them gets SOUND_COMPLETE.
  static void stopAll();
  static SoundTransform soundTransform();
  static void setSoundTransform(const SoundTransform& transform);
  static size_t playingCount();

  // Used when the device is opened, at the first play. An empty factory restores the SDL device.
  using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;
  static void setDeviceFactory(DeviceFactory factory);
  // "SDL", "null", or "" before the first play.
  static std::string deviceName();

  // Stops everything, forgets the device and the master transform, restores the SDL device factory.
  static void resetForTesting();
};

}  // namespace rt
