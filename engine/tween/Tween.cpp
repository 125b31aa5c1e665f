/*
 * Keeps one tween's state and clock, while the manager does the moving. begin() fills a new or
 * recycled tween, pause() and resume() bank the elapsed time, and release() drops the target and
 * callbacks of an ended one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/internal/TweenTimeline.h"

namespace rt {
namespace {

// Negative, NaN and infinite times all become 0, so a bad delay means none.
double nonNegative(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

}  // namespace

void Tween::begin(TweenTarget target, double duration, std::span<const TweenProperty> properties, TweenVars& vars,
                  std::weak_ptr<internal::TweenTimeline> timeline) {
  target_ = std::move(target);
  duration_ = nonNegative(duration);
  delay_ = nonNegative(vars.delay);
  ease_ = std::move(vars.ease);
  onStart_ = std::move(vars.onStart);
  onUpdate_ = std::move(vars.onUpdate);
  onComplete_ = std::move(vars.onComplete);
  overwrite_ = vars.overwrite;
  visibilityFollowsAlpha_ = vars.visibilityFollowsAlpha;
  timeline_ = std::move(timeline);
  channels_.clear();
  channels_.reserve(properties.size());
  // The given value goes in as the end; the start is a placeholder until the manager fills it in.
  for (const auto& p : properties) channels_.push_back({p.name, 0, p.value});
  hadChannels_ = !channels_.empty();
  initialized_ = started_ = done_ = paused_ = false;
  accumulated_ = resumedAt_ = 0;
  if (auto tl = timeline_.lock()) resumedAt_ = tl->now();
}

void Tween::release() {
  target_ = TweenTarget();
  onStart_ = onUpdate_ = onComplete_ = TweenCallback();
  ease_ = Ease();
  timeline_.reset();
}

bool Tween::moves(std::string_view name) const {
  return !done_ &&
         std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.name == name; });
}

// Example: made at 10, paused at 12, resumed at 15, asked at 16: 2 banked plus 16 - 15 gives 3.
double Tween::elapsed(double now) const { return accumulated_ + (paused_ ? 0 : now - resumedAt_); }

void Tween::pause() {
  if (paused_) return;
  if (auto tl = timeline_.lock()) accumulated_ += tl->now() - resumedAt_;
  paused_ = true;
}

void Tween::resume() {
  if (!paused_) return;
  if (auto tl = timeline_.lock()) resumedAt_ = tl->now();
  paused_ = false;
}

}  // namespace rt
