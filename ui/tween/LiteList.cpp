/*
 * Runs the queued steps of one target in order. push() adds a step and starts next() when the
 * queue is idle; next() either hands the step to the tween service, which comes back through
 * onStepComplete(), or merges short display steps and applies them at once. An empty queue leaves
 * through LiteManage::removeLite(), which sends it back to its pool. Since queues are reused,
 * released_ and generation_ tell code still on the stack, and late completions, that their run is
 * over.
 */
#include "ui/tween/LiteList.h"

#include <array>
#include <string_view>
#include <vector>

#include "frame/factory/FactoryLib.h"
#include "ui/tween/LiteManage.h"
#include "ui/tween/LiteTweenService.h"

namespace ui {
namespace {

frame::FactoryLib& itemPool() {
  static frame::FactoryLib lib(50);
  return lib;
}
frame::FactoryLib& listPool() {
  static frame::FactoryLib lib(40);
  return lib;
}

// Only these names are applied when steps are merged; the tween service gets the whole property
// list instead.
constexpr std::array<std::string_view, 10> kDisplayProps = {"x",      "y",      "z",      "rotation", "alpha",
                                                            "scaleX", "scaleY", "scaleZ", "width",    "height"};

frame::FactoryLib& infoPool() {
  static frame::FactoryLib lib(64);
  return lib;
}

// The callbacks of one merged frame, in a list borrowed from a few kept ones: a callback may run another
// queue's merged steps while this list is being walked.
class CallbackList {
 public:
  CallbackList() {
    if (!spare().empty()) {
      list_ = std::move(spare().back());
      spare().pop_back();
    }
  }
  ~CallbackList() {
    // Clearing keeps the vector's room for the next borrower; beyond 8 spare lists the vector is
    // simply freed.
    list_.clear();
    if (spare().size() < 8) spare().push_back(std::move(list_));
  }
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  std::vector<rt::TweenCallback>& operator*() { return list_; }
  std::vector<rt::TweenCallback>* operator->() { return &list_; }

 private:
  static std::vector<std::vector<rt::TweenCallback>>& spare() {
    static std::vector<std::vector<rt::TweenCallback>> lists;
    return lists;
  }
  std::vector<rt::TweenCallback> list_;
};

}  // namespace

std::shared_ptr<LiteInfo> LiteInfo::create() {
  if (auto i = infoPool().instanceAs<LiteInfo>()) return i;
  return std::make_shared<LiteInfo>();
}

void LiteInfo::recover(std::shared_ptr<LiteInfo>& info) {
  // A count of 1 means the caller's pointer is the last one, which is why it is taken by
  // reference. If someone else still holds the object, it keeps its values and only this pointer
  // is dropped.
  if (info && info.use_count() == 1) {
    info->props.clear();  // keeps its room for the next step's values
    info->delay.reset();
    info->ease.reset();
    info->onComplete = {};
    infoPool().recover(info);
  }
  info.reset();
}

std::shared_ptr<LiteItem> LiteItem::instance() {
  if (auto i = itemPool().instanceAs<LiteItem>()) return i;
  return std::make_shared<LiteItem>();
}
void LiteItem::clear(const std::shared_ptr<LiteItem>& o) {
  if (!o) return;
  o->t = o->delay = 0;
  LiteInfo::recover(o->info);
  o->complete = {};
}
void LiteItem::recover(const std::shared_ptr<LiteItem>& o) {
  if (!o) return;
  clear(o);
  itemPool().recover(o);
}
uint32_t LiteItem::__m() { return itemPool().length(); }
void LiteItem::set__m(uint32_t capacity) { itemPool().setLength(capacity); }

std::shared_ptr<LiteList> LiteList::instance() {
  auto l = listPool().instanceAs<LiteList>();
  if (!l) l = std::make_shared<LiteList>();
  l->released_ = false;
  return l;
}
void LiteList::clear(const std::shared_ptr<LiteList>& o) {
  if (!o) return;
  o->releaseSteps();
  o->o = rt::TweenTarget();
  o->key = rt::TweenTargetKey();
  o->isDisplay = false;
  o->isRun = false;
  o->inCallback_ = false;
  ++o->generation_;  // a late completion of an earlier tween finds nothing to do
}
void LiteList::recover(const std::shared_ptr<LiteList>& o) {
  if (!o) return;
  clear(o);
  listPool().recover(o);
}
uint32_t LiteList::__m() { return listPool().length(); }
void LiteList::set__m(uint32_t capacity) { listPool().setLength(capacity); }

void LiteList::releaseSteps() {
  if (item) LiteItem::recover(item);
  item.reset();
  for (size_t i = 0; i < list.size(); ++i) LiteItem::recover(list[i]);
  list.clear();
}

void LiteList::displayDo(const rt::TweenTarget& o, const LiteInfo& info) {
  for (auto name : kDisplayProps)
    if (auto v = info.get(name)) {
      auto now = o.get(name);
      if (!now || *now != *v) o.set(name, *v);
    }
}

void LiteList::push(double time, const std::shared_ptr<LiteInfo>& info, double offset) {
  auto step = LiteItem::instance();
  step->t = time;
  step->info = info ? info : LiteInfo::create();
  // Copied out now because next() empties the info's own callback. The info itself is shared with
  // the caller, not copied, so later writes by the queue show in the caller's object.
  step->complete = step->info->onComplete;
  step->delay = step->info->delay.value_or(0);
  if (offset != 0) step->delay += offset;
  list.push_back(step);
  if (!isRun) next();
}

void LiteList::next() {
  // removeLite() takes the queue out of the registry, so this reference keeps it alive until the
  // function returns.
  auto self = shared_from_this();
  while (!released_) {
    if (list.empty()) {
      LiteManage::removeLite(self);
      return;
    }
    isRun = true;
    item = list.front();
    list.pop_front();
    const double scale = LiteManage::timeScale();
    const double d = item->t / scale, w = item->delay / scale;
    if (w != 0) item->info->delay = w;
    const double frameTime = LiteManage::fpsTime();
    // Strictly less than a frame, delay included: at 50 fps (0.02 s) a step of 0.01 s is applied
    // at once and one of 0.02 s is tweened. Other targets, or an unset frame rate, always take
    // this branch.
    if (!(isDisplay && frameTime > 0 && w + d < frameTime)) {
      const uint64_t generation = generation_;
      std::weak_ptr<LiteList> weak = self;
      item->info->onComplete = {};
      // The weak pointer keeps a running tween from holding the queue, and the generation makes a
      // completion from before the queue was recycled do nothing.
      LiteTweenService::current().to(o, d, *item->info, [weak, generation] {
        if (auto l = weak.lock()) l->onStepComplete(generation);
      });
      return;
    }
    // Instant path: merge the steps that still fit in the frame and apply them at once.
    CallbackList callbacks;
    if (item->complete) callbacks->push_back(item->complete);
    double total = w + d;
    while (!list.empty()) {
      const double d2 = list.front()->t / scale, w2 = list.front()->delay / scale;
      if (!(total + d2 + w2 < frameTime)) break;
      total += d2 + w2;
      auto f = std::move(list.front());
      list.pop_front();
      // Later steps win: x = 10 followed by x = 20 leaves x = 20, so the target is written once.
      item->info->mergeFrom(*f->info);
      if (f->complete) callbacks->push_back(f->complete);
      LiteItem::recover(f);
    }
    displayDo(o, *item->info);
    // The time used up by the merged steps becomes delay of the first step that didn't fit. At 50
    // fps, steps of 0.005, 0.01 and 0.3 s merge the first two and give the third 0.015 s more.
    // Multiplying by scale cancels the division made when that step starts.
    if (!list.empty()) list.front()->delay += total * scale;
    LiteItem::recover(item);
    item.reset();
    const uint64_t generation = generation_;
    // Idle before the callbacks run, so a push() from one of them starts the next waiting step
    // right away.
    isRun = false;
    for (auto& cb : *callbacks) {
      inCallback_ = true;
      cb();
      inCallback_ = false;
      // The callback may have ended this queue, and it may even serve another target by now.
      if (released_ || generation != generation_) return;
    }
    if (isRun) return;  // a callback appended and started the next step already
  }
}

void LiteList::onStepComplete(uint64_t generation) {
  if (generation != generation_ || released_ || !item) return;
  auto self = shared_from_this();
  if (item->complete) {
    isRun = false;
    // Moved out first, because the callback may start the next step or end the queue, and either
    // replaces or recycles item.
    rt::TweenCallback cb = std::move(item->complete);
    item->complete = {};
    inCallback_ = true;
    cb();
    inCallback_ = false;
    if (released_ || generation != generation_) return;
    // The callback started the next step, so item is now the running one and must not be
    // recovered.
    if (isRun) return;
  }
  if (item) {
    LiteItem::recover(item);
    item.reset();
  }
  next();
}

void LiteList::removeAll(bool c) {
  auto self = shared_from_this();
  if (isRun) LiteTweenService::current().killTweensOf(key, c);
  // A queue ended from its own callback drops what waits, whatever the flag says.
  if (c && !inCallback_) {
    std::vector<rt::TweenCallback> callbacks;
    if (item && item->complete) {
      rt::TweenCallback cb = std::move(item->complete);
      item->complete = {};
      cb();
    }
    std::shared_ptr<LiteInfo> merged;
    // The running step's values come first and waiting steps are merged over them in queue order,
    // so the last value of each property is applied before the waiting callbacks run.
    if (item) merged = item->info;
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& s = list[i];
      if (!merged) merged = s->info;
      else merged->mergeFrom(*s->info);
      if (s->complete) callbacks.push_back(s->complete);
    }
    if (isDisplay && merged) displayDo(o, *merged);
    for (auto& cb : callbacks) cb();
  }
  LiteManage::removeLite(self);
}

}  // namespace ui
