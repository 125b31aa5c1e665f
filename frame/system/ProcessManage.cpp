/*
 * Runs jobs either on the spot or spread over frames. While the share is 100, pushMethod calls a
 * job at once; otherwise it queues the job and registers frameStep as a frame callback. frameStep
 * works from the front of the queue until the time budget set by reFrameRate is used up, goes on
 * from there in the next frame, and unregisters itself once the queue is empty.
 */
#include "frame/system/ProcessManage.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/system/Status.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.system.ProcessManage");
  return s;
}

}  // namespace

ProcessManage::ProcessManage(MuroFrame& frame) : frame_(frame) {
  // Unretained: the step is removed in the destructor.
  step_ = rt::makeFunction([this] { frameStep(); });
}

ProcessManage::~ProcessManage() {
  if (registered_) frame_.event().removeEnterFrame(step_);
}

// When the stage rate cannot be read, the former share and budget stay, so a queue not yet
// configured remains in immediate mode. The budget is cut to whole ms: 60 fps with a share of 80
// gives 1000 / 60 * 80 / 100 = 13.33, so 13.
void ProcessManage::reFrameRate(double fps, uint32_t cpuVer) {
  if (fps == 0) {
    try {
      fps = frame_.status().stageFPS();
    } catch (const std::exception&) {
      fps = 0;
    }
  }
  if (fps == 0) return;
  share_ = cpuVer;
  budget_ = std::floor(1000.0 / fps * share_ / 100);
}

bool ProcessManage::callGuarded(const rt::Function& method) {
  if (frame_.debug) {
    method();
    return true;
  }
  try {
    method();
    return true;
  } catch (const std::exception& e) {
    // The platform's errors carry a number and a name; ours carry only the message.
    frame_.log().pushLog(source(), LogType::_ErrorLog, std::string("线程出错 ID:0 名字:Error 信息:") + e.what());
  } catch (...) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "线程出错 ID:0 名字:Error 信息:");
  }
  return false;
}

void ProcessManage::pushMethod(const rt::Function& method, int32_t times, const rt::Function& onComplete) {
  if (!method) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "线程的参数必须为函数!");
    return;
  }
  if (share_ == 100) {
    for (int32_t i = 0; i < times; ++i) {
      const bool ok = callGuarded(method);
      if (ok && i == times - 1 && onComplete) onComplete();
    }
    return;
  }
  queue_.push_back({method, times, onComplete});
  if (!statisticsOf(method)) statistics_.emplace_back(method, Statistics{});
  if (!registered_) {
    registered_ = true;
    frame_.event().addInternalEnterFrame(step_);
  }
}

// The pointer leads into a vector that pushMethod and frameStep change, so read it at once rather
// than keep it.
const ProcessManage::Statistics* ProcessManage::statisticsOf(const rt::Function& method) const {
  for (const auto& [f, s] : statistics_)
    if (f == method) return &s;
  return nullptr;
}

void ProcessManage::frameStep() {
  const double start = g::wallClockMs();
  const double deadline = start + budget_;
  // Only the outermost step may drop items; a nested one would shift the positions the running
  // pass counts by.
  if (!running_) std::erase_if(queue_, [](const Item& i) { return i.remaining <= 0; });
  if (running_) return;
  running_ = true;
  bool madeCall = false;
  bool endedAtDeadline = false;
  // By position: items appended during the pass are visited in it.
  for (size_t i = 0; i < queue_.size() && !endedAtDeadline; ++i) {
    // The deadline counts only after a first call, so the queue moves on even when the budget is
    // 0.
    if (madeCall && g::wallClockMs() > deadline) {
      endedAtDeadline = true;
      break;
    }
    while (i < queue_.size() && queue_[i].remaining > 0) {
      Item item = queue_[i];
      // Counted down before the call, so a call that fails is used up too and is not repeated. If
      // it was the last one, onComplete is left out.
      queue_[i].remaining -= 1;
      const bool last = queue_[i].remaining == 0;
      const double before = g::wallClockMs();
      const bool ok = callGuarded(item.method);
      const double took = g::wallClockMs() - before;
      madeCall = true;
      for (auto& [f, s] : statistics_) {
        if (!(f == item.method)) continue;
        s.calls += 1;
        s.totalMs += took;
        s.averageMs = std::floor(s.totalMs / s.calls);
      }
      if (ok && last && item.onComplete) callGuarded(item.onComplete);
      if (g::wallClockMs() > deadline) {
        endedAtDeadline = true;
        break;
      }
    }
  }
  running_ = false;
  // Finished items are dropped at the next step, so the callback goes one frame after the last call.
  if (!endedAtDeadline && queue_.empty()) {
    registered_ = false;
    frame_.event().removeEnterFrame(step_);
  }
  // Statistics are kept only for functions still queued, so a finished function does not stay reachable.
  std::erase_if(statistics_, [this](const auto& entry) {
    return std::none_of(queue_.begin(), queue_.end(), [&](const Item& i) { return i.method == entry.first; });
  });
}

}  // namespace frame
