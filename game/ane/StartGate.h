#pragma once
// StartGate: how an adapter keeps the start-up's continuation. The start-up waits, with no limit of its own,
// until the one adapter that holds the continuation calls it, and a second call would open the login window
// twice; so the gate calls it at most once and drops it, whichever of ready, failed, an error in init or the
// time limit comes first. An adapter whose SDK may never answer bounds the wait with a named run timer.
//
// EXAMPLE:
//   gate_.hold(std::move(continuation));
//   gate_.bound("AppBilling强行绕过", 60000, [this] { log_.user("setup 时间到,强行绕过"); });
//   ...
//   gate_.pass();   // on the SDK's answer, success or failure

#include <functional>
#include <string>

#include "game/app/PlatformAdapters.h"

namespace ane {

using app::Continuation;
using app::ISpeedANE;
using app::ISpeedHTTP;

class StartGate {
 public:
  StartGate() = default;
  ~StartGate();
  StartGate(const StartGate&) = delete;
  StartGate& operator=(const StartGate&) = delete;

  // An empty continuation holds nothing: the gate then never calls anything.
  void hold(Continuation continuation);
  bool held() const { return static_cast<bool>(continuation_); }
  // Cancels the limit and calls the continuation when it is still held; true when it ran.
  bool pass();
  // (Re-)arms the named run timer: after `ms` the limit runs `onTimeout` and then passes the gate. It
  // runs also when the continuation has gone (the adapter may log), but passes nothing twice.
  void bound(std::string timerName, double ms, std::function<void()> onTimeout = {});
  void cancelBound();
  bool bounded() const { return !timer_.empty(); }

 private:
  Continuation continuation_;
  std::string timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ane
