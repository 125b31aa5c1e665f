#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Stage.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SystemPointer.h"
#include "ui/kit/ToolTip.h"
#include "ui/kit/ToolTipSkin.h"

// fontconfig keeps its caches until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace ui {
namespace {

using Across = ToolTipSkin::Across;
using Along = ToolTipSkin::Along;

TEST(ToolTipPlacement, SidesFollowTheAnchorAndTheStage) {
  struct Case {
    double ax, ay;
    Across across;
    Along along;
    double x, y, arrowX, arrowY;
  } cases[] = {
      {600, 200, Across::Left, Along::Above, 495, 160, 105, 30},
      {50, 200, Across::Right, Along::Above, 35, 160, 15, 30},
      {300, 200, Across::Centre, Along::Above, 240, 160, 60, 30},
      {300, 20, Across::Centre, Along::Below, 240, 30, 60, 0},
      {505, 200, Across::Centre, Along::Above, 445, 160, 60, 30},  // 505 + 120 + 15 = 640 still fits
      {120, 40, Across::Right, Along::Above, 105, 0, 15, 30},      // 120 - 120 = 0 opens right; 40 - 40 = 0 fits
      {600, 39, Across::Left, Along::Below, 495, 49, 105, 0},
  };
  for (const auto& c : cases) {
    auto p = ToolTipSkin::placeFor(c.ax, c.ay, 120, 30, 10, 640);
    EXPECT_EQ(p.across, c.across) << c.ax << "," << c.ay;
    EXPECT_EQ(p.along, c.along) << c.ax << "," << c.ay;
    EXPECT_EQ(p.x, c.x) << c.ax;
    EXPECT_EQ(p.y, c.y) << c.ay;
    EXPECT_EQ(p.arrowX, c.arrowX) << c.ax;
    EXPECT_EQ(p.arrowY, c.arrowY) << c.ay;
  }
}

class ToolTipTest : public frame::testing::FrameTest {
 protected:
  ToolTipTest() {
    SystemPointer::resetForTesting();
    stage = rt::Stage::create(loop(), 640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    EXPECT_TRUE(MuroSkin::init(root).ok());
  }
  ~ToolTipTest() override {
    MuroSkin::resetForTesting();
    SystemPointer::resetForTesting();
  }
  static std::shared_ptr<ToolTipSkin> skinOf(const std::shared_ptr<ToolTip>& t) {
    return std::dynamic_pointer_cast<ToolTipSkin>(t->skin());
  }
  // Where the component should stand for a text box at that anchor.
  static ToolTipSkin::Placement expected(const std::shared_ptr<ToolTipSkin>& s, double ax, double ay) {
    return ToolTipSkin::placeFor(ax, ay, s->boxWidth(), s->boxHeight(), ToolTipSkin::kArrowHeight, 640);
  }

  rt::TweenManager& tweens = services().tweens();
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
};

TEST_F(ToolTipTest, OneInstanceEscapedTextAndHide) {
  auto t = MuroSkin::toolTip();
  auto skin = t->skin();
  EXPECT_EQ(MuroSkin::toolTip(), t);
  EXPECT_EQ(t->skin(), skin);
  EXPECT_EQ(MuroSkin::componentCount(), 1u);

  t->show("<b>5</b> gold", 0, 0);
  auto s = skinOf(t);
  EXPECT_EQ(t->parent(), root);
  EXPECT_EQ(s->txLabel()->text(), "<b>5</b> gold");
  EXPECT_TRUE(s->visible());
  t->show("", 0, 0);  // an empty text keeps the label
  EXPECT_EQ(s->txLabel()->text(), "<b>5</b> gold");
  t->hide();
  EXPECT_FALSE(s->visible());
  EXPECT_EQ(t->parent(), root);
}

TEST_F(ToolTipTest, ZeroDelayFadesTakeEffectWithinTheCall) {
  auto t = MuroSkin::toolTip();
  auto s = skinOf(t);
  t->show("hint", 300, 300);
  EXPECT_EQ(s->alpha(), 1);
  EXPECT_TRUE(s->visible());
  EXPECT_EQ(tweens.activeCount(), 0u);
  t->hide();
  EXPECT_EQ(s->alpha(), 0);
  EXPECT_FALSE(s->visible());
  EXPECT_EQ(tweens.activeCount(), 0u);
  t->show("again", 300, 300);
  EXPECT_EQ(s->alpha(), 1);
  EXPECT_TRUE(s->visible());
}

TEST_F(ToolTipTest, ShowDuringTheHideFadeStopsItAndKeepsFollowing) {
  auto t = MuroSkin::toolTip();
  auto s = skinOf(t);
  s->hideDelay = 0.2;
  stage->injectMouseMove(300, 400);
  t->show("hint");
  t->hide();
  advanceWithFrames(100);
  EXPECT_GT(s->alpha(), 0.2);
  EXPECT_LT(s->alpha(), 0.8);  // linear, about half way
  t->show("hint");
  EXPECT_EQ(s->alpha(), 1);
  advanceWithFrames(300);  // the stopped hide fade neither ends the fade-in nor the placement
  EXPECT_EQ(s->alpha(), 1);
  EXPECT_TRUE(s->visible());
  stage->injectMouseMove(320, 500);
  stepFrames(1);
  EXPECT_EQ(t->x(), expected(s, 320, 500).x);
  EXPECT_EQ(t->y(), expected(s, 320, 500).y);

  t->hide();
  advanceWithFrames(300);
  EXPECT_FALSE(s->visible());
  EXPECT_EQ(s->alpha(), 0);
}

TEST_F(ToolTipTest, FollowingTooltipIsPlacedEveryFrameUntilHidden) {
  auto t = MuroSkin::toolTip();
  auto s = skinOf(t);
  stage->injectMouseMove(300, 400);
  t->show("hint", 5, -20);
  EXPECT_EQ(t->x(), expected(s, 305, 380).x);
  EXPECT_EQ(t->y(), expected(s, 305, 380).y);
  auto other = rt::Sprite::create();
  root->addChild(other);
  stage->injectMouseMove(200, 600);
  stepFrames(1);
  EXPECT_EQ(t->x(), expected(s, 205, 580).x);
  EXPECT_EQ(t->y(), expected(s, 205, 580).y);
  EXPECT_EQ(root->getChildIndex(t), root->numChildren() - 1);  // back on top

  s->setVisible(false);  // frames are skipped while it is invisible
  stage->injectMouseMove(250, 500);
  stepFrames(1);
  EXPECT_EQ(t->y(), expected(s, 205, 580).y);
  s->setVisible(true);

  t->hide();
  double x = t->x(), y = t->y();
  stage->injectMouseMove(400, 300);
  stepFrames(2);
  EXPECT_EQ(t->x(), x);
  EXPECT_EQ(t->y(), y);
}

TEST_F(ToolTipTest, FixedTooltipStaysAtItsAnchor) {
  auto t = MuroSkin::toolTip("", "", false);
  auto s = skinOf(t);
  struct Case {
    double ax, ay, arrowScaleY;
  } cases[] = {{300, 200, 1}, {300, 20, -1}, {600, 200, 1}, {10, 20, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay);
    t->show("hint", int(c.ax), int(c.ay));
    auto p = expected(s, c.ax, c.ay);
    EXPECT_EQ(t->x(), p.x);
    EXPECT_EQ(t->y(), p.y);
    EXPECT_EQ(s->mcArrow()->x(), p.arrowX);  // on the anchor's x in every direction
    EXPECT_EQ(t->x() + s->mcArrow()->x(), c.ax);
    EXPECT_EQ(s->mcArrow()->y(), std::round(p.arrowY));
    EXPECT_EQ(s->mcArrow()->scaleY(), c.arrowScaleY);
    EXPECT_EQ(s->mcRect()->width(), s->boxWidth());
    EXPECT_EQ(s->mcRect()->height(), s->boxHeight());
  }
  t->show("hint", 300, 200);
  auto p = expected(s, 300, 200);
  stage->injectMouseMove(50, 700);
  stepFrames(2);
  EXPECT_EQ(t->x(), p.x);
  EXPECT_EQ(t->y(), p.y);
}

TEST_F(ToolTipTest, SystemPointerHiddenByATextOpeningRightUntilHide) {
  struct Case {
    double pointerX;
    bool hidden;
  } cases[] = {{10, true}, {300, false}, {600, false}};
  for (const auto& c : cases) {
    auto t = MuroSkin::toolTip();
    stage->injectMouseMove(c.pointerX, 400);
    t->show("hint");
    EXPECT_EQ(SystemPointer::visible(), !c.hidden) << c.pointerX;
    t->hide();
    EXPECT_TRUE(SystemPointer::visible()) << c.pointerX;
  }
  // Moving away from the left edge does not bring it back; only hide does.
  std::vector<bool> seen;
  SystemPointer::setHook([&](bool v) { seen.push_back(v); });
  auto t = MuroSkin::toolTip();
  stage->injectMouseMove(10, 400);
  t->show("hint");
  stage->injectMouseMove(300, 400);
  stepFrames(2);
  EXPECT_FALSE(SystemPointer::visible());
  t->hide();
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));

  // A display opening right leaves it alone.
  stage->injectMouseMove(10, 400);
  auto box = rt::Shape::create();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 40, 20);
  t->showDisplay(box);
  EXPECT_TRUE(SystemPointer::visible());
}

TEST_F(ToolTipTest, BackgroundHasTwoOutlinesInOrder) {
  auto s = skinOf(MuroSkin::toolTip());
  const auto& f = s->mcBg()->filters();
  ASSERT_EQ(f.size(), 2u);
  struct {
    uint32_t color;
    double thickness;
  } want[] = {{0x286154, 4}, {0x000000, 2}};
  for (size_t i = 0; i < 2; ++i) {
    auto glow = std::dynamic_pointer_cast<rt::GlowFilter>(f[i]);
    ASSERT_TRUE(glow) << i;
    EXPECT_EQ(glow->color(), want[i].color) << i;
    EXPECT_EQ(glow->blurX(), want[i].thickness) << i;
    EXPECT_EQ(glow->blurY(), want[i].thickness) << i;
  }
}

TEST_F(ToolTipTest, DisplayTooltipWithHideSkinThenText) {
  auto t = MuroSkin::toolTip("", "", false);
  auto s = skinOf(t);
  auto first = rt::Sprite::create();
  auto second = rt::Shape::create();
  second->graphics().beginFill(0xFF0000);
  second->graphics().drawRect(0, 0, 40, 20);
  s->holder()->addChild(first);  // stray content is dropped too
  t->showDisplay(first, 300, 200);
  t->showDisplay(second, 300, 200);
  ASSERT_EQ(s->holder()->parent(), s);
  EXPECT_EQ(s->getChildIndex(s->holder()), s->numChildren() - 1);
  ASSERT_EQ(s->holder()->numChildren(), 1);
  EXPECT_EQ(s->holder()->getChildAt(0), second);
  EXPECT_EQ(s->boxWidth(), 40 + 2 * ToolTipSkin::kLabelX);
  EXPECT_EQ(s->boxHeight(), 20 + 2 * ToolTipSkin::kLabelY);
  EXPECT_EQ(s->mcRect()->width(), s->boxWidth());
  EXPECT_TRUE(s->mcBg()->visible());

  t->config.hideSkin(true);
  t->reLoadConfig();
  EXPECT_FALSE(s->mcBg()->visible());
  EXPECT_EQ(s->holder()->getChildAt(0), second);

  t->show("words", 300, 200);  // text takes hideSkin and the display away
  EXPECT_TRUE(s->mcBg()->visible());
  EXPECT_EQ(s->holder()->parent(), nullptr);
  EXPECT_EQ(s->holder()->numChildren(), 0);
  EXPECT_FALSE(t->config.has("display"));
}

TEST_F(ToolTipTest, NeitherTheTooltipNorItsContentTakesThePointer) {
  auto under = rt::Sprite::create();
  under->graphics().beginFill(0x00FF00);
  under->graphics().drawRect(0, 0, 640, 960);
  root->addChild(under);
  auto t = MuroSkin::toolTip("", "", false);
  auto button = rt::Sprite::create();
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(0, 0, 40, 20);
  t->showDisplay(button, 300, 200);
  double cx = t->x() + ToolTipSkin::kLabelX + 10, cy = t->y() + ToolTipSkin::kLabelY + 10;
  EXPECT_EQ(stage->mouseTargetAt(cx, cy), under);
  t->show("a longer hint", 300, 200);
  EXPECT_EQ(stage->mouseTargetAt(t->x() + 10, t->y() + 8), under);
}

TEST_F(ToolTipTest, LabelFormatFromOptions) {
  auto t = MuroSkin::toolTip();
  auto s = skinOf(t);
  t->config.textSize(20.7).labelColor(0xFF0000);
  t->show("big red");
  auto f = s->txLabel()->getTextFormat();
  EXPECT_EQ(f.size, 20);
  EXPECT_EQ(f.color, 0xFF0000u);
  EXPECT_EQ(s->txLabel()->defaultTextFormat().size, 20);
  EXPECT_EQ(s->txLabel()->width(), std::ceil(s->txLabel()->textWidth() + 4));
  EXPECT_EQ(s->txLabel()->height(), s->txLabel()->textHeight() + 4);
}

TEST_F(ToolTipTest, WrapBoundsAndTheirMemory) {
  auto t = MuroSkin::toolTip("", "", false);
  auto s = skinOf(t);
  const std::string longText = "a wrapped hint that is far wider than its bounds";
  t->show(longText, 300, 500);
  const double oneLine = s->txLabel()->width();
  ASSERT_GT(oneLine, 100);
  EXPECT_FALSE(s->txLabel()->wordWrap());

  t->config.multiLine(true);
  t->show(longText, 300, 500);
  EXPECT_EQ(s->txLabel()->width(), 50);
  EXPECT_TRUE(s->txLabel()->wordWrap());
  EXPECT_TRUE(s->txLabel()->multiline());
  EXPECT_EQ(s->txLabel()->height(), s->txLabel()->textHeight() + 4);

  t->config.minWidth(80).maxWidth(50);
  t->show(longText, 300, 500);
  EXPECT_EQ(s->txLabel()->width(), 80);
  t->config.minWidth(std::nullopt).maxWidth(std::nullopt);  // the skin keeps the bounds it read
  t->show(longText, 300, 500);
  EXPECT_EQ(s->txLabel()->width(), 80);

  // A one-line label after a wrapped one measures the whole line again.
  t->config.multiLine(false);
  t->show(longText, 300, 500);
  EXPECT_EQ(s->txLabel()->width(), oneLine);
  EXPECT_FALSE(s->txLabel()->wordWrap());
}

TEST_F(ToolTipTest, ReFetchingWhileShownKeepsItShownWithItsLabel) {
  auto t = MuroSkin::toolTip();
  auto s = skinOf(t);
  t->show("still here", 300, 300);
  EXPECT_EQ(MuroSkin::toolTip(), t);
  EXPECT_TRUE(t->config.visible().toBoolean());
  EXPECT_EQ(t->config.text().toString(), "");
  EXPECT_TRUE(s->visible());
  EXPECT_EQ(s->alpha(), 1);
  EXPECT_EQ(s->txLabel()->text(), "still here");
}

TEST_F(ToolTipTest, SkinDestroyEmptiesTheHolderAndStopsEverything) {
  auto t = MuroSkin::toolTip();
  auto s = skinOf(t);
  auto box = rt::Sprite::create();
  s->hideDelay = 1;
  stage->injectMouseMove(300, 300);
  t->showDisplay(box);
  t->hide();  // a fade out is running and the placement still follows
  ASSERT_EQ(tweens.activeCount(), 1u);
  MuroSkin::destroyComponent(t);
  EXPECT_TRUE(s->isDestroyed());
  EXPECT_EQ(s->holder()->parent(), nullptr);
  EXPECT_EQ(s->holder()->numChildren(), 0);
  EXPECT_EQ(box->parent(), nullptr);
  EXPECT_EQ(tweens.activeCount(), 0u);
  double x = t->x();
  stage->injectMouseMove(100, 100);
  stepFrames(2);
  EXPECT_EQ(t->x(), x);
}

// Made by hand, without the facade and so without a root.
class ToolTipWithoutRootTest : public frame::testing::FrameTest {};

TEST_F(ToolTipWithoutRootTest, ShowOnlySetsTheOptions) {
  auto t = ToolTip::create();
  auto s = ToolTipSkin::create();
  t->setSkin(s);
  t->setFollowMouse(false);
  t->show("alone", 30, 60);
  EXPECT_EQ(t->parent(), nullptr);
  EXPECT_TRUE(t->config.visible().toBoolean());
  EXPECT_EQ(t->config.x().toNumber(), 30);
  EXPECT_EQ(s->txLabel()->text(), "alone");
  EXPECT_TRUE(s->visible());
  t->hide();
  EXPECT_FALSE(s->visible());
  t->destroy();
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST_F(ToolTipTest, MoveAddsTheAnchorOffsets) {
  auto t = MuroSkin::toolTip("", "", false);
  t->show("hint", 300, 200);
  std::shared_ptr<SkinSprite> skin = t->skin();
  skin->move(10, 20);  // through the base, as the kit calls it
  EXPECT_EQ(skin->x(), 310);
  EXPECT_EQ(skin->y(), 220);
}

}  // namespace
}  // namespace ui
