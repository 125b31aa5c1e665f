/*
 * Follows display objects from the factory through recover() into their pools and out again
 * through instance(). The tests hold on to an object after giving it back, so they can compare
 * identities and see what state the next user would receive.
 */
#include "frame/factory/PooledDisplay.h"

#include <gtest/gtest.h>

#include "engine/display/BitmapData.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/factory/FactoryManage.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

using PooledDisplayTest = testing::FrameTest;

TEST_F(PooledDisplayTest, AGivenBackBitmapTouchedAgainLeavesThePool) {
  auto a = g::factory().bitmap();
  a->recover();
  EXPECT_TRUE(a->inPool());
  // Touching a pooled bitmap takes it out of the pool. Otherwise instance() could hand the same
  // object to a second user while the first still writes to it.
  a->setBitmapData(rt::BitmapData::create(2, 2));  // its former user touches it
  EXPECT_FALSE(a->inPool());
  auto next = FBitmap::instance();
  EXPECT_NE(next, a);
}

TEST_F(PooledDisplayTest, SpriteRecoverReturnsPooledChildrenAndDropsListeners) {
  auto box = g::factory().sprite();
  auto b1 = g::factory().bitmap();
  auto b2 = g::factory().bitmap();
  box->addChild(b1);
  box->addChild(b2);
  g::event().addListener(box, "click", rt::makeFunction([] {})).release();
  box->recover();
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_TRUE(b1->inPool());
  EXPECT_TRUE(b2->inPool());
  EXPECT_FALSE(box->hasEventListener("click"));
  // Either child may come out first; the order within the pool is left open.
  auto again = FBitmap::instance();
  EXPECT_TRUE(again == b1 || again == b2);
}

TEST_F(PooledDisplayTest, TextFieldComesBackClean) {
  auto t = g::factory().textField();
  t->setText("hello");
  t->setBorder(true);
  t->setWordWrap(true);
  t->setWidth(300);
  rt::TextFormat big;
  big.size = 30;
  big.bold = true;
  t->setDefaultTextFormat(big);
  t->recover();
  auto back = FTextField::instance();
  // Getting the same object back is what gives the checks below their meaning: a new field would
  // have default values anyway.
  ASSERT_EQ(back, t);
  EXPECT_EQ(back->text(), "");
  EXPECT_FALSE(back->border());
  EXPECT_FALSE(back->wordWrap());
  EXPECT_DOUBLE_EQ(back->width(), 100);
  EXPECT_DOUBLE_EQ(back->height(), 100);
  // The next text takes the defaults, not the last text's size and weight.
  EXPECT_EQ(back->defaultTextFormat().size, rt::TextFormat::defaults().size);
  EXPECT_EQ(back->defaultTextFormat().bold, rt::TextFormat::defaults().bold);
}

TEST_F(PooledDisplayTest, DisposeOfAPlainObjectChangesNothing) {
  auto plain = rt::Sprite::create();
  auto parent = rt::Sprite::create();
  parent->addChild(plain);
  // A sprite that did not come from the factory is left alone and even keeps its parent.
  g::factory().dispose(plain);
  EXPECT_EQ(plain->parent(), parent);
}

}  // namespace
}  // namespace frame
