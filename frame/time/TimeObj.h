#pragma once
// g::time(): the framework's clock (ms since 1970 from a chosen source) and its named timers, advanced
// by one frame pass registered when the clock is made.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Function.h"
#include "frame/time/GetTimeType.h"
#include "frame/time/TimerItem.h"

namespace frame {

class MuroFrame;

class TimeObj {
 public:
  explicit TimeObj(MuroFrame& frame);
  ~TimeObj();

  // "" and "System": the wall clock; "Server" and "Frame": the stored time when not 0, else the wall clock.
  double getTime(std::string_view timeType = "") const;

  std::shared_ptr<TimerItemRunTime> addRunTimer(std::string name);
  std::shared_ptr<TimerItemRunTime> getRunTimerForName(std::string_view name) const;
  std::shared_ptr<TimerItemRunTime> getRunTimer(std::string name);
  void delRunTimer(std::string_view name);
  std::shared_ptr<TimerItemInterval> addIntervalTimer(std::string name);
  std::shared_ptr<TimerItemInterval> getIntervalTimerForName(std::string_view name) const;
  std::shared_ptr<TimerItemInterval> getIntervalTimer(std::string name);
  void delIntervalTimer(std::string_view name);

  size_t timerCount() const { return timers_.size(); }
  MuroFrame& frame() const { return frame_; }
  // The stage's frame rate as last read (0 until a timer is made with a root set) and one frame's ms.
  int32_t frameRate() const { return frameRate_; }
  double frameTime() const { return frameTime_; }

 private:
  friend class TimerItemBase;
  void framePass();
  void noteFrameRate();
  bool nameTaken(std::string_view name) const;
  std::string generateName() const;
  void detach(TimerItemBase* timer);
  template <typename T>
  std::shared_ptr<T> findByName(std::string_view name) const;

  MuroFrame& frame_;
  double serverTime_ = 0;
  double frameTimeStored_ = 0;
  std::vector<std::shared_ptr<TimerItemBase>> timers_;
  int32_t frameRate_ = 0;
  double frameTime_ = 0;
  rt::Function pass_;
};

}  // namespace frame
