#pragma once
// The frame loop: one thread, one turn per frame, phases in a fixed order. Everything asynchronous
// (timers, network and decode completions, frame callbacks, rendering) runs here; nothing blocks it.
// Every callback runs guarded: an escaping exception goes to the error hook and the loop goes on.
//
// EXAMPLE:
//   rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
//   auto tick = loop.onPhase(rt::FramePhase::EnterFrame, [] { ... });   // until `tick` is destroyed
//   auto once = loop.setTimeout(500, [] { ... });
//   loop.post([] { ... });                                               // next turn, Completions phase
//
// Re-entrancy: a callback may add or remove callbacks of any phase. One added during a phase first runs
// on the next frame; one removed during its phase does not run again, even later in the same walk.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/base/Subscription.h"

namespace rt {

enum class FramePhase : uint8_t {
  Input,        ///< Window and injected input (touch, mouse, keyboard).
  Timers,       ///< Due time-outs and intervals, oldest first.
  EnterFrame,   ///< Frame callbacks: the stage's enter-frame broadcast and frame scripts.
  Tweens,       ///< Tweens and other time-based motion, after the frame's scripts have run.
  ExitFrame,    ///< The stage's exit-frame broadcast.
  Completions,  ///< Pollers (sockets, HTTP, decoders) deliver results, then callbacks posted to this turn.
  Render,       ///< The stage renders and presents.
  Idle,         ///< Between frames.
};
inline constexpr int kFramePhaseCount = 8;

class FrameLoop {
 public:
  using ErrorHook = std::function<void(std::string_view where, std::string_view what)>;

  explicit FrameLoop(std::shared_ptr<Clock> clock, double frameRate = 24);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  const Clock& clock() const { return *clock_; }
  double now() const { return clock_->nowMs(); }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double framesPerSecond);
  double frameIntervalMs() const { return 1000.0 / frameRate_; }
  uint64_t frameCount() const { return frameCount_; }
  // Milliseconds since 1970-01-01 00:00 UTC, moving with this loop's clock: the system time when the loop
  // was made (or the pinned time) plus the clock's progress since.
  double wallClockMs() const { return wallEpochMs_ + (now() - wallAnchorMs_); }
  // Pins the wall clock: from now on it reads `epochMs` plus the clock's progress from this call.
  void setWallClockMs(double epochMs);
  FramePhase phase() const { return phase_; }

  // Called once in each frame's phase, in registration order, until the subscription goes.
  Subscription onPhase(FramePhase phase, std::function<void()> callback);
  // Runs once in the Completions phase of the next turn (the current one when posted before it).
  void post(std::function<void()> callback);
  // Runs once when at least `delayMs` have passed.
  Subscription setTimeout(double delayMs, std::function<void()> callback);
  // Runs every `delayMs` (at least 1 ms); several times in one frame when that frame was late.
  Subscription setInterval(double delayMs, std::function<void()> callback);

  // Receives every exception that escapes a callback. The default writes a runtime log line.
  void setErrorHook(ErrorHook hook);
  // Runs `callback`, handing an escaping exception to the error hook.
  void guard(std::string_view where, const std::function<void()>& callback);

  // One turn: every phase in order.
  void runFrame();
  // Runs frames at the frame rate until quit() or `maxFrames` (0: no limit), sleeping between frames.
  // Only for the real clock.
  void run(uint64_t maxFrames = 0);
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Asks that the free memory the allocator keeps go back to the system between two frames (a screen has
  // closed and let go of what it showed). Done at most once every kFreeMemoryMs of loop time: a request
  // within that time waits for it.
  void returnFreeMemorySoon() { freeMemoryAsked_ = true; }
  // What returns it: the allocator's trim where it has one. Replaceable for tests.
  std::function<void()> returnFreeMemory;

  // True when something is posted or a time-out is due now.
  bool hasPendingWork() const;
  // Milliseconds until the next timer is due, or a negative number when none is armed.
  double msUntilNextTimer() const;

 private:
  struct PhaseCallback {
    uint64_t id;
    std::function<void()> callback;
    bool alive = true;
  };
  struct Timer {
    uint64_t id;
    double due;
    double interval;  // 0 for a time-out
    std::function<void()> callback;
  };

  void runPhase(FramePhase phase);
  void runTimers();
  void runPosted();
  // Frees unreachable value cycles every kCycleCollectionMs of loop time, between frames.
  void collectCyclesWhenDue();
  void returnFreeMemoryWhenAsked();
  void removePhaseCallback(FramePhase phase, uint64_t id);
  void removeTimer(uint64_t id);
  Subscription addTimer(double delayMs, double interval, std::function<void()> callback);

  std::shared_ptr<Clock> clock_;
  double frameRate_;
  uint64_t frameCount_ = 0;
  static constexpr double kCycleCollectionMs = 10000;
  double nextCycleCollection_ = 0;
  static constexpr double kFreeMemoryMs = 1000;
  double nextFreeMemory_ = 0;
  bool freeMemoryAsked_ = false;
  FramePhase phase_ = FramePhase::Idle;
  bool quitRequested_ = false;
  uint64_t nextId_ = 1;
  // A deque keeps each entry in place while later ones are added, so a walk calls the entries where they
  // stand; removed entries stay, marked, until no walk of their phase is under way.
  std::deque<PhaseCallback> phases_[kFramePhaseCount];
  int walking_[kFramePhaseCount] = {};
  std::vector<Timer> timers_;  // unsorted; few at a time
  std::vector<std::function<void()>> posted_;
  ErrorHook errorHook_;
  double wallEpochMs_;
  double wallAnchorMs_;
  std::shared_ptr<bool> alive_;
};

}  // namespace rt
