/*
 * Keeps one continuation and at most one run timer, and lets whichever finishes first release the
 * start-up.
 */
#include "game/ane/StartGate.h"

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "frame/time/TimerItem.h"

namespace ane {

// A timer callback that still runs later sees the cleared flag, or an expired one, and returns
// before touching the gate.
StartGate::~StartGate() {
  *alive_ = false;
  cancelBound();
}

void StartGate::hold(Continuation continuation) { continuation_ = std::move(continuation); }

bool StartGate::pass() {
  cancelBound();
  // Emptied before the call, so a continuation that reaches pass() again finds nothing to run.
  auto run = std::exchange(continuation_, nullptr);
  if (!run) return false;
  run();
  return true;
}

void StartGate::bound(std::string timerName, double ms, std::function<void()> onTimeout) {
  cancelBound();
  // Without the framework no timer is armed, and the wait has no limit.
  if (!frame::g::exists()) return;
  timer_ = std::move(timerName);
  std::weak_ptr<bool> alive = alive_;
  auto timer = frame::g::time().addRunTimer(timer_);
  timer->setRunTime(frame::g::time().getTime() + ms, rt::makeFunction([this, alive, onTimeout] {
                      if (auto a = alive.lock(); !a || !*a) return;
                      timer_.clear();  // the framework drops a run timer before it runs it
                      if (onTimeout) onTimeout();
                      pass();
                    }));
}

void StartGate::cancelBound() {
  if (timer_.empty()) return;
  if (frame::g::exists()) frame::g::time().delRunTimer(timer_);
  timer_.clear();
}

}  // namespace ane
