#pragma once
// The frame-budgeted job queue: functions handed to it are called one after another within a share of
// each frame's time. Until a share below 100 is set, every job is called at once.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/value/Function.h"

namespace frame {

class MuroFrame;

class ProcessManage {
 public:
  struct Statistics {
    uint32_t calls = 0;
    double totalMs = 0;
    double averageMs = 0;  ///< whole ms, rounded down
  };

  explicit ProcessManage(MuroFrame& frame);
  ~ProcessManage();

  // Share and budget from the frame rate (0: the stage's); a share of 100 is immediate mode.
  void reFrameRate(double fps = 0, uint32_t cpuVer = 80);
  void pushMethod(const rt::Function& method, int32_t times = 1, const rt::Function& onComplete = rt::Function());

  uint32_t share() const { return share_; }
  double budget() const { return budget_; }
  size_t queued() const { return queue_.size(); }
  bool frameCallbackRegistered() const { return registered_; }
  // Statistics of a function, or null when it never ran queued.
  const Statistics* statisticsOf(const rt::Function& method) const;

 private:
  struct Item {
    rt::Function method;
    int32_t remaining;
    rt::Function onComplete;
  };
  // Runs one call, guarded unless debugging; false when it failed.
  bool callGuarded(const rt::Function& method);
  void frameStep();

  MuroFrame& frame_;
  std::deque<Item> queue_;
  std::vector<std::pair<rt::Function, Statistics>> statistics_;
  uint32_t share_ = 100;
  double budget_ = 0;
  bool running_ = false;
  bool registered_ = false;
  rt::Function step_;
};

}  // namespace frame
