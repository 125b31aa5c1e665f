/*
 * Runs tweens from creation to recycling. make() fills a tween, add() lists it, and each frame
 * update() renders the list in order: wait out the delay, read start values, write eased values,
 * fire callbacks. Ending a tween only sets done_; prune() later unlists it and may keep it for
 * make(). During the walk the list can therefore grow but not shrink.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Check.h"
#include "engine/base/RuntimeLog.h"
#include "engine/tween/internal/TweenTimeline.h"

namespace rt {

TweenManager::TweenManager(FrameLoop& loop)
    : loop_(loop),
      timeline_(std::make_shared<internal::TweenTimeline>([&loop] { return loop.now(); })) {
  tick_ = loop_.onPhase(FramePhase::Tweens, [this] { update(); });
}

TweenManager::~TweenManager() { tick_.reset(); }

namespace {

// Ended tweens nobody else holds are kept for the next ones: a battle starts hundreds a round.
constexpr size_t kSpareTweens = 64;

}  // namespace

// `properties` may be a view of vars.properties, so begin() must not move that vector out of vars.
std::shared_ptr<Tween> TweenManager::make(TweenTarget target, double seconds,
                                          std::span<const TweenProperty> properties, TweenVars& vars) {
  std::shared_ptr<Tween> tween;
  if (spare_.empty()) {
    tween = std::shared_ptr<Tween>(new Tween());
  } else {
    tween = std::move(spare_.back());
    spare_.pop_back();
  }
  tween->begin(std::move(target), seconds, properties, vars, timeline_);
  return tween;
}

std::shared_ptr<Tween> TweenManager::to(TweenTarget target, double seconds, TweenVars vars) {
  return start(std::move(target), seconds, vars.properties, vars);
}

std::shared_ptr<Tween> TweenManager::to(TweenTarget target, double seconds,
                                        std::span<const TweenProperty> properties, TweenVars vars) {
  return start(std::move(target), seconds, properties, vars);
}

std::shared_ptr<Tween> TweenManager::start(TweenTarget target, double seconds,
                                           std::span<const TweenProperty> properties, TweenVars& vars) {
  auto tween = add(make(std::move(target), seconds, properties, vars));
  // Without a delay the tween starts now: it moves from the values the target has now, not from where
  // older tweens take it before its first frame.
  if (!tween->done_ && tween->delay_ == 0) initialize(*tween);
  return tween;
}

std::shared_ptr<Tween> TweenManager::from(TweenTarget target, double seconds, TweenVars vars) {
  auto tween = make(std::move(target), seconds, vars.properties, vars);
  // The given values are the start; the values now are the end. They are shown at once, delay or not.
  Tween& t = *tween;
  if (!t.target_.alive()) {
    t.done_ = true;
    return tween;
  }
  // begin() stored the given values as ends. Example: x is 200 and 50 is given: start 0, end 50
  // becomes start 50, end 0, and then end 200 is read from the target.
  for (auto& c : t.channels_) std::swap(c.start, c.end);
  std::erase_if(t.channels_, [&](Tween::Channel& c) {
    std::optional<double> now = t.target_.get(c.name);
    if (!now) {
      logWarning("tween: the target has no numeric property \"{}\"", c.name);
      return true;
    }
    c.end = *now;
    return false;
  });
  // Without this, render() would call initialize() and replace the given starts with the target's
  // current values.
  t.initialized_ = true;
  add(tween);
  if (!t.done_) {
    if (t.overwrite_ == TweenOverwrite::Auto) overwriteOthers(t);
    writeValues(t, 0, false);
  }
  return tween;
}

// A tween with no channels and duration 0: the first render past the delay is already its end and
// fires onComplete. Its target has no accessors, so it is never alive(), but render() tests only
// whether the key expired.
std::shared_ptr<Tween> TweenManager::delayedCall(double seconds, TweenCallback callback, TweenTargetKey key) {
  TweenVars vars;
  vars.delay = seconds;
  vars.onComplete = std::move(callback);
  vars.overwrite = TweenOverwrite::None;
  return add(make(TweenTarget::functions(std::move(key), nullptr, nullptr), 0, {}, vars));
}

std::shared_ptr<Tween> TweenManager::add(std::shared_ptr<Tween> tween) {
  if (tween->target_.key().expired()) {
    tween->done_ = true;
    return tween;
  }
  // Runs before the push, so the new tween does not end itself. The others are only marked, since
  // a callback inside update()'s walk may have led here.
  if (tween->overwrite_ == TweenOverwrite::All) {
    for (auto& other : tweens_)
      if (!other->done_ && !tween->target_.key().empty() && other->target_.key() == tween->target_.key())
        other->done_ = true;
  }
  tweens_.push_back(tween);
  return tween;
}

void TweenManager::update() {
  const double now = timeline_->now();
  // Walk the tweens present at the start; ones added by callbacks first move next frame.
  const size_t count = tweens_.size();
  // While this is above 0 prune() does nothing, so a kill inside a callback cannot shift the
  // entries that i still has to reach.
  ++updating_;
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];  // callbacks may kill it or grow the list
    render(*tween, now);
  }
  --updating_;
  prune();
}

void TweenManager::render(Tween& t, double now) {
  if (t.done_) return;
  if (t.target_.key().expired()) {
    t.done_ = true;  // the target is gone: nothing to move, nobody to tell
    return;
  }
  const double e = t.elapsed(now);
  if (e < t.delay_) return;
  if (!t.initialized_) initialize(t);
  if (t.done_) return;
  if (!t.started_) {
    t.started_ = true;
    fire(t.onStart_, "tween onStart");
    if (t.done_) return;
  }
  // Example: with delay 0.5 and duration 2, elapsed 1.25 gives local 0.75, and elapsed 3 is capped
  // from 2.5 to 2, the end.
  const double local = std::min(e - t.delay_, t.duration_);
  const bool atEnd = local >= t.duration_;
  writeValues(t, local, atEnd);
  fire(t.onUpdate_, "tween onUpdate");
  if (t.done_ || !atEnd) return;
  // Set before the callback, so inside onComplete the tween already reads as ended and a kill with
  // Complete cannot fire it again.
  t.done_ = true;
  fire(t.onComplete_, "tween onComplete");
}

void TweenManager::initialize(Tween& t) {
  t.initialized_ = true;
  // A tween left with no channels here still runs its full time and fires its callbacks.
  std::erase_if(t.channels_, [&](Tween::Channel& c) {
    std::optional<double> start = t.target_.get(c.name);
    if (!start) {
      logWarning("tween: the target has no numeric property \"{}\"", c.name);
      return true;
    }
    c.start = *start;
    return false;
  });
  if (t.overwrite_ == TweenOverwrite::Auto) overwriteOthers(t);
}

// Takes shared properties away from the target's other tweens. If one moves x and alpha and t
// moves x, it goes on with alpha; had it moved only x, it would end without onComplete. One not
// yet initialized is passed over.
void TweenManager::overwriteOthers(const Tween& t) {
  if (t.channels_.empty() || t.target_.key().empty()) return;
  for (auto& other : tweens_) {
    Tween& o = *other;
    if (&o == &t || o.done_ || !o.initialized_ || !o.hadChannels_ || !(o.target_.key() == t.target_.key()))
      continue;
    std::erase_if(o.channels_, [&](const Tween::Channel& c) { return t.moves(c.name); });
    if (o.channels_.empty()) o.done_ = true;
  }
}

void TweenManager::writeValues(Tween& t, double local, bool atEnd) {
  for (const auto& c : t.channels_) {
    // The end value is written as given, free of rounding from the ease. Before that the ease gets
    // the change, not the end: 100 to 40 passes -60.
    const double value = atEnd ? c.end : t.ease_(local, c.start, c.end - c.start, t.duration_);
    t.target_.set(c.name, value);
    if (t.visibilityFollowsAlpha_ && c.name == "alpha") t.target_.set("visible", value > 0 ? 1 : 0);
  }
}

void TweenManager::finish(Tween& t, KillMode mode) {
  if (t.done_) return;
  t.done_ = true;
  if (mode == KillMode::Stop || t.target_.key().expired()) return;
  // End values are known from creation, so this works even for a tween still in its delay, whose
  // onStart then never runs.
  writeValues(t, t.duration_, true);
  if (mode == KillMode::Complete) fire(t.onComplete_, "tween onComplete");
}

void TweenManager::killTweensOf(const TweenTargetKey& target, KillMode mode) {
  if (target.empty()) return;
  std::vector<std::shared_ptr<Tween>> matching = tweensOf(target);
  for (auto& t : matching) finish(*t, mode);
  prune();
}

void TweenManager::killAll(KillMode mode) {
  // A copy, because completion callbacks may add to tweens_. Tweens they start are not in it and
  // survive the kill.
  std::vector<std::shared_ptr<Tween>> all = tweens_;
  for (auto& t : all) finish(*t, mode);
  prune();
}

bool TweenManager::isTweening(const TweenTargetKey& target) const {
  if (target.empty()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->done_ && t->target_.key() == target; });
}

std::vector<std::shared_ptr<Tween>> TweenManager::tweensOf(const TweenTargetKey& target) const {
  std::vector<std::shared_ptr<Tween>> found;
  if (target.empty()) return found;
  for (const auto& t : tweens_)
    if (!t->done_ && t->target_.key() == target) found.push_back(t);
  return found;
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->done_; }));
}

void TweenManager::pauseAll() { timeline_->setPaused(true); }
void TweenManager::resumeAll() { timeline_->setPaused(false); }
bool TweenManager::allPaused() const { return timeline_->paused(); }

void TweenManager::setTimeScale(double scale) {
  if (!std::isfinite(scale) || scale < 0) {
    logWarning("tween: time scale {} refused", scale);
    return;
  }
  timeline_->setScale(scale);
}

double TweenManager::timeScale() const { return timeline_->scale(); }

void TweenManager::fire(const TweenCallback& callback, const char* where) {
  if (!callback) return;
  // Every caller holds the tween while this runs, and a tween's callbacks are set only when it is made.
  loop_.guard(where, [&callback] { callback(); });
}

void TweenManager::prune() {
  if (updating_ != 0) return;
  std::erase_if(tweens_, [this](std::shared_ptr<Tween>& t) {
    if (!t->done_) return false;
    // Done before the tween can become a spare, so a spare keeps no callback's captured objects
    // alive.
    t->release();
    // A tween somebody still holds stays theirs: it reads as ended.
    if (t.use_count() == 1 && spare_.size() < kSpareTweens) spare_.push_back(std::move(t));
    return true;
  });
}

}  // namespace rt
