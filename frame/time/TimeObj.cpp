/*
 * Moves the framework's named timers and count-down texts forward, with one frame callback for
 * each group. framePass steps the timers in the order they were made; each reads its chosen clock
 * through getTime, checks whether it is due and calls its functions. A deleted timer is only
 * marked and is swept when the pass ends, so those functions may add and delete timers. Choose a
 * timer's clock type first, then arm it with setRunTime or setIntervalTime.
 */
#include "frame/time/TimeObj.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/app/FrameLoop.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/time/DoTime.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.time.TimeObj");
  return s;
}

// Both ends of the distribution are included, hence bound - 1: a bound of 1000 gives 0 to 999. The
// bound must be at least 1, or the subtraction wraps.
uint32_t randomBelow(uint32_t bound) {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<uint32_t>(0, bound - 1)(engine);
}

}  // namespace

TimeObj::TimeObj(MuroFrame& frame) : frame_(frame) {
  // Unretained: the pass is removed in the destructor, before the clock goes.
  pass_ = rt::makeFunction([this] { framePass(); });
  frame_.event().addInternalEnterFrame(pass_);
}

TimeObj::~TimeObj() {
  frame_.event().removeEnterFrame(pass_);
  if (countDownRegistered_) frame_.event().removeEnterFrame(countDownPass_);
}

void TimeObj::addAutoForPoint(const std::shared_ptr<rt::TextField>& textField, double endTime,
                              std::function<std::string(double)> textFormat, rt::Function complete) {
  if (!textField) return;
  // The replaced registration goes without its completion being run. The new text is first set by
  // the next refresh, not here.
  std::erase_if(countDowns_, [&](const CountDown& c) { return c.field.lock() == textField; });
  if (!textFormat) textFormat = [](double ms) { return DoTime::NumberToBaseString(ms); };
  countDowns_.push_back({textField, endTime, std::move(textFormat), std::move(complete), ++nextCountDownSerial_});
  if (!countDownRegistered_) {
    // Unretained: removed in the destructor.
    if (!countDownPass_) countDownPass_ = rt::makeFunction([this] { refreshCountDowns(); });
    countDownRegistered_ = true;
    frame_.event().addInternalEnterFrame(countDownPass_);
  }
}

void TimeObj::addAutoForRemaining(const std::shared_ptr<rt::TextField>& textField, double remainingTime,
                                  std::function<std::string(double)> textFormat, rt::Function complete) {
  addAutoForPoint(textField, getTime() + remainingTime, std::move(textFormat), std::move(complete));
}

void TimeObj::delAutoForText(const std::shared_ptr<rt::TextField>& textField, bool runComplete) {
  auto it = std::find_if(countDowns_.begin(), countDowns_.end(),
                         [&](const CountDown& c) { return c.field.lock() == textField; });
  if (it == countDowns_.end()) return;
  // Copied out because the erase destroys the entry. Running it afterwards lets the completion
  // register the same field again.
  rt::Function complete = it->complete;
  countDowns_.erase(it);
  if (runComplete && complete) complete();
}

void TimeObj::refreshCountDowns() {
  const double now = getTime();
  // All count-downs share this one-second gate, so a completion runs at the first refresh at or
  // after its end time. With 1500 ms left the field shows about 1500, then 500, then 0, and only
  // then does the completion run.
  if (now - lastRefresh_ < 1000) return;
  lastRefresh_ = now;
  std::erase_if(countDowns_, [](const CountDown& c) { return c.field.expired(); });
  if (countDowns_.empty()) {
    countDownRegistered_ = false;
    frame_.event().removeEnterFrame(countDownPass_);
    return;
  }
  // Over a copy: a completion may register or end other count-downs. One ended or replaced
  // earlier in this pass is gone and is skipped.
  const std::vector<CountDown> snapshot = countDowns_;
  const auto live = [this](uint64_t serial) {
    return std::any_of(countDowns_.begin(), countDowns_.end(), [&](const CountDown& d) { return d.serial == serial; });
  };
  for (const auto& c : snapshot) {
    if (!live(c.serial)) continue;
    auto field = c.field.lock();
    if (!field) continue;
    const double left = std::max(0.0, c.endTime - now);
    field->setText(c.format(left));
    if (left == 0) {
      // Removed before the completion runs, so a new registration made there for the same field
      // survives. It is not in the snapshot and waits for the next refresh.
      std::erase_if(countDowns_, [&](const CountDown& d) { return d.serial == c.serial; });
      if (c.complete) c.complete();
    }
  }
}

double TimeObj::getTime(std::string_view timeType) const {
  if (timeType == GetTimeType::SERVER && serverTime_ != 0) return serverTime_;
  if (timeType == GetTimeType::MUROFRAME && frameTimeStored_ != 0) return frameTimeStored_;
  return g::wallClockMs();
}

// Tried at each timer creation until a root and a loop exist, then kept; later rate changes are
// not picked up. The frame time is rounded to four decimals: 60 fps gives 16.6667 ms.
void TimeObj::noteFrameRate() {
  if (frameRate_ != 0 || !frame_.bridge().hasSwfRoot()) return;
  const rt::FrameLoop* loop = g::loopOrNull();
  if (!loop) return;
  frameRate_ = static_cast<int32_t>(loop->frameRate());
  frameTime_ = std::round(1000.0 / frameRate_ * 10000) / 10000;
  frame_.log().pushLog(source(), LogType::_Frame,
                       "FPS : " + std::to_string(frameRate_) + " 折合每幀 " + rt::numberToString(frameTime_) + " 毫秒 ");
}

// Deleted timers still waiting for the sweep do not hold their name, so a timer can be deleted and
// made again under the same name within one pass.
bool TimeObj::nameTaken(std::string_view name) const {
  for (const auto& timer : timers_)
    if (!timer->deleted_ && timer->name_ == name) return true;
  return false;
}

std::string TimeObj::generateName() const {
  return "timerItem" + rt::numberToString(std::floor(g::wallClockMs())) + std::to_string(randomBelow(1000));
}

template <typename T>
std::shared_ptr<T> TimeObj::findByName(std::string_view name) const {
  for (const auto& timer : timers_) {
    if (timer->deleted_ || timer->name_ != name) continue;
    // The first timer of that name decides; one of the other kind counts as none.
    return std::dynamic_pointer_cast<T>(timer);
  }
  return nullptr;
}

// The constructor is private to the class and its friends, so make_shared cannot be used. The
// timer points back to this clock without owning it and must not be used after the clock is gone.
std::shared_ptr<TimerItemRunTime> TimeObj::addRunTimer(std::string name) {
  noteFrameRate();
  std::shared_ptr<TimerItemRunTime> timer(new TimerItemRunTime(*this));
  timer->setName(std::move(name));
  timers_.push_back(timer);
  return timer;
}

std::shared_ptr<TimerItemInterval> TimeObj::addIntervalTimer(std::string name) {
  noteFrameRate();
  std::shared_ptr<TimerItemInterval> timer(new TimerItemInterval(*this));
  timer->setName(std::move(name));
  timers_.push_back(timer);
  return timer;
}

std::shared_ptr<TimerItemRunTime> TimeObj::getRunTimerForName(std::string_view name) const {
  return findByName<TimerItemRunTime>(name);
}

std::shared_ptr<TimerItemInterval> TimeObj::getIntervalTimerForName(std::string_view name) const {
  return findByName<TimerItemInterval>(name);
}

// If an interval timer holds the name, the lookup gives null and the new timer receives a
// generated name, so keep the returned pointer instead of looking it up again.
std::shared_ptr<TimerItemRunTime> TimeObj::getRunTimer(std::string name) {
  if (auto timer = getRunTimerForName(name)) return timer;
  return addRunTimer(std::move(name));
}

std::shared_ptr<TimerItemInterval> TimeObj::getIntervalTimer(std::string name) {
  if (auto timer = getIntervalTimerForName(name)) return timer;
  return addIntervalTimer(std::move(name));
}

void TimeObj::delRunTimer(std::string_view name) {
  if (auto timer = getRunTimerForName(name)) timer->del();
}

void TimeObj::delIntervalTimer(std::string_view name) {
  if (auto timer = getIntervalTimerForName(name)) timer->del();
}

void TimeObj::detach(TimerItemBase* timer) {
  // Left in place during a pass (marked deleted) so positions do not shift; swept after it.
  timer->deleted_ = true;
}

void TimeObj::framePass() {
  // Timers made during the pass are appended and reached in this pass.
  for (size_t i = 0; i < timers_.size(); ++i) {
    // This copy keeps the timer alive through its step, even when a new timer makes the vector
    // reallocate.
    std::shared_ptr<TimerItemBase> timer = timers_[i];
    if (!timer->deleted_) timer->step();
  }
  std::erase_if(timers_, [](const auto& t) { return t->deleted_; });
}

// --- TimerItemBase ---

double TimerItemBase::now() const { return clock_->getTime(getTimeType_); }

void TimerItemBase::setName(std::string name) {
  if (name.empty()) {
    const std::string generated = clock_->generateName();
    clock_->frame().log().pushLog(source(), LogType::_Warning, "你添加的计时器没有名称,系统自动生成名称: " + generated);
    name_ = generated;
    return;
  }
  if (clock_->nameTaken(name)) {
    const std::string generated = clock_->generateName();
    clock_->frame().log().pushLog(source(), LogType::_Warning,
                                  "你添加的计时器名称 " + name + " 已经存在,系统自动生成名称: " + generated);
    name_ = generated;
    return;
  }
  name_ = std::move(name);
}

// A run time is compared with readings of this clock, and an interval adds up differences between
// them, so a switch after arming would mix two clocks.
void TimerItemBase::setGetTimeType(const std::string& type) {
  clock_->frame().log().pushLog(source(), LogType::_Frame, "请在初始化这个计时器前设置getTimeType,否则不准确!");
  getTimeType_ = (type == GetTimeType::SYSTEM || type == GetTimeType::SERVER) ? type : GetTimeType::MUROFRAME;
}

void TimerItemBase::pushMethod(const rt::Function& method) {
  if (method && std::find(methods_.begin(), methods_.end(), method) == methods_.end()) methods_.push_back(method);
}

void TimerItemBase::pushSecondsMethod(const rt::Function& method) {
  if (method && std::find(secondMethods_.begin(), secondMethods_.end(), method) == secondMethods_.end())
    secondMethods_.push_back(method);
}

void TimerItemBase::perSeconds(const rt::Function& method) {
  perSecond_ = true;
  pushSecondsMethod(method);
}

void TimerItemBase::del() {
  if (deleted_) return;
  // Drops the functions and what they hold right away, though the timer itself stays in the list
  // until the sweep.
  reSet();
  clock_->detach(this);
}

void TimerItemBase::runPerSecond() {
  if (!perSecond_) return;
  // Rounding puts the change at the half second: 10499 ms gives 10 and 10500 gives 11. A long
  // frame that skips several seconds causes one call, not one for each.
  const double second = std::round(now() / 1000);
  if (second == lastSecond_) return;
  lastSecond_ = second;
  callAll(secondMethods_);
}

void TimerItemBase::callAll(const std::vector<rt::Function>& methods) {
  // A function may add to the list or clear it by deleting the timer, so the loop runs over a
  // copy.
  const std::vector<rt::Function> copy = methods;
  for (const auto& method : copy) method();
}

// --- TimerItemInterval ---

void TimerItemInterval::setTimerType(const std::string& state) {
  state_ = state;
  if (state == TimerType::NO) {
    playTime_ = 0;
    pauseTime_ = 0;
    lastReading_ = 0;
  }
}

void TimerItemInterval::start() {
  if (state_ == TimerType::PLAY) return;
  setTimerType(TimerType::START);
  setTimerType(TimerType::PLAY);
}

void TimerItemInterval::pause() {
  if (state_ != TimerType::PAUSE) setTimerType(TimerType::PAUSE);
}

void TimerItemInterval::play() {
  if (state_ != TimerType::PLAY) setTimerType(TimerType::PLAY);
}

// The played and paused totals are left as they are; setIntervalTime zeroes them when the timer is
// armed again.
void TimerItemInterval::reSet() {
  state_ = TimerType::NO;
  interval_ = 0;
  count_ = 0;
  methods_.clear();
  perSecond_ = false;
  secondMethods_.clear();
}

// A times of 0 repeats without limit, and an interval of 0 fires in every pass. A negative
// interval calls the method once, right here, without arming. Arming again adds the method to
// those already there unless reSet came first.
void TimerItemInterval::setIntervalTime(const rt::Function& method, double interval, double times, bool autoRun,
                                        bool autoDel) {
  setTimerType(TimerType::NO);
  if (interval < 0) {
    if (autoDel) del();
    if (method) method();
    return;
  }
  pushMethod(method);
  interval_ = interval;
  count_ = times;
  autoDelete_ = autoDel;
  if (autoRun) start();
}

void TimerItemInterval::step() {
  if (state_ == TimerType::NO) return;
  if (state_ == TimerType::PLAY) runPerSecond();
  // The state is tested again because a per-second function may just have stopped or deleted the
  // timer.
  if (methods_.empty() || state_ == TimerType::NO) return;
  if (count_ < 0) {
    if (autoDelete_) del();
    return;
  }
  const double reading = now();
  // The first reading only sets the baseline. With an interval of 100, readings of 1000, 1040,
  // 1080 and 1120 give a play time of 0, 40, 80 and 120; the last one fires, and the 20 ms over
  // are dropped.
  if (lastReading_ == 0) lastReading_ = reading;
  if (state_ == TimerType::PAUSE) pauseTime_ += reading - lastReading_;
  else if (state_ == TimerType::PLAY) playTime_ += reading - lastReading_;
  // Moved on while paused as well, so the pause goes into pauseTime_ and not into the play time
  // after resuming.
  lastReading_ = reading;
  if (state_ != TimerType::PLAY || playTime_ < interval_) return;
  playTime_ = 0;
  pauseTime_ = 0;
  const std::vector<rt::Function> methods = methods_;  // as they were before a deletion
  // A counted timer must end as soon as it reaches 0, since 0 would then mean no limit. Ending it
  // before the calls lets a function arm it again or reuse its name.
  if (count_ != 0) {
    count_ -= 1;
    // With auto-delete off the timer stops after its last counted firing rather than running on unbounded.
    if (count_ == 0) {
      if (autoDelete_) del();
      else setTimerType(TimerType::NO);
    }
  }
  callAll(methods);
}

// --- TimerItemRunTime ---

void TimerItemRunTime::reSet() {
  runTime_ = 0;
  methods_.clear();
  perSecond_ = false;
  secondMethods_.clear();
}

// Deletes first, so a function can make a new timer of the same name; the copy is needed because
// del clears the list.
void TimerItemRunTime::fire() {
  const std::vector<rt::Function> methods = methods_;
  del();
  callAll(methods);
}

// The run time is a point on the timer's clock, not a delay: for 500 ms from now pass the current
// reading plus 500. If it has already passed, only this method runs, at once, and functions added
// earlier are dropped; changeRunTime calls those instead.
void TimerItemRunTime::setRunTime(double runTime, const rt::Function& method) {
  if (now() >= runTime) {
    del();
    if (method) method();
    return;
  }
  runTime_ = runTime;
  pushMethod(method);
}

void TimerItemRunTime::changeRunTime(double runTime) {
  if (now() >= runTime) {
    fire();
    return;
  }
  runTime_ = runTime;
}

void TimerItemRunTime::step() {
  runPerSecond();
  // A run time of 0 means not armed. It also stops the firing when a per-second function has just
  // deleted the timer, since reSet puts it back to 0.
  if (runTime_ != 0 && now() >= runTime_) fire();
}

}  // namespace frame
