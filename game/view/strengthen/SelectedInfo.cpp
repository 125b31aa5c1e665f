/*
 * Keeps the summary on a single line that is measured again whenever a value changes. create makes
 * the fixed labels and the silver icon and then takes in the buttons; setExp and setGold each
 * replace one value text, push it to the bottom of the child list and call layOut. The value texts
 * are therefore made without an x of their own.
 */
#include "game/view/strengthen/SelectedInfo.h"

#include <algorithm>

#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
// One line above the buttons (their tops stand 45 below the bar's): the experience, then the silver icon,
// the cost's label and the cost, each after the one before.
constexpr double kIconX = 144, kIconY = 7, kLabelX = 20, kLineY = 8, kGap = 6;
}  // namespace

std::shared_ptr<SelectedInfo> SelectedInfo::create(const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons) {
  auto p = std::shared_ptr<SelectedInfo>(new SelectedInfo());
  p->setName("selectedInfo");
  p->silverIcon_ = kit::picture(*p, {.name = "silver", .x = kIconX, .y = kIconY, .art = keys::kPicSilver});
  if (p->silverIcon_) p->silverIcon_->setSmoothing(true);
  p->expLabel_ = kit::label(*p, {.name = "expLabel", .x = kLabelX, .y = kLineY, .text = keys::kTextSummaryExpLabel});
  p->goldLabel_ = kit::label(*p, {.name = "goldLabel", .x = kLabelX, .y = kLineY, .text = keys::kTextSummaryGoldLabel});
  p->layOut();
  // Added last, so the buttons lie over the labels; null entries are skipped.
  for (const auto& b : buttons)
    if (b) p->addChild(b);
  return p;
}

void SelectedInfo::setExp(int32_t value) {
  shown(exp_, kit::label(*this, {.name = "exp", .y = kLineY, .text = keys::kTextSummaryValue, .values = {rt::Value(value)}}));
  if (exp_) addChildAt(exp_, 0);  // under the buttons
  layOut();
}

void SelectedInfo::setGold(int32_t value) {
  // An exact match is enough: with 500 silver a cost of 500 keeps the usual form and 501 takes the
  // short one.
  goldShort_ = value > services().info().user().gold();
  shown(gold_, kit::label(*this, {.name = "gold", .y = kLineY, .text = goldShort_ ? keys::kTextSummaryShort : keys::kTextSummaryValue,
                                  .values = {rt::Value(value)}}));
  if (gold_) addChildAt(gold_, 0);  // under the buttons
  layOut();
}

void SelectedInfo::layOut() {
  double x = kLabelX;
  // Puts a part at the running x, or at least if that is further right, then moves x past it. With
  // widths of 60 and 30 the label stands at 20, the experience at 86 and the icon at 144 rather
  // than 122; an experience 80 wide pushes the icon to 172. A null part takes no room.
  auto place = [&x](const std::shared_ptr<rt::DisplayObject>& d, double least = 0) {
    if (!d) return;
    x = std::max(x, least);
    d->setX(x);
    x += d->width() + kGap;
  };
  place(expLabel_);
  place(exp_);
  place(silverIcon_, kIconX);
  if (silverIcon_) silverIcon_->setY(kIconY);
  place(goldLabel_);
  place(gold_);
}

}  // namespace view::strengthen
