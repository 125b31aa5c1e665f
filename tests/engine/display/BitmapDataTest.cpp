#include "engine/display/BitmapData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Bitmap.h"
#include "engine/display/RecordingPainter.h"
#include "engine/display/Shape.h"
#include "engine/display/filters/BlurFilter.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/GlowFilter.h"

namespace rt {
namespace {

TEST(BitmapData, CreateFillsAndRejectsSizesPastTheLimits) {
  auto bd = BitmapData::create(4, 3, true, 0x80FF0000);
  ASSERT_TRUE(bd->valid());
  EXPECT_EQ(bd->width(), 4);
  EXPECT_EQ(bd->height(), 3);
  EXPECT_EQ(bd->rect(), Rectangle(0, 0, 4, 3));
  EXPECT_EQ(bd->getPixel32(3, 2), 0x80FF0000u);

  auto opaque = BitmapData::create(2, 2, false, 0x00336699);
  EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF336699u);  // alpha forced on an opaque bitmap

  struct Case {
    const char* name;
    int width;
    int height;
  };
  const Case bad[] = {{"zero", 0, 10}, {"negative", -1, 10}, {"side", 8192, 1}, {"pixels", 8191, 2049}};
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    CapturedLog log;
    auto b = BitmapData::create(c.width, c.height);
    EXPECT_FALSE(b->valid());
    EXPECT_EQ(b->width(), 0);
    EXPECT_TRUE(log.contains("past the size limits"));
    b->setPixel32(0, 0, 1);  // ignored without a crash
    EXPECT_EQ(b->getPixel32(0, 0), 0u);
  }
  EXPECT_TRUE(BitmapData::create(8191, 2048)->valid());
}

TEST(BitmapData, PixelRoundTrips) {
  auto bd = BitmapData::create(8, 8, true, 0);
  const uint32_t values[] = {0xFF000000, 0xFFFFFFFF, 0xFF123456, 0x00000000};
  for (uint32_t v : values) {
    bd->setPixel32(1, 1, v);
    EXPECT_EQ(bd->getPixel32(1, 1), v);
  }
  // Half transparent colours come back within one step per channel.
  bd->setPixel32(2, 2, 0x80C86432);
  const uint32_t back = bd->getPixel32(2, 2);
  EXPECT_EQ(back >> 24, 0x80u);
  EXPECT_NEAR(double((back >> 16) & 0xFF), 0xC8, 1);
  // Fully transparent pixels lose their colour, as premultiplied storage must.
  bd->setPixel32(3, 3, 0x00FFFFFF);
  EXPECT_EQ(bd->getPixel32(3, 3), 0u);
  // setPixel keeps alpha and changes colour.
  bd->setPixel32(4, 4, 0xFF000000);
  bd->setPixel(4, 4, 0x00FF00);
  EXPECT_EQ(bd->getPixel32(4, 4), 0xFF00FF00u);
  EXPECT_EQ(bd->getPixel(4, 4), 0x00FF00u);
  // Outside reads 0 and writes nothing.
  bd->setPixel32(-1, 0, 0xFFFFFFFF);
  bd->setPixel32(8, 0, 0xFFFFFFFF);
  EXPECT_EQ(bd->getPixel32(-1, 0), 0u);
  EXPECT_EQ(bd->getPixel32(0, 8), 0u);
}

TEST(BitmapData, GetAndSetPixelsUseArgbBytes) {
  auto bd = BitmapData::create(3, 2, true, 0);
  bd->setPixel32(1, 0, 0xFF102030);
  const auto bytes = bd->getPixels({1, 0, 2, 1});
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0x10, 0x20, 0x30, 0, 0, 0, 0}));
  // Clipped to the bitmap.
  EXPECT_EQ(bd->getPixels({2, 1, 10, 10}).size(), 4u);

  auto copy = BitmapData::create(3, 2, true, 0);
  EXPECT_TRUE(copy->setPixels(copy->rect(), bd->getPixels(bd->rect())));
  EXPECT_EQ(copy->getPixel32(1, 0), 0xFF102030u);

  CapturedLog log;
  const std::vector<uint8_t> short_ = {0xFF, 1, 2, 3, 0xFF};
  EXPECT_FALSE(copy->setPixels(copy->rect(), short_));
  EXPECT_EQ(copy->getPixel32(0, 0), 0xFF010203u);  // what the bytes covered is written
  EXPECT_TRUE(log.contains("setPixels"));
}

TEST(BitmapData, FillRectClipsAndForcesOpacity) {
  auto bd = BitmapData::create(10, 10, true, 0);
  bd->fillRect({-5, -5, 8, 8}, 0xFFFF0000);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(bd->getPixel32(2, 2), 0xFFFF0000u);
  EXPECT_EQ(bd->getPixel32(3, 3), 0u);
  auto opaque = BitmapData::create(4, 4, false, 0xFF000000);
  opaque->fillRect({0, 0, 2, 2}, 0x00FFFFFF);
  EXPECT_EQ(opaque->getPixel32(1, 1), 0xFFFFFFFFu);
}

TEST(BitmapData, CopyPixelsReplacesMergesAndUsesAlphaBitmap) {
  auto source = BitmapData::create(4, 4, true, 0x80FF0000);
  auto dest = BitmapData::create(4, 4, true, 0xFF0000FF);

  dest->copyPixels(*source, {0, 0, 2, 2}, {1, 1});
  EXPECT_EQ(dest->getPixel32(1, 1), 0x80FF0000u);  // replaced, alpha included
  EXPECT_EQ(dest->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(dest->getPixel32(3, 3), 0xFF0000FFu);

  dest->fillRect(dest->rect(), 0xFF0000FF);
  dest->copyPixels(*source, source->rect(), {0, 0}, nullptr, {}, true);
  const uint32_t merged = dest->getPixel32(0, 0);
  EXPECT_EQ(merged >> 24, 0xFFu);
  EXPECT_NEAR(double((merged >> 16) & 0xFF), 0x80, 1);
  EXPECT_NEAR(double(merged & 0xFF), 0x7F, 1);

  // The alpha bitmap's alpha multiplies the source's; outside it nothing is copied.
  auto opaqueSource = BitmapData::create(4, 4, true, 0xFF00FF00);
  auto alpha = BitmapData::create(2, 2, true, 0x00000000);
  alpha->setPixel32(0, 0, 0xFF000000);
  auto target = BitmapData::create(4, 4, true, 0);
  target->copyPixels(*opaqueSource, {0, 0, 2, 2}, {0, 0}, alpha.get(), {0, 0}, true);
  EXPECT_EQ(target->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(target->getPixel32(1, 0), 0u);

  // Negative destinations clip the source with them.
  auto clipped = BitmapData::create(4, 4, true, 0);
  auto marked = BitmapData::create(4, 4, true, 0);
  marked->setPixel32(2, 2, 0xFFFFFFFF);
  clipped->copyPixels(*marked, marked->rect(), {-2, -2});
  EXPECT_EQ(clipped->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(BitmapData, CopyPixelsWithinOneBitmapHandlesOverlap) {
  auto bd = BitmapData::create(4, 1, true, 0);
  for (int x = 0; x < 4; ++x) bd->setPixel32(x, 0, 0xFF000000u | uint32_t(x + 1));
  bd->copyPixels(*bd, {0, 0, 3, 1}, {1, 0});
  EXPECT_EQ(bd->getPixel32(1, 0), 0xFF000001u);
  EXPECT_EQ(bd->getPixel32(3, 0), 0xFF000003u);
}

TEST(BitmapData, ColorTransformChangesOnlyTheRect) {
  auto bd = BitmapData::create(4, 4, true, 0xFF808080);
  bd->colorTransform({0, 0, 2, 4}, ColorTransform(2, 0, 1, 0.5, 0, 0, 10, 0));
  const uint32_t changed = bd->getPixel32(0, 0);
  EXPECT_EQ(changed >> 24, 0x80u);
  EXPECT_NEAR(double((changed >> 16) & 0xFF), 255, 1);
  EXPECT_NEAR(double((changed >> 8) & 0xFF), 0, 1);
  EXPECT_NEAR(double(changed & 0xFF), 0x8A, 1);
  EXPECT_EQ(bd->getPixel32(2, 0), 0xFF808080u);
}

TEST(BitmapData, ThresholdCountsWritesAndCopies) {
  auto source = BitmapData::create(3, 1, true, 0);
  source->setPixel32(0, 0, 0xFF100000);
  source->setPixel32(1, 0, 0xFF800000);
  source->setPixel32(2, 0, 0xFFF00000);
  auto dest = BitmapData::create(3, 1, true, 0xFF0000FF);
  const uint32_t hits = dest->threshold(*source, source->rect(), {0, 0}, ">=", 0x00800000, 0xFF00FF00, 0x00FF0000);
  EXPECT_EQ(hits, 2u);
  EXPECT_EQ(dest->getPixel32(0, 0), 0xFF0000FFu);  // miss without copySource: unchanged
  EXPECT_EQ(dest->getPixel32(1, 0), 0xFF00FF00u);
  EXPECT_EQ(dest->getPixel32(2, 0), 0xFF00FF00u);

  auto copied = BitmapData::create(3, 1, true, 0);
  EXPECT_EQ(copied->threshold(*source, source->rect(), {0, 0}, "==", 0xFF100000, 0xFFFFFFFF, 0xFFFFFFFF, true), 1u);
  EXPECT_EQ(copied->getPixel32(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(copied->getPixel32(1, 0), 0xFF800000u);  // miss with copySource: the source pixel

  CapturedLog log;
  EXPECT_EQ(copied->threshold(*source, source->rect(), {0, 0}, "=<", 0), 0u);
  EXPECT_TRUE(log.contains("unknown operation"));
}

TEST(BitmapData, ColorBoundsRectFindsAndExcludes) {
  auto bd = BitmapData::create(10, 10, true, 0);
  bd->fillRect({2, 3, 4, 2}, 0xFFFF0000);
  EXPECT_EQ(bd->getColorBoundsRect(0xFF000000, 0xFF000000, true), Rectangle(2, 3, 4, 2));
  EXPECT_EQ(bd->getColorBoundsRect(0xFFFFFFFF, 0, false), Rectangle(2, 3, 4, 2));
  EXPECT_EQ(bd->getColorBoundsRect(0xFFFFFFFF, 0xFF00FF00, true), Rectangle());
  EXPECT_EQ(bd->getColorBoundsRect(0xFF000000, 0, true), Rectangle(0, 0, 10, 10));
}

// The bounds against a look at every pixel, over shapes whose edges lie in different rows and columns
// (a ring, one pixel at a corner, scattered half-transparent pixels) and with colour masks too.
TEST(BitmapData, ColorBoundsRectMatchesEveryPixelLookedAt) {
  auto everyPixel = [](const BitmapData& bd, uint32_t mask, uint32_t color, bool find) {
    int x0 = bd.width(), y0 = bd.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < bd.height(); ++y)
      for (int x = 0; x < bd.width(); ++x)
        if (((bd.getPixel32(x, y) & mask) == (color & mask)) == find) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    return x1 < 0 ? Rectangle() : Rectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  };
  std::vector<std::shared_ptr<BitmapData>> shapes;
  auto ring = BitmapData::create(9, 7, true, 0);
  ring->fillRect({1, 1, 7, 5}, 0xFF0000FF);
  ring->fillRect({2, 2, 5, 3}, 0);
  shapes.push_back(ring);
  auto corner = BitmapData::create(6, 5, true, 0);
  corner->setPixel32(5, 4, 0x80FF8040);
  shapes.push_back(corner);
  auto scattered = BitmapData::create(13, 11, true, 0);
  uint32_t seed = 7;
  for (int i = 0; i < 12; ++i) {
    seed = seed * 1103515245u + 12345u;
    scattered->setPixel32(int(seed >> 8) % 13, int(seed >> 16) % 11, 0x40000000u | (seed & 0xFFFFFF));
  }
  shapes.push_back(scattered);
  shapes.push_back(BitmapData::create(4, 4, true, 0));  // nothing drawn
  const struct {
    uint32_t mask, color;
    bool find;
  } asks[] = {{0xFF000000, 0, false}, {0xFF000000, 0xFF000000, true}, {0xFFFFFFFF, 0, false},
              {0x00FF0000, 0x00FF0000, true}, {0xFF0000FF, 0xFF0000FF, true}};
  for (size_t s = 0; s < shapes.size(); ++s)
    for (const auto& a : asks) {
      SCOPED_TRACE(testing::Message() << "shape " << s << " mask " << std::hex << a.mask << " color " << a.color);
      EXPECT_EQ(shapes[s]->getColorBoundsRect(a.mask, a.color, a.find), everyPixel(*shapes[s], a.mask, a.color, a.find));
    }
}

TEST(BitmapData, CopyChannelScrollCloneAndHitTest) {
  auto source = BitmapData::create(2, 2, true, 0xFF112233);
  auto dest = BitmapData::create(2, 2, true, 0xFF000000);
  dest->copyChannel(*source, source->rect(), {0, 0}, 1, 4);  // red into blue
  EXPECT_EQ(dest->getPixel32(1, 1), 0xFF000011u);

  auto row = BitmapData::create(3, 1, true, 0);
  row->setPixel32(0, 0, 0xFF000001);
  row->scroll(1, 0);
  EXPECT_EQ(row->getPixel32(1, 0), 0xFF000001u);
  EXPECT_EQ(row->getPixel32(0, 0), 0xFF000001u);  // uncovered area keeps its pixels

  auto copy = row->clone();
  row->setPixel32(2, 0, 0xFFFFFFFF);
  EXPECT_EQ(copy->getPixel32(2, 0), 0u);

  auto shape = BitmapData::create(4, 4, true, 0);
  shape->setPixel32(1, 1, 0x80000000);
  EXPECT_TRUE(shape->hitTest({10, 10}, 0x80, Point(11, 11)));
  EXPECT_FALSE(shape->hitTest({10, 10}, 0x81, Point(11, 11)));
  EXPECT_FALSE(shape->hitTest({10, 10}, 1, Point(10, 10)));
  EXPECT_TRUE(shape->hitTest({0, 0}, 1, Rectangle(0, 0, 2, 2)));
  auto other = BitmapData::create(1, 1, true, 0xFF000000);
  EXPECT_TRUE(shape->hitTest({0, 0}, 1, *other, {1, 1}, 1));
  EXPECT_FALSE(shape->hitTest({0, 0}, 1, *other, {2, 1}, 1));
}

TEST(BitmapData, NoiseIsSeededAndStaysInRange) {
  auto a = BitmapData::create(8, 8, false, 0);
  auto b = BitmapData::create(8, 8, false, 0);
  a->noise(42, 10, 20, 1);
  b->noise(42, 10, 20, 1);
  EXPECT_EQ(a->getPixels(a->rect()), b->getPixels(b->rect()));
  for (int i = 0; i < 8; ++i) {
    const uint32_t p = a->getPixel32(i, i);
    EXPECT_GE((p >> 16) & 0xFF, 10u);
    EXPECT_LE((p >> 16) & 0xFF, 20u);
    EXPECT_EQ(p & 0xFFFF, 0u);
  }
}

TEST(BitmapData, DisposedBitmapFailsSoftAndLogsOnce) {
  auto bd = BitmapData::create(4, 4);
  bd->dispose();
  EXPECT_FALSE(bd->valid());
  EXPECT_EQ(bd->width(), 0);
  CapturedLog log;
  bd->fillRect({0, 0, 1, 1}, 0);
  bd->setPixel32(0, 0, 0);
  EXPECT_EQ(bd->getPixels({0, 0, 4, 4}).size(), 0u);
  EXPECT_EQ(log.lines().size(), 1u);
  auto source = BitmapData::create(2, 2);
  source->copyPixels(*bd, {0, 0, 1, 1}, {0, 0});  // a disposed source is ignored too
  EXPECT_EQ(source->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(BitmapData, LockDefersChangeNotificationToUnlock) {
  auto bd = BitmapData::create(4, 4);
  int changes = 0;
  auto watch = bd->onChange([&] { ++changes; });
  bd->setPixel32(0, 0, 0);
  EXPECT_EQ(changes, 1);
  bd->lock();
  bd->setPixel32(1, 0, 0);
  bd->fillRect({0, 0, 2, 2}, 0);
  EXPECT_EQ(changes, 1);
  bd->unlock();
  EXPECT_EQ(changes, 2);
  bd->unlock();  // unbalanced: ignored
  watch.reset();
  bd->setPixel32(2, 0, 0);
  EXPECT_EQ(changes, 2);
}

TEST(BitmapData, BitmapRedrawsWhenItsDataChanges) {
  auto bd = BitmapData::create(4, 4);
  auto bitmap = Bitmap::create(bd);
  EXPECT_EQ(bitmap->contentBounds(), Rectangle(0, 0, 4, 4));
  const uint64_t before = bitmap->revision();
  bd->setPixel32(0, 0, 0);
  EXPECT_GT(bitmap->revision(), before);
  bd->dispose();
  EXPECT_EQ(bitmap->contentBounds(), Rectangle());
  // The bitmap outliving its data subscription, and the data outliving the bitmap, are both fine.
  auto other = BitmapData::create(2, 2);
  bitmap->setBitmapData(other);
  bitmap.reset();
  other->setPixel32(0, 0, 0);
}

// Bitmaps sharing data all redraw on its change; one moved to other data (as a movie steps its frames, back
// and forth) hears only its new data, once per change.
TEST(BitmapData, ABitmapHearsOnlyTheDataItShows) {
  auto a = BitmapData::create(2, 2), b = BitmapData::create(2, 2);
  auto first = Bitmap::create(a), second = Bitmap::create(a);
  for (int swap = 0; swap < 3; ++swap) {
    second->setBitmapData(b);
    second->setBitmapData(a);
  }
  second->setBitmapData(b);
  const uint64_t firstBefore = first->revision(), secondBefore = second->revision();
  a->setPixel32(0, 0, 0);
  EXPECT_GT(first->revision(), firstBefore);
  EXPECT_EQ(second->revision(), secondBefore);
  b->setPixel32(0, 0, 0);
  EXPECT_GT(second->revision(), secondBefore);
  second->setBitmapData(nullptr);
  const uint64_t cleared = second->revision();
  b->setPixel32(1, 0, 0);
  EXPECT_EQ(second->revision(), cleared);
}

TEST(BitmapData, DrawBitmapDataWithMatrixColourAndBlend) {
  auto source = BitmapData::create(2, 2, true, 0xFFFF0000);
  auto dest = BitmapData::create(6, 6, true, 0);
  const Matrix shift(1, 0, 0, 1, 3, 3);
  DrawOptions options;
  options.matrix = &shift;
  dest->draw(*source, options);
  EXPECT_EQ(dest->getPixel32(3, 3), 0xFFFF0000u);
  EXPECT_EQ(dest->getPixel32(4, 4), 0xFFFF0000u);
  EXPECT_EQ(dest->getPixel32(2, 2), 0u);

  const ColorTransform toBlue(0, 0, 0, 1, 0, 0, 255, 0);
  DrawOptions blue;
  blue.colorTransform = &toBlue;
  dest->draw(*source, blue);
  EXPECT_EQ(dest->getPixel32(0, 0), 0xFF0000FFu);

  const Rectangle clip(0, 0, 1, 1);
  DrawOptions erase;
  erase.blendMode = BlendMode::Erase;
  erase.clipRect = &clip;
  dest->draw(*source, erase);
  EXPECT_EQ(dest->getPixel32(0, 0), 0u);
  EXPECT_EQ(dest->getPixel32(1, 1), 0xFF0000FFu);
}

// A bitmap snaps to whole device pixels by its snapping mode and smooths only when it is not drawn 1:1.
TEST(Bitmap, PaintsItsPixelsSnappedAndSmoothedByItsModes) {
  struct Case {
    const char* name;
    PixelSnapping snapping;
    Matrix device;
    double wantTx;
    bool wantSmooth;
  };
  const Case cases[] = {
      {"auto, moved by a fraction", PixelSnapping::Auto, Matrix(1, 0, 0, 1, 10.4, 3), 10, false},
      {"never", PixelSnapping::Never, Matrix(1, 0, 0, 1, 10.4, 3), 10.4, true},
      {"auto, scaled: not snapped", PixelSnapping::Auto, Matrix(2, 0, 0, 2, 10.4, 3), 10.4, true},
      {"always, scaled", PixelSnapping::Always, Matrix(2, 0, 0, 2, 10.6, 3), 11, true},
  };
  auto data = BitmapData::create(4, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bitmap = Bitmap::create(data, c.snapping, true);
    RecordingPainter painter(c.device);
    bitmap->paintContent(painter);
    ASSERT_EQ(painter.calls().size(), 1u);
    const auto& call = painter.calls()[0];
    EXPECT_EQ(call.bitmap, data.get());
    EXPECT_DOUBLE_EQ(call.matrix.tx, c.wantTx);
    EXPECT_EQ(call.smooth, c.wantSmooth);
    EXPECT_EQ(painter.matrix(), c.device) << "the painter's matrix is restored";
  }
  data->dispose();
  RecordingPainter painter;
  Bitmap::create(data)->paintContent(painter);
  EXPECT_TRUE(painter.calls().empty()) << "a disposed bitmap paints nothing";
}

TEST(BitmapData, ApplyFilterGrowsByTheOutsetAndReportsIt) {
  auto source = BitmapData::create(20, 20, true, 0);
  source->fillRect({8, 8, 4, 4}, 0xFFFFFFFF);
  auto glow = GlowFilter::create(0xFF0000, 1, 5, 5, 2, 1);
  EXPECT_EQ(glow->outset(), Rectangle(-2, -2, 4, 4));
  EXPECT_EQ(source->generateFilterRect({8, 8, 4, 4}, *glow), Rectangle(6, 6, 8, 8));

  auto dest = BitmapData::create(20, 20, true, 0);
  dest->applyFilter(*source, {8, 8, 4, 4}, {8, 8}, *glow);
  EXPECT_EQ(dest->getPixel32(9, 9), 0xFFFFFFFFu);
  const uint32_t ring = dest->getPixel32(7, 9);
  EXPECT_GT(ring >> 24, 0u);
  EXPECT_EQ(ring & 0xFFFFFF, 0xFF0000u);

  auto grey = ColorMatrixFilter::create(std::vector<double>{0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3,
                                                            0.59, 0.11, 0, 0, 0, 0, 0, 1, 0});
  auto red = BitmapData::create(2, 2, false, 0xFFFF0000);
  red->applyFilter(*red, red->rect(), {0, 0}, *grey);
  EXPECT_EQ(red->getPixel32(0, 0), 0xFF4D4D4Du);

  auto blur = BlurFilter::create(4, 0, 2);
  EXPECT_EQ(blur->outset(), Rectangle(-4, 0, 8, 0));
  auto copy = blur->clone();
  EXPECT_TRUE(copy->is<BlurFilter>());
}

}  // namespace
}  // namespace rt
