/*
 * Keeps the registry that maps each target to its one queue. An append finds the target's queue or
 * takes one from the pool, and the queue removes itself through removeLite() when it runs out of
 * steps. Each lookup also drops queues whose target no longer exists.
 */
#include "ui/tween/LiteManage.h"

#include <algorithm>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "ui/tween/LiteTweenService.h"

namespace ui {
namespace {

struct State {
  std::vector<std::shared_ptr<LiteList>> lib;
  double timeScale = 1;
  double fpsTime = 0;
};

State& state() {
  static State s;
  return s;
}

std::shared_ptr<LiteList> find(const rt::TweenTargetKey& key) {
  auto& lib = state().lib;
  std::erase_if(lib, [](const auto& l) { return l->key.expired(); });
  for (auto& l : lib)
    if (l->key == key) return l;
  return nullptr;
}

}  // namespace

void LiteManage::appendTo(const rt::TweenTarget& target, bool isDisplay, double time,
                          const std::shared_ptr<LiteInfo>& info, double offset) {
  auto list = find(target.key());
  if (!list) {
    list = LiteList::instance();
    list->o = target;
    list->key = target.key();
    list->isDisplay = isDisplay;
    // Registered before push(), since a short step may run and finish the queue inside that call,
    // and removeLite() must find it here to take it out.
    state().lib.push_back(list);
  }
  list->push(time, info, offset);
}

void LiteManage::append(const std::shared_ptr<rt::DisplayObject>& o, double time,
                        const std::shared_ptr<LiteInfo>& info, double offset) {
  if (!o) return;
  appendTo(rt::TweenTarget(o), true, time, info, offset);
}

void LiteManage::appendTarget(const rt::TweenTarget& o, double time, const std::shared_ptr<LiteInfo>& info, double offset) {
  if (o.key().empty()) return;
  appendTo(o, false, time, info, offset);
}

void LiteManage::killTweensOf(const rt::TweenTargetKey& o, bool complete) {
  if (auto list = find(o)) return list->removeAll(complete);
  // Without a queue the target may still have tweens started elsewhere, so the service is asked
  // directly.
  LiteTweenService::current().killTweensOf(o, complete);
}

void LiteManage::killAll(bool complete) {
  // A copy, because removeAll() erases from the registry and callbacks may add to it or end other
  // queues.
  auto lists = state().lib;
  for (auto& l : lists)
    if (!l->released()) l->removeAll(complete);
}

void LiteManage::removeLite(const std::shared_ptr<LiteList>& list) {
  if (!list || list->released_) return;
  std::erase(state().lib, list);
  // Set before recycling, so a next() still on the stack stops; LiteList::instance() clears it on
  // reuse.
  list->released_ = true;
  LiteList::recover(list);
}

// 50 fps gives 0.02 s; zero or less gives 0, which turns off instant steps.
void LiteManage::setStageFPS(double fps) { state().fpsTime = fps > 0 ? 1 / fps : 0; }
double LiteManage::timeScale() { return state().timeScale; }
void LiteManage::setTimeScale(double scale) {
  // A zero or negative divisor would stop or reverse every step.
  if (scale > 0) state().timeScale = scale;
}
double LiteManage::fpsTime() { return state().fpsTime; }
bool LiteManage::hasQueue(const rt::TweenTargetKey& o) { return find(o) != nullptr; }

void LiteManage::resetForTesting() {
  auto lists = state().lib;
  for (auto& l : lists) removeLite(l);
  state() = State();
}

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::LiteManage::resetForTesting);
