/*
 * Draws a dark wedge over the part of a square that is still to be completed, with the percentage
 * as text. create builds the object and calls draw, which makes a rounded mask, a wedge clipped by
 * it and the label, all centred on the origin.
 */
#include "game/view/quest/CircleProgress.h"

#include <cmath>
#include <numbers>

#include "game/view/components/Kit.h"
#include "game/view/quest/QuestKeys.h"
#include "ui/display/BitmapText.h"

namespace view::quest {
namespace {
constexpr double kCorner = 5, kOverlayAlpha = 0.7, kStepDegrees = 10, kTextLift = 25;
}  // namespace

std::shared_ptr<CircleProgress> CircleProgress::create(double progress, double size) {
  auto c = std::shared_ptr<CircleProgress>(new CircleProgress(progress, size));
  // With the mouse off for itself and its children, the overlay does not catch touches meant for
  // what lies beneath.
  c->setMouseEnabled(false);
  c->setMouseChildren(false);
  c->draw();
  return c;
}

CircleProgress::~CircleProgress() = default;

void CircleProgress::draw() {
  // The old shapes are removed first, so drawing again does not stack a second dark layer.
  if (overlay_) removeChild(overlay_);
  if (mask_) removeChild(mask_);
  overlay_.reset();
  mask_.reset();
  // -1 stands for nothing drawn and remains when the progress is complete or not a number.
  percent_ = -1;
  const double p = progress_, w = size_;
  if (std::isnan(p) || p >= 1 || p <= -1) {
    shown(text_, nullptr);
    return;
  }
  mask_ = rt::Shape::create();
  mask_->setName("mask");
  mask_->graphics().beginFill(0xFFFFFF);
  mask_->graphics().drawRoundRect(-w / 2, -w / 2, w, w, 2 * kCorner, 2 * kCorner);
  mask_->graphics().endFill();
  addChild(mask_);
  overlay_ = rt::Shape::create();
  overlay_->setName("overlay");
  auto& g = overlay_->graphics();
  g.beginFill(0x000000, kOverlayAlpha);
  g.moveTo(0, 0);
  // From the wedge's end at p of the turn clockwise round to 12 o'clock, a vertex every 10 degrees at radius w.
  const double start = p * 360;
  for (double a = start;; a += kStepDegrees) {
    // The clamp makes the last vertex fall exactly on 360. For p = 0.26 the angles run 93.6, 103.6
    // and so on to 353.6, then 363.6 becomes 360 and ends the loop.
    const double deg = std::min(a, 360.0), rad = deg * std::numbers::pi / 180;
    // Radius w reaches past the square's corners, which are about 0.71 w from the centre, so the
    // mask alone shapes the outer edge.
    g.lineTo(w * std::sin(rad), -w * std::cos(rad));
    if (deg >= 360) break;
  }
  g.lineTo(0, 0);
  g.endFill();
  addChild(overlay_);
  overlay_->setMask(mask_);
  // Rounding down keeps unfinished progress from reading as complete: 0.999 gives 99%.
  percent_ = static_cast<int>(std::floor(p * 100.0));
  shown(text_, kit::label(*this, {.name = "percent", .text = keys::kTextPercent,
                                  .values = {rt::Value(std::to_string(percent_) + "%")}}));
  if (text_) {
    text_->setX(-(text_->width() + 5) / 2);
    text_->setY(w / 2 - kTextLift);
  }
}

}  // namespace view::quest
