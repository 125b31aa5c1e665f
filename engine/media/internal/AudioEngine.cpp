/*
 * Joins the mixer to an output device and keeps playing channels alive in a map keyed by voice id.
 * play() opens the device on first use, adds a voice and registers its channel, which leaves the
 * map through stop(), stopAll() or poll(). The engine's calls that read or change voices pump the
 * device first, so that a clock-driven one is up to date.
 */
#include "engine/media/internal/AudioEngine.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/media/SoundChannel.h"

namespace rt::internal {
namespace {

std::unique_ptr<AudioDevice> defaultDevice() { return makeSdlAudioDevice(); }

}  // namespace

std::shared_ptr<AudioEngine> AudioEngine::create(FrameLoop& loop, DeviceFactory factory) {
  return std::shared_ptr<AudioEngine>(new AudioEngine(loop, std::move(factory)));
}

AudioEngine::AudioEngine(FrameLoop& loop, DeviceFactory factory)
    : deviceFactory_(factory ? std::move(factory) : DeviceFactory(defaultDevice)), loop_(loop) {}

// Has no effect on a device that is already open, since ensureOpen() asks the factory only while
// device_ is null.
void AudioEngine::setDeviceFactory(DeviceFactory factory) {
  deviceFactory_ = factory ? std::move(factory) : DeviceFactory(defaultDevice);
}

AudioEngine::~AudioEngine() {
  poll_.reset();
  device_.reset();  // stops the device thread before the mixer goes
}

std::string AudioEngine::deviceName() const { return device_ ? std::string(device_->name()) : std::string(); }

void AudioEngine::ensureOpen() {
  if (device_) return;
  device_ = deviceFactory_();
  // A factory that returns null and a device that fails to open end alike: the null device takes
  // over and stays, so play() has no failure to handle.
  Status status = device_ ? device_->open(mixer_) : unavailable("no audio device");
  if (!status.ok()) {
    logWarning("audio: {}; sounds play silently", status.message());
    device_ = std::make_unique<NullAudioDevice>();
    (void)device_->open(mixer_);
  }
  device_->pump(loop_.now());
  poll_ = loop_.onPhase(FramePhase::Completions, [this] { poll(); });
}

void AudioEngine::pump() {
  if (device_) device_->pump(loop_.now());
}

std::shared_ptr<SoundChannel> AudioEngine::play(std::shared_ptr<const PcmBuffer> pcm, double startMs,
                                                int64_t passes, const SoundTransform& transform) {
  ensureOpen();
  pump();
  const uint64_t voice = mixer_.addVoice({std::move(pcm), startMs, passes, transform});
  // The channel gets only a weak reference to the engine, because live_ holds the channel
  // strongly.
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
  // Erased even if the voice had already ended, so a finish still waiting in the mixer brings no
  // completion.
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
  // A moved-from map is not guaranteed to be empty, so it is cleared explicitly.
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
    // Taken out before complete() runs, so that code reached from there may play or stop sounds
    // and change the map without disturbing this step.
    live_.erase(it);
    channel->complete(finished.positionMs, loop_);
  }
}

}  // namespace rt::internal
