#pragma once
// The runtime's one clock: milliseconds since start, monotonic. The real clock drives the program; tests
// use ManualClock and move time only by advance(), so timers, time-outs and tweens are deterministic.

#include <chrono>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock started; never decreases.
  virtual double nowMs() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double nowMs() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
 public:
  double nowMs() const override { return now_; }
  // Negative steps are ignored: time never goes back.
  void advance(double ms) {
    if (ms > 0) now_ += ms;
  }

 private:
  double now_ = 0;
};

}  // namespace rt
