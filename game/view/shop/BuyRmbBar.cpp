/*
 * Draws one goods row and refills it as the list recycles its cells. build makes the parts that
 * stay, the background and the end cap, while updateView clears the previous fill through
 * removeHandler and then adds the pictures and labels of the new goods.
 */
#include "game/view/shop/BuyRmbBar.h"

#include <string>

#include "engine/display/Graphics.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/ASLanguage.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/shop/ShopKeys.h"
#include "ui/display/BitmapText.h"

namespace view::shop {

namespace {
constexpr double kEndX = 560, kPriceX = 12, kPriceY = 18, kNameX = 120, kNameY = 16, kStripX = 120, kStripY = 60;
constexpr double kDetailX = 130, kDetailY = 68, kDaysX = 440, kAmountX = 540, kUpperY = 30, kLowerY = 62;

std::string_view pricePicture(int64_t money) {
  switch (rules::priceSize(money)) {
    case rules::PriceSize::Small: return keys::kPicPriceSmall;
    case rules::PriceSize::Medium: return keys::kPicPriceMedium;
    case rules::PriceSize::Large: return keys::kPicPriceLarge;
  }
  return keys::kPicPriceLarge;
}

}  // namespace

std::shared_ptr<BuyRmbBar> BuyRmbBar::create() {
  auto p = std::shared_ptr<BuyRmbBar>(new BuyRmbBar());
  // Runs once a shared_ptr owns the row, because shared_from_this does not work inside a
  // constructor.
  p->build();
  return p;
}

void BuyRmbBar::bindMembers(rt::ClassBuilder<BuyRmbBar>& b) {
  b.property("y", &BuyRmbBar::rowY, &BuyRmbBar::setRowY);
  b.method("removeHandler", &BuyRmbBar::removeHandler);
}

void BuyRmbBar::build() {
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  background_ = kit::picture(*this, {.name = "rowBg", .art = keys::kPicRowBg, .scale = 2});
  end_ = kit::picture(*this, {.name = "rowEnd", .x = kEndX, .art = keys::kPicRowEnd});
  // Touches land on the row as a whole, not on its pictures or labels.
  setMouseChildren(false);
}

void BuyRmbBar::updateView(const rules::BuyRmbGoods& goods) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  // Must come before the new parts: a row without a detail text would otherwise keep the strip and
  // days of the goods it showed before.
  removeHandler();
  goods_ = goods;
  filled_ = true;
  shown(price_, kit::picture(*this, {.name = "price", .x = kPriceX, .y = kPriceY, .art = pricePicture(goods.money)}));
  shown(name_, kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = keys::kTextName, .values = {goods.goodsName}}));
  const bool month = goods.monthCard();
  // A month card gets the strip even when its detail text is empty.
  if (month || !goods.goodsDetail.empty()) {
    shown(strip_, kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicDetail}));
    shown(detail_, kit::label(*this, {.name = "detail", .x = kDetailX, .y = kDetailY, .text = keys::kTextDetail,
                                      .values = {goods.goodsDetail}}));
  }
  if (month)
    shown(days_, kit::label(*this, {.name = "days", .x = kDaysX, .y = kNameY, .text = keys::kTextDaysLeft,
                                    .values = {rt::Value(services().info().monthCard().monthCardDays())}}));
  // Swaps the two lines on the end cap: with the price first the amount stands at 30 and the
  // currency at 62, otherwise the other way round.
  const bool priceFirst = rules::priceAboveLabel(goods.platformType, app::ASLanguage::o().defaultName);
  // The price and its currency are the words of the row's end cap, the buy button a player taps.
  const double capMiddle = end_ && end_->width() > 0 ? end_->x() + end_->width() / 2 : kAmountX;
  shown(amount_, kit::label(*this, {.name = "amount", .x = capMiddle, .y = priceFirst ? kUpperY : kLowerY,
                                    .text = keys::kTextPrice, .values = {goods.moneyShow}, .centred = true}));
  shown(currency_, kit::label(*this, {.name = "currency", .x = capMiddle, .y = priceFirst ? kLowerY : kUpperY,
                                      .text = rules::currencyLabel(goods.platformType), .centred = true}));
}

void BuyRmbBar::removeHandler() {
  // The background and end cap were not made through shown(), so they are not part of the fill and
  // stay for the next goods.
  emptyBag();  // what the last fill showed
  filled_ = false;
}

}  // namespace view::shop
