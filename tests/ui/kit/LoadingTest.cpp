#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/value/Array.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/Loading.h"
#include "ui/kit/MuroSkin.h"

namespace ui {
namespace {

class LoadingTest : public frame::testing::FrameTest {
 protected:
  LoadingTest() {
    stage = rt::Stage::create(640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    EXPECT_TRUE(MuroSkin::init(root).ok());
  }
  ~LoadingTest() override { MuroSkin::resetForTesting(); }
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
};

TEST(LoadingGeometry, ScaleBarAndPercent) {
  EXPECT_DOUBLE_EQ(LoadingSkin::scaleFor(320), 0.5);
  EXPECT_DOUBLE_EQ(LoadingSkin::scaleFor(640), 1);
  EXPECT_DOUBLE_EQ(LoadingSkin::scaleFor(1080), 1.584375);
  EXPECT_EQ(LoadingSkin::barTargetFor(220, 440), 220);
  EXPECT_EQ(LoadingSkin::barTargetFor(900, 440), 440);
  EXPECT_EQ(LoadingSkin::barTargetFor(1, 2), 220);
  struct {
    double loaded, total;
    const char* text;
  } cases[] = {{0, 0, "0%"}, {5, 0, "0%"}, {1, 4, "25%"}, {29, 100, "28%"}, {100, 100, "100%"}};
  for (auto c : cases) EXPECT_EQ(MinLoadingSkin::percentText(c.loaded, c.total), c.text) << c.loaded;
}

TEST_F(LoadingTest, BarTweensForwardAndJumpsBack) {
  auto l = MuroSkin::loading();
  auto skin = std::dynamic_pointer_cast<LoadingSkin>(l->skin());
  l->setLoading(0, 0);
  EXPECT_EQ(skin->bar()->parent(), nullptr);
  l->setLoading(1, 2);
  EXPECT_EQ(skin->bar()->parent(), skin->mcInfo());
  stepFrames(1);
  EXPECT_LT(skin->changeGo(), 220);
  advance(250);
  stepFrames(1);
  EXPECT_EQ(skin->changeGo(), 220);
  l->setLoading(10, 100);
  EXPECT_EQ(skin->changeGo(), 44);
  EXPECT_EQ(skin->mcInfo()->x(), 320);
}

TEST_F(LoadingTest, CaptionBackdropAndMinLoadingText) {
  auto l = MuroSkin::loading();
  auto skin = std::dynamic_pointer_cast<LoadingSkin>(l->skin());
  auto captions = rt::Array::create();
  for (const char* c : {"a", "b", "c", "d", "e", "f", "g"}) captions->push(rt::Value(c));
  l->config.itemSelectArr(rt::Value(captions)).itemSelectId(3);
  skin->reLoadConfig();
  EXPECT_EQ(skin->filename()->text(), "d");
  EXPECT_EQ(skin->graphicsOrNull() == nullptr || skin->graphicsOrNull()->empty(), true);
  skin->backgroundArrived();
  EXPECT_FALSE(skin->graphicsOrNull()->empty());

  auto m = MuroSkin::minLoading();
  auto ms = std::dynamic_pointer_cast<MinLoadingSkin>(m->skin());
  m->setLoading(0, 0);
  EXPECT_EQ(ms->txInfo()->text(), "0%");
  m->setLoading(29, 100);
  EXPECT_EQ(ms->txInfo()->text(), "28%");
  m->destroy();
  m->setLoading(50, 100);
  EXPECT_EQ(ms->txInfo()->text(), "28%");
}

}  // namespace
}  // namespace ui
