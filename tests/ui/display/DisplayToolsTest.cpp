/*
 * Checks the display helpers against real engine objects: stopping a clip by number or label,
 * cutting a drawing into tiles, showing a text field as a bitmap, listing a bitmap's colours, and
 * two picture filters driven by noise. The tests of the first group share a fixture that makes
 * pool items and counts the give-up lines gotoStop leaves in the log. Steps within a test build on
 * each other, because one clip or one image is carried through a row of states. The filter tests
 * need no fixture and compare pixels directly.
 */
#include <gtest/gtest.h>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Graphics.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"
#include "tests/support/FrameTest.h"
#include "ui/display/BitmapDataUseColor.h"
#include "ui/display/BitmapDisplayLib.h"
#include "ui/display/BitmapTextField.h"
#include "ui/display/GetBitmapData.h"
#include "ui/display/MovieClipTool.h"

namespace ui {
namespace {

class DisplayToolsTest : public frame::testing::FrameTest {
 protected:
  // Static state outlives the fixture object, so it is reset here, after a failed test as well as
  // a passed one.
  ~DisplayToolsTest() override { BitmapDisplayLib::resetForTesting(); }
  // The count covers the whole log so far. Callers take it before and after an action and compare
  // the difference.
  int gotoStopLogLines() const {
    int n = 0;
    for (const auto& info : logInfos())
      if (info.find("gotoStop函数发生死循环") != std::string::npos) ++n;
    return n;
  }
  // x and y say where the picture starts relative to the field's origin, not where it stands on
  // the screen. Each call makes a new bitmap, so a test can watch one being freed apart from the
  // next.
  std::shared_ptr<BitmapDataItem> item(double ox, double oy) {
    auto i = BitmapDataItemPool::instance();
    i->x = ox;
    i->y = oy;
    i->setBitmapData(rt::BitmapData::create(4, 4, true, 0xFF00FF00u));
    return i;
  }
  rt::StageRenderer renderer{64, 64};
};

TEST_F(DisplayToolsTest, GotoStopTakesNumbersAndLabelsAndGivesUpWithOneLine) {
  auto mc = rt::MovieClip::create(5);
  mc->setName("clip");
  mc->addFrameLabel(4, "open");
  mc->play();
  struct Case {
    const char* name;
    rt::Value str;
    int frame;
    int logLines;
  };
  // The order of the cases matters, because a label that is not found leaves the clip where the
  // case before put it. "03" expects frame 4 since "open" has just gone there, and "shut" expects
  // 5 since frame 7 was held to the last of the five frames.
  const Case cases[] = {
      {"number", rt::Value(2), 2, 0},
      {"text holding a number", rt::Value("3"), 3, 0},
      {"label", rt::Value("open"), 4, 0},
      {"leading zero is a label", rt::Value("03"), 4, 1},
      {"frame past the end", rt::Value(7), 5, 1},
      {"missing label", rt::Value("shut"), 5, 1},
  };
  rt::CapturedLog quiet;  // the clip warns about each unknown label
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = gotoStopLogLines();
    MovieClipTool::gotoStop(mc, c.str);
    EXPECT_EQ(mc->currentFrame(), c.frame);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(gotoStopLogLines() - before, c.logLines);
  }
  // The give-up line names the clip and the asked value.
  EXPECT_TRUE(logged("gotoStop函数发生死循环 currentFrameLabel:clip , shut"));
  EXPECT_TRUE(logged("gotoStop函数发生死循环 currentFrame:clip , 7"));
  MovieClipTool::gotoStop(nullptr, rt::Value(1));  // nothing to stop
}

TEST_F(DisplayToolsTest, GridBitmapCoversTheSourceFromItsOrigin) {
  auto source = rt::Shape::create();
  source->graphics().beginFill(0xFF0000);
  source->graphics().drawRect(0, 0, 250, 100);
  source->graphics().endFill();
  const BitmapGridData grid = GetBitmapData::gridBitmap(*source, 64, 64);
  // 250 / 64 is 3.9 and 100 / 64 is 1.6, both rounded up, which gives 4 columns and 2 rows. The
  // valid size stays that of the content, not the 256 x 128 of the tiles.
  EXPECT_EQ(grid.row, 2);
  EXPECT_EQ(grid.column, 4);
  EXPECT_EQ(grid.validWidth, 250);
  EXPECT_EQ(grid.validHeight, 100);
  // These two are ASSERTs because the lines below index row 1, column 3, which would read out of
  // bounds in a smaller grid.
  ASSERT_EQ(grid.gridBitDataArray.size(), 2u);
  ASSERT_EQ(grid.gridBitDataArray[1].size(), 4u);
  const auto& last = grid.gridBitDataArray[1][3];  // columns 192..255, rows 64..127
  EXPECT_EQ(last->width(), 64);                      // edge tiles keep the full size
  EXPECT_EQ(last->getPixel32(57, 35) >> 24, 0xFFu);  // x 249, y 99: inside
  EXPECT_EQ(last->getPixel32(58, 0) >> 24, 0u);      // x 250: outside, 58 pixels of content
  EXPECT_EQ(last->getPixel32(0, 36) >> 24, 0u);      // y 100

  // Content left of or above the origin is cut off; scale multiplies the covered size.
  auto offset = rt::Shape::create();
  offset->graphics().beginFill(0xFF0000);
  offset->graphics().drawRect(-20, -10, 60, 30);
  offset->graphics().endFill();
  // The shape spans -20..40 by -10..20. Cutting at the origin leaves 40 x 20, and scale 2 makes
  // that 80 x 40, so tiles of 32 give 3 columns and 2 rows.
  const BitmapGridData scaled = GetBitmapData::gridBitmap(*offset, 32, 32, true, 0, 2);
  EXPECT_EQ(scaled.validWidth, 80);
  EXPECT_EQ(scaled.validHeight, 40);
  EXPECT_EQ(scaled.column, 3);
  EXPECT_EQ(scaled.row, 2);
  // A tile width of zero yields an empty grid instead of a division by zero.
  EXPECT_TRUE(GetBitmapData::gridBitmap(*source, 0, 64).gridBitDataArray.empty());
}

TEST_F(DisplayToolsTest, BitmapTextFieldTakesTheFieldsPlaceAndKeepsTheTextWhereItWas) {
  auto screen = rt::Sprite::create();
  auto before = screen->addChild(rt::Sprite::create());
  auto field = screen->addChild(rt::TextField::create());
  auto after = screen->addChild(rt::Sprite::create());
  field->setName("title");
  field->setX(30);
  field->setY(40);
  field->setScaleX(2);
  field->setRotation(15);

  // setThisInfo makes the swap: the image takes the field's index, name and transform, and the
  // field loses its parent.
  auto image = BitmapTextField::instance(field);
  image->setThisInfo(field);
  EXPECT_EQ(field->parent(), nullptr);
  ASSERT_EQ(screen->numChildren(), 3);
  EXPECT_EQ(screen->getChildIndex(image), 1);
  EXPECT_EQ(image->name(), "title");
  EXPECT_EQ(image->rotation(), 15);
  EXPECT_EQ(image->x(), 30);

  // An image whose text starts 5, 3 into the field: the bitmap's own corner moves by the offset times its
  // scale, and x, y keep addressing the field's origin.
  image->refresh(item(5, 3));
  EXPECT_EQ(image->x(), 30);
  EXPECT_EQ(image->y(), 40);
  // The qualified call reads the bitmap's own corner, where image->x() gives the field's origin.
  // Here 30 + 5 * 2 = 40, and y is 40 + 3 * 1 = 43. The rotation of 15 does not enter into it.
  EXPECT_EQ(image->rt::Bitmap::x(), 40);
  EXPECT_EQ(image->rt::Bitmap::y(), 43);
  // A change of scale has to move the corner again: 30 + 5 * 1 = 35, with x still 30.
  image->setScaleX(1);
  EXPECT_EQ(image->x(), 30);
  EXPECT_EQ(image->rt::Bitmap::x(), 35);
  image->setX(100);
  EXPECT_EQ(image->rt::Bitmap::x(), 105);

  // A new image frees the old one; clear frees the shown one and leaves the bitmap in place.
  auto first = image->item()->bitmapData();
  image->refresh(item(0, 0));
  EXPECT_FALSE(first->valid());
  auto second = image->bitmapData();
  image->clear();
  EXPECT_FALSE(second->valid());
  EXPECT_EQ(image->bitmapData(), nullptr);
  EXPECT_EQ(image->parent(), screen);
  image->dispose();
  EXPECT_EQ(image->parent(), nullptr);
  // The index of 1 also shows that dispose does not put the field back between its old neighbours.
  EXPECT_EQ(screen->getChildIndex(after), 1);
  EXPECT_EQ(screen->getChildIndex(before), 0);
}

TEST_F(DisplayToolsTest, BitmapTextFieldWithoutOffsetIsPlacedByItsCorner) {
  auto screen = rt::Sprite::create();
  auto field = screen->addChild(rt::TextField::create());
  field->setX(30);
  auto image = BitmapTextField::instance();
  // Without the offset x is the plain corner: the field's 30 is not taken over, and the item's 5,
  // 3 moves nothing.
  image->useOffset(false);
  image->setThisInfo(field);
  EXPECT_EQ(field->parent(), screen);  // nothing swapped, named or moved
  EXPECT_EQ(image->parent(), nullptr);
  EXPECT_EQ(image->textField(), field);
  image->refresh(item(5, 3));
  EXPECT_EQ(image->x(), 0);
  image->setX(12);
  EXPECT_EQ(image->rt::Bitmap::x(), 12);
}

TEST_F(DisplayToolsTest, ColourCensusListsEachValueOnceInScanOrder) {
  // A fully transparent pixel counts as a value too, so the list is not empty.
  EXPECT_EQ(BitmapDataUseColor::getAllColor(*rt::BitmapData::create(1, 1, true, 0)), std::vector<uint32_t>{0u});
  EXPECT_EQ(BitmapDataUseColor::getAllColor(*rt::BitmapData::create(5, 3, false, 0x123456)),
            std::vector<uint32_t>{0xFF123456u});
  // Columns from the right, each from the bottom up.
  auto b = rt::BitmapData::create(2, 2, true, 0);
  // The scan meets (1,1), (1,0), (0,1), (0,0). The second green is a repeat and is dropped, which
  // leaves three values from four pixels.
  b->setPixel32(0, 0, 0xFF0000FFu);  // top left: last
  b->setPixel32(1, 1, 0xFF00FF00u);  // bottom right: first
  b->setPixel32(1, 0, 0xFF00FF00u);
  b->setPixel32(0, 1, 0x80FF0000u);
  EXPECT_EQ(BitmapDataUseColor::getAllColor(*b), (std::vector<uint32_t>{0xFF00FF00u, 0x80FF0000u, 0xFF0000FFu}));
}

}  // namespace
}  // namespace ui

#include "engine/display/BitmapData.h"
#include "ui/display/ImagesFilters.h"

namespace ui {
namespace {

// Upright stripes four pixels wide: x 0..3 is blue, 4..7 red, and so on. A column has one colour
// from top to bottom, so a purely vertical shift would not show; a pixel changes when it is
// fetched from across a stripe's edge.
std::shared_ptr<rt::BitmapData> stripes() {
  auto b = rt::BitmapData::create(32, 32, true, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) b->setPixel32(x, y, (x / 4) % 2 ? 0xFFFF0000u : 0xFF0000FFu);
  return b;
}

// Walks the size of a, so b must be at least as large. Alpha counts as well as colour.
int changedPixels(const rt::BitmapData& a, const rt::BitmapData& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
  return n;
}

TEST(NoiseDisplacementFilters, WaterColourAndDiffuseMovePixelsDeterministically) {
  auto source = stripes();
  auto water = ImagesFilters::waterColorFilter(*source);
  auto again = ImagesFilters::waterColorFilter(*source);
  EXPECT_EQ(changedPixels(*water, *again), 0) << "seeded";
  EXPECT_GT(changedPixels(*water, *source), 0);
  auto diffuse = ImagesFilters::diffuseFilter(*source);
  EXPECT_GT(changedPixels(*diffuse, *source), changedPixels(*water, *source)) << "random noise scatters more";
}

TEST(NoiseDisplacementFilters, PerlinNoiseIsSmootherThanRandomNoise) {
  auto smooth = rt::BitmapData::create(64, 64, true, 0);
  smooth->perlinNoise(16, 16, 1, 1, false, true, 1, false);
  auto rough = rt::BitmapData::create(64, 64, true, 0);
  rough->noise(1, 0, 255, 1, false);
  // Adds up the differences in red between neighbours in a row, 63 pairs in each of 64 rows.
  // Smooth noise changes little from pixel to pixel, so its total is low.
  auto step = [](const rt::BitmapData& b) {
    long total = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 1; x < 64; ++x)
        total += std::abs(int((b.getPixel32(x, y) >> 16) & 0xFF) - int((b.getPixel32(x - 1, y) >> 16) & 0xFF));
    return total;
  };
  // The factor asks for a clear gap: the random total must be more than five times the smooth one.
  EXPECT_LT(step(*smooth) * 5, step(*rough));
}

}  // namespace
}  // namespace ui
