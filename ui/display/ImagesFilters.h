#pragma once
// ImagesFilters: new, treated copies of pixel data; the source is left untouched and the copy belongs to
// the caller. Filter copies run the display runtime's filters over a transparent-white canvas of the
// source's size; pixel copies rewrite red, green and blue of an exact copy and keep each pixel's alpha.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/BitmapData.h"

namespace ui {

class ImagesFilters {
 public:
  using Bmd = std::shared_ptr<rt::BitmapData>;

  // Uniform in [0, 1); replaceable for tests.
  static std::function<double()> random;

  static Bmd invert(const rt::BitmapData& source);
  static Bmd grayFilter(const rt::BitmapData& source);
  static Bmd embossFilter(const rt::BitmapData& source, double angle = 315);
  static Bmd blurFilter(const rt::BitmapData& source, double blurX = 5, double blurY = 5);
  static Bmd sharpenFilter(const rt::BitmapData& source, double sharp = 0.7);
  static Bmd raiseFilter(const rt::BitmapData& source, double distance = 5, double angleInDegrees = 45);
  static Bmd oldPictureFilter(const rt::BitmapData& source);
  static Bmd noiseFilter(const rt::BitmapData& source, int degree = 128);
  static Bmd sketchFilter(const rt::BitmapData& source, int threshold = 30);
  static Bmd spherizeFilter(const rt::BitmapData& source);
  static Bmd pinchFilter(const rt::BitmapData& source, double degree = 16);
  static Bmd lightingFilter(const rt::BitmapData& source, double power = 128, double posx = 0.5, double posy = 0.5,
                            double r = 0);
  static Bmd mosaicFilter(const rt::BitmapData& source, int block = 6);
  static Bmd oilPaintingFilter(const rt::BitmapData& source, int brushSize = 1, int coarseness = 32);
  static Bmd thresholdFilter(const rt::BitmapData& source, uint32_t threshold = 128);
  // Displaced by smooth noise / by random noise read from the red channel.
  static Bmd waterColorFilter(const rt::BitmapData& source, double scaleX = 5, double scaleY = 5);
  static Bmd diffuseFilter(const rt::BitmapData& source, double scaleX = 5, double scaleY = 5);
  static Bmd saturation(const rt::BitmapData& source, double rp = 1, double gp = 1, double bp = 1);
  static Bmd colorTrans(const rt::BitmapData& source, double ro = 0, double go = 0, double bo = 0);
  static Bmd glowFilter(const rt::BitmapData& source, uint32_t color = 0xFF0000, bool isLighting = true,
                        double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2, bool inner = false);
  static Bmd dropShadowFilter(const rt::BitmapData& source, double distance = 4, double angle = 45, uint32_t color = 0,
                              double alpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                              int quality = 1, bool inner = false, bool knockout = false, bool hideObject = false);
};

}  // namespace ui
