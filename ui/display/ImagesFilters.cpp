/*
 * Makes a new bitmap from a source by one of two routes. Engine filters run through filterCopy;
 * pixel effects load the source into Pixels, compute new words and write them out through
 * fromPixels. Spherize and pinch share sample, which reads colours from another distance to the
 * centre, and the two displacement effects share displacedBy. The source is only read, and an
 * effect with nothing to do returns a clone, so the caller gets a separate bitmap either way.
 */
#include "ui/display/ImagesFilters.h"

#include "engine/display/filters/DisplacementMapFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/display/filters/BevelFilter.h"
#include "engine/display/filters/BlurFilter.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/ConvolutionFilter.h"
#include "engine/display/filters/DropShadowFilter.h"
#include "engine/display/filters/GlowFilter.h"
#include "ui/display/EasyFilter.h"

namespace ui {
namespace {

using Bmd = ImagesFilters::Bmd;

// Each pass reads the previous result and writes to a new transparent canvas, so a filter does not
// read pixels it has already changed. Canvases keep the source's size, so a glow or shadow that
// reaches past the edge is cut off. An empty list gives a clone.
Bmd filterCopy(const rt::BitmapData& source, std::initializer_list<std::shared_ptr<rt::BitmapFilter>> filters) {
  Bmd current;
  for (const auto& f : filters) {
    auto next = rt::BitmapData::create(source.width(), source.height(), true, 0x00FFFFFF);
    const rt::BitmapData& from = current ? *current : source;
    next->applyFilter(from, from.rect(), {0, 0}, *f);
    current = next;
  }
  return current ? current : source.clone();
}

int channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }
// Clamps before converting, because a negative or too large double has no defined uint32_t value.
// The fraction is dropped: -3 gives 0, 127.9 gives 127.
uint32_t clampByte(double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); }
// Keeps the alpha of argb. r, g and b must lie in 0..255, or their bits would spill into the
// neighbouring channel.
uint32_t withRgb(uint32_t argb, uint32_t r, uint32_t g, uint32_t b) {
  return (argb & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Pixels as straight ARGB words, row by row, for the per-pixel effects.
struct Pixels {
  int w, h;
  std::vector<uint32_t> p;
  explicit Pixels(const rt::BitmapData& b) : w(b.width()), h(b.height()), p(b.getVector(b.rect())) {}
  // Does not check its arguments; callers keep x below w and y below h.
  uint32_t at(int x, int y) const { return p[size_t(y) * size_t(w) + size_t(x)]; }
};

// px must hold width times height words of like, row by row; size and transparency come from like.
Bmd fromPixels(const rt::BitmapData& like, const std::vector<uint32_t>& px) {
  auto out = rt::BitmapData::create(like.width(), like.height(), like.transparent(), 0);
  for (int y = 0; y < like.height(); ++y)
    for (int x = 0; x < like.width(); ++x) out->setPixel32(x, y, px[size_t(y) * size_t(like.width()) + size_t(x)]);
  return out;
}

// For each target pixel, radius gives the distance from the centre at which to read, along the
// same angle. Positions outside the image are clamped to its edge. Only colours move: alpha stays
// with the target pixel, and the last row and column keep their source pixels.
Bmd sample(const rt::BitmapData& source, const std::function<double(double dx, double dy, double R)>& radius) {
  Pixels src(source);
  std::vector<uint32_t> out = src.p;
  const int cx = src.w / 2, cy = src.h / 2;
  const double R = std::max(cx, cy);
  // R is 0 when neither side exceeds 1 pixel; radius functions may divide by it.
  if (R == 0) return source.clone();
  for (int y = 0; y < src.h - 1; ++y)
    for (int x = 0; x < src.w - 1; ++x) {
      const double dx = x - cx, dy = y - cy;
      const double theta = std::atan2(dy, dx);
      const double r = radius(dx, dy, R);
      const int sx = std::clamp(int(std::trunc(r * std::cos(theta))) + cx, 0, src.w - 1);
      const int sy = std::clamp(int(std::trunc(r * std::sin(theta))) + cy, 0, src.h - 1);
      const uint32_t s = src.at(sx, sy);
      uint32_t& d = out[size_t(y) * size_t(src.w) + size_t(x)];
      d = (d & 0xFF000000u) | (s & 0x00FFFFFFu);
    }
  return fromPixels(source, out);
}

}  // namespace

// Values from 0 up to but not including 1. The engine is seeded once, on the first call. Assigning
// another function, such as a fixed sequence, makes noiseFilter repeatable.
std::function<double()> ImagesFilters::random = [] {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
};

Bmd ImagesFilters::invert(const rt::BitmapData& source) {
  Pixels src(source);
  // Flips the colour bits and keeps alpha: 0xFF102030 becomes 0xFFEFDFCF.
  for (auto& v : src.p) v = (v & 0xFF000000u) | (~v & 0x00FFFFFFu);
  return fromPixels(source, src.p);
}

Bmd ImagesFilters::grayFilter(const rt::BitmapData& source) {
  return filterCopy(source, {rt::ColorMatrixFilter::create(EasyFilter::grayMatrix())});
}

Bmd ImagesFilters::embossFilter(const rt::BitmapData& source, double angle) {
  const double a = angle * std::numbers::pi / 180, d = std::numbers::pi / 4;
  // Opposite neighbours get opposite weights, so the kernel sums to zero and a flat area leaves
  // only the bias of 128, a middle grey. At angle 0 the left neighbour weighs 256 and the right
  // one -256, so vertical edges stand out.
  const double k[9] = {256 * std::cos(a + d), 256 * std::cos(a + 2 * d), 256 * std::cos(a + 3 * d),
                       256 * std::cos(a),     0,                         256 * std::cos(a + 4 * d),
                       256 * std::cos(a - d), 256 * std::cos(a - 2 * d), 256 * std::cos(a - 3 * d)};
  return filterCopy(source, {rt::ConvolutionFilter::create(3, 3, k, 9, 128, false, false, 0xFF0000, 256),
                             rt::ColorMatrixFilter::create(EasyFilter::grayMatrix())});
}

Bmd ImagesFilters::blurFilter(const rt::BitmapData& source, double blurX, double blurY) {
  return filterCopy(source, {rt::BlurFilter::create(blurX, blurY, 3)});
}

Bmd ImagesFilters::sharpenFilter(const rt::BitmapData& source, double s) {
  // The weights sum to 1, so flat areas keep their colour: s = 1 gives 5 in the centre and -1 for
  // four neighbours. s = 0 changes nothing.
  const double k[9] = {0, -s, 0, -s, 1 + 4 * s, -s, 0, -s, 0};
  return filterCopy(source, {rt::ConvolutionFilter::create(3, 3, k, 1, 0, true, true)});
}

Bmd ImagesFilters::raiseFilter(const rt::BitmapData& source, double distance, double angleInDegrees) {
  return filterCopy(source, {rt::BevelFilter::create(distance, angleInDegrees, 0xCCCCCC, 0.8, 0x808080, 0.8, 5, 5, 5, 3,
                                                     "inner", false)});
}

Bmd ImagesFilters::oldPictureFilter(const rt::BitmapData& source) {
  // Runs after the grey pass, on equal channels: a grey of 200 becomes 188, 180, 160. Alpha drops
  // to 0.8 of its value.
  const double tint[20] = {0.94, 0, 0, 0, 0, 0, 0.9, 0, 0, 0, 0, 0, 0.8, 0, 0, 0, 0, 0, 0.8, 0};
  return filterCopy(source, {rt::ColorMatrixFilter::create(EasyFilter::grayMatrix()), rt::ColorMatrixFilter::create(tint)});
}

Bmd ImagesFilters::noiseFilter(const rt::BitmapData& source, int degree) {
  Pixels src(source);
  for (auto& v : src.p) {
    // One shift for all three channels, so brightness varies but not hue, apart from clamping.
    // Degree 10 gives whole numbers from -10 to 9.
    const double d = std::trunc(random() * degree * 2) - degree;
    v = withRgb(v, clampByte(channel(v, 16) + d), clampByte(channel(v, 8) + d), clampByte(channel(v, 0) + d));
  }
  return fromPixels(source, src.p);
}

// Draws a dark pixel where red differs from the lower right neighbour by at least the threshold:
// 120 against 85 is 35, dark at threshold 30. The last row and column have no such neighbour and
// stay white. The grey copy only supplies alpha, as its colours are all replaced.
Bmd ImagesFilters::sketchFilter(const rt::BitmapData& source, int threshold) {
  auto canvas = grayFilter(source);
  Pixels src(source);
  Pixels grey(*canvas);
  std::vector<uint32_t> out = grey.p;
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      uint32_t rgb = 0xFFFFFF;
      if (x < src.w - 1 && y < src.h - 1 &&
          std::abs(channel(src.at(x, y), 16) - channel(src.at(x + 1, y + 1), 16)) >= threshold)
        rgb = 0x222222;
      uint32_t& d = out[size_t(y) * size_t(src.w) + size_t(x)];
      d = (d & 0xFF000000u) | rgb;
    }
  return fromPixels(source, out);
}

// Magnifies the middle: with R = 100, a pixel 50 from the centre reads from 25, while one at 100
// reads from its own distance.
Bmd ImagesFilters::spherizeFilter(const rt::BitmapData& source) {
  return sample(source, [](double dx, double dy, double R) { return std::trunc((dx * dx + dy * dy) / R); });
}

// The distance that stays put is degree squared. With degree 10, a pixel at 25 reads from 50, one
// at 100 from 100 and one at 225 from 150.
Bmd ImagesFilters::pinchFilter(const rt::BitmapData& source, double degree) {
  return sample(source, [degree](double dx, double dy, double) {
    const double d = std::trunc(std::sqrt(dx * dx + dy * dy));
    return std::trunc(std::sqrt(d) * degree);
  });
}

Bmd ImagesFilters::lightingFilter(const rt::BitmapData& source, double power, double posx, double posy, double r) {
  Pixels src(source);
  const int cx = int(src.w * posx), cy = int(src.h * posy);
  // A radius of 0 means automatic: the distance from the light to the top left corner or, when the
  // light sits on that corner, half the image's diagonal.
  if (r == 0) r = std::sqrt(double(cx) * cx + double(cy) * cy);
  if (r == 0) r = std::sqrt(src.w * src.w / 4.0 + src.h * src.h / 4.0);
  const double R = std::trunc(r), R2 = std::trunc(r * r);
  // Guards the division by R below.
  if (R <= 0) return source.clone();
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      const double d2 = double(x - cx) * (x - cx) + double(y - cy) * (y - cy);
      if (d2 >= R2) continue;
      // The light fades linearly towards the rim: power 150 and R 100 add 75 at distance 50.
      // Pixels at or beyond the radius were skipped above.
      const double add = std::trunc(power * (R - std::trunc(std::sqrt(d2))) / R);
      uint32_t& v = src.p[size_t(y) * size_t(src.w) + size_t(x)];
      v = withRgb(v, uint32_t(std::min(255.0, channel(v, 16) + add)), uint32_t(std::min(255.0, channel(v, 8) + add)),
                  uint32_t(std::min(255.0, channel(v, 0) + add)));
    }
  return fromPixels(source, src.p);
}

Bmd ImagesFilters::mosaicFilter(const rt::BitmapData& source, int block) {
  if (block < 1) return source.clone();
  Pixels src(source);
  for (int by = 0; by < src.h; by += block)
    for (int bx = 0; bx < src.w; bx += block) {
      // Blocks at the right and bottom are cut to the image, so width 10 with block 4 gives 4, 4
      // and 2. n counts the real pixels and is at least 1.
      const int ex = std::min(bx + block, src.w), ey = std::min(by + block, src.h);
      uint64_t r = 0, g = 0, b = 0, n = 0;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          const uint32_t v = src.at(x, y);
          r += uint64_t(channel(v, 16));
          g += uint64_t(channel(v, 8));
          b += uint64_t(channel(v, 0));
          ++n;
        }
      // Writing into src.p is fine here: the block's sums are complete and no other block reads
      // these pixels. Alpha stays per pixel.
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          uint32_t& v = src.p[size_t(y) * size_t(src.w) + size_t(x)];
          v = withRgb(v, uint32_t(r / n), uint32_t(g / n), uint32_t(b / n));
        }
    }
  return fromPixels(source, src.p);
}

Bmd ImagesFilters::oilPaintingFilter(const rt::BitmapData& source, int brushSize, int coarseness) {
  brushSize = std::max(0, brushSize);
  coarseness = std::clamp(coarseness, 0, 255);
  Pixels src(source);
  auto greyCopy = grayFilter(source);
  Pixels grey(*greyCopy);
  std::vector<uint32_t> out = grey.p;
  // One slot per grey level; full grey 255 maps to level coarseness, hence the extra slot.
  const int levels = coarseness + 1;
  const size_t n0 = size_t(levels);
  std::vector<uint64_t> count(n0), sa(n0), sr(n0), sg(n0), sb(n0);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      std::fill(count.begin(), count.end(), 0);
      std::fill(sa.begin(), sa.end(), 0);
      std::fill(sr.begin(), sr.end(), 0);
      std::fill(sg.begin(), sg.end(), 0);
      std::fill(sb.begin(), sb.end(), 0);
      for (int wy = std::max(0, y - brushSize); wy <= std::min(src.h - 1, y + brushSize); ++wy)
        for (int wx = std::max(0, x - brushSize); wx <= std::min(src.w - 1, x + brushSize); ++wx) {
          // Sorts the window's pixels by brightness: coarseness 20 and grey 128 give 2560 / 255 =
          // level 10.
          const size_t level = size_t(coarseness * channel(grey.at(wx, wy), 16) / 255);
          const uint32_t v = src.at(wx, wy);
          ++count[level];
          sa[level] += uint64_t(channel(v, 24));
          sr[level] += uint64_t(channel(v, 16));
          sg[level] += uint64_t(channel(v, 8));
          sb[level] += uint64_t(channel(v, 0));
        }
      // Takes the most frequent level, the darkest one on a tie. The window always holds the pixel
      // itself, so the winner's count is not zero. The result is the average source colour of that
      // group, alpha included.
      size_t win = 0;
      for (size_t l = 1; l < count.size(); ++l)
        if (count[l] > count[win]) win = l;
      const uint64_t n = count[win];
      out[size_t(y) * size_t(src.w) + size_t(x)] =
          uint32_t(sa[win] / n) << 24 | uint32_t(sr[win] / n) << 16 | uint32_t(sg[win] / n) << 8 | uint32_t(sb[win] / n);
    }
  return fromPixels(source, out);
}

Bmd ImagesFilters::thresholdFilter(const rt::BitmapData& source, uint32_t threshold) {
  const uint64_t t = std::min<uint32_t>(threshold, 255);
  // The whole ARGB word is compared as one number, so alpha weighs most, then red. With threshold
  // 128 the limit is 4286611073, or 0xFF807E81: an opaque pixel passes from red 129 up and fails
  // at 127 or below, whatever its green and blue.
  const uint64_t compare = 4278189825ull + 65535 * t + 255 * t + t;
  Pixels src(source);
  auto out = rt::BitmapData::create(source.width(), source.height(), true, 0xFF000000);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x)
      if (uint64_t(src.at(x, y)) > compare) out->setPixel32(x, y, 0x00FFFFFF);
  return out;
}

// Multiplies each colour channel by its own factor, with 1 leaving it alone; alpha is kept.
Bmd ImagesFilters::saturation(const rt::BitmapData& source, double rp, double gp, double bp) {
  const double m[20] = {rp, 0, 0, 0, 0, 0, gp, 0, 0, 0, 0, 0, bp, 0, 0, 0, 0, 0, 1, 0};
  return filterCopy(source, {rt::ColorMatrixFilter::create(m)});
}

Bmd ImagesFilters::colorTrans(const rt::BitmapData& source, double ro, double go, double bo) {
  Pixels src(source);
  for (auto& v : src.p)
    v = withRgb(v, clampByte(channel(v, 16) + ro), clampByte(channel(v, 8) + go), clampByte(channel(v, 0) + bo));
  return fromPixels(source, src.p);
}

namespace {

// A red value of 128 in the map leaves a pixel in place; 192 with a scale of 40 reads (192 - 128)
// * 40 / 256 = 10 pixels away. With one channel for both axes, equal scales displace along a
// diagonal.
Bmd displacedBy(const rt::BitmapData& source, std::shared_ptr<rt::BitmapData> map, double scaleX, double scaleY) {
  // Both displacements from the red channel; pixels displaced from outside become transparent black.
  auto filter = rt::DisplacementMapFilter::create(std::move(map), rt::Point{0, 0}, 1, 1, scaleX, scaleY);
  filter->setMode("color");
  return filterCopy(source, {filter});
}

}  // namespace

Bmd ImagesFilters::waterColorFilter(const rt::BitmapData& source, double scaleX, double scaleY) {
  auto map = rt::BitmapData::create(source.width(), source.height(), true, 0);
  // The seed is fixed, so images of the same size get the same pattern. Only the red channel is
  // filled, the one displacedBy reads.
  map->perlinNoise(3, 3, 1, 1, false, true, 1, false);
  return displacedBy(source, map, scaleX, scaleY);
}

Bmd ImagesFilters::diffuseFilter(const rt::BitmapData& source, double scaleX, double scaleY) {
  auto map = rt::BitmapData::create(source.width(), source.height(), true, 0);
  // Unlike the smooth Perlin map, neighbouring pixels get unrelated values, which scatters them.
  // This seed is fixed too.
  map->noise(888888, 0, 255, 7, false);
  return displacedBy(source, map, scaleX, scaleY);
}

Bmd ImagesFilters::glowFilter(const rt::BitmapData& source, uint32_t color, bool isLighting, double alpha,
                              double blurX, double blurY, double strength, bool inner) {
  auto copy = filterCopy(source, {rt::GlowFilter::create(color, alpha, blurX, blurY, strength, 1, inner, false)});
  if (!isLighting) return copy;
  // Lifts and flattens the colours: 0 becomes 75, 200 becomes 225, and 240 or more ends at 255.
  Pixels px(*copy);
  for (auto& v : px.p)
    v = withRgb(v, clampByte(channel(v, 16) * 0.75 + 75), clampByte(channel(v, 8) * 0.75 + 75),
                clampByte(channel(v, 0) * 0.75 + 75));
  return fromPixels(*copy, px.p);
}

Bmd ImagesFilters::dropShadowFilter(const rt::BitmapData& source, double distance, double angle, uint32_t color,
                                    double alpha, double blurX, double blurY, double strength, int quality, bool inner,
                                    bool knockout, bool hideObject) {
  return filterCopy(source, {rt::DropShadowFilter::create(distance, angle, color, alpha, blurX, blurY, strength, quality,
                                                          inner, knockout, hideObject)});
}

}  // namespace ui
