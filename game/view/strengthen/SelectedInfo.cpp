#include "game/view/strengthen/SelectedInfo.h"

#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kIconX = 144, kIconY = 7, kLabelX = 20, kValueX = 180, kExpY = 8, kGoldY = 40;
}  // namespace

std::shared_ptr<SelectedInfo> SelectedInfo::create(const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons) {
  auto p = std::shared_ptr<SelectedInfo>(new SelectedInfo());
  p->setName("selectedInfo");
  p->silverIcon_ = kit::picture(*p, {.name = "silver", .x = kIconX, .y = kIconY, .art = keys::kPicSilver});
  if (p->silverIcon_) p->silverIcon_->setSmoothing(true);
  p->expLabel_ = kit::label(*p, {.name = "expLabel", .x = kLabelX, .y = kExpY, .text = keys::kTextSummaryExpLabel});
  p->goldLabel_ = kit::label(*p, {.name = "goldLabel", .x = kLabelX, .y = kGoldY, .text = keys::kTextSummaryGoldLabel});
  for (const auto& b : buttons)
    if (b) p->addChild(b);
  return p;
}

void SelectedInfo::setExp(int32_t value) {
  kit::drop(exp_);
  exp_ = kit::label(*this, {.name = "exp", .x = kValueX, .y = kExpY, .text = keys::kTextSummaryValue,
                            .values = {rt::Value(value)}});
  if (exp_) addChildAt(exp_, 0);  // under the buttons
}

void SelectedInfo::setGold(int32_t value) {
  goldShort_ = value > services().info().user().gold();
  kit::drop(gold_);
  gold_ = kit::label(*this, {.name = "gold", .x = kValueX, .y = kGoldY,
                             .text = goldShort_ ? keys::kTextSummaryShort : keys::kTextSummaryValue,
                             .values = {rt::Value(value)}});
  if (gold_) addChildAt(gold_, 0);  // under the buttons
}

}  // namespace view::strengthen
