#include "game/view/shop/BuyRmbBar.h"

#include <string>

#include "engine/base/Numbers.h"
#include "engine/display/Graphics.h"
#include "engine/value/Object.h"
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
}  // namespace

rt::Value goodsValue(const BuyRmbGoods& g) {
  auto o = rt::Object::create();
  o->set("goodsId", g.goodsId);
  o->set("goodsType", g.goodsType);
  o->set("goodsName", g.goodsName);
  o->set("gameMoney", static_cast<double>(g.gameMoney));
  o->set("extraGameMoney", static_cast<double>(g.extraGameMoney));
  o->set("money", static_cast<double>(g.money));
  o->set("priceMinor", static_cast<double>(g.priceMinor));
  o->set("moneyShow", g.moneyShow);
  o->set("createTime", g.createTime);
  o->set("platformType", g.platformType);
  o->set("goodsDetail", g.goodsDetail);
  return rt::Value(o);
}

BuyRmbGoods goodsOf(const rt::Value& v) {
  BuyRmbGoods g;
  const rt::Object* o = v.asObject();
  if (!o) return g;
  auto text = [o](std::string_view k) { const rt::Value x = o->get(k); return x.isString() ? x.toString() : std::string(); };
  // The goods come from the web server: a value that is no whole number in range reads as 0.
  auto number = [o](std::string_view k) { return rt::wholeNumberOr<int64_t>(o->get(k).toNumber(), 0); };
  g.goodsId = text("goodsId");
  g.goodsType = text("goodsType");
  g.goodsName = text("goodsName");
  g.gameMoney = number("gameMoney");
  g.extraGameMoney = number("extraGameMoney");
  g.money = number("money");
  g.priceMinor = number("priceMinor");
  g.moneyShow = text("moneyShow");
  g.createTime = text("createTime");
  g.platformType = text("platformType");
  g.goodsDetail = text("goodsDetail");
  return g;
}

std::shared_ptr<BuyRmbBar> BuyRmbBar::create() {
  auto p = std::shared_ptr<BuyRmbBar>(new BuyRmbBar());
  p->build();
  return p;
}

void BuyRmbBar::bindMembers(rt::ClassBuilder<BuyRmbBar>& b) {
  b.property("goods", &BuyRmbBar::goodsRecord, &BuyRmbBar::setGoodsRecord);
  b.property("y", &BuyRmbBar::rowY, &BuyRmbBar::setRowY);
  b.method("removeHandler", &BuyRmbBar::removeHandler);
}

void BuyRmbBar::build() {
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  background_ = kit::picture(*this, {.name = "rowBg", .art = keys::kPicRowBg});
  end_ = kit::picture(*this, {.name = "rowEnd", .x = kEndX, .art = keys::kPicRowEnd});
  setMouseChildren(false);
}

void BuyRmbBar::updateView(const BuyRmbGoods& goods) {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  removeHandler();
  goods_ = goods;
  filled_ = true;
  price_ = kit::picture(*this, {.name = "price", .x = kPriceX, .y = kPriceY, .art = shop::pricePicture(goods.money)});
  name_ = kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = keys::kTextName, .values = {goods.goodsName}});
  const bool month = goods.monthCard();
  if (month || !goods.goodsDetail.empty()) {
    strip_ = kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicDetail});
    detail_ = kit::label(*this, {.name = "detail", .x = kDetailX, .y = kDetailY, .text = keys::kTextDetail,
                                 .values = {goods.goodsDetail}});
  }
  if (month)
    days_ = kit::label(*this, {.name = "days", .x = kDaysX, .y = kNameY, .text = keys::kTextDaysLeft,
                               .values = {rt::Value(services().info().monthCard().monthCardDays())}});
  const bool priceFirst = priceAboveLabel(goods.platformType, app::ASLanguage::o().defaultName);
  amount_ = kit::label(*this, {.name = "amount", .x = kAmountX, .y = priceFirst ? kUpperY : kLowerY,
                               .text = keys::kTextPrice, .values = {goods.moneyShow}, .centred = true});
  currency_ = kit::label(*this, {.name = "currency", .x = kAmountX, .y = priceFirst ? kLowerY : kUpperY,
                                 .text = currencyLabel(goods.platformType), .centred = true});
}

void BuyRmbBar::removeHandler() {
  kit::drop(price_);
  kit::drop(strip_);
  for (auto* t : {&name_, &detail_, &days_, &amount_, &currency_}) kit::drop(*t);
  filled_ = false;
}

}  // namespace view::shop
