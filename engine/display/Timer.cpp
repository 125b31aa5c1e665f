/*
 * Drives a counter from a FrameLoop interval and reports its ticks as events. start() stores the
 * interval in interval_, and its callback runs tick(). Stopping clears that field, which running()
 * reads too.
 */
#include "engine/display/Timer.h"

#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/base/RuntimeLog.h"
#include "engine/display/TimerEvent.h"

namespace rt {

std::shared_ptr<Timer> Timer::create(FrameLoop& loop, double delay, int repeatCount) {
  // Written as !(delay >= 0) so that NaN fails the test too.
  if (!(delay >= 0) || !std::isfinite(delay)) {
    logWarning("Timer: delay {} is not valid; using 0", delay);
    delay = 0;
  }
  return std::shared_ptr<Timer>(new Timer(loop, delay, repeatCount < 0 ? 0 : repeatCount));
}

Timer::~Timer() = default;

void Timer::setDelay(double delay) {
  if (!(delay >= 0) || !std::isfinite(delay)) {
    logWarning("Timer.delay: {} is not valid", delay);
    return;
  }
  delay_ = delay;
  if (running()) {
    stop();
    start();
  }
}

void Timer::setRepeatCount(int count) {
  repeatCount_ = count < 0 ? 0 : count;
  if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
  if (running()) return;
  if (repeatCount_ > 0 && currentCount_ >= repeatCount_) return;
  // The strong reference keeps a running timer alive; stop() drops it with the loop entry.
  auto self = std::static_pointer_cast<Timer>(shared_from_this());
  interval_ = loop_.setInterval(delay_, [self] { self->tick(); });
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::tick() {
  // stop() may release the last other reference, so this one keeps the timer alive until both
  // dispatches are done.
  auto keep = std::static_pointer_cast<Timer>(shared_from_this());
  ++currentCount_;
  // Decided before listeners run: with a limit of 3, the third tick stops first, then sends TIMER
  // and TIMER_COMPLETE, even if a listener changes the limit.
  const bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
  if (complete) stop();
  dispatchEvent(TimerEvent::create(TimerEvent::TIMER));
  if (complete) dispatchEvent(TimerEvent::create(TimerEvent::TIMER_COMPLETE));
}

}  // namespace rt
