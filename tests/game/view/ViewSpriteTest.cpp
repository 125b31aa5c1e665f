#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "game/model/system_root.h"
#include "game/view/BgViewSprite.h"
#include "tests/game/view/StageFixture.h"

namespace view::testing {
namespace {

class ViewSpriteTest : public StageFixture {
 protected:
  void press(const std::shared_ptr<rt::DisplayObject>& target) {
    target->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true));
  }
};

TEST_F(ViewSpriteTest, InitRunsOnceOnTheFirstAdditionAndActivates) {
  auto s = CountingScreen::create();
  EXPECT_FALSE(s->isInit);
  stage->addChild(s);
  EXPECT_TRUE(s->isInit);
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(s->activations, 1);
  EXPECT_FALSE(s->isOperating);
  stage->removeChild(s);
  stage->addChild(s);
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(s->activations, 1);
}

TEST_F(ViewSpriteTest, ActivationNeedsATouchOrADeparture) {
  auto s = CountingScreen::create();
  stage->addChild(s);
  s->addStage();
  EXPECT_EQ(s->activations, 1);
  auto child = rt::Sprite::create();
  s->addChild(child);
  press(child);  // a press anywhere on the screen counts
  EXPECT_TRUE(s->isOperating);
  s->addStage();
  EXPECT_EQ(s->activations, 2);
  s->delStage();
  EXPECT_TRUE(s->isOperating);
  EXPECT_EQ(s->departures, 1);
  s->addStage();
  EXPECT_EQ(s->activations, 3);
}

TEST_F(ViewSpriteTest, MiddlePanelFollowsTheTopPictureAtTheMomentItIsDrawn) {
  auto settings = model::SystemModel::getThis(sys);  // the stage published a centre height of 655
  auto s = BgViewSprite::create();
  s->setShowMiddleBg(true);
  s->setShowTopBg(true);
  ASSERT_TRUE(s->middleBg());
  EXPECT_EQ(s->middleBg()->y(), 35);
  EXPECT_EQ(s->middleBg()->height(), settings.heightCenter() - 65);
  EXPECT_EQ(s->middleBg()->x(), 12);
  s->setShowMiddleBg(false);
  EXPECT_FALSE(s->middleBg());
  s->setShowMiddleBg(true);
  EXPECT_EQ(s->middleBg()->y(), 245);
  EXPECT_EQ(s->middleBg()->height(), 960 - 365);
  EXPECT_EQ(s->getChildIndex(s->middleBg()), 0);
  s->redrawMidbg(100);
  EXPECT_EQ(s->middleBg()->height(), 100);
}

TEST_F(ViewSpriteTest, BannerIsReplacedNotStacked) {
  auto s = BgViewSprite::create();
  s->setBannerType(PanelBanner::TWO);
  auto first = s->panelBanner();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->y(), 0);
  s->setShowTopBg(true);
  s->setBannerType(PanelBanner::ONE);
  EXPECT_NE(s->panelBanner(), first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(s->panelBanner()->y(), 207);
  EXPECT_EQ(s->getChildIndex(s->panelBanner()), s->numChildren() - 1);
  s->setBannerType(0);
  EXPECT_FALSE(s->panelBanner());
  s->setShowTopBg(false);
  s->setShowTopBg(false);  // nothing to remove: no change
  s->setShowMiddleBg(false);
  EXPECT_EQ(s->numChildren(), 0);
}

}  // namespace
}  // namespace view::testing
