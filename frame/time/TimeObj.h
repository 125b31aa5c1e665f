#pragma once
// g::time(): the framework's clock (ms since 1970 from a chosen source) and its named timers, advanced
// by one frame pass registered when the clock is made.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Function.h"
#include "frame/time/GetTimeType.h"
#include "frame/time/TimerItem.h"

namespace rt {
class TextField;
}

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

  // Count-down texts: the field shows the time left until `endTime` (ms since 1970), refreshed once a second;
  // `textFormat` makes the text from the ms left (default "99:59:59"); `complete` runs when the time is up.
  // A field registered again replaces its earlier registration; fields are held weakly.
  void addAutoForPoint(const std::shared_ptr<rt::TextField>& textField, double endTime,
                       std::function<std::string(double)> textFormat = nullptr, rt::Function complete = rt::Function());
  void addAutoForRemaining(const std::shared_ptr<rt::TextField>& textField, double remainingTime,
                           std::function<std::string(double)> textFormat = nullptr,
                           rt::Function complete = rt::Function());
  void delAutoForText(const std::shared_ptr<rt::TextField>& textField, bool runComplete = false);
  size_t countDownCount() const { return countDowns_.size(); }

  size_t timerCount() const { return timers_.size(); }
  MuroFrame& frame() const { return frame_; }
  // The stage's frame rate as last read (0 until a timer is made with a root set) and one frame's ms.
  int32_t frameRate() const { return frameRate_; }
  double frameTime() const { return frameTime_; }

 private:
  friend class TimerItemBase;
  void framePass();
  void refreshCountDowns();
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

  struct CountDown {
    std::weak_ptr<rt::TextField> field;
    double endTime = 0;
    std::function<std::string(double)> format;
    rt::Function complete;
    uint64_t serial = 0;  // tells a registration from a later one of the same field
  };
  std::vector<CountDown> countDowns_;
  uint64_t nextCountDownSerial_ = 0;
  double lastRefresh_ = 0;
  bool countDownRegistered_ = false;
  rt::Function countDownPass_;
};

}  // namespace frame
