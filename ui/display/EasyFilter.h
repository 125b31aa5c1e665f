#pragma once
// EasyFilter: puts one display filter on a display object, in place of its filters (update true) or
// after them: outline, glow, grey, single channels, channel multipliers and offsets, saturation. Static.

#include <array>
#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace ui {

class EasyFilter {
 public:
  static void cleanFiler(rt::DisplayObject* obj);
  static void MiaoBian(rt::DisplayObject* obj, uint32_t colour = 0xFFFFFF, double thick = 2, bool update = true);
  static void FaGuang(rt::DisplayObject* obj, uint32_t color = 0, double alpha = 1, double blurX = 4,
                      double blurY = 4, double strength = 1, int quality = 1, bool inner = false,
                      bool knockout = false, bool update = true);
  // Grey scaled by num / 100: 100 full grey, 0 black with the alpha kept.
  static void setGrayscale(rt::DisplayObject* obj, double num = 0, bool update = true);
  // num in -100..100: 0 leaves colours, -100 is full grey, 100 doubles the saturation.
  static void setSaturation(rt::DisplayObject* obj, double num = 0, bool update = true);
  static void applyRed(rt::DisplayObject* obj, bool update = true);
  static void applyGreen(rt::DisplayObject* obj, bool update = true);
  static void applyBlue(rt::DisplayObject* obj, bool update = true);
  static void applyColor(rt::DisplayObject* display, double red = 1, double redOffset = 0, double green = 1,
                         double greenOffset = 0, double blue = 1, double blueOffset = 0, double alpha = 1,
                         double alphaOffset = 0, bool update = true);

  static std::array<double, 20> grayMatrix(double k = 1);
};

}  // namespace ui
