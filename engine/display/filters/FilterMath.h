#pragma once
// The pixel math behind the bitmap filters, as plain functions over premultiplied ARGB32 buffers (cairo's
// native-endian layout: alpha in the top byte), so each filter is testable without a display. The filter
// classes and the renderer call these on an image already grown by the filter's outset.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rt {

// Borrowed premultiplied ARGB32 pixels; row y starts at data + y * stride (stride counted in pixels).
struct PixelView {
  uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  uint32_t& at(int x, int y) const { return data[static_cast<size_t>(y) * stride + x]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// An owned premultiplied image, for scratch buffers and tests.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  PixelImage() = default;
  PixelImage(int w, int h, uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  PixelView view() { return {pixels.data(), width, height, width}; }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Straight (unpremultiplied) 0xAARRGGBB to premultiplied and back. Exact for opaque and fully transparent
// pixels; otherwise rounded to nearest.
uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t premultiplied);

// Pixels a box of `blur` spreads to each side in one pass (0 for blur <= 1).
int blurRadius(double blur);

// Box blur repeated `passes` times; each box spans blurRadius * 2 + 1 pixels. Outside reads transparent.
void boxBlur(PixelView image, double blurX, double blurY, int passes);
// The same on one 8-bit plane of width * height values.
void boxBlurPlane(std::span<uint8_t> plane, int width, int height, double blurX, double blurY, int passes);

// 4 x 5 matrix on straight colour: rows produce red, green, blue, alpha from (r, g, b, a, 1).
void applyColorMatrix(PixelView image, const std::array<double, 20>& matrix);

struct ConvolutionParams {
  int matrixX = 0;
  int matrixY = 0;
  std::span<const double> matrix;  // matrixX * matrixY values, row by row
  double divisor = 1;              // 0 acts as 1
  double bias = 0;
  bool preserveAlpha = true;
  bool clamp = true;               // edges repeat; otherwise outside reads `color` at `alpha`
  uint32_t color = 0;              // 0xRRGGBB
  double alpha = 0;
};
void convolve(PixelView image, const ConvolutionParams& params);

// Glow and drop shadow share one shape: a blurred, strengthened copy of the alpha, coloured, offset for a
// shadow, composited under (outer) or inside (inner) the object.
struct GlowParams {
  uint32_t color = 0xFF0000;  // 0xRRGGBB
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;
  double offsetX = 0;  // pixels; a drop shadow's distance along its angle
  double offsetY = 0;
};
void applyGlow(PixelView image, const GlowParams& params);

enum class BevelType : uint8_t { Inner, Outer, Full };
struct BevelParams {
  double distance = 4;
  double angle = 45;  // degrees
  uint32_t highlightColor = 0xFFFFFF;
  double highlightAlpha = 1;
  uint32_t shadowColor = 0x000000;
  double shadowAlpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;
  BevelType type = BevelType::Inner;
  bool knockout = false;
};
void applyBevel(PixelView image, const BevelParams& params);

enum class DisplacementMode : uint8_t { Wrap, Clamp, Ignore, Color };
struct DisplacementParams {
  PixelView map;          // read only
  int mapX = 0;           // where the map's top left sits on the image
  int mapY = 0;
  uint32_t componentX = 0;  // channel flags: 1 red, 2 green, 4 blue, 8 alpha
  uint32_t componentY = 0;
  double scaleX = 0;
  double scaleY = 0;
  DisplacementMode mode = DisplacementMode::Wrap;
  uint32_t color = 0;  // 0xRRGGBB, for Color mode
  double alpha = 0;
};
void applyDisplacement(PixelView image, const DisplacementParams& params);

}  // namespace rt
