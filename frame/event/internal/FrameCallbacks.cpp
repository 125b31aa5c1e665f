/*
 * Calls callbacks once per frame, once per millisecond or at chosen rates. A FrameCallbackList
 * subscribes to the loop when its first callback arrives, drops the subscription when the last one
 * leaves, and calls its callbacks from walk(). FPSEnterFrame sits on top: it registers one
 * function of its own with EventManage while it holds callbacks, and drive() fires the groups
 * whose interval has passed. Both iterate over copies, since callbacks may change the lists while
 * they run.
 */
#include "frame/event/internal/FrameCallbacks.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"

namespace frame::internal {

bool FrameCallbackList::contains(const rt::Function& callback) const {
  return std::find(callbacks_.begin(), callbacks_.end(), callback) != callbacks_.end();
}

uint64_t FrameCallbackList::add(const rt::Function& callback) {
  if (auto it = std::find(callbacks_.begin(), callbacks_.end(), callback); it != callbacks_.end()) return it->id;
  callbacks_.push_back({callback, ++lastId_});
  // Only the step from empty to one starts the driver, so further callbacks share the same
  // subscription.
  if (callbacks_.size() == 1) startDriver();
  return lastId_;
}

bool FrameCallbackList::remove(const rt::Function& callback) {
  auto it = std::find(callbacks_.begin(), callbacks_.end(), callback);
  if (it == callbacks_.end()) return false;
  callbacks_.erase(it);
  dropDriverWhenEmpty();
  return true;
}

void FrameCallbackList::removeRegistration(uint64_t id) {
  if (std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; }) > 0) dropDriverWhenEmpty();
}

void FrameCallbackList::dropDriverWhenEmpty() {
  if (callbacks_.empty()) driverSubscription_.reset();
}

void FrameCallbackList::clear() {
  callbacks_.clear();
  driverSubscription_.reset();
}

void FrameCallbackList::clearExceptInternal() {
  std::erase_if(callbacks_, [this](const Entry& e) {
    return std::find(internal_.begin(), internal_.end(), e.callback) == internal_.end();
  });
  dropDriverWhenEmpty();
}

void FrameCallbackList::startDriver() {
  rt::FrameLoop* loop = g::loopOrNull();
  // Without a loop the callbacks stay listed but have no driver; the next attempt comes when the
  // list has emptied and gets a first callback again.
  if (!loop) return;
  // Unretained: the subscription is a member and goes with the list.
  if (driver_ == Driver::EveryFrame) driverSubscription_ = loop->onPhase(rt::FramePhase::EnterFrame, [this] { walk(); });
  else driverSubscription_ = loop->setInterval(1, [this] { walk(); });
}

namespace {

// Marks a walk over a kept list: on leaving (a callback may throw) the list lets go of what it held.
template <typename List>
struct KeptWalk {
  List& list;
  int& depth;
  KeptWalk(List& l, int& d) : list(l), depth(d) { ++depth; }
  ~KeptWalk() {
    list.clear();
    --depth;
  }
};

}  // namespace

void FrameCallbackList::walk() {
  // It runs every millisecond: the snapshot's storage is kept.
  std::vector<rt::Function> own;
  // Must be decided before KeptWalk raises `walking_`. A nested walk that used `snapshot_` would
  // clear it on leaving while the outer walk is still iterating over it.
  auto& snapshot = walking_ > 0 ? own : snapshot_;
  KeptWalk walk(snapshot, walking_);
  for (const auto& e : callbacks_) snapshot.push_back(e.callback);
  bool ran = false;
  for (const auto& callback : snapshot) {
    // Checked by equality, not by number, so a callback removed and added again before its turn
    // still runs in this walk.
    if (!contains(callback)) continue;
    ran = true;
    callback();
  }
  if (ran && afterWalk) afterWalk();
}

FPSEnterFrame::FPSEnterFrame(EventManage& events) : events_(events) {
  // Unretained: the driver is only registered while this object lives (detach() in removal paths).
  driver_ = rt::makeFunction([this] { drive(); });
}

void FPSEnterFrame::attach() {
  // The returned subscription is not kept; detach() takes the driver out by the function itself.
  // `super` has to name the same list at both times, so change it through setSuper() while
  // callbacks are held.
  if (super) events_.addSuperEnterFrame(driver_).release();
  else events_.addInternalEnterFrame(driver_);
}

void FPSEnterFrame::detach() {
  if (super) events_.removeSuperEnterFrame(driver_);
  else events_.removeEnterFrame(driver_);
}

// Groups are keyed by the rate's text. `autoUpdate` counts only for the call that creates the
// group; later callers at that rate share the first one's setting.
uint64_t FPSEnterFrame::add(double rate, const rt::Function& callback, bool autoUpdate) {
  const std::string key = rt::numberToString(rate);
  auto [it, made] = groups_.try_emplace(key);
  Group& group = it->second;
  if (made) {
    group.rate = rate;
    // The interval in milliseconds: a rate of 25 gives 40, and a rate of 0 gives infinity, which
    // never comes due.
    group.frameTime = 1000.0 / rate;
    group.autoUpdateUI = autoUpdate;
  }
  if (auto found = std::find(group.callbacks.begin(), group.callbacks.end(), callback); found != group.callbacks.end())
    return group.ids[static_cast<size_t>(found - group.callbacks.begin())];
  group.callbacks.push_back(callback);
  group.ids.push_back(++lastId_);
  // `held_` counts callbacks over all groups, so the driver is attached once however many rates
  // are in use.
  if (++held_ == 1) attach();
  return lastId_;
}

void FPSEnterFrame::removeRegistration(uint64_t id) {
  for (auto it = groups_.begin(); it != groups_.end(); ++it) {
    auto& ids = it->second.ids;
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) continue;
    removeFrom(it, it->second.callbacks[static_cast<size_t>(found - ids.begin())]);
    if (held_ == 0) detach();
    return;
  }
}

void FPSEnterFrame::removeFrom(std::map<std::string, Group>::iterator it, const rt::Function& callback) {
  auto& list = it->second.callbacks;
  auto found = std::find(list.begin(), list.end(), callback);
  if (found == list.end()) return;
  auto& ids = it->second.ids;
  // `ids` and `callbacks` run in parallel, so both lose the same position. The offset has to be
  // computed before `list.erase` invalidates `found`.
  ids.erase(ids.begin() + (found - list.begin()));
  list.erase(found);
  --held_;
  // The iterator may be dead after this call, which is why removeEverywhere() fetches the next one
  // beforehand.
  if (list.empty()) groups_.erase(it);
}

void FPSEnterFrame::remove(double rate, const rt::Function& callback) {
  if (auto it = groups_.find(rt::numberToString(rate)); it != groups_.end()) removeFrom(it, callback);
  if (held_ == 0) detach();
}

void FPSEnterFrame::removeEverywhere(const rt::Function& callback) {
  for (auto it = groups_.begin(); it != groups_.end();) {
    auto next = std::next(it);
    removeFrom(it, callback);
    it = next;
  }
  if (held_ == 0) detach();
}

void FPSEnterFrame::setSuper(bool value) {
  if (value == super) return;
  // With nothing held the driver is in neither list, so only the flag changes and the next
  // attach() follows it.
  if (held_ > 0) {
    if (value) {
      events_.removeEnterFrame(driver_);
      events_.addSuperEnterFrame(driver_).release();
    } else {
      events_.addInternalEnterFrame(driver_);
      events_.removeSuperEnterFrame(driver_);
    }
  }
  super = value;
}

void FPSEnterFrame::drive() {
  const double now = g::wallClockMs();
  bool redraw = false;
  // Keys are collected first: a callback may add or remove groups. The lists are kept between ticks.
  std::vector<std::string> ownKeys;
  std::vector<rt::Function> ownFiring;
  const bool nested = driving_ > 0;
  auto& keys = nested ? ownKeys : keys_;
  auto& callbacks = nested ? ownFiring : firing_;
  // `driving_` is already counted by the first guard; the second needs a counter of its own so
  // that one drive is not counted twice.
  int firingDepth = 0;
  KeptWalk keysWalk(keys, driving_);
  KeptWalk firingWalk(callbacks, firingDepth);
  for (const auto& [key, group] : groups_) keys.push_back(key);
  for (const auto& key : keys) {
    // Looked up again by key because an earlier callback may have erased the group. Groups added
    // during this drive are not among the keys and wait for the next tick.
    auto it = groups_.find(key);
    if (it == groups_.end()) continue;
    Group& group = it->second;
    // A rate that is not a number never fires; a negative one fires on every tick.
    if (!(now - group.lastFiring >= group.frameTime)) continue;
    // Set to the present time, so missed intervals are not made up: a 40 ms group on 16 ms ticks
    // fires every 48 ms. Setting it before the calls also keeps a nested drive from firing the
    // group again at once.
    group.lastFiring = now;
    if (group.autoUpdateUI) redraw = true;
    callbacks.assign(group.callbacks.begin(), group.callbacks.end());  // the group may go while they run
    for (const auto& callback : callbacks) callback();
    callbacks.clear();
  }
  // Asks for at most one redraw per drive, however many groups fired.
  if (redraw && autoUpdateUI) events_.superEventFrameUpdateUI();
}

}  // namespace frame::internal
