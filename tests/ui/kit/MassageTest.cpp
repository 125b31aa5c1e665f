#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/Massage.h"
#include "ui/kit/MuroSkin.h"

namespace ui {
namespace {

class MassageTest : public frame::testing::FrameTest {
 protected:
  MassageTest() {
    stage = rt::Stage::create(640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    EXPECT_TRUE(MuroSkin::init(root).ok());
    m = MuroSkin::massage();
  }
  ~MassageTest() override { MuroSkin::resetForTesting(); }
  std::shared_ptr<MassageSkin> skin() const { return std::dynamic_pointer_cast<MassageSkin>(m->skin()); }

  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
  std::shared_ptr<Massage> m;
};

TEST_F(MassageTest, RevealsOnlyAfterTheDelay) {
  EXPECT_EQ(m->parent(), nullptr);
  m->show("wait");
  EXPECT_EQ(m->parent(), root);
  EXPECT_EQ(skin()->fillAlpha(), 0.05);
  EXPECT_EQ(skin()->mcInfo()->alpha(), 0);
  advance(1100);
  stepFrames(1);
  EXPECT_FALSE(skin()->revealed());
  m->show("again");  // postpones the reveal
  advance(1100);
  stepFrames(1);
  EXPECT_FALSE(skin()->revealed());
  advance(200);
  stepFrames(1);
  EXPECT_TRUE(skin()->revealed());
  EXPECT_EQ(skin()->fillAlpha(), 0.3);
  EXPECT_EQ(skin()->mcInfo()->alpha(), 1);
  EXPECT_EQ(skin()->mcInfo()->x(), 320);
  EXPECT_EQ(skin()->mcInfo()->y(), 480);
  EXPECT_NEAR(skin()->mcInfo()->width(), 320, 1e-6);
}

TEST_F(MassageTest, HiddenBeforeTheDelayNeverDarkens) {
  m->show();
  advance(600);
  stepFrames(1);
  m->hide();
  EXPECT_EQ(m->parent(), nullptr);
  advance(2000);
  stepFrames(1);
  EXPECT_FALSE(skin()->revealed());
  EXPECT_FALSE(m->isDestroyed());
}

TEST_F(MassageTest, ClickHiddenStaysHiddenOnStageChange) {
  m->config.clickHide(true);
  m->show();
  skin()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_EQ(m->parent(), nullptr);
  EXPECT_TRUE(m->config.visible().toBoolean());
  stage->setStageSize(320, 480);
  EXPECT_EQ(m->parent(), nullptr);
  m->show();
  EXPECT_EQ(m->parent(), root);
}

TEST_F(MassageTest, HideDestroyDestroysAndTextReplacesDisplay) {
  m->showDisplay(rt::Sprite::create());
  EXPECT_TRUE(m->config.has("display"));
  m->show("t");
  EXPECT_FALSE(m->config.has("display"));
  m->config.hideDestroy(true);
  m->hide();
  EXPECT_TRUE(m->isDestroyed());
  EXPECT_EQ(m->skin(), nullptr);
}

}  // namespace
}  // namespace ui
