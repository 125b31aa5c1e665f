/*
 * Checks the geometry and state of single display objects: matrix, bounds, coordinate conversion,
 * hit tests, masks, revisions, and stage and root lookup. Most tests place a few shapes or sprites
 * on the fixture's stage and compare results with numbers worked out by hand. Values that pass
 * through rotation are compared with a tolerance, because sine and cosine do not give exact zeros.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

void expectRect(const Rectangle& got, const Rectangle& want) {
  EXPECT_NEAR(got.x, want.x, 1e-6);
  EXPECT_NEAR(got.y, want.y, 1e-6);
  EXPECT_NEAR(got.width, want.width, 1e-6);
  EXPECT_NEAR(got.height, want.height, 1e-6);
}

// Builds a filled rectangle in the shape's own space. The x and y offset the drawing, while the
// object itself stays at 0,0.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto s = Shape::create();
  s->graphics().beginFill(0xFF0000);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

class DisplayObjectTest : public testing::LoopTest {
 protected:
  std::shared_ptr<Stage> stage_ = Stage::create(loop(), 400, 300);
};

TEST_F(DisplayObjectTest, TransformPropertiesComposeTheMatrix) {
  auto s = Sprite::create();
  s->setX(10);
  s->setScaleX(2);
  s->setRotation(90);
  // The first matrix column is scaleX times cosine and sine of the rotation: 2 * cos 90 = 0 and 2
  // * sin 90 = 2.
  EXPECT_NEAR(s->matrix().a, 0, 1e-12);
  EXPECT_NEAR(s->matrix().b, 2, 1e-12);
  EXPECT_EQ(s->matrix().tx, 10);
  s->setRotation(270);
  EXPECT_EQ(s->rotation(), -90) << "rotation is kept in -180..180";

  // The columns (1, 0.5) and (0, 1) are not at right angles, so rotation and scale alone could not
  // rebuild this matrix; it has to be stored.
  Matrix skew(1, 0.5, 0, 1, 3, 4);
  s->setMatrix(skew);
  EXPECT_EQ(s->matrix(), skew) << "a matrix with skew is kept as given";
  EXPECT_EQ(s->x(), 3);
  // scaleX is the length of the first column, sqrt(1 + 0.25), about 1.118.
  EXPECT_NEAR(s->scaleX(), std::hypot(1, 0.5), 1e-12);
}

TEST_F(DisplayObjectTest, BoundsFollowScaleAndRotation) {
  auto parent = stage_->addChild(Sprite::create());
  parent->setX(100);
  auto child = parent->addChild(box(0, 0, 20, 10));
  child->setX(5);
  child->setScaleX(2);
  // Measured in the parent's space: 20 * 2 = 40 wide, starting at the child's x of 5. Against the
  // stage the parent's 100 is added.
  expectRect(child->getBounds(parent), Rectangle(5, 0, 40, 10));
  EXPECT_EQ(child->width(), 40);
  expectRect(child->getBounds(stage_), Rectangle(105, 0, 40, 10));
  expectRect(parent->getBounds(parent), Rectangle(5, 0, 40, 10));

  child->setRotation(90);
  // A quarter turn maps (x, y) to (-y, x), so the 40 by 10 box spans -10..0 across and 0..40 down;
  // adding x = 5 gives -5..5.
  expectRect(child->getBounds(parent), Rectangle(-5, 0, 10, 40));
  expectRect(child->getBounds(child), Rectangle(0, 0, 20, 10));  // own space ignores own transform

  child->setRotation(0);
  // The content is 20 wide unscaled, so a width of 10 means a scale of 0.5, replacing the earlier
  // 2.
  child->setWidth(10);
  EXPECT_DOUBLE_EQ(child->scaleX(), 0.5) << "width scales against the unscaled content";
}

// Width is set by scaling the content, and no scale can turn a content width of 0 into 100, so the
// scale stays 1.
TEST_F(DisplayObjectTest, EmptyContainerHasNoSizeAndWidthSetterIsIgnored) {
  auto s = Sprite::create();
  EXPECT_EQ(s->width(), 0);
  s->setWidth(100);
  EXPECT_EQ(s->scaleX(), 1);
}

TEST_F(DisplayObjectTest, LocalToGlobalRoundTripsThroughNestedTransforms) {
  auto outer = stage_->addChild(Sprite::create());
  outer->setX(50);
  outer->setY(20);
  outer->setRotation(90);
  auto inner = outer->addChild(Sprite::create());
  inner->setScaleX(2);
  inner->setScaleY(3);
  // Innermost transform first: (1, 1) scales to (2, 3), the quarter turn gives (-3, 2), and adding
  // (50, 20) gives (47, 22).
  const Point g = inner->localToGlobal({1, 1});
  EXPECT_NEAR(g.x, 50 - 3, 1e-9);
  EXPECT_NEAR(g.y, 20 + 2, 1e-9);
  const Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 1, 1e-9);
}

TEST_F(DisplayObjectTest, ScrollRectClipsAndOffsets) {
  auto view = stage_->addChild(Sprite::create());
  view->addChild(box(0, 0, 100, 100));
  view->setX(10);
  view->setScrollRect(Rectangle(20, 30, 40, 50));
  // The bounds take the 40 by 50 size of the scroll rectangle, not the 100 by 100 of the content.
  expectRect(view->getBounds(stage_), Rectangle(10, 0, 40, 50));
  const Point p = view->localToGlobal({20, 30});
  EXPECT_EQ(p, Point(10, 0)) << "the scroll origin appears at the object's position";
  // Stage (15, 5) is local (25, 35), inside the rectangle. Stage (55, 5) is local (65, 35), still
  // on the box but past the right edge at 60.
  EXPECT_TRUE(view->hitTestPoint(15, 5, true));
  EXPECT_FALSE(view->hitTestPoint(55, 5, true)) << "outside the scroll rectangle";
}

TEST_F(DisplayObjectTest, HitTestPointShapeFlagFollowsTheDrawnShape) {
  auto s = stage_->addChild(Shape::create());
  s->graphics().beginFill(0);
  s->graphics().drawCircle(50, 50, 50);
  s->setRotation(45);
  s->setX(100);
  // The circle's centre moves to (100 + 0, 50*sqrt2) after rotating about the origin.
  const Point centre = s->localToGlobal({50, 50});
  EXPECT_TRUE(s->hitTestPoint(centre.x, centre.y, true));
  const Point corner = s->localToGlobal({3, 3});  // inside the bounding box, outside the circle
  EXPECT_FALSE(s->hitTestPoint(corner.x, corner.y, true));
  // The corner lands at y = 3 * sqrt2, about 4.2. A tight box around the turned circle would start
  // near 20.7, so the test relies on the box of the unrotated drawing.
  EXPECT_TRUE(s->hitTestPoint(corner.x, corner.y, false));
}

// The mask is a sibling on the stage, not a child. Point (50, 50) is on the content but outside
// the 10 by 10 mask, so it misses until the mask is cleared.
TEST_F(DisplayObjectTest, MaskLimitsShapeHits) {
  auto s = stage_->addChild(Sprite::create());
  s->addChild(box(0, 0, 100, 100));
  auto m = stage_->addChild(box(0, 0, 10, 10));
  s->setMask(m);
  EXPECT_TRUE(m->isMask());
  EXPECT_TRUE(s->hitTestPoint(5, 5, true));
  EXPECT_FALSE(s->hitTestPoint(50, 50, true));
  s->setMask(nullptr);
  EXPECT_FALSE(m->isMask());
  EXPECT_TRUE(s->hitTestPoint(50, 50, true));
}

// a covers 0..10 and b covers 5..15 on both axes, so they overlap; c starts at 50.
TEST_F(DisplayObjectTest, HitTestObjectUsesStageBounds) {
  auto a = stage_->addChild(box(0, 0, 10, 10));
  auto b = stage_->addChild(box(5, 5, 10, 10));
  auto c = stage_->addChild(box(50, 50, 10, 10));
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_FALSE(a->hitTestObject(*c));
}

TEST_F(DisplayObjectTest, RevisionsBumpOnVisualChangesOnly) {
  auto parent = stage_->addChild(Sprite::create());
  auto child = parent->addChild(Shape::create());
  const uint64_t stageBefore = stage_->treeRevision();
  const uint64_t childBefore = child->revision();
  // Setting a property to the value it already has must not count as a change.
  child->setX(0);  // unchanged
  EXPECT_EQ(child->revision(), childBefore);
  EXPECT_FALSE(stage_->changedSince(stageBefore));
  // Starting a fill is enough to raise the revision, before any shape is drawn.
  child->graphics().beginFill(0);
  EXPECT_GT(child->revision(), childBefore);
  EXPECT_TRUE(stage_->changedSince(stageBefore));
  // A tree revision equals the newest revision in the branch, so numbers from different objects
  // can be compared.
  EXPECT_EQ(parent->treeRevision(), child->revision());
  const uint64_t afterDraw = stage_->treeRevision();
  // The removed child no longer adds to the stage's tree revision, so the removal itself has to
  // raise it.
  parent->removeChild(child);
  EXPECT_TRUE(stage_->changedSince(afterDraw)) << "removing a child changes what the stage shows";
}

TEST_F(DisplayObjectTest, StageAndRootAndConcatenatedAlpha) {
  auto top = stage_->addChild(Sprite::create());
  auto leaf = top->addChild(Sprite::create());
  EXPECT_EQ(leaf->stage(), stage_);
  // The root is the ancestor directly below the stage, and the stage is its own root.
  EXPECT_EQ(leaf->root(), top);
  EXPECT_EQ(stage_->root(), stage_);
  top->setAlpha(0.5);
  leaf->setAlpha(0.5);
  // Alphas multiply down the tree; 0.5 * 0.5 is exact in binary, so plain equality works.
  EXPECT_EQ(leaf->concatenatedColorTransform().alphaMultiplier, 0.25);
  stage_->removeChild(top);
  EXPECT_EQ(leaf->stage(), nullptr);
  // The leaf is still inside top, but off the stage there is no root.
  EXPECT_EQ(leaf->root(), nullptr);
}

}  // namespace
}  // namespace rt
