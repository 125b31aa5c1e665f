#pragma once
// A repeating timer on the frame loop (flash.utils.Timer). Each `delay` milliseconds of the loop clock it
// counts one up and dispatches TimerEvent::TIMER; after `repeatCount` ticks (0: no limit) it dispatches
// TIMER_COMPLETE and stops. Ticks run in the loop's Timers phase, several in one frame when the frame was
// late.
//
// Lifetime: as on the platform, a running timer keeps itself alive (the loop holds it) until it stops or
// completes, so `Timer::create(loop, 1000, 1)->start()` fires even when the caller drops it.

#include <memory>

#include "engine/base/Subscription.h"
#include "engine/display/EventDispatcher.h"

namespace rt {

class FrameLoop;

class Timer : public EventDispatcher {
  RT_CLASS(Timer, EventDispatcher, "flash.utils.Timer")

 public:
  // Ticks on `loop`, which must outlive the timer.
  static std::shared_ptr<Timer> create(FrameLoop& loop, double delay, int repeatCount = 0);
  ~Timer() override;

  double delay() const { return delay_; }
  // A negative or non-finite delay is refused (log line); a running timer restarts its wait with the new one.
  void setDelay(double delay);
  int repeatCount() const { return repeatCount_; }
  // A running timer whose count already reached the new limit stops (without TIMER_COMPLETE).
  void setRepeatCount(int count);
  int currentCount() const { return currentCount_; }
  bool running() const { return interval_.active(); }

  void start();
  void stop() { interval_.reset(); }
  // Stops and sets the count back to 0.
  void reset();

 protected:
  Timer(FrameLoop& loop, double delay, int repeatCount) : loop_(loop), delay_(delay), repeatCount_(repeatCount) {}

 private:
  void tick();

  FrameLoop& loop_;
  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  Subscription interval_;
};

}  // namespace rt
