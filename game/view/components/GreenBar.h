#pragma once
// GreenBar: a horizontal progress bar drawn in vectors, redrawn at each write of width, max or the value.
// A small positive value still shows a short fill (ratio 0.08 at least).

#include <cstdint>
#include <memory>

#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"

namespace view::components {

class GreenBar : public rt::Shape {
  RT_CLASS(GreenBar, rt::Shape, "view.components.GreenBar")

 public:
  static std::shared_ptr<GreenBar> create() { return std::shared_ptr<GreenBar>(new GreenBar()); }

  static constexpr double kMinRatio = 0.08;

  uint32_t barWidth() const { return width_; }
  void setBarWidth(double value);
  double max() const { return max_; }
  void setMax(double value);
  double vars() const { return vars_; }
  void setVars(double value);

  // The fill length in pixels of a bar `width` long; minRatio raises a small positive ratio.
  static double fillLength(uint32_t width, double max, double value, double minRatio);
  // The value fill shared with the preview bar: at (2, 2), length x 18, a hard step at half height.
  static void drawFill(rt::Graphics& g, double length);

 protected:
  GreenBar() = default;
  virtual void draw();

  uint32_t width_ = 0;
  double max_ = 0, vars_ = 0;
};

}  // namespace view::components
