#pragma once
// The tween service: moves numeric properties of targets to end values over a duration in seconds,
// eased, on the frame loop's Tweens phase. Time is tween time: the loop's clock times a global time
// scale, so a tween's length does not depend on the frame rate.
//
// EXAMPLE:
//   rt::TweenManager tweens(loop);
//   rt::TweenVars vars;
//   vars.set("y", 0).set("alpha", 1);
//   vars.ease = rt::Ease::circOut();
//   vars.onComplete = rt::TweenCallback(rt::bindWeak(self, &Panel::onShown));
//   tweens.to(panel, 0.2, std::move(vars));
//   tweens.killTweensOf(panel, rt::KillMode::JumpToEnd);   // at the end values, no callback
//
// Ownership: the manager holds its tweens until they end; targets are held weakly and a tween of a dead
// target ends without calling back. The manager borrows its loop and must be destroyed before it.
// Re-entrancy: callbacks may start, kill and pause tweens, including their own. A tween started inside a
// callback first moves on the next frame; one killed inside a callback does not move again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/base/Subscription.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenVars.h"

namespace rt {

namespace internal {
class TweenTimeline;
}

enum class KillMode : uint8_t {
  Stop,       ///< The target stays where the tween left it; no callback runs.
  JumpToEnd,  ///< The target takes the end values; no callback runs.
  Complete,   ///< The target takes the end values, then onComplete runs.
};

class TweenManager {
 public:
  explicit TweenManager(FrameLoop& loop);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Tweens the target's properties from their values when the tween starts (now, without a delay) to the
  // values in `vars`.
  std::shared_ptr<Tween> to(TweenTarget target, double seconds, TweenVars vars);
  // The same, with the properties read from a list the caller keeps (vars.properties is not read).
  std::shared_ptr<Tween> to(TweenTarget target, double seconds, std::span<const TweenProperty> properties,
                            TweenVars vars);
  // Sets the target's properties to the values in `vars` at once and tweens them back to the values they
  // had before.
  std::shared_ptr<Tween> from(TweenTarget target, double seconds, TweenVars vars);
  // Calls `callback` after `seconds` of tween time. `key` lets killTweensOf find it.
  std::shared_ptr<Tween> delayedCall(double seconds, TweenCallback callback, TweenTargetKey key = {});

  // Ends every tween of the target (an empty key matches nothing).
  void killTweensOf(const TweenTargetKey& target, KillMode mode = KillMode::Stop);
  void killAll(KillMode mode = KillMode::Stop);
  bool isTweening(const TweenTargetKey& target) const;
  // The target's active tweens, oldest first.
  std::vector<std::shared_ptr<Tween>> tweensOf(const TweenTargetKey& target) const;
  // Active tweens, including paused and waiting ones.
  size_t activeCount() const;

  // Stops or restarts the tween clock for every tween; tweens made while paused wait too.
  void pauseAll();
  void resumeAll();
  bool allPaused() const;
  // Tween seconds per clock second (default 1); 0 stands still. Takes effect at once, also for running
  // tweens. A negative or non-finite scale is refused with a log line.
  void setTimeScale(double scale);
  double timeScale() const;

 private:
  std::shared_ptr<Tween> start(TweenTarget target, double seconds, std::span<const TweenProperty> properties,
                               TweenVars& vars);
  std::shared_ptr<Tween> make(TweenTarget target, double seconds, std::span<const TweenProperty> properties,
                              TweenVars& vars);
  std::shared_ptr<Tween> add(std::shared_ptr<Tween> tween);
  void update();
  void render(Tween& tween, double now);
  void initialize(Tween& tween);
  void overwriteOthers(const Tween& tween);
  void writeValues(Tween& tween, double local, bool atEnd);
  void finish(Tween& tween, KillMode mode);
  void fire(const TweenCallback& callback, const char* where);
  void prune();

  FrameLoop& loop_;
  std::shared_ptr<internal::TweenTimeline> timeline_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> spare_;  // ended, held by nobody else: made anew by make()
  int updating_ = 0;  // tweens_ is pruned only outside the walk
  Subscription tick_;  // last: goes first, before what its callback uses
};

}  // namespace rt
