/*
 * Checks how vector shapes become trimmed images with offsets, and how pooled sprites, texts and
 * frame movies place and play them. Two fixture helpers supply the material, one drawing a
 * rectangle and the other building a list of small coloured frames. Movies are mostly stepped by
 * hand with advance, so each test knows exactly which frame is due. Filters, drag ranges, grid
 * lookups and name searches are checked on small inputs with results worked out beforehand. The
 * last test installs the display tools into the framework and searches through its bridge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/display/ColorTransform.h"
#include "engine/display/Graphics.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/render/StageRenderer.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "tests/support/FrameTest.h"
#include "ui/display/BitmapDisplayLib.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapSprite.h"
#include "ui/display/BitmapText.h"
#include "ui/display/DisplayRectUtil.h"
#include "ui/display/DisplaySearch.h"
#include "ui/display/EasyFilter.h"
#include "ui/display/GetBitmapData.h"
#include "ui/display/ImagesFilters.h"
#include "ui/display/MPoint.h"
#include "ui/display/PointDisplayLib.h"
#include "ui/display/PointVarsLib.h"

namespace ui {
namespace {

class BitmapDisplayTest : public frame::testing::FrameTest {
 protected:
  // The library's cache outlives a single test, so it is reset here and no test can be handed an
  // image cached by another.
  ~BitmapDisplayTest() override { BitmapDisplayLib::resetForTesting(); }
  std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h) {
    auto s = rt::Shape::create();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
  }
  // Builds n frames that share one offset, each with a bitmap of its own whose blue value is the
  // frame number: the third is 0xFF000003. Movies count frames from 1 while list->data counts from
  // 0.
  std::shared_ptr<BitmapMovieData> frames(int n, double ox = 0, double oy = 0) {
    auto list = BitmapMovieDataPool::instance();
    for (int i = 0; i < n; ++i) {
      auto f = BitmapMovieDataFrameItemPool::instance();
      f->data = BitmapDataItemPool::instance();
      f->data->x = ox;
      f->data->y = oy;
      f->data->setBitmapData(rt::BitmapData::create(4, 4, true, 0xFF000000u | uint32_t(i + 1)));
      list->data.push_back(f);
    }
    return list;
  }
  rt::StageRenderer renderer{64, 64};
};

TEST_F(BitmapDisplayTest, CacheBitmapTrimsToVisiblePixelsAndKeepsOffsets) {
  auto shape = rect(-11, -7, 20, 10);
  // At scale 0.5 the left edge -11 becomes -5.5 and the top -7 becomes -3.5. Offsets are rounded
  // down, not towards zero, so the image still covers the partly filled edge pixels.
  auto item = GetBitmapData::cacheBitmap(*shape, true, 0, 0.5);
  EXPECT_DOUBLE_EQ(item->x, -6);  // floor(-5.5)
  EXPECT_DOUBLE_EQ(item->y, -4);  // floor(-3.5)
  // A sprite with nothing drawn still yields an image of 1 by 1, so callers never get one without
  // a size.
  auto empty = GetBitmapData::cacheBitmap(*rt::Sprite::create());
  EXPECT_EQ(empty->bitmapData()->width(), 1);
  EXPECT_EQ(empty->bitmapData()->height(), 1);
  // Only the middle of the bounds is drawn: the image holds just that, the offset grows by the margin.
  auto holder = rt::Sprite::create();
  // The 40 by 40 rectangle is fully transparent: it widens the holder's bounds but leaves no
  // visible pixels, which is what the trimming has to cut away.
  auto frame = holder->addChild(rect(0, 0, 40, 40));
  frame->setAlpha(0);
  holder->addChild(rect(10, 5, 8, 6));
  auto middle = GetBitmapData::cacheBitmap(*holder);
  EXPECT_EQ(middle->bitmapData()->width(), 8);
  EXPECT_EQ(middle->bitmapData()->height(), 6);
  EXPECT_DOUBLE_EQ(middle->x, 10);
  EXPECT_DOUBLE_EQ(middle->y, 5);
  // Without transparency nothing is trimmed, and the image keeps the full 40 pixels of the bounds.
  auto opaque = GetBitmapData::cacheBitmap(*holder, false);
  EXPECT_EQ(opaque->bitmapData()->width(), 40);
}

// Identity is compared, not content: the same shape with the same settings must return the very
// same item, while another scale or transparency setting needs an entry of its own. An empty
// source gives null.
TEST_F(BitmapDisplayTest, CachedRasterisationIsSharedPerScale) {
  auto shape = rect(0, 0, 10, 10);
  auto a = BitmapDisplayLib::getBitmap(shape);
  EXPECT_EQ(BitmapDisplayLib::getBitmap(shape), a);
  EXPECT_NE(BitmapDisplayLib::getBitmap(shape, true, 2), a);
  EXPECT_NE(BitmapDisplayLib::getBitmap(shape, false), a);
  EXPECT_EQ(BitmapDisplayLib::getBitmap(DisplaySource()), nullptr);
}

TEST_F(BitmapDisplayTest, RotationIndexWrapsNegativeAngles) {
  BitmapRotationData data;
  // Each degree gets an item of its own, so the pointer that comes back tells which entry was
  // chosen.
  for (int i = 0; i < 360; ++i) data.data[size_t(i)].data = BitmapDataItemPool::instance();
  struct Case { int angle; int entry; };
  // Angles are reduced to 0 to 359. 725 less two turns is 5. In C++ the remainder of -725 by 360
  // is -5, which needs one more turn to become 355.
  for (auto c : {Case{359, 359}, Case{360, 0}, Case{725, 5}, Case{-1, 359}, Case{-725, 355}}) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(BitmapRotationData::getRotation(data, c.angle), data.data[size_t(c.entry)].data);
  }
}

// Two positions are compared throughout: sprite->x() is the registration point, and
// rt::Bitmap::x() is where the image's left edge really lies, the registration point plus the
// item's offset times the scale.
TEST_F(BitmapDisplayTest, SpritePlacesByRegistrationPointAndGuardsItsPool) {
  auto item = BitmapDataItemPool::instance();
  item->x = -50;
  item->y = -30;
  item->setBitmapData(rt::BitmapData::create(100, 60));
  auto sprite = BitmapSprite::instance();
  sprite->setX(100);  // lost: no item yet
  sprite->setDataItem(item);
  EXPECT_DOUBLE_EQ(sprite->rt::Bitmap::x(), -50);
  sprite->setX(100);
  // 100 - 50 = 50; at scale 2 the offset doubles, so the edge moves to 100 - 100 = 0 while the
  // registration point stays at 100.
  EXPECT_DOUBLE_EQ(sprite->rt::Bitmap::x(), 50);
  sprite->setScaleX(2);
  EXPECT_DOUBLE_EQ(sprite->rt::Bitmap::x(), 0);
  EXPECT_DOUBLE_EQ(sprite->x(), 100);
  sprite->dispose();
  EXPECT_TRUE(sprite->inPool());
  // The error counter is shared by the whole process, so only its increase is checked.
  const uint32_t misuse = frame::FactoryLib::error;
  sprite->setX(3);  // still used after dispose: taken out of the pool
  EXPECT_FALSE(sprite->inPool());
  EXPECT_EQ(frame::FactoryLib::error, misuse + 1);
  // Once the late use has taken the sprite out of the pool, the next caller must get another
  // object; otherwise two owners would move the same sprite.
  EXPECT_NE(BitmapSprite::instance(), sprite);
}

TEST_F(BitmapDisplayTest, BitmapTextFromThePoolIsReset) {
  auto t = BitmapText::instance(rt::BitmapData::create(2, 2), rt::PixelSnapping::Always, true);
  rt::ColorTransform cream;
  cream.setColor(0xF0E0C0);
  t->setColorTransform(cream);
  t->dispose();
  auto again = BitmapText::instance();
  // The same object must come back, or the checks after it would only look at a new text's
  // defaults.
  EXPECT_EQ(again, t);
  EXPECT_EQ(again->pixelSnapping(), rt::PixelSnapping::Auto);
  EXPECT_FALSE(again->smoothing());
  EXPECT_EQ(again->colorTransform(), rt::ColorTransform());
}

// Every pass ends one advance after its last frame. From frame 1 of 10, nine advances reach frame
// 10 and the tenth ends the pass; from frame 5 it takes five and one, so 6; two passes take 20.
// The callback must come exactly then and once, and stopInBegin decides whether the movie rests on
// frame 1 or on the last.
TEST_F(BitmapDisplayTest, MoviePlaysCountedPassesAndRests) {
  struct Case { const char* name; int from; int loop; bool stopInBegin; int ticks; int restFrame; };
  const Case cases[] = {{"one pass", 1, 1, true, 10, 1},
                        {"one pass, stays on the last", 1, 1, false, 10, 10},
                        {"from the middle", 5, 1, true, 6, 1},
                        {"two passes", 1, 2, true, 20, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto movie = BitmapMovie::instance(frames(10));
    int ended = 0;
    movie->gotoPlay(rt::Value(c.from), c.loop, rt::makeFunction([&] { ++ended; }), "", c.stopInBegin);
    // Stops one advance short, to show that the callback does not come early.
    for (int i = 0; i < c.ticks - 1; ++i) movie->advance();
    EXPECT_EQ(ended, 0);
    movie->advance();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(movie->currentFrame(), c.restFrame);
    EXPECT_FALSE(movie->isPlaying());
    movie->dispose();
  }
}

TEST_F(BitmapDisplayTest, MoviePlaysWithinALabelAndOnTheFrameCallback) {
  auto list = frames(12);
  // Frames 4 to 7 belong to the label, at indices 3 to 6; only the first of them also carries it
  // as frameLabel.
  for (int i = 4; i <= 7; ++i) list->data[size_t(i - 1)]->label = "open";
  list->data[3]->frameLabel = "open";
  auto movie = BitmapMovie::instance(list);
  int ended = 0;
  movie->gotoAndPlayLabel("open", 1, rt::makeFunction([&] { ++ended; }));
  std::vector<int> seen{movie->currentFrame()};
  for (int i = 0; i < 3; ++i) {
    movie->advance();
    seen.push_back(movie->currentFrame());
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7}));
  // Advancing from frame 7 does not go on to 8: it ends the single pass and returns to the label's
  // first frame.
  movie->advance();
  EXPECT_EQ(movie->currentFrame(), 4);
  EXPECT_EQ(ended, 1);
  // Playing at rate 0 rides the per-frame callback.
  movie->gotoAndPlay(rt::Value(1));
  // No advance is called here; two frame callbacks take the movie from frame 1 to 3.
  stepFrames(2);
  EXPECT_EQ(movie->currentFrame(), 3);
  movie->dispose();
}

// The image's position is the registration point plus the offset after scale and rotation: 100 -
// 40 = 60, and turned by 180 degrees 100 + 40 = 140. A list scale of 2 doubles the offset, giving
// 100 - 80 = 20.
TEST_F(BitmapDisplayTest, MoviePlacementFollowsOffsetRotationAndListScale) {
  auto movie = BitmapMovie::instance(frames(2, -40, -60));
  movie->setX(100);
  EXPECT_DOUBLE_EQ(movie->rt::Bitmap::x(), 60);
  // The rotation is set on the base class, so setX is called again before the new place is
  // checked.
  movie->rt::Bitmap::setRotation(180);
  movie->setX(100);
  EXPECT_DOUBLE_EQ(movie->rt::Bitmap::x(), 140);
  EXPECT_DOUBLE_EQ(movie->x(), 100);
  movie->dispose();
  auto scaled = frames(2, -40, -60);
  scaled->scaleX = 2;
  auto big = BitmapMovie::instance(scaled);
  big->setX(100);
  EXPECT_DOUBLE_EQ(big->rt::Bitmap::x(), 20);
  big->setScaleX(1.5);
  EXPECT_DOUBLE_EQ(big->x(), 100);
  big->dispose();
}

// Frame 8 does not exist in a list of three, so the movie moves to the last one, frame 3 at index
// 2, and must show that frame's bitmap too.
TEST_F(BitmapDisplayTest, AShorterFrameListClampsTheCurrentFrame) {
  auto movie = BitmapMovie::instance(frames(10));
  movie->gotoAndStop(rt::Value(8));
  movie->setInfo(frames(3));
  EXPECT_EQ(movie->currentFrame(), 3);
  EXPECT_EQ(movie->bitmapData(), movie->movieData()->data[2]->data->bitmapData());
  movie->dispose();
}

TEST_F(BitmapDisplayTest, FiltersOnSamplePixels) {
  auto red = rt::BitmapData::create(1, 1, true, 0xFFFF0000);
  // 0.3 x 255 = 76.5: the colour matrix rounds to the nearest channel value.
  struct Case { double num; uint32_t grey; };
  // The number is a percentage of the grey value: 50 gives 38.25, rounded to 38, and 0 gives
  // black. Alpha stays full in every case.
  for (auto c : {Case{100, 77}, Case{50, 38}, Case{0, 0}}) {
    SCOPED_TRACE(c.num);
    auto shape = rt::Bitmap::create(red);
    EasyFilter::setGrayscale(shape.get(), c.num);
    auto out = rt::BitmapData::create(1, 1, true, 0);
    out->applyFilter(*red, red->rect(), {0, 0}, *shape->filters()[0]);
    EXPECT_EQ(out->getPixel32(0, 0), 0xFF000000u | c.grey << 16 | c.grey << 8 | c.grey);
  }
  // An outline replaces the filters before it; the black one appended after it comes last.
  auto obj = rt::Sprite::create();
  EasyFilter::setGrayscale(obj.get(), 50);
  EasyFilter::MiaoBian(obj.get(), 0x286154, 4);
  // The last argument false adds this outline to the filters already there instead of replacing
  // them. The call on null after it must do nothing, so two filters remain.
  EasyFilter::MiaoBian(obj.get(), 0, 2, false);
  EasyFilter::MiaoBian(nullptr, 0, 2, false);
  ASSERT_EQ(obj->filters().size(), 2u);
  struct Outline { uint32_t colour; double thick; };
  const Outline want[] = {{0x286154, 4}, {0x000000, 2}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto glow = std::dynamic_pointer_cast<rt::GlowFilter>(obj->filters()[i]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color(), want[i].colour);
    EXPECT_EQ(glow->alpha(), 1);
    EXPECT_EQ(glow->blurX(), want[i].thick);
    EXPECT_EQ(glow->blurY(), want[i].thick);
    EXPECT_EQ(glow->strength(), 10);
    EXPECT_EQ(glow->quality(), static_cast<int>(want[i].thick));
    EXPECT_FALSE(glow->inner() || glow->knockout());
  }
  EasyFilter::cleanFiler(obj.get());
  EXPECT_TRUE(obj->filters().empty());
  // 0x4D is 77, the same 76.5 rounded up as in the first grey case.
  EXPECT_EQ(ImagesFilters::grayFilter(*red)->getPixel32(0, 0), 0xFF4D4D4Du);
  auto flat = rt::BitmapData::create(5, 5, true, 0xFF336699);
  // In an image of one colour every neighbourhood is alike, so the filter must leave even a corner
  // pixel unchanged.
  EXPECT_EQ(ImagesFilters::oilPaintingFilter(*flat)->getPixel32(0, 4), 0xFF336699u);
  EXPECT_EQ(ImagesFilters::thresholdFilter(*rt::BitmapData::create(2, 2, true, 0))->getPixel32(1, 1), 0xFF000000u);
  EXPECT_EQ(ImagesFilters::invert(*red)->getPixel32(0, 0), 0xFF00FFFFu);
}

TEST_F(BitmapDisplayTest, GeometryAndGridTables) {
  // The result is the range the content's position may take inside the view. Content 300 high in a
  // view of 100 can move from -200 to 0; content 40 high fits and has 100 - 40 = 60 to spare.
  auto r = DisplayRectUtil::getDrag(rt::Rectangle{0, 0, 100, 100}, rt::Rectangle{0, 0, 100, 300});
  EXPECT_EQ(r, (rt::Rectangle{0, -200, 0, 200}));
  r = DisplayRectUtil::getDrag(rt::Rectangle{0, 0, 100, 100}, rt::Rectangle{0, 0, 100, 40});
  EXPECT_EQ(r, (rt::Rectangle{0, 0, 0, 60}));
  // Cells are 320 by 100 and the grid starts at (0, 150). The point (320, 250) is column 1, row 1,
  // and (400, 260) falls into the same cell, while x 319 is still column 0, where nothing was
  // stored.
  PointVarsLib vars(320, 100);
  vars.setStartPoint(0, 150);
  vars.pushVars(rt::Value(7), 320, 250);
  EXPECT_EQ(vars.getVars(400, 260).toNumber(), 7);
  EXPECT_TRUE(vars.getVars(319, 260).isUndefined());
  PointDisplayLib displays(100, 46);
  auto button = rt::Sprite::create();
  // With cells of 100 by 46 the button covers x 200 to 299 and y 0 to 45, so the lookups test its
  // last pixel and the one just left of it.
  displays.pushDisplay(button, 200, 0);
  EXPECT_EQ(displays.getDisplay(299, 45), button);
  EXPECT_EQ(displays.getDisplay(199, 10), nullptr);
  // Coordinates are cut towards zero, so -2.9 becomes -2 and not -3.
  MPoint p(3.7, -2.9);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, -2);
}

TEST_F(BitmapDisplayTest, SearchPathsAndTheirLogLine) {
  expectErrorLine("root 检索 panel.icon.x 失败,中断在:icon");
  auto root = rt::Sprite::create();
  root->setName("root");
  auto panel = root->addNew<rt::Sprite>();
  panel->setName("panel");
  auto icon = panel->addChild(rt::Bitmap::create());
  icon->setName("icon");
  // A path names one child per level, parted by dots. An empty path means the starting object
  // itself, whereas nameIn finds nothing for an empty name.
  EXPECT_EQ(DisplaySearch::groupNameIn(root, "panel.icon"), icon);
  EXPECT_EQ(DisplaySearch::groupNameIn(root, ""), root);
  EXPECT_EQ(DisplaySearch::nameIn(root, ""), nullptr);
  // The bitmap icon has no children, so the search breaks off there, and the log line names icon
  // as the last object reached.
  EXPECT_EQ(DisplaySearch::groupNameIn(root, "panel.icon.x"), nullptr);
  EXPECT_TRUE(logged("root 检索 panel.icon.x 失败,中断在:icon"));
  EXPECT_EQ(DisplaySearch::getGroupName(panel), "root.panel");
  // The starting object is not counted: the deep search finds panel and icon, the shallow one only
  // the direct child panel.
  EXPECT_EQ(DisplaySearch::searchAllChild(root).size(), 2u);
  EXPECT_EQ(DisplaySearch::searchAllChild(root, false).size(), 1u);
  EXPECT_TRUE(DisplaySearch::objHasDisplay(rt::Value(icon)));
  EXPECT_FALSE(DisplaySearch::objHasDisplay(rt::Value(rt::Object::create())));
}

}  // namespace
}  // namespace ui

#include "engine/display/Sprite.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/tool/ToolManage.h"
#include "ui/display/FrameDisplayTools.h"

namespace ui {
namespace {

class FrameDisplayToolsTest : public frame::testing::FrameTest {};

// The tools have to be installed and the root handed to the bridge before the search, since
// groupNameInRoot is given only a path. That allChild finds both panel and button shows it
// searches below the first level.
TEST_F(FrameDisplayToolsTest, TheFrameworksDisplayToolsReachThisLayer) {
  installDisplayTools();
  auto root = rt::Sprite::create();
  auto panel = root->addChild(rt::Sprite::create());
  panel->setName("panel");
  panel->addChild(rt::Sprite::create())->setName("button");
  frame::g::bridge().setSwfRoot(root);
  auto found = frame::g::tool().display.groupNameInRoot("panel.button");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name(), "button");
  EXPECT_EQ(frame::g::tool().display.allChild(root).size(), 2u);
}

}  // namespace
}  // namespace ui
