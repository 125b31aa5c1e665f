#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/Window.h"

namespace ui {
namespace {

TEST(WindowGeometry, PartsOfTheNormalFrame) {
  auto p = WindowSkin::partsFor(300, 200, 3, 1);
  const double T = WindowSkin::kTitleHeight;
  struct {
    const char* name;
    rt::Rectangle r;
  } cases[] = {
      {"mcKuangTop", {3, 0, 294, 3}},          {"mcKuangEnd", {3, 197, 294, 3}},
      {"mcKuangRight", {297, 3, 3, 194}},      {"mcKuangRightEnd", {297, 197, 3, 3}},
      {"mcTopMenu", {3, 3, 294, T}},           {"btClose", {271, 8, 22, 22}},
      {"btBig", {250, 8, 22, 22}},             {"btSmall", {229, 8, 22, 22}},
      {"mcContentRight", {296, 3 + T + 1, 1, 200 - 6 - T - 2}},
      {"mcContentBg", {4, 3 + T + 1, 292, 200 - 6 - T - 2}},
  };
  for (const auto& c : cases) {
    const auto& r = p.at(c.name);
    EXPECT_EQ(r.x, c.r.x) << c.name;
    EXPECT_EQ(r.y, c.r.y) << c.name;
    EXPECT_EQ(r.width, c.r.width) << c.name;
    EXPECT_EQ(r.height, c.r.height) << c.name;
  }
}

class WindowTest : public frame::testing::FrameTest {
 protected:
  WindowTest() {
    stage = rt::Stage::create(640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    EXPECT_TRUE(MuroSkin::init(root).ok());
  }
  ~WindowTest() override { MuroSkin::resetForTesting(); }
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
};

TEST_F(WindowTest, SizeBoundsBigStateAndClose) {
  auto w = MuroSkin::window();
  root->addChild(w);
  auto s = std::dynamic_pointer_cast<WindowSkin>(w->skin());
  w->reSize(50, 10);  // raised to the minimum
  EXPECT_EQ(s->currentWidth(), 100);
  EXPECT_EQ(s->currentHeight(), 2 * 3 + 2 * 1 + WindowSkin::kTitleHeight);
  EXPECT_EQ(w->config.stateType().toString(), "");
  w->config.maxWidth(400);
  w->reSize(500, 300);
  EXPECT_EQ(s->currentWidth(), 400);
  EXPECT_EQ(w->config.contentWidth().toNumber(), 400 - 8);
  w->config.stateType("Big");
  w->reLoadConfig();
  EXPECT_EQ(s->currentWidth(), 400);  // the max bound still holds and drops the state
  w->config.maxWidth(std::nullopt).stateType("Big");
  w->reLoadConfig();
  EXPECT_EQ(s->currentWidth(), 640);
  EXPECT_EQ(s->part("mcKuangTop")->height(), 0);

  w->config.canClose(false);
  w->reLoadConfig();
  s->part("btClose")->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_FALSE(w->isDestroyed());
  w->config.canClose(true);
  w->reLoadConfig();
  s->part("btClose")->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_TRUE(w->isDestroyed());
}

}  // namespace
}  // namespace ui
