/*
 * Builds one colour matrix or glow filter per call and hands it to put, which replaces the
 * object's filter list or appends to it. The colour effects go through putMatrix with matrices of
 * four rows by five columns: red, green, blue and alpha out, each row with four factors and an
 * offset. A null object is ignored.
 */
#include "ui/display/EasyFilter.h"

#include <algorithm>

#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/GlowFilter.h"

namespace ui {
namespace {

// The appending branch edits a local list, so the new filter reaches the object only through the
// final setFilters.
void put(rt::DisplayObject* obj, std::shared_ptr<rt::BitmapFilter> filter, bool update) {
  if (!obj) return;
  if (update) return obj->setFilters({std::move(filter)});
  auto list = obj->filters();
  list.push_back(std::move(filter));
  obj->setFilters(std::move(list));
}

void putMatrix(rt::DisplayObject* obj, const std::array<double, 20>& m, bool update) {
  if (obj) put(obj, rt::ColorMatrixFilter::create(m), update);
}

}  // namespace

// The three colour rows are equal and their weights sum to k, so the outputs match: with k = 1, a
// pure red of 255 gives 76.5 in each.
std::array<double, 20> EasyFilter::grayMatrix(double k) {
  return {0.3 * k, 0.59 * k, 0.11 * k, 0, 0, 0.3 * k, 0.59 * k, 0.11 * k, 0, 0,
          0.3 * k, 0.59 * k, 0.11 * k, 0, 0, 0,       0,        0,        1, 0};
}

void EasyFilter::cleanFiler(rt::DisplayObject* obj) {
  if (obj) obj->setFilters({});
}

// The thickness serves as blur on both axes and, truncated, as quality: 2.7 gives blur 2.7 and
// quality 2.
void EasyFilter::MiaoBian(rt::DisplayObject* obj, uint32_t colour, double thick, bool update) {
  if (!obj) return;
  put(obj, rt::GlowFilter::create(colour, 1, thick, thick, 10, int(thick), false, false), update);
}

void EasyFilter::FaGuang(rt::DisplayObject* obj, uint32_t color, double alpha, double blurX, double blurY,
                         double strength, int quality, bool inner, bool knockout, bool update) {
  if (!obj) return;
  put(obj, rt::GlowFilter::create(color, alpha, blurX, blurY, strength, quality, inner, knockout), update);
}

void EasyFilter::setGrayscale(rt::DisplayObject* obj, double num, bool update) {
  putMatrix(obj, grayMatrix(num / 100), update);
}

// Each colour row sums to 1, so greys keep their value. For num = 50, s is 1.5 and the red row is
// 1.35, -0.295, -0.055.
void EasyFilter::setSaturation(rt::DisplayObject* obj, double num, bool update) {
  const double s = 1 + std::clamp(num, -100.0, 100.0) / 100;
  const double r = 0.3 * (1 - s), g = 0.59 * (1 - s), b = 0.11 * (1 - s);
  putMatrix(obj, {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0}, update);
}

void EasyFilter::applyRed(rt::DisplayObject* obj, bool update) {
  putMatrix(obj, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, update);
}
void EasyFilter::applyGreen(rt::DisplayObject* obj, bool update) {
  putMatrix(obj, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, update);
}
void EasyFilter::applyBlue(rt::DisplayObject* obj, bool update) {
  putMatrix(obj, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, update);
}

void EasyFilter::applyColor(rt::DisplayObject* display, double red, double redOffset, double green,
                            double greenOffset, double blue, double blueOffset, double alpha, double alphaOffset,
                            bool update) {
  putMatrix(display,
            {red, 0, 0, 0, redOffset, 0, green, 0, 0, greenOffset, 0, 0, blue, 0, blueOffset, 0, 0, 0, alpha,
             alphaOffset},
            update);
}

}  // namespace ui
