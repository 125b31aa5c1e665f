#include "engine/media/SoundChannel.h"

#include <algorithm>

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
  const uint64_t id = nextListener_++;
  listeners_->push_back({id, std::move(callback)});
  std::weak_ptr<std::vector<Listener>> weak = listeners_;
  return Subscription([weak, id] {
    if (auto list = weak.lock()) std::erase_if(*list, [id](const Listener& l) { return l.id == id; });
  });
}

void SoundChannel::complete(double positionMs) {
  if (!playing_) return;
  playing_ = false;
  lastPosition_ = positionMs;
  // Keep this channel alive while its listeners run: they may drop the last outside reference.
  auto self = shared_from_this();
  const std::vector<Listener> snapshot = *listeners_;
  for (const auto& listener : snapshot) {
    const bool stillListed = std::any_of(listeners_->begin(), listeners_->end(),
                                         [&](const Listener& l) { return l.id == listener.id; });
    if (!stillListed || !listener.callback) continue;
    // One failing listener must not keep the others, or other channels' completions, from running.
    if (auto* loop = FrameLoop::currentOrNull()) loop->guard("sound complete", listener.callback);
    else listener.callback();
  }
}

void SoundChannel::markStopped(std::optional<double> positionMs) {
  playing_ = false;
  if (positionMs) lastPosition_ = *positionMs;
}

}  // namespace rt
