/*
 * Drives frames on one thread: runFrame walks each phase's callbacks in turn, with due timers
 * after input and posted callbacks after the completion pollers, then does memory upkeep between
 * frames. These callbacks go through guard, which reports an escaping exception so the walk goes
 * on. Registrations return a Subscription that removes its entry by id.
 */
#include "engine/app/FrameLoop.h"
#include "engine/app/FrameTiming.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/Check.h"
#include "engine/app/WallClock.h"
#include "engine/base/RuntimeLog.h"
#include "engine/value/CycleCollector.h"

namespace rt {
namespace {

// A frame that is very late runs an interval at most this often, so a stalled loop does not spin.
constexpr int kMaxIntervalRunsPerFrame = 100;

}  // namespace

FrameLoop::FrameLoop(std::shared_ptr<Clock> clock, double frameRate)
    : clock_(std::move(clock)), frameRate_(frameRate > 0 ? frameRate : 24), alive_(std::make_shared<bool>(true)) {
  RT_CHECK(clock_ != nullptr, "a frame loop needs a clock");
  nextCycleCollection_ = clock_->nowMs() + kCycleCollectionMs;
  wallEpochMs_ = systemEpochMs();
  wallAnchorMs_ = clock_->nowMs();
#if defined(__GLIBC__)
  // Whole free pages inside the heap as well as at its top: a long session's freed pictures lie between
  // blocks still in use.
  returnFreeMemory = [] { ::malloc_trim(0); };
#endif
}

// Subscriptions may outlive the loop and test whether this flag still exists. Declared last, it is
// destroyed first, so a subscription owned by a callback that dies with the timer or phase lists
// finds it expired.
FrameLoop::~FrameLoop() { *alive_ = false; }

void FrameLoop::setWallClockMs(double epochMs) {
  // Epoch and anchor change together, as wallClockMs adds the progress since the anchor to the
  // epoch: pinned to 1000000 while the clock reads 500, it gives 1000240 at 740.
  wallEpochMs_ = epochMs;
  wallAnchorMs_ = now();
}

void FrameLoop::setFrameRate(double framesPerSecond) {
  if (framesPerSecond > 0) frameRate_ = framesPerSecond;
}

Subscription FrameLoop::onPhase(FramePhase phase, std::function<void()> callback) {
  const uint64_t id = nextId_++;
  phases_[static_cast<int>(phase)].push_back({id, std::move(callback)});
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, phase, id] {
    if (!alive.expired()) removePhaseCallback(phase, id);
  });
}

void FrameLoop::removePhaseCallback(FramePhase phase, uint64_t id) {
  auto& list = phases_[static_cast<int>(phase)];
  for (auto& entry : list)
    if (entry.id == id) entry.alive = false;
  // Erasing during a walk would shift its indexes and could destroy the running callback, so the
  // entry is then only marked and runPhase drops it.
  if (walking_[static_cast<int>(phase)] == 0)
    std::erase_if(list, [](const PhaseCallback& c) { return !c.alive; });
}

void FrameLoop::post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

Subscription FrameLoop::setTimeout(double delayMs, std::function<void()> callback) {
  return addTimer(delayMs, 0, std::move(callback));
}

Subscription FrameLoop::setInterval(double delayMs, std::function<void()> callback) {
  // An interval of 0 marks a one-shot in addTimer, so a repeat must stay above it.
  const double interval = std::max(1.0, delayMs);
  return addTimer(interval, interval, std::move(callback));
}

Subscription FrameLoop::addTimer(double delayMs, double interval, std::function<void()> callback) {
  const uint64_t id = nextId_++;
  timers_.push_back({id, now() + std::max(0.0, delayMs), interval, std::move(callback)});
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, id] {
    if (!alive.expired()) removeTimer(id);
  });
}

void FrameLoop::removeTimer(uint64_t id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void FrameLoop::setErrorHook(ErrorHook hook) { errorHook_ = std::move(hook); }

void FrameLoop::guard(std::string_view where, const std::function<void()>& callback) {
  std::string what;
  try {
    callback();
    return;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  if (errorHook_) errorHook_(where, what);
  else logError("uncaught error in {}: {}", where, what);
}

void FrameLoop::runPhase(FramePhase phase) {
  phase_ = phase;
  const int index = static_cast<int>(phase);
  auto& list = phases_[index];
  // Walk by index over the entries present at the start; later additions wait for the next frame.
  const size_t count = list.size();
  // A count, not a flag: a callback that runs a nested frame walks this phase again, and only the
  // outermost walk may erase.
  ++walking_[index];
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    if (list[i].alive) guard("frame callback", list[i].callback);
  }
  if (--walking_[index] == 0) std::erase_if(list, [](const PhaseCallback& c) { return !c.alive; });
}

void FrameLoop::runTimers() {
  phase_ = FramePhase::Timers;
  const double t = now();
  // The cap counts all timer runs of the frame, time-outs included; a time-out beyond it stays due
  // for the next frame. At t = 250 a 1 ms interval first due at 1 runs 100 times, then is next due
  // at 251.
  for (int round = 0; round < kMaxIntervalRunsPerFrame; ++round) {
    // The earliest due timer first; ties by creation order.
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->due <= t && (due == timers_.end() || it->due < due->due || (it->due == due->due && it->id < due->id)))
        due = it;
    if (due == timers_.end()) return;
    // A copy, since the callback may cancel its own timer or add others, which can destroy or move
    // the stored one.
    auto callback = due->callback;
    // Settled before the call, so a cancel from inside the callback holds. Counting from the old
    // due time keeps the rhythm: a 100 ms interval due at 100 runs three times at t = 350 and is
    // next due at 400.
    if (due->interval > 0) due->due += due->interval;
    else timers_.erase(due);
    guard("timer", callback);
  }
  // A late frame: skip the interval runs it could not catch up with.
  for (auto& timer : timers_)
    if (timer.interval > 0 && timer.due <= t) timer.due = t + timer.interval;
}

void FrameLoop::runPosted() {
  std::vector<std::function<void()>> batch;
  // Emptied first, so what a callback posts during this run waits for the next frame.
  batch.swap(posted_);
  for (auto& callback : batch) guard("posted callback", callback);
}

namespace {
thread_local FrameTiming timing;
thread_local std::chrono::steady_clock::time_point lapStart;

// Ends the wall time of `phase`, which ran since the last lap.
void lap(FramePhase phase) {
  const auto t = std::chrono::steady_clock::now();
  timing.phaseMs[static_cast<int>(phase)] = std::chrono::duration<double, std::milli>(t - lapStart).count();
  lapStart = t;
}
}  // namespace

const FrameTiming& frameTiming() { return timing; }

void FrameLoop::runFrame() {
  // The Idle lap is taken at the end of the previous frame, so it must survive the reset for this
  // frame's readers.
  const double idle = timing.phaseMs[static_cast<int>(FramePhase::Idle)];
  timing.phaseMs.fill(0);
  timing.phaseMs[static_cast<int>(FramePhase::Idle)] = idle;
  timing.began = lapStart = std::chrono::steady_clock::now();
  runPhase(FramePhase::Input);
  lap(FramePhase::Input);
  runTimers();
  lap(FramePhase::Timers);
  runPhase(FramePhase::EnterFrame);
  lap(FramePhase::EnterFrame);
  runPhase(FramePhase::Tweens);
  lap(FramePhase::Tweens);
  runPhase(FramePhase::ExitFrame);
  lap(FramePhase::ExitFrame);
  runPhase(FramePhase::Completions);
  runPosted();
  lap(FramePhase::Completions);
  runPhase(FramePhase::Render);
  lap(FramePhase::Render);
  phase_ = FramePhase::Idle;
  ++frameCount_;
  collectCyclesWhenDue();
  returnFreeMemoryWhenAsked();
  lap(FramePhase::Idle);
}

void FrameLoop::returnFreeMemoryWhenAsked() {
  if (!freeMemoryAsked_) return;
  const double t = now();
  // An early request stays set: after a trim at 5000, one made at 5300 is met by the first frame
  // that ends at 6000 or later.
  if (t < nextFreeMemory_) return;
  nextFreeMemory_ = t + kFreeMemoryMs;
  freeMemoryAsked_ = false;
  if (returnFreeMemory) returnFreeMemory();
}

void FrameLoop::collectCyclesWhenDue() {
  const double t = now();
  if (t < nextCycleCollection_) return;
  nextCycleCollection_ = t + kCycleCollectionMs;
  rt::collectCycles();
}

void FrameLoop::run(uint64_t maxFrames) {
  quitRequested_ = false;
  double next = now();
  for (uint64_t frames = 0; !quitRequested_ && (maxFrames == 0 || frames < maxFrames); ++frames) {
    runFrame();
    // Deadlines build on the last one, so an overlong sleep shortens the next wait. At 24 frames a
    // second a 10 ms frame sleeps about 31.7 ms.
    next += frameIntervalMs();
    const double wait = next - now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    else next = now();  // fell behind: do not try to catch up with a burst of frames
  }
}

bool FrameLoop::hasPendingWork() const {
  if (!posted_.empty()) return true;
  const double t = now();
  return std::any_of(timers_.begin(), timers_.end(), [t](const Timer& timer) { return timer.due <= t; });
}

double FrameLoop::msUntilNextTimer() const {
  if (timers_.empty()) return -1;
  double earliest = timers_.front().due;
  for (const auto& timer : timers_) earliest = std::min(earliest, timer.due);
  return std::max(0.0, earliest - now());
}

}  // namespace rt
