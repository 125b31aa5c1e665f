/*
 * Draws the totals of a sale selection beside the buttons that act on it. Both strips work alike:
 * create() makes the buttons once and calls updateView() with zeros, and later calls compare the
 * new kind and texts with the ones last drawn. A change of kind redraws the labels and values,
 * while a change of total or count replaces that one value.
 */
#include "game/view/sale/SaleButtons.h"

#include "game/view/components/Kit.h"
#include "game/view/sale/SaleKeys.h"
#include "ui/display/BitmapText.h"

namespace view::sale {

namespace {
constexpr double kLabelX = 20, kLineY = 20, kValueX = 150, kCountLabelX = 330, kCountX = 450;
constexpr double kButtonsY = 85, kLeftX = 110, kRightX = 310, kSellX = 510, kOtherSellX = 500, kOtherSellY = 50;
constexpr double kLowered = 20;

struct KindTexts {
  std::string_view totalLabel, countLabel, left, right;
};
// Kind 2 has its own four texts and any other kind falls to the second set; updateView() lets just
// 1 and 2 through to here.
KindTexts cardTexts(uint32_t kind) {
  if (kind == 2) return {"GZB00025", "GZB00026", "GZB00023", "GZB00024"};
  return {"GZB00018", "GZB00019", "GZB00016", "GZB00017"};
}
}  // namespace

std::shared_ptr<SaleCardButtons> SaleCardButtons::create() {
  auto p = std::shared_ptr<SaleCardButtons>(new SaleCardButtons());
  p->build();
  return p;
}

void SaleCardButtons::build() {
  left_ = kit::button(*this, {.name = "left", .x = kLeftX, .y = kButtonsY, .text = "GZB00016", .skin = kit::Skin::YELLOW_1});
  right_ = kit::button(*this, {.name = "right", .x = kRightX, .y = kButtonsY, .text = "GZB00017", .skin = kit::Skin::YELLOW_1});
  sell_ = kit::button(*this, {.name = "sell", .x = kSellX, .y = kButtonsY, .text = keys::kTextSellButton,
                              .skin = kit::Skin::YELLOW_1});
  // kind_ already starts at 1, so it is the empty totalLabel_ that makes this first call draw the
  // labels.
  updateView("0", "0", 1);
}

void SaleCardButtons::updateView(const std::string& totalPrice, const std::string& count, uint32_t kind) {
  // Must be read before kind_ is overwritten on the next line, or a change of kind would go
  // unnoticed.
  const bool sameKind = kind == kind_ && totalLabel_;
  kind_ = kind;
  // Another kind is remembered but leaves the drawn strip as it is. The next call with 1 or 2 then
  // differs from kind_ and draws everything anew.
  if (kind != 1 && kind != 2) return;
  // A tick changes the two values alone: the rest of the strip stays as drawn.
  const auto t = cardTexts(kind);
  if (!sameKind) {
    shown(totalLabel_, kit::label(*this, {.name = "totalLabel", .x = kLabelX, .y = kLineY, .text = t.totalLabel}));
    shown(countLabel_, kit::label(*this, {.name = "countLabel", .x = kCountLabelX, .y = kLineY, .text = t.countLabel}));
    if (left_) left_->setButtonByType(kit::Skin::YELLOW_1, std::string(t.left));
    if (right_) right_->setButtonByType(kit::Skin::YELLOW_1, std::string(t.right));
  }
  // A total going from "0" to "500" with the count still "1" replaces this label and leaves the
  // count label alone.
  if (!sameKind || !total_ || totalPrice != shownTotal_)
    shown(total_, kit::label(*this, {.name = "total", .x = kValueX, .y = kLineY, .text = keys::kTextTotal, .values = {rt::Value(totalPrice)}}));
  if (!sameKind || !count_ || count != shownCount_)
    shown(count_, kit::label(*this, {.name = "count", .x = kCountX, .y = kLineY, .text = keys::kTextCount, .values = {rt::Value(count)}}));
  shownTotal_ = totalPrice;
  shownCount_ = count;
}

std::shared_ptr<SaleOtherButtons> SaleOtherButtons::create() {
  auto p = std::shared_ptr<SaleOtherButtons>(new SaleOtherButtons());
  p->sell_ = kit::button(*p, {.name = "sell", .x = kOtherSellX, .y = kOtherSellY, .text = keys::kTextSellButton,
                              .skin = kit::Skin::YELLOW_2});
  // As in the card strip, the missing totalLabel_ forces the first drawing although kind_ is 2
  // from the start.
  p->updateView("0", "0", 2);
  return p;
}

void SaleOtherButtons::updateView(const std::string& totalPrice, const std::string& count, uint32_t kind) {
  const bool sameKind = kind == kind_ && totalLabel_;
  kind_ = kind;
  // Kind 3 has one line, lowered to y 40. Other kinds have two, the total at 20 and the count at
  // 60.
  const double y = kind == 3 ? kLineY + kLowered : kLineY;
  if (!sameKind) {
    shown(totalLabel_, kit::label(*this, {.name = "totalLabel", .x = kLabelX, .y = y, .text = keys::kTextMaterialTotalLabel}));
    shown(countLabel_, kind != 3 ? kit::label(*this, {.name = "countLabel", .x = kLabelX, .y = y + 40,
                                                      .text = keys::kTextMaterialCountLabel})
                                 : nullptr);
  }
  // A tick changes the values alone: the rest of the strip stays as drawn.
  if (!sameKind || !total_ || totalPrice != shownTotal_)
    shown(total_, kit::label(*this, {.name = "total", .x = kValueX, .y = y, .text = keys::kTextTotal, .values = {rt::Value(totalPrice)}}));
  // Kind 3 empties count_; going back to kind 2 draws it again, because the kind has changed.
  if (kind == 3)
    shown(count_, nullptr);
  else if (!sameKind || !count_ || count != shownCount_)
    shown(count_, kit::label(*this, {.name = "count", .x = kValueX, .y = y + 40, .text = keys::kTextCount, .values = {rt::Value(count)}}));
  shownTotal_ = totalPrice;
  shownCount_ = count;
}

}  // namespace view::sale
