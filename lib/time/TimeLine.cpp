/*
 * Plays stored functions as scaled clock time passes their offsets. start() resets the elapsed
 * time and registers tick(), which takes due points out of the map, runs them and, once none is
 * left, unregisters and calls the completion function. Any called function may restart or dispose
 * the sequence; generation_ tells the running tick that this happened.
 */
#include "lib/time/TimeLine.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace lib {

double TimeLine::globalSpeed = 1;
bool TimeLine::useSuperEnterFrame = true;

TimeLine::~TimeLine() {
  if (registered_ && frame::g::exists()) unregister();
}

void TimeLine::push(uint32_t time, const rt::Function& method) {
  // Takes the existing point for this time or makes one, from a spare node where possible.
  auto& list = spare_.at(points_, time)->second;
  if (std::find(list.begin(), list.end(), method) == list.end()) list.push_back(method);
}

void TimeLine::recycle(Points::node_type&& point) {
  point.mapped().clear();
  spare_.keep(std::move(point));
}

void TimeLine::removeAll() {
  while (!points_.empty()) recycle(points_.extract(points_.begin()));
}

void TimeLine::remove(uint32_t time, const rt::Function& method) {
  auto it = points_.find(time);
  if (it == points_.end()) return;
  if (!method) {
    recycle(points_.extract(it));
    return;
  }
  std::erase(it->second, method);
  if (it->second.empty()) recycle(points_.extract(it));
}

void TimeLine::start() {
  ++generation_;
  elapsed_ = 0;
  // Without a fresh reading, the first tick would count all the time since the previous run.
  lastReading_ = frame::g::time().getTime();
  // Bound weakly, so being registered does not keep the sequence alive. It is made once, since
  // unregister() must pass the same function that was added.
  if (!tick_) tick_ = rt::bindWeak(sharedAs(this), &TimeLine::tick);
  if (registered_) unregister();
  if (useSuperEnterFrame) frame::g::event().addSuperEnterFrame(tick_).release();
  else frame::g::event().addEnterFrame(tick_).release();
  registered_ = true;
}

void TimeLine::unregister() {
  // Both kinds: the class-wide switch may have changed since start().
  frame::g::event().removeSuperEnterFrame(tick_);
  frame::g::event().removeEnterFrame(tick_);
  registered_ = false;
}

void TimeLine::dispose() {
  ++generation_;
  removeAll();
  if (registered_) unregister();
  complete_ = rt::Function();
}

void TimeLine::tick() {
  if (!registered_) return;
  const uint64_t generation = generation_;
  const double now = frame::g::time().getTime();
  // With speed 2 and globalSpeed 0.5, 16 ms of clock time add 16 ms.
  elapsed_ += (now - lastReading_) * speed_ * (useGlobalSpeed ? globalSpeed : 1.0);
  lastReading_ = now;
  while (!points_.empty() && points_.begin()->first < elapsed_) {
    // Taken out before its calls run, so they can change points_ freely. A push at this same time
    // makes a new point, which runs later in this loop.
    Points::node_type due = points_.extract(points_.begin());
    bool ended = false;
    for (const rt::Function& f : due.mapped()) {
      f();
      if (generation != generation_) {
        ended = true;  // disposed or restarted by the call
        break;
      }
    }
    recycle(std::move(due));
    if (ended) return;
  }
  if (!points_.empty()) return;
  // Moved out and the state settled before the call, so the completion function can refill and
  // start this sequence, or set a new completion.
  const rt::Function complete = std::move(complete_);
  complete_ = rt::Function();
  if (registered_) unregister();
  ++generation_;
  if (complete) complete();
}

}  // namespace lib

RT_CLASS_WIDE_STATE([] { ::lib::TimeLine::globalSpeed = 1; ::lib::TimeLine::useSuperEnterFrame = true; });
