#pragma once
// One running tween, as handed out by TweenManager: pause, resume or kill it, or ask how far it is.
// The manager keeps its tweens alive until they end; dropping the handle does not stop the tween.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenVars.h"

namespace rt {

class TweenManager;

namespace internal {
class TweenTimeline;
}

class Tween {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  const TweenTargetKey& target() const { return target_.key(); }
  double duration() const { return duration_; }  ///< Seconds of tween time.
  double delay() const { return delay_; }        ///< Seconds of tween time.
  // Neither finished nor killed (also while paused or waiting out its delay).
  bool active() const { return !done_; }
  // The delay is over and onStart has run.
  bool started() const { return started_; }
  bool paused() const { return paused_; }
  // True when the tween still moves `name` (an overwrite by a newer tween takes a property away).
  bool moves(std::string_view name) const;

  // Stops the tween's clock where it is; resume() goes on from there.
  void pause();
  void resume();
  // Ends the tween where it stands; no callback runs.
  void kill() { done_ = true; }

 private:
  friend class TweenManager;

  struct Channel {
    std::string name;
    double start = 0;
    double end = 0;
  };

  Tween() = default;
  // Makes this a new tween (a recycled one keeps only its buffers). The properties come from `properties`;
  // the rest of `vars` is taken.
  void begin(TweenTarget target, double duration, std::span<const TweenProperty> properties, TweenVars& vars,
             std::weak_ptr<internal::TweenTimeline> timeline);
  // Lets go of the target and the callbacks, and what they hold, once the tween is over.
  void release();
  // Seconds of tween time since the tween was made, less the time it spent paused.
  double elapsed(double now) const;

  TweenTarget target_;
  double duration_ = 0;
  double delay_ = 0;
  Ease ease_;
  TweenCallback onStart_;
  TweenCallback onUpdate_;
  TweenCallback onComplete_;
  TweenOverwrite overwrite_ = TweenOverwrite::Auto;
  bool visibilityFollowsAlpha_ = false;
  std::vector<Channel> channels_;
  bool hadChannels_ = false;  // a delayed call has none and is never overwritten
  bool initialized_ = false;  // start values read (from-tweens: at creation)
  bool started_ = false;
  bool done_ = false;
  bool paused_ = false;
  double accumulated_ = 0;  // elapsed seconds before the last resume
  double resumedAt_ = 0;    // tween time of the last resume (or creation)
  std::weak_ptr<internal::TweenTimeline> timeline_;
};

}  // namespace rt
