#include "engine/media/internal/AudioEngine.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/media/SoundChannel.h"

namespace rt::internal {
namespace {

std::unique_ptr<AudioDevice> defaultDevice() { return makeSdlAudioDevice(); }

AudioEngine::DeviceFactory& deviceFactory() {
  static AudioEngine::DeviceFactory factory = defaultDevice;
  return factory;
}

std::shared_ptr<AudioEngine>& engineSlot() {
  static std::shared_ptr<AudioEngine> engine;
  return engine;
}

}  // namespace

std::shared_ptr<AudioEngine> AudioEngine::instance() {
  auto& slot = engineSlot();
  if (!slot) slot.reset(new AudioEngine());
  return slot;
}

std::shared_ptr<AudioEngine> AudioEngine::instanceIfMade() { return engineSlot(); }

void AudioEngine::setDeviceFactory(DeviceFactory factory) {
  deviceFactory() = factory ? std::move(factory) : DeviceFactory(defaultDevice);
}

void AudioEngine::resetForTesting() {
  if (auto& slot = engineSlot()) {
    slot->stopAll();
    slot.reset();
  }
  deviceFactory() = defaultDevice;
}

AudioEngine::~AudioEngine() {
  poll_.reset();
  device_.reset();  // stops the device thread before the mixer goes
}

std::string AudioEngine::deviceName() const { return device_ ? std::string(device_->name()) : std::string(); }

void AudioEngine::ensureOpen() {
  if (device_) return;
  device_ = deviceFactory()();
  Status status = device_ ? device_->open(mixer_) : unavailable("no audio device");
  if (!status.ok()) {
    logWarning("audio: {}; sounds play silently", status.message());
    device_ = std::make_unique<NullAudioDevice>();
    (void)device_->open(mixer_);
  }
  loop_ = FrameLoop::currentOrNull();
  if (loop_) {
    device_->pump(loop_->now());
    // The engine outlives no test's loop (resetForTesting), and in the program the loop outlives it.
    poll_ = loop_->onPhase(FramePhase::Completions, [this] { poll(); });
  }
}

void AudioEngine::pump() {
  if (device_ && loop_) device_->pump(loop_->now());
}

std::shared_ptr<SoundChannel> AudioEngine::play(std::shared_ptr<const PcmBuffer> pcm, double startMs,
                                                int64_t passes, const SoundTransform& transform) {
  ensureOpen();
  pump();
  const uint64_t voice = mixer_.addVoice({std::move(pcm), startMs, passes, transform});
  std::shared_ptr<SoundChannel> channel(new SoundChannel(weak_from_this(), voice, transform.clamped()));
  live_.emplace(voice, channel);
  return channel;
}

std::optional<double> AudioEngine::position(uint64_t voice) {
  pump();
  return mixer_.voicePositionMs(voice);
}

std::optional<double> AudioEngine::stop(uint64_t voice) {
  pump();
  auto last = mixer_.stopVoice(voice);
  live_.erase(voice);
  return last;
}

void AudioEngine::setTransform(uint64_t voice, const SoundTransform& transform) {
  pump();
  mixer_.setVoiceTransform(voice, transform);
}

void AudioEngine::stopAll() {
  pump();
  // Stopped channels keep their last place; none gets a completion.
  auto live = std::move(live_);
  live_.clear();
  for (auto& [voice, channel] : live) channel->markStopped(mixer_.stopVoice(voice));
  mixer_.stopAll();
  (void)mixer_.takeFinished();
}

void AudioEngine::poll() {
  pump();
  for (const auto& finished : mixer_.takeFinished()) {
    auto it = live_.find(finished.id);
    if (it == live_.end()) continue;  // stopped after it ended but before this poll
    auto channel = std::move(it->second);
    live_.erase(it);
    channel->complete(finished.positionMs);
  }
}

}  // namespace rt::internal
