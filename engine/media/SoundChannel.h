#pragma once
// One playback of a Sound, from Sound::play (flash.media.SoundChannel). The channel plays on whether or not
// the caller keeps it; stop() ends it without a completion. After the last pass the channel dispatches
// Event::SOUND_COMPLETE and then runs its onSoundComplete callbacks, once, on the frame loop (Completions
// phase), never on the audio thread.
//
// EXAMPLE:
//   auto channel = sound->play(mixer, 0, 2, rt::SoundTransform(0.5, 0));
//   channel->addEventListener(rt::Event::SOUND_COMPLETE, rt::bindWeak(self, &Music::onEnd));
//   auto done = channel->onSoundComplete([] { ... });   // C++ observers: until `done` is destroyed
//   channel->setSoundTransform({0.2, -1});              // takes effect at once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/EventDispatcher.h"
#include "engine/media/SoundTransform.h"
#include "engine/media/internal/CallbackList.h"

namespace rt {

class FrameLoop;

namespace internal {
class AudioEngine;
}

class SoundChannel : public EventDispatcher {
  RT_CLASS(SoundChannel, EventDispatcher, "flash.media.SoundChannel")

 public:
  // Where playback is in the sound, in ms: within [startTime, length] on every pass; after the end or a
  // stop, where it ended.
  double position() const;
  bool playing() const { return playing_; }
  void stop();

  SoundTransform soundTransform() const { return transform_; }
  void setSoundTransform(const SoundTransform& transform);

  // Runs once after the last pass (not after stop()). A callback may stop or replay sounds.
  Subscription onSoundComplete(std::function<void()> callback);

 private:
  friend class internal::AudioEngine;
  SoundChannel(std::weak_ptr<internal::AudioEngine> engine, uint64_t voice, SoundTransform transform)
      : engine_(std::move(engine)), voice_(voice), transform_(transform) {}

  void complete(double positionMs, FrameLoop& loop);
  void markStopped(std::optional<double> positionMs);

  std::weak_ptr<internal::AudioEngine> engine_;
  uint64_t voice_;
  SoundTransform transform_;
  bool playing_ = true;
  mutable double lastPosition_ = 0;
  internal::CallbackList<> completeListeners_;
};

}  // namespace rt
