/*
 * Tracks one voice of the audio engine through a weak reference, so a channel does not keep the
 * engine alive. Once playing_ is false the engine is no longer asked, and the last known position
 * is the answer.
 */
#include "engine/media/SoundChannel.h"

#include "engine/app/FrameLoop.h"
#include "engine/media/internal/AudioEngine.h"

namespace rt {

double SoundChannel::position() const {
  if (!playing_) return lastPosition_;
  if (auto engine = engine_.lock())
    if (auto ms = engine->position(voice_)) lastPosition_ = *ms;
  return lastPosition_;
}

void SoundChannel::stop() {
  if (!playing_) return;
  playing_ = false;
  if (auto engine = engine_.lock())
    if (auto ms = engine->stop(voice_)) lastPosition_ = *ms;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  const SoundTransform clamped = transform.clamped();
  if (clamped == transform_) return;
  transform_ = clamped;
  if (!playing_) return;
  if (auto engine = engine_.lock()) engine->setTransform(voice_, clamped);
}

Subscription SoundChannel::onSoundComplete(std::function<void()> callback) {
  return completeListeners_.add(std::move(callback));
}

void SoundChannel::complete(double positionMs, FrameLoop& loop) {
  if (!playing_) return;
  // Cleared before the listeners run, so a stop() from inside one does nothing and a second
  // completion is ignored.
  playing_ = false;
  lastPosition_ = positionMs;
  auto self = sharedAs(this);  // listeners may drop the last outside reference
  // Guarded here so a throwing listener cannot cost other channels their completions in the same poll.
  auto dispatch = [this] { dispatchEvent(Event::create(Event::SOUND_COMPLETE)); };
  loop.guard("sound complete", dispatch);
  completeListeners_.notify(&loop, "sound complete");
}

// Ends the channel without notifying listeners; without a position the cached one is kept.
void SoundChannel::markStopped(std::optional<double> positionMs) {
  playing_ = false;
  if (positionMs) lastPosition_ = *positionMs;
}

}  // namespace rt
