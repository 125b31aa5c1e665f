#pragma once
// The tween clock: seconds of tween time, which follow the frame loop's clock times the global time
// scale and stand still while all tweens are paused. Changing either rebases, so time already passed
// keeps its length.

#include <functional>
#include <utility>

namespace rt::internal {

class TweenTimeline {
 public:
  explicit TweenTimeline(std::function<double()> clockMs)
      : clockMs_(std::move(clockMs)), clockBase_(clockMs_()) {}

  double now() const { return paused_ ? base_ : base_ + (clockMs_() - clockBase_) / 1000 * scale_; }
  double scale() const { return scale_; }
  bool paused() const { return paused_; }

  void setScale(double scale) {
    rebase();
    scale_ = scale;
  }
  void setPaused(bool paused) {
    rebase();
    paused_ = paused;
  }

 private:
  void rebase() {
    base_ = now();
    clockBase_ = clockMs_();
  }

  std::function<double()> clockMs_;
  double base_ = 0;       // tween seconds at the last rebase
  double clockBase_ = 0;  // clock milliseconds at the last rebase
  double scale_ = 1;
  bool paused_ = false;
};

}  // namespace rt::internal
