/*
 * Turns a width, a maximum and a value into a framed track with a fill inside. The three setters
 * store their input and end in draw, which clears the shape and paints it anew from the stored
 * fields, so the setters may come in any order.
 */
#include "game/view/components/GreenBar.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Matrix.h"

namespace view::components {

namespace {
// NaN, infinities and values of zero or less give 0. Others lose their fraction and wrap at 2^32,
// as a cast of a double out of range is undefined.
uint32_t toU32(double v) {
  if (!std::isfinite(v) || v <= 0) return 0;
  return static_cast<uint32_t>(std::fmod(std::trunc(v), 4294967296.0));
}
}  // namespace

void GreenBar::setBarWidth(double value) {
  width_ = toU32(value);
  draw();
}
void GreenBar::setMax(double value) {
  max_ = value;
  draw();
}
void GreenBar::setVars(double value) {
  vars_ = value;
  draw();
}

// The track keeps 2 pixels free at each end, hence the 4. Width 104, max 100, value 5, minRatio
// 0.08: inner is 100, the ratio 0.05 rises to 0.08 and the fill is 8. Zero max gives 0 before the
// division; the clamp holds negative or excess values within the track.
double GreenBar::fillLength(uint32_t width, double max, double value, double minRatio) {
  if (max == 0 || width < 4) return 0;
  double ratio = value / max;
  if (ratio > 0 && ratio <= minRatio) ratio = minRatio;
  double inner = static_cast<double>(width) - 4;
  return std::clamp(std::trunc(inner * ratio), 0.0, inner);
}

void GreenBar::drawFill(rt::Graphics& g, double length) {
  if (length <= 0) return;
  rt::Matrix m;
  m.createGradientBox(length, 18, M_PI / 2, 2, 2);
  g.lineStyle();
  g.beginGradientFill(rt::GradientType::Linear, {0xE2FF42, 0x9BB13B, 0x79920E, 0x2E4006}, {1, 1, 1, 1},
                      {0, 125, 125, 255}, m);
  g.drawRoundRect(2, 2, length, 18, 20, 20);
  g.endFill();
}

void GreenBar::draw() {
  auto& g = graphics();
  g.clear();
  rt::Matrix m;
  m.createGradientBox(width_, 21, M_PI / 2, 0, 0);
  g.lineStyle(1, 0x573822, 1);
  g.beginGradientFill(rt::GradientType::Linear, {0x020100, 0x221307}, {1, 1}, {0, 75}, m);
  g.drawRoundRect(0, 0, width_, 22, 25, 25);
  g.endFill();
  drawFill(g, fillLength(width_, max_, vars_, kMinRatio));
}

}  // namespace view::components
