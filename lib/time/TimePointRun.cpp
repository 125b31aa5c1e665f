#include "lib/time/TimePointRun.h"

#include <map>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/base/SpareNodes.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace lib {
namespace {

struct State {
  using Waiting = std::map<double, std::vector<TimePointRun::Call>>;
  Waiting waiting;
  // Times whose calls have run, kept with their storage for the next: a fight adds a few each hit.
  rt::SpareNodes<Waiting, 16> spare;
  // While the first time's calls run: how many have run (they stay in its list until all have).
  size_t ran = 0;
  uint64_t disposals = 0;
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

void recycle(State::Waiting::node_type&& node) {
  node.mapped().clear();
  state().spare.keep(std::move(node));
}

void check() {
  State& s = state();
  const double now = frame::g::time().getTime();
  while (!s.waiting.empty() && s.waiting.begin()->first < now) {
    // Calls added meanwhile run at once (their time has passed) or wait at a later time than this one, so
    // the first time stays first; calls added at this very time run after the others, in order.
    const auto first = s.waiting.begin();
    const uint64_t disposals = s.disposals;
    s.ran = 0;
    while (s.ran < first->second.size()) {
      const TimePointRun::Call f = first->second[s.ran++];
      if (f) f();
      if (s.disposals != disposals) break;  // what the dispose dropped does not run
    }
    s.ran = 0;
    if (s.disposals == disposals) recycle(s.waiting.extract(first));
  }
  if (s.waiting.empty()) unregister();
}

}  // namespace

bool TimePointRun::useSuperEnterFrame = true;

void TimePointRun::add(double time, Call method) {
  if (time < frame::g::time().getTime()) {
    if (method) method();
    return;
  }
  State& s = state();
  auto at = s.spare.at(s.waiting, time);
  at->second.push_back(std::move(method));
  if (s.registered) return;
  if (!s.check) s.check = rt::makeFunction([](rt::Args) { check(); });
  if (useSuperEnterFrame) frame::g::event().addSuperEnterFrame(s.check).release();
  else frame::g::event().addEnterFrame(s.check).release();
  s.registered = true;
}

void TimePointRun::addOffset(double offset, Call method) {
  add(frame::g::time().getTime() + offset, std::move(method));
}

void TimePointRun::dispose() {
  state().waiting.clear();
  ++state().disposals;
  unregister();
}

size_t TimePointRun::waitingCount() {
  size_t n = 0;
  for (const auto& [time, list] : state().waiting) n += list.size();
  return n - state().ran;
}

bool TimePointRun::checking() { return state().registered; }

void TimePointRun::resetForTesting() {
  state().waiting.clear();
  ++state().disposals;
  state().ran = 0;
  state().registered = false;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::TimePointRun::resetForTesting);
RT_CLASS_WIDE_STATE([] { ::lib::TimePointRun::useSuperEnterFrame = true; });
