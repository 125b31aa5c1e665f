/*
 * Draws the panel and its edge lines anew for each height, while the picture on top is borrowed
 * from a pool until dispose().
 */
#include "game/view/components/CopyContentBg.h"

#include <cmath>

#include "engine/display/Matrix.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

CopyContentBg::CopyContentBg() = default;

void CopyContentBg::build() {
  setMouseEnabled(false);
  setMouseChildren(false);
  top_ = frame::FBitmap::instance(services().picture(keys::kPicListTop));
  top_->setX(0);
  top_->setY(-40);
  top_->setSmoothing(services().settings().stageScale() != 1);
  addChild(top_);
}

void CopyContentBg::setHeight(double value) {
  height_ = static_cast<int32_t>(std::trunc(value));
  auto& g = graphics();
  g.clear();
  g.beginFill(0x180B04, 0.8);
  // The extra 10 makes up for starting at -10, so the bottom edge lands on height_: for 200, -10 +
  // 210 = 200.
  g.drawRoundRect(12, -10, 616, height_ + 10, 15, 15);
  g.endFill();
  const double length = edgeLength(height_);
  for (double x : {12.0, 627.0}) {
    rt::Matrix m;
    // The quarter turn runs the gradient downwards, from opaque at the top to clear at the bottom.
    m.createGradientBox(1, length, M_PI / 2, x, 0);
    g.beginGradientFill(rt::GradientType::Linear, {0x815C27, 0xFFFFFF}, {1, 0}, {0, 255}, m);
    g.drawRect(x, 0, 1, length);
    g.endFill();
  }
}

void CopyContentBg::dispose() {
  if (top_) {
    frame::FBitmap::recover(top_);
    if (top_->parent()) removeChild(top_);
    // Dropping the pointer keeps a second dispose() from recovering the same picture twice.
    top_.reset();
  }
  graphics().clear();
  if (parent()) parent()->removeChild(sharedAs(this));
}

}  // namespace view::components
