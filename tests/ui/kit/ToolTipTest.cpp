#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ToolTip.h"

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
    double x, y, arrowX;
  } cases[] = {
      {600, 200, Across::Left, Along::Above, 495, 160, 105},
      {50, 200, Across::Right, Along::Above, 35, 160, 15},
      {300, 200, Across::Centre, Along::Above, 240, 160, 60},
      {300, 20, Across::Centre, Along::Below, 240, 30, 60},
  };
  for (const auto& c : cases) {
    auto p = ToolTipSkin::placeFor(c.ax, c.ay, 120, 30, 10, 640);
    EXPECT_EQ(p.across, c.across) << c.ax << "," << c.ay;
    EXPECT_EQ(p.along, c.along) << c.ax << "," << c.ay;
    EXPECT_EQ(p.x, c.x) << c.ax;
    EXPECT_EQ(p.y, c.y) << c.ay;
    EXPECT_EQ(p.arrowX, c.arrowX) << c.ax;
  }
}

class ToolTipTest : public frame::testing::FrameTest {
 protected:
  ToolTipTest() {
    stage = rt::Stage::create(640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    EXPECT_TRUE(MuroSkin::init(root).ok());
  }
  ~ToolTipTest() override { MuroSkin::resetForTesting(); }
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
};

TEST_F(ToolTipTest, OneInstanceEscapedTextAndHide) {
  auto t = MuroSkin::toolTip();
  auto skin = t->skin();
  EXPECT_EQ(MuroSkin::toolTip(), t);
  EXPECT_EQ(t->skin(), skin);
  EXPECT_EQ(MuroSkin::componentCount(), 1u);
  EXPECT_FALSE(t->mouseEnabled());

  t->show("<b>5</b> gold", 0, 0);
  auto s = std::dynamic_pointer_cast<ToolTipSkin>(t->skin());
  EXPECT_EQ(t->parent(), root);
  EXPECT_EQ(s->txLabel()->text(), "<b>5</b> gold");
  EXPECT_TRUE(s->visible());
  t->show("", 0, 0);  // an empty text keeps the label
  EXPECT_EQ(s->txLabel()->text(), "<b>5</b> gold");
  t->hide();
  EXPECT_FALSE(s->visible());
  EXPECT_EQ(t->parent(), root);
}

TEST_F(ToolTipTest, FixedAnchorPlacesTheComponent) {
  auto t = MuroSkin::toolTip("", "", false);
  t->show("hint", 300, 200);
  auto s = std::dynamic_pointer_cast<ToolTipSkin>(t->skin());
  auto p = ToolTipSkin::placeFor(300, 200, s->boxWidth(), s->boxHeight(), ToolTipSkin::kArrowHeight, 640);
  EXPECT_EQ(t->x(), p.x);
  EXPECT_EQ(t->y(), p.y);
  EXPECT_EQ(s->mcArrow()->x(), p.arrowX);
}

}  // namespace
}  // namespace ui
