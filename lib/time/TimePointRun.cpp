#include "lib/time/TimePointRun.h"

#include <deque>
#include <map>

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace lib {
namespace {

struct State {
  std::map<double, std::deque<rt::Function>> waiting;
  bool registered = false;
  rt::Function check;
};

State& state() {
  static State s;
  return s;
}

void unregister() {
  State& s = state();
  if (!s.registered) return;
  frame::g::event().removeSuperEnterFrame(s.check);
  frame::g::event().removeEnterFrame(s.check);
  s.registered = false;
}

void check() {
  State& s = state();
  const double now = frame::g::time().getTime();
  while (!s.waiting.empty() && s.waiting.begin()->first < now) {
    const double time = s.waiting.begin()->first;
    for (;;) {
      auto it = s.waiting.find(time);
      if (it == s.waiting.end()) break;
      if (it->second.empty()) {
        s.waiting.erase(it);
        break;
      }
      const rt::Function f = std::move(it->second.front());
      it->second.pop_front();
      f();
    }
  }
  if (s.waiting.empty()) unregister();
}

}  // namespace

bool TimePointRun::useSuperEnterFrame = true;

void TimePointRun::add(double time, const rt::Function& method) {
  if (time < frame::g::time().getTime()) {
    method();
    return;
  }
  State& s = state();
  s.waiting[time].push_back(method);
  if (s.registered) return;
  if (!s.check) s.check = rt::makeFunction([](rt::Args) { check(); });
  if (useSuperEnterFrame) frame::g::event().addSuperEnterFrame(s.check).release();
  else frame::g::event().addEnterFrame(s.check).release();
  s.registered = true;
}

void TimePointRun::addOffset(double offset, const rt::Function& method) {
  add(frame::g::time().getTime() + offset, method);
}

void TimePointRun::dispose() {
  state().waiting.clear();
  unregister();
}

size_t TimePointRun::waitingCount() {
  size_t n = 0;
  for (const auto& [time, list] : state().waiting) n += list.size();
  return n;
}

bool TimePointRun::checking() { return state().registered; }

void TimePointRun::resetForTesting() {
  state().waiting.clear();
  state().registered = false;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::TimePointRun::resetForTesting);
RT_CLASS_WIDE_STATE([] { ::lib::TimePointRun::useSuperEnterFrame = true; });
