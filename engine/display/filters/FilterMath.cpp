/*
 * Does the pixel arithmetic behind the filters, changing images in place. Pixels are packed as
 * alpha, red, green, blue from the top byte down and stay premultiplied between effects; the
 * colour matrix and the convolution undo that, compute on straight colour and premultiply again.
 * Glow and bevel first copy the alpha into a Plane, blur it and then colour each pixel from it.
 * Effects that read neighbouring pixels work from a copy, since the image is overwritten as they
 * go.
 */
#include "engine/display/filters/FilterMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

// Limits the work a large quality setting can cause. The filters' margin code uses the same 15, so
// the two must change together.
constexpr int kMaxPasses = 15;

inline uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Rounded x / 255 for x in [0, 255 * 255].
inline uint32_t div255(uint32_t x) {
  // Adds a half, then replaces the division with shifts: 16384 (128 * 128) gives 16512, then
  // (16512 + 64) >> 8 = 64.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline uint8_t clampByte(double v) {
  if (!(v > 0)) return 0;  // also NaN
  if (v >= 255) return 255;
  return static_cast<uint8_t>(std::lround(v));
}

inline uint32_t pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// One box pass over `count` packed pixels read with `step`, written back through `line` scratch.
void blurPixelLine(uint32_t* first, int count, int step, int radius, std::vector<uint32_t>& line) {
  // The window needs original values after their pixels have been overwritten, hence the copy.
  line.resize(count);
  for (int i = 0; i < count; ++i) line[i] = first[static_cast<ptrdiff_t>(i) * step];
  const uint32_t width = 2 * radius + 1;
  int sum[4] = {0, 0, 0, 0};
  auto add = [&](uint32_t p, int sign) {
    for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int>(channel(p, c * 8));
  };
  // Window for x = 0: its left half lies outside the line and counts as 0.
  for (int i = 0; i <= radius && i < count; ++i) add(line[i], 1);
  for (int x = 0; x < count; ++x) {
    uint32_t out = 0;
    // The divisor stays the full width at the ends, so edges fade out: with radius 2, a lone 255
    // at the start gives (255 + 2) / 5 = 51 for the first three pixels. Equal rounding in the four
    // channels keeps colour no larger than alpha.
    for (int c = 0; c < 4; ++c) out |= ((static_cast<uint32_t>(sum[c]) + width / 2) / width) << (c * 8);
    first[static_cast<ptrdiff_t>(x) * step] = out;
    if (x + radius + 1 < count) add(line[x + radius + 1], 1);
    if (x - radius >= 0) add(line[x - radius], -1);
  }
}

// The same sliding window for one byte per element, with one sum; `step` is 1 for rows and the
// plane width for columns.
void blurPlaneLine(uint8_t* first, int count, int step, int radius, std::vector<uint8_t>& line) {
  line.resize(count);
  for (int i = 0; i < count; ++i) line[i] = first[static_cast<ptrdiff_t>(i) * step];
  const uint32_t width = 2 * radius + 1;
  uint32_t sum = 0;
  for (int i = 0; i <= radius && i < count; ++i) sum += line[i];
  for (int x = 0; x < count; ++x) {
    first[static_cast<ptrdiff_t>(x) * step] = static_cast<uint8_t>((sum + width / 2) / width);
    if (x + radius + 1 < count) sum += line[x + radius + 1];
    if (x - radius >= 0) sum -= line[x - radius];
  }
}

int passCount(int quality) { return std::clamp(quality, 0, kMaxPasses); }

// A width * height plane of 8-bit values, with reads outside returning `outside`.
struct Plane {
  int width = 0;
  int height = 0;
  uint8_t outside = 0;
  std::vector<uint8_t> values;

  uint8_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return outside;
    return values[static_cast<size_t>(y) * width + x];
  }
};

// The image's alpha, shifted by (dx, dy), inverted for inner effects, blurred. The plane is grown by the
// blur's reach so that, for inner effects, "no object" beyond the image edge blurs in as it should.
Plane blurredAlpha(PixelView image, int dx, int dy, bool invert, double blurX, double blurY, int passes,
                   int& padX, int& padY) {
  // The box blur counts values past the plane as 0, which lowers an inverted plane's border, one
  // radius further in per pass. The padding takes up just that much, so the image area stays
  // exact: radius 2 and 3 passes need 6.
  padX = invert ? blurRadius(blurX) * passes : 0;
  padY = invert ? blurRadius(blurY) * passes : 0;
  Plane plane;
  plane.width = image.width + 2 * padX;
  plane.height = image.height + 2 * padY;
  plane.outside = invert ? 255 : 0;
  plane.values.assign(static_cast<size_t>(plane.width) * plane.height, plane.outside);
  for (int y = 0; y < image.height; ++y) {
    const int sy = y - dy;
    for (int x = 0; x < image.width; ++x) {
      const int sx = x - dx;
      uint8_t a = image.contains(sx, sy) ? static_cast<uint8_t>(image.at(sx, sy) >> 24) : 0;
      plane.values[static_cast<size_t>(y + padY) * plane.width + x + padX] = invert ? 255 - a : a;
    }
  }
  boxBlurPlane(plane.values, plane.width, plane.height, blurX, blurY, passes);
  return plane;
}

// Premultiplied pixel of a straight 0xRRGGBB colour at coverage `a` (0..255).
inline uint32_t colored(uint32_t rgb, uint32_t a) {
  return pack(a, div255(channel(rgb, 16) * a), div255(channel(rgb, 8) * a), div255(channel(rgb, 0) * a));
}

// top over bottom, both premultiplied.
inline uint32_t over(uint32_t top, uint32_t bottom) {
  const uint32_t inverse = 255 - (top >> 24);
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) {
    out |= std::min<uint32_t>(255, channel(top, c) + div255(channel(bottom, c) * inverse)) << c;
  }
  return out;
}

// Pixel scaled by coverage `a` (0..255).
inline uint32_t scaled(uint32_t p, uint32_t a) {
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) out |= div255(channel(p, c) * a) << c;
  return out;
}

}  // namespace

// Rounding loses colour at low alpha, so a round trip through unpremultiply() is not exact: at
// alpha 1, a red of 100 becomes 0.
uint32_t premultiply(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  return pack(a, div255(channel(argb, 16) * a), div255(channel(argb, 8) * a), div255(channel(argb, 0) * a));
}

uint32_t unpremultiply(uint32_t premultiplied) {
  const uint32_t a = premultiplied >> 24;
  if (a == 255) return premultiplied;
  if (a == 0) return 0;
  // a / 2 rounds to nearest; the cap catches channels larger than their alpha, which would come
  // out above 255.
  auto up = [&](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return pack(a, up(channel(premultiplied, 16)), up(channel(premultiplied, 8)), up(channel(premultiplied, 0)));
}

// Half the box size without its centre pixel: 4 gives lround(1.5) = 2, a box of 5. Sizes up to 1
// and NaN give 0, and 255 or more gives 127. Margins use this too, so they follow a change here.
int blurRadius(double blur) {
  if (!(blur > 1)) return 0;
  return static_cast<int>(std::lround((std::min(blur, 255.0) - 1) / 2));
}

void boxBlur(PixelView image, double blurX, double blurY, int passes) {
  const int rx = blurRadius(blurX);
  const int ry = blurRadius(blurY);
  passes = passCount(passes);
  std::vector<uint32_t> line;
  // A box blur splits into rows and then columns, and the sliding window keeps the cost nearly
  // independent of the radius. Repeated passes bring it closer to a smooth Gaussian falloff.
  for (int pass = 0; pass < passes; ++pass) {
    if (rx > 0) {
      for (int y = 0; y < image.height; ++y) blurPixelLine(&image.at(0, y), image.width, 1, rx, line);
    }
    if (ry > 0) {
      for (int x = 0; x < image.width; ++x) blurPixelLine(&image.at(x, 0), image.height, image.stride, ry, line);
    }
  }
}

void boxBlurPlane(std::span<uint8_t> plane, int width, int height, double blurX, double blurY, int passes) {
  const int rx = blurRadius(blurX);
  const int ry = blurRadius(blurY);
  passes = passCount(passes);
  if (plane.size() < static_cast<size_t>(width) * height) return;
  std::vector<uint8_t> line;
  for (int pass = 0; pass < passes; ++pass) {
    if (rx > 0) {
      for (int y = 0; y < height; ++y) blurPlaneLine(&plane[static_cast<size_t>(y) * width], width, 1, rx, line);
    }
    if (ry > 0) {
      for (int x = 0; x < width; ++x) blurPlaneLine(&plane[x], height, width, ry, line);
    }
  }
}

void applyColorMatrix(PixelView image, const std::array<double, 20>& m) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& p = image.at(x, y);
      const uint32_t s = unpremultiply(p);
      const double in[4] = {double(channel(s, 16)), double(channel(s, 8)), double(channel(s, 0)),
                            double(channel(s, 24))};
      uint8_t out[4];
      for (int row = 0; row < 4; ++row) {
        const double* k = &m[row * 5];
        // The fifth value is an offset in 0..255 units: 50 in the red row adds 50 to red.
        out[row] = clampByte(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4]);
      }
      p = premultiply(pack(out[3], out[0], out[1], out[2]));
    }
  }
}

void convolve(PixelView image, const ConvolutionParams& params) {
  const int mx = params.matrixX;
  const int my = params.matrixY;
  if (mx <= 0 || my <= 0 || params.matrix.size() < static_cast<size_t>(mx) * my) return;
  const double divisor = params.divisor == 0 ? 1 : params.divisor;
  PixelImage straight(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) straight.at(x, y) = unpremultiply(image.at(x, y));
  }
  // Kept straight, like the copy it stands in for; premultiplying happens once, at the end.
  const uint32_t edge = pack(clampByte(params.alpha * 255), channel(params.color, 16), channel(params.color, 8),
                             channel(params.color, 0));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      double sum[4] = {0, 0, 0, 0};
      for (int j = 0; j < my; ++j) {
        for (int i = 0; i < mx; ++i) {
          const double k = params.matrix[static_cast<size_t>(j) * mx + i];
          if (k == 0) continue;
          // Centres the kernel: side 3 reads offsets -1 to 1, side 2 reads -1 and 0.
          int sx = x + i - mx / 2;
          int sy = y + j - my / 2;
          uint32_t s;
          if (params.clamp) {
            s = straight.at(std::clamp(sx, 0, image.width - 1), std::clamp(sy, 0, image.height - 1));
          } else {
            s = (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height) ? straight.at(sx, sy) : edge;
          }
          for (int c = 0; c < 4; ++c) sum[c] += k * channel(s, c * 8);
        }
      }
      // sum follows the bytes from the bottom up: 0 is blue, 3 is alpha. Bias is added after the
      // division, in 0..255 units.
      uint32_t a = params.preserveAlpha ? channel(straight.at(x, y), 24) : clampByte(sum[3] / divisor + params.bias);
      image.at(x, y) = premultiply(pack(a, clampByte(sum[2] / divisor + params.bias),
                                        clampByte(sum[1] / divisor + params.bias),
                                        clampByte(sum[0] / divisor + params.bias)));
    }
  }
}

void applyGlow(PixelView image, const GlowParams& p) {
  const int passes = passCount(p.quality);
  const int dx = static_cast<int>(std::lround(p.offsetX));
  const int dy = static_cast<int>(std::lround(p.offsetY));
  int padX = 0;
  int padY = 0;
  const Plane plane = blurredAlpha(image, dx, dy, p.inner, p.blurX, p.blurY, passes, padX, padY);
  const double strength = std::clamp(p.strength, 0.0, 255.0);
  const double alpha = std::clamp(p.alpha, 0.0, 1.0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& pixel = image.at(x, y);
      const uint32_t srcA = pixel >> 24;
      // Capped before alpha applies, so strength can't outweigh it: coverage 100 with strength 4
      // and alpha 0.5 is 255 * 0.5, rounded to 128.
      const double strengthened = std::min(255.0, plane.at(x + padX, y + padY) * strength);
      uint32_t g = clampByte(strengthened * alpha);
      if (p.inner) g = div255(g * srcA);
      const uint32_t glow = colored(p.color, g);
      if (p.inner) {
        pixel = (p.knockout || p.hideObject) ? glow : over(glow, pixel);
      } else if (p.knockout) {
        // Removes the glow where the object was, while the object itself is not drawn.
        pixel = scaled(glow, 255 - srcA);
      } else if (p.hideObject) {
        pixel = glow;
      } else {
        pixel = over(pixel, glow);
      }
    }
  }
}

void applyBevel(PixelView image, const BevelParams& p) {
  const int passes = passCount(p.quality);
  int padX = 0;
  int padY = 0;
  // Without inversion there is no padding, so plane and image coordinates agree; reads beyond the
  // edge give 0.
  const Plane plane = blurredAlpha(image, 0, 0, false, p.blurX, p.blurY, passes, padX, padY);
  const double radians = p.angle * std::numbers::pi / 180;
  const int ox = static_cast<int>(std::lround(std::cos(radians) * p.distance));
  const int oy = static_cast<int>(std::lround(std::sin(radians) * p.distance));
  const double strength = std::clamp(p.strength, 0.0, 255.0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t& pixel = image.at(x, y);
      const uint32_t srcA = pixel >> 24;
      // The side facing the light sees more object ahead of it than behind.
      const double ahead = plane.at(x + ox, y + oy);
      const double behind = plane.at(x - ox, y - oy);
      // At most one of the two is above 0: ahead 200 and behind 120 with strength 2 give light 160
      // and dark 0.
      double light = std::min(255.0, std::max(0.0, ahead - behind) * strength);
      double dark = std::min(255.0, std::max(0.0, behind - ahead) * strength);
      // Full keeps 255 and so covers both sides of the outline.
      double mask = 255;
      if (p.type == BevelType::Inner) mask = srcA;
      if (p.type == BevelType::Outer) mask = 255 - srcA;
      light = light * mask / 255 * std::clamp(p.highlightAlpha, 0.0, 1.0);
      dark = dark * mask / 255 * std::clamp(p.shadowAlpha, 0.0, 1.0);
      const uint32_t layer = over(colored(p.highlightColor, clampByte(light)), colored(p.shadowColor, clampByte(dark)));
      if (p.knockout) {
        pixel = layer;
      } else if (p.type == BevelType::Outer) {
        // An outer bevel lies beneath the object, the other types on top.
        pixel = over(pixel, layer);
      } else {
        pixel = over(layer, pixel);
      }
    }
  }
}

void applyDisplacement(PixelView image, const DisplacementParams& p) {
  if (image.width <= 0 || image.height <= 0) return;
  // Reads go to this copy, because a moved pixel may come from a place already overwritten.
  PixelImage source(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.at(0, y), image.width, &source.at(0, y));
  }
  // The lowest set flag wins. Without one of these flags the value is the neutral 128, which moves
  // nothing.
  auto component = [](uint32_t straight, uint32_t flags) -> int {
    if (flags & 1) return static_cast<int>(channel(straight, 16));
    if (flags & 2) return static_cast<int>(channel(straight, 8));
    if (flags & 4) return static_cast<int>(channel(straight, 0));
    if (flags & 8) return static_cast<int>(channel(straight, 24));
    return 128;
  };
  // Premultiplied, because it is written to the image as it stands.
  const uint32_t fill = premultiply(pack(clampByte(p.alpha * 255), channel(p.color, 16), channel(p.color, 8),
                                         channel(p.color, 0)));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int mx = x - p.mapX;
      const int my = y - p.mapY;
      if (!p.map.contains(mx, my)) continue;  // no map here: no displacement
      const uint32_t m = unpremultiply(p.map.at(mx, my));
      // The offset says where to read from, so content appears to move the other way. Value 192
      // with scale 16 reads 64 * 16 / 256 = 4 pixels to the right; floor() makes -0.5 into -1.
      const int sx = x + static_cast<int>(std::floor((component(m, p.componentX) - 128) * p.scaleX / 256));
      const int sy = y + static_cast<int>(std::floor((component(m, p.componentY) - 128) * p.scaleY / 256));
      uint32_t out = 0;
      if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height) {
        out = source.at(sx, sy);
      } else {
        switch (p.mode) {
          case DisplacementMode::Wrap:
            // % keeps the sign of sx, so the width is added: at width 10, -13 becomes -3, then 7.
            out = source.at(((sx % image.width) + image.width) % image.width,
                            ((sy % image.height) + image.height) % image.height);
            break;
          case DisplacementMode::Clamp:
            out = source.at(std::clamp(sx, 0, image.width - 1), std::clamp(sy, 0, image.height - 1));
            break;
          case DisplacementMode::Ignore:
            out = source.at(x, y);
            break;
          case DisplacementMode::Color:
            out = fill;
            break;
        }
      }
      image.at(x, y) = out;
    }
  }
}

}  // namespace rt
