/*
 * Shakes display objects by moving each one to random points around a stored start position until
 * its time is up, then puts it back. run() writes one record per display into shared state and
 * makes sure a shaker exists for the requested rate. The frame event manager then calls step() on
 * that shaker, which walks the shared records and handles those of its own rate. A shaker that
 * finds no running or waiting record of its rate removes itself.
 */
#include "ui/tween/ShakeDisplay.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/time/TimeObj.h"

namespace ui {
namespace {

struct Record {
  std::weak_ptr<rt::DisplayObject> display;
  double startX = 0, startY = 0;
  double startTime = 0, endTime = 0;
  int fps = 0;
  double runTime = 0, minDistance = 0, maxDistance = 0;
  bool doX = true, doY = true;
};

struct State {
  std::vector<Record> records;
  std::vector<std::shared_ptr<ShakeDisplay>> shakers;
};

State& state() {
  static State s;
  return s;
}

double now() { return frame::g::time().getTime(); }

}  // namespace

std::function<double()> ShakeDisplay::random = [] {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
};

void ShakeDisplay::run(const std::shared_ptr<rt::DisplayObject>& display, int fps, double runTime, double minDistance,
                       double maxDistance, double dTime, const std::shared_ptr<MPoint>& startPoint, bool doX,
                       bool doY) {
  if (!display || fps <= 0) return;
  auto& s = state();
  std::erase_if(s.records, [](const Record& r) { return r.display.expired(); });
  auto it = std::find_if(s.records.begin(), s.records.end(),
                         [&](const Record& r) { return r.display.lock() == display; });
  // A display that already has a record keeps its first start point, and a new startPoint is
  // ignored. Reading x() and y() in mid-shake would take a displaced position as the one to
  // restore.
  if (it == s.records.end()) {
    Record r;
    r.display = display;
    r.startX = startPoint ? startPoint->x : display->x();
    r.startY = startPoint ? startPoint->y : display->y();
    s.records.push_back(r);
    it = s.records.end() - 1;
  }
  const double t = now();
  // With now at 1000, dTime 200 and runTime 500, the shake runs from 1200 and ends at 1700.
  it->startTime = t + dTime;
  it->endTime = t + dTime + runTime;
  it->fps = fps;
  it->runTime = runTime;
  it->minDistance = minDistance;
  it->maxDistance = maxDistance;
  it->doX = doX;
  it->doY = doY;
  for (auto& shaker : s.shakers)
    if (shaker->fps == fps) return shaker->play();
  auto shaker = std::make_shared<ShakeDisplay>(fps);
  shaker->callback_ = rt::bindWeak(shaker, &ShakeDisplay::step);
  s.shakers.push_back(shaker);
  shaker->play();
}

bool ShakeDisplay::isShaking(const rt::DisplayObject* display) {
  // Also true during the delay, since the record exists from run() onwards.
  for (const auto& r : state().records)
    if (r.display.lock().get() == display) return true;
  return false;
}

void ShakeDisplay::play() { frame::g::event().addFPSEnterFrame(fps, callback_).release(); }
void ShakeDisplay::stop() { frame::g::event().removeFPSEnterFrame(fps, callback_); }

void ShakeDisplay::step() {
  auto& s = state();
  const double t = now();
  bool left = false;
  for (size_t i = 0; i < s.records.size();) {
    Record& r = s.records[i];
    auto display = r.display.lock();
    if (!display) {
      s.records.erase(s.records.begin() + long(i));
      continue;
    }
    if (r.fps != fps || t < r.startTime) {
      // A delayed record counts as work left, otherwise the shaker would remove itself before the
      // shake began.
      if (r.fps == fps) left = true;
      ++i;
      continue;
    }
    if (t >= r.endTime) {
      display->setX(r.startX);
      display->setY(r.startY);
      s.records.erase(s.records.begin() + long(i));
      continue;
    }
    // Bounded: distances no point of the square can meet must not spin for ever.
    double x = r.startX, y = r.startY;
    bool found = false;
    for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
      // With startX 100, maxDistance 5 and a draw of 0.75, x is floor(100 + 7.5 - 5) = 102. The
      // draw covers a square, so the distance test below rejects its corners and points nearer
      // than minDistance.
      x = r.doX ? std::floor(r.startX + random() * 2 * r.maxDistance - r.maxDistance) : r.startX;
      y = r.doY ? std::floor(r.startY + random() * 2 * r.maxDistance - r.maxDistance) : r.startY;
      const double d = std::hypot(x - r.startX, y - r.startY);
      found = d >= r.minDistance && d <= r.maxDistance;
    }
    if (!found) x = r.startX, y = r.startY;
    display->setX(x);
    display->setY(y);
    left = true;
    ++i;
  }
  if (!left) {
    auto self = std::find_if(s.shakers.begin(), s.shakers.end(), [this](const auto& p) { return p.get() == this; });
    if (self != s.shakers.end()) {
      auto keep = *self;  // this object must live until the step returns
      s.shakers.erase(self);
      keep->stop();
    }
  }
}

void ShakeDisplay::resetForTesting() {
  // Callbacks are removed while the shakers still exist; displays stay where their last step put
  // them.
  for (auto& shaker : state().shakers) shaker->stop();
  state() = State();
}

}  // namespace ui

RT_CLASS_WIDE_STATE(::ui::ShakeDisplay::resetForTesting);
