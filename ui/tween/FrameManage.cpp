/*
 * Counts waiting calls down once per displayed frame and runs each when its count reaches zero.
 * append() hooks runPass() to the enter-frame event when it isn't hooked yet, and runPass()
 * unhooks itself once a pass ends with nothing waiting. Both work on one static State.
 */
#include "ui/tween/FrameManage.h"

#include <algorithm>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"

namespace ui {
namespace {

struct Waiting {
  uint64_t id;
  rt::Function f;
  uint32_t count;
};

struct State {
  std::vector<Waiting> calls;
  uint64_t nextId = 1;
  bool registered = false;
  rt::Function pass;
};

State& state() {
  static State s;
  return s;
}

void runPass() {
  auto& s = state();
  std::vector<uint64_t> visit;
  // Newest first, and by id because a called function may append or kill entries. A call added
  // during the pass isn't listed, so its first count comes with the next pass.
  for (auto it = s.calls.rbegin(); it != s.calls.rend(); ++it) visit.push_back(it->id);
  for (uint64_t id : visit) {
    auto it = std::find_if(s.calls.begin(), s.calls.end(), [id](const Waiting& w) { return w.id == id; });
    if (it == s.calls.end()) continue;  // forgotten during the pass
    if (it->count > 0) --it->count;
    if (it->count < 1) {
      // Taken out before it runs, so the function can append itself again. With time 2 the count
      // goes 2, 1, 0 over two passes.
      rt::Function f = std::move(it->f);
      s.calls.erase(it);
      f();
    }
  }
  if (s.calls.empty() && s.registered) {
    frame::g::event().removeEnterFrame(s.pass);
    s.registered = false;
  }
}

}  // namespace

void FrameManage::append(const rt::Function& f, uint32_t time) {
  if (!f) return;
  if (time == 0) {
    f();
    return;
  }
  auto& s = state();
  for (const auto& w : s.calls)
    if (w.f == f) return;
  s.calls.push_back({s.nextId++, f, time});
  if (!s.registered) {
    if (!s.pass) s.pass = rt::makeFunction([] { runPass(); });
    frame::g::event().addEnterFrame(s.pass).release();
    s.registered = true;
  }
}

void FrameManage::killOf(const rt::Function& f) {
  std::erase_if(state().calls, [&](const Waiting& w) { return w.f == f; });
}

void FrameManage::killAll(bool /*complete*/) { state().calls.clear(); }

bool FrameManage::hasRun() { return !state().calls.empty(); }

void FrameManage::resetForTesting() { state() = State(); }

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::FrameManage::resetForTesting);
