#pragma once
// Named timers of g::time(), advanced once per frame: one-shot run timers and repeating interval timers.
// Callers use them as replaceable delays: delete the named timer, create it again and arm it.

#include <memory>
#include <string>
#include <vector>

#include "engine/value/Function.h"

namespace frame {

class TimeObj;

// The states of a repeating timer.
struct TimerType {
  static constexpr const char* NO = "重置中";
  static constexpr const char* START = "开始计时";
  static constexpr const char* PLAY = "计时中";
  static constexpr const char* PAUSE = "暂停中";
};

class TimerItemBase : public std::enable_shared_from_this<TimerItemBase> {
 public:
  virtual ~TimerItemBase() = default;

  const std::string& name() const { return name_; }
  // Empty and taken names are replaced by a generated one, with a warning.
  void setName(std::string name);
  const std::string& getTimeType() const { return getTimeType_; }
  // Logs a reminder on every write; "System" and "Server" stay, anything else becomes "Frame".
  void setGetTimeType(const std::string& type);

  void pushMethod(const rt::Function& method);
  void pushSecondsMethod(const rt::Function& method);
  // Switches the per-second calls on and adds `method` to them.
  void perSeconds(const rt::Function& method);
  void del();
  virtual void reSet() = 0;
  bool deleted() const { return deleted_; }

 protected:
  explicit TimerItemBase(TimeObj& clock) : clock_(&clock) {}
  friend class TimeObj;

  double now() const;
  void runPerSecond();
  virtual void step() = 0;
  static void callAll(const std::vector<rt::Function>& methods);

  TimeObj* clock_;
  std::string name_;
  std::vector<rt::Function> methods_;
  bool autoDelete_ = true;
  std::string getTimeType_ = "Frame";
  bool perSecond_ = false;
  std::vector<rt::Function> secondMethods_;
  double lastSecond_ = 0;
  bool deleted_ = false;
};

class TimerItemInterval final : public TimerItemBase {
 public:
  void setIntervalTime(const rt::Function& method, double interval = 0, double times = 0, bool autoRun = true,
                       bool autoDel = true);
  void start();
  void pause();
  void play();
  void stop() { reSet(); }
  void addTime(double theTime) { interval_ += theTime; }
  void reSet() override;

  const std::string& timerType() const { return state_; }
  void setTimerType(const std::string& state);
  double playTime() const { return playTime_; }
  double runAllTime() const { return playTime_ + pauseTime_; }
  double surplusTime() const { return interval_ - playTime_; }
  double intervalTime() const { return interval_; }

 private:
  friend class TimeObj;
  explicit TimerItemInterval(TimeObj& clock) : TimerItemBase(clock) {}
  void step() override;

  double interval_ = 0;
  double count_ = 0;
  std::string state_ = TimerType::NO;
  double playTime_ = 0;
  double pauseTime_ = 0;
  double lastReading_ = 0;
};

class TimerItemRunTime final : public TimerItemBase {
 public:
  void setRunTime(double runTime, const rt::Function& method);
  void addTime(double timeNumber) { runTime_ += timeNumber; }
  void changeRunTime(double runTime);
  void reSet() override;
  double runTime() const { return runTime_; }

 private:
  friend class TimeObj;
  explicit TimerItemRunTime(TimeObj& clock) : TimerItemBase(clock) {}
  void step() override;
  void fire();

  double runTime_ = 0;
};

}  // namespace frame
