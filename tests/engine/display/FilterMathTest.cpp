/*
 * Checks the pixel filters on tiny in-memory images whose results can be worked out by hand. A
 * test fills a PixelImage with packed 32-bit colours, alpha in the top byte, then red, green and
 * blue, and hands its view to a filter, which changes the pixels in place. Stored colours are
 * premultiplied by their alpha, so a translucent colour goes through premultiply on its way in and
 * through unpremultiply before its channels are compared with straight values.
 */
#include "engine/display/filters/FilterMath.h"

#include <gtest/gtest.h>

#include <array>

namespace rt {
namespace {

uint32_t alphaOf(uint32_t p) { return p >> 24; }
uint32_t redOf(uint32_t p) { return (p >> 16) & 0xFF; }

TEST(FilterMath, PremultiplyIsExactForOpaqueAndTransparentAndRoundsOtherwise) {
  struct Case {
    const char* name;
    uint32_t straight;
    uint32_t premultiplied;
  };
  const Case cases[] = {
      {"opaque", 0xFF123456, 0xFF123456},
      {"transparent drops colour", 0x00FFFFFF, 0x00000000},
      {"half white", 0x80FFFFFF, 0x80808080},
      {"half red", 0x80FF0000, 0x80800000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(premultiply(c.straight), c.premultiplied);
  }
  // Round trips lose at most one step per channel at alpha 0x80.
  const uint32_t back = unpremultiply(premultiply(0x80C86432));
  EXPECT_EQ(alphaOf(back), 0x80u);
  // Red 0xC8 is 200: 200 * 128 / 255 rounds to 100, and 100 * 255 / 128 comes back as about 199,
  // hence the tolerance of one.
  EXPECT_NEAR(double(redOf(back)), 0xC8, 1);
  EXPECT_NEAR(double((back >> 8) & 0xFF), 0x64, 1);
  EXPECT_NEAR(double(back & 0xFF), 0x32, 1);
}

TEST(FilterMath, BlurSpreadsOnePixelEvenlyWithinItsRadius) {
  PixelImage image(9, 9);
  image.at(4, 4) = 0xFFFFFFFF;
  // blur 3 -> radius 1 -> a 3x3 box: each of the nine pixels gets 255/9 rounded twice (28, then 9 or so).
  boxBlur(image.view(), 3, 3, 1);
  const uint32_t centre = image.at(4, 4);
  // Without this check an image wiped to zero would pass the equality loop below.
  EXPECT_GT(alphaOf(centre), 0u);
  for (int y = 3; y <= 5; ++y) {
    for (int x = 3; x <= 5; ++x) EXPECT_EQ(image.at(x, y), centre) << x << "," << y;
  }
  // Two pixels from the source on either axis, just outside the radius of 1.
  EXPECT_EQ(image.at(2, 4), 0u);
  EXPECT_EQ(image.at(4, 6), 0u);
  // Premultiplied stays valid: no colour channel above alpha.
  EXPECT_LE(redOf(centre), alphaOf(centre));
}

TEST(FilterMath, BlurQualityRepeatsTheBoxAndWidensTheReach) {
  PixelImage once(21, 1);
  PixelImage thrice(21, 1);
  // Opaque black has zero colour channels, so alpha alone shows how far the blur reaches.
  once.at(10, 0) = thrice.at(10, 0) = 0xFF000000;
  boxBlur(once.view(), 3, 0, 1);
  boxBlur(thrice.view(), 3, 0, 3);
  // Each pass reaches one pixel further: x=12 is two away, so one pass misses it and three cover
  // it, while x=14 is four away and stays clear.
  EXPECT_EQ(once.at(12, 0), 0u);
  EXPECT_GT(alphaOf(thrice.at(12, 0)), 0u);
  EXPECT_EQ(thrice.at(14, 0), 0u);
  // Symmetric around the source pixel.
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(thrice.at(10 - d, 0), thrice.at(10 + d, 0));
  EXPECT_EQ(blurRadius(1), 0);
  EXPECT_EQ(blurRadius(0), 0);
  EXPECT_EQ(blurRadius(4), 2);
}

TEST(FilterMath, GreyColourMatrixMakesEqualChannelsAndKeepsAlpha) {
  const double r = 0.299;
  const double g = 0.587;
  const double b = 0.114;
  // Four rows of five, one row per output channel in the order red, green, blue, alpha; the fifth
  // column is a constant offset. Three equal rows make grey, and the last row copies alpha.
  const std::array<double, 20> grey = {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
  PixelImage image(3, 1);
  image.at(0, 0) = 0xFFFF0000;
  image.at(1, 0) = 0xFF00FF00;
  image.at(2, 0) = premultiply(0x800000FF);
  applyColorMatrix(image.view(), grey);
  const uint32_t red = image.at(0, 0);
  EXPECT_EQ(red, 0xFF4C4C4Cu);  // 0.299 * 255 = 76
  EXPECT_EQ(image.at(1, 0), 0xFF969696u);  // 0.587 * 255 = 150
  const uint32_t blue = unpremultiply(image.at(2, 0));
  EXPECT_EQ(alphaOf(blue), 0x80u);
  // 0.114 * 255 = 29; at alpha 128 that is stored as 15, which unpremultiplies to about 30, so one
  // step of error is allowed.
  EXPECT_NEAR(double(redOf(blue)), 29, 1);
  EXPECT_EQ(redOf(blue), blue & 0xFF);
}

TEST(FilterMath, OuterGlowOutlinesTheShapeAndLeavesItsInside) {
  PixelImage image(20, 20);
  for (int y = 6; y < 14; ++y) {
    for (int x = 6; x < 14; ++x) image.at(x, y) = 0xFF0000FF;  // opaque blue square
  }
  GlowParams glow;
  glow.color = 0xFF0000;
  glow.blurX = glow.blurY = 5;
  glow.strength = 2;
  applyGlow(image.view(), glow);
  EXPECT_EQ(image.at(10, 10), 0xFF0000FFu);  // inside untouched
  // One pixel left of the square, which starts at x=6. The colour is compared straight because the
  // stored red is scaled by alpha.
  const uint32_t ring = unpremultiply(image.at(5, 10));
  EXPECT_GT(alphaOf(ring), 100u);
  EXPECT_EQ(ring & 0x00FFFFFF, 0x00FF0000u);  // pure glow colour
  EXPECT_EQ(image.at(0, 0), 0u);                // beyond the reach
  EXPECT_EQ(image.at(10, 1), 0u);
}

TEST(FilterMath, GlowVariants) {
  auto square = [] {
    PixelImage image(16, 16);
    for (int y = 4; y < 12; ++y) {
      for (int x = 4; x < 12; ++x) image.at(x, y) = 0xFFFFFFFF;
    }
    return image;
  };
  {
    SCOPED_TRACE("knockout keeps only the outline");
    PixelImage image = square();
    GlowParams p;
    p.knockout = true;
    applyGlow(image.view(), p);
    EXPECT_EQ(image.at(8, 8), 0u);
    EXPECT_GT(alphaOf(image.at(3, 8)), 0u);
  }
  {
    SCOPED_TRACE("inner glow stays inside the shape and tints its edge");
    PixelImage image = square();
    GlowParams p;
    p.inner = true;
    p.color = 0x000000;
    applyGlow(image.view(), p);
    EXPECT_EQ(image.at(3, 8), 0u);
    // Black darkens the shape's first column but must not eat into its alpha.
    EXPECT_LT(redOf(image.at(4, 8)), 255u);
    EXPECT_EQ(alphaOf(image.at(4, 8)), 255u);
  }
  {
    SCOPED_TRACE("drop shadow moves by its offset and can hide the object");
    PixelImage image = square();
    GlowParams p;
    p.color = 0x000000;
    p.blurX = p.blurY = 0;
    p.offsetX = 3;
    p.offsetY = 0;
    p.hideObject = true;
    applyGlow(image.view(), p);
    // With no blur the shadow is a hard copy: columns 4 to 11 move to 7 to 14. Column 6 lay in the
    // object alone, so hiding the object leaves nothing there.
    EXPECT_EQ(image.at(7, 8), 0xFF000000u);  // shadow of the square, not the white object
    EXPECT_EQ(image.at(14, 8), 0xFF000000u);
    EXPECT_EQ(image.at(6, 8), 0u);
  }
}

TEST(FilterMath, ConvolutionIdentityAndBoxAverage) {
  PixelImage image(3, 3, 0xFF000000);
  image.at(1, 1) = 0xFF900000;
  const double identity[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  ConvolutionParams p;
  p.matrixX = p.matrixY = 3;
  p.matrix = identity;
  // convolve writes in place, so the identity runs on a copy and the original stays as the
  // reference.
  PixelImage copy = image;
  convolve(copy.view(), p);
  EXPECT_EQ(copy.pixels, image.pixels);

  const double box[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  p.matrix = box;
  p.divisor = 9;
  convolve(image.view(), p);
  EXPECT_EQ(image.at(1, 1), 0xFF100000u);  // 0x90 / 9
  EXPECT_EQ(image.at(0, 0), 0xFF100000u);  // clamped edges still see the centre once

  PixelImage edge(1, 1, 0xFF000000);
  ConvolutionParams e = p;
  e.clamp = false;
  e.color = 0xFF0000;
  e.alpha = 1;
  e.preserveAlpha = false;
  convolve(edge.view(), e);
  // 8 * 255 / 9 = 226.7, which rounds to 227 or 0xE3. Alpha stays full because the edge colour is
  // opaque too.
  EXPECT_EQ(edge.at(0, 0), 0xFFE30000u);  // eight of nine samples read the red edge colour
}

TEST(FilterMath, BevelLightsTheSideFacingTheLight) {
  PixelImage image(40, 40);
  for (int y = 5; y < 35; ++y) {
    // Mid-grey leaves room for the bevel to go both lighter and darker.
    for (int x = 5; x < 35; ++x) image.at(x, y) = 0xFF808080;
  }
  BevelParams p;  // light from the top left
  applyBevel(image.view(), p);
  EXPECT_GT(redOf(image.at(5, 5)), 0x80u);
  EXPECT_LT(redOf(image.at(34, 34)), 0x80u);
  EXPECT_EQ(image.at(20, 20), 0xFF808080u);
  EXPECT_EQ(image.at(2, 2), 0u);  // inner bevel stays inside
}

TEST(FilterMath, DisplacementShiftsBySignedMapValues) {
  PixelImage image(4, 1);
  // Blue numbers the pixels 1 to 4, so a result tells which source it was read from.
  image.at(0, 0) = 0xFF000001;
  image.at(1, 0) = 0xFF000002;
  image.at(2, 0) = 0xFF000003;
  image.at(3, 0) = 0xFF000004;
  PixelImage map(4, 1, 0xFFFF8080);  // red 255 -> +127 * scale / 256
  DisplacementParams p;
  p.map = map.view();
  p.componentX = 1;
  p.scaleX = 2.1;  // 127 * 2.1 / 256 = 1.04 -> one pixel to the right
  p.mode = DisplacementMode::Color;
  p.color = 0x00FF00;
  p.alpha = 1;
  applyDisplacement(image.view(), p);
  // Each output pixel reads one place to its right, so the picture itself moves left.
  EXPECT_EQ(image.at(0, 0), 0xFF000002u);
  EXPECT_EQ(image.at(2, 0), 0xFF000004u);
  EXPECT_EQ(image.at(3, 0), 0xFF00FF00u);  // read beyond the edge: the fill colour
}

}  // namespace
}  // namespace rt
