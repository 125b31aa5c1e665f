/*
 * Builds the frame anew from its pictures on every draw; type and skin setters only store, so a
 * change shows at the next draw.
 */
#include "game/view/friend/BgFrame.h"

#include <algorithm>

#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"

namespace view::friends {

std::shared_ptr<BgFrame> BgFrame::create(int32_t type, int32_t skin) {
  auto p = std::shared_ptr<BgFrame>(new BgFrame(type, skin));
  p->draw();
  return p;
}

void BgFrame::setWidth(double value) {
  if (value > 1) width_ = value;
  draw();
}

// Any type or skin but the horizontal one in skin 1 leaves the frame empty.
void BgFrame::draw() {
  pieces_.empty();
  if (type_ != TYPE_HORIZON || skin_ != SKIN_1) return;
  auto left = shown(pieces_, kit::picture(*this, {.name = "left", .art = keys::kPicFrameLeft}));
  const double cap = left ? left->width() : 0;
  auto middle = shown(pieces_, kit::picture(*this, {.name = "middle", .x = cap, .art = keys::kPicFrameMiddle}));
  // With caps 20 wide and a total of 600, the middle covers 20 to 580 and the mirrored cap hangs
  // from x 600.
  const double span = std::max(1.0, width_ - 2 * cap);
  if (middle) middle->setWidth(span);
  // Mirrored, it draws leftwards from its x: it covers the span just after the middle piece.
  auto right = shown(pieces_, kit::picture(*this, {.name = "right", .x = cap + span + cap, .art = keys::kPicFrameLeft}));
  if (right) right->setScaleX(-1);
}

void BgFrame::dispose() {
  pieces_.empty();
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::friends
