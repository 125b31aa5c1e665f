#pragma once
// The sound state behind one SoundMixer and the sounds played on it: the mixer, the device (opened on the
// first play), the channels still playing (held here so a sound plays on when its caller drops the channel),
// and a Completions-phase poll on the frame loop that delivers finished passes as SOUND_COMPLETE.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/Subscription.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioMixer.h"

namespace rt {
class FrameLoop;
class SoundChannel;
}

namespace rt::internal {

class PcmBuffer;

class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
 public:
  using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;

  // The SDL device unless `factory` is given.
  static std::shared_ptr<AudioEngine> create(FrameLoop& loop, DeviceFactory factory = {});
  ~AudioEngine();

  FrameLoop& loop() const { return loop_; }
  // Used when the device is opened, at the first play. An empty factory restores the SDL device.
  void setDeviceFactory(DeviceFactory factory);

  AudioMixer& mixer() { return mixer_; }
  std::string deviceName() const;

  std::shared_ptr<SoundChannel> play(std::shared_ptr<const PcmBuffer> pcm, double startMs, int64_t passes,
                                     const SoundTransform& transform);
  // For SoundChannel: the position in ms while playing, nullopt once it ended.
  std::optional<double> position(uint64_t voice);
  // Stops without a completion event; the last position in ms, nullopt when it had already ended.
  std::optional<double> stop(uint64_t voice);
  void setTransform(uint64_t voice, const SoundTransform& transform);
  void stopAll();
  size_t playingCount() const { return live_.size(); }

  // Brings a clock-driven device up to now, then delivers finished passes. Runs in the Completions phase.
  void poll();

 private:
  AudioEngine(FrameLoop& loop, DeviceFactory factory);
  void ensureOpen();
  void pump();

  AudioMixer mixer_;
  DeviceFactory deviceFactory_;
  std::unique_ptr<AudioDevice> device_;
  FrameLoop& loop_;  // outlives the engine; the poll subscription below stops with it
  std::unordered_map<uint64_t, std::shared_ptr<SoundChannel>> live_;
  Subscription poll_;
};

}  // namespace rt::internal
