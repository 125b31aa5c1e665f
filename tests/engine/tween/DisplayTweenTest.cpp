/*
 * Tweens a real sprite through its display properties, halfway by the clock and then to the end by
 * a kill.
 */
#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

class DisplayTweenTest : public testing::LoopTest {
 protected:
  TweenManager tweens{loop()};
};

TEST_F(DisplayTweenTest, SpriteIsATargetByItsDisplayProperties) {
  auto sprite = Sprite::create();
  TweenVars vars;
  vars.set("x", 100).set("scaleX", 2).set("rotation", 90).set("alpha", 0);
  vars.ease = Ease::linear();
  vars.visibilityFollowsAlpha = true;
  tweens.to(sprite, 1, std::move(vars));
  advance(500);
  loop().runFrame();
  EXPECT_DOUBLE_EQ(sprite->x(), 50);
  EXPECT_DOUBLE_EQ(sprite->scaleX(), 1.5);
  EXPECT_DOUBLE_EQ(sprite->rotation(), 45);
  EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);
  // At alpha 0.5 the sprite still shows. Only when the jump below brings alpha to 0 does
  // visibilityFollowsAlpha hide it.
  EXPECT_TRUE(sprite->visible());
  tweens.killTweensOf(sprite, KillMode::JumpToEnd);
  EXPECT_DOUBLE_EQ(sprite->x(), 100);
  EXPECT_FALSE(sprite->visible());
}

}  // namespace
}  // namespace rt
