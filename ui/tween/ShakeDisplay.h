#pragma once
// ShakeDisplay: shakes display objects around their start point for a time at a rate. One shaker per rate
// serves every shake of that rate through one framework rate callback, removed once its shakes end.
// Displays are held weakly.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/value/Function.h"
#include "ui/display/MPoint.h"

namespace ui {

class ShakeDisplay {
 public:
  // Uniform in [0, 1); replaceable for tests.
  static std::function<double()> random;
  // Draws of a random point before a step falls back to the start point.
  static constexpr int kMaxDraws = 64;

  static void run(const std::shared_ptr<rt::DisplayObject>& display, int fps, double runTime, double minDistance,
                  double maxDistance, double dTime = 0, const std::shared_ptr<MPoint>& startPoint = nullptr,
                  bool doX = true, bool doY = true);
  static bool isShaking(const rt::DisplayObject* display);
  static void resetForTesting();

  explicit ShakeDisplay(int fps) : fps(fps) {}
  void play();
  void stop();
  void step();

  const int fps;

 private:
  rt::Function callback_;
};

}  // namespace ui
