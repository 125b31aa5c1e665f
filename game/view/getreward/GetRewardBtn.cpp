/*
 * Draws a priced button and runs one handler on a click. commonGetReward builds the look,
 * mouseListener attaches the handler, and dispose undoes both. One stored click function serves
 * for adding and removing the listener.
 */
#include "game/view/getreward/GetRewardBtn.h"

#include "engine/value/Bind.h"
#include "engine//display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "game/enums/GoodsType.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapText.h"

namespace view::getreward {
namespace {
constexpr double kLabelY = 6, kPriceY = 32, kIconX = 14, kIconY = 30;
}  // namespace

std::shared_ptr<GetRewardBtn> GetRewardBtn::create() {
  auto b = std::shared_ptr<GetRewardBtn>(new GetRewardBtn());
  b->click_ = b->tap(&GetRewardBtn::onClick);
  return b;
}

// An empty path tells commonGetReward to draw no icon, so an unlisted currency shows its price
// alone.
std::string_view GetRewardBtn::currencyIcon(int32_t currency) {
  switch (currency) {
    case enums::GoodsType::YINLIANG: return keys::kPicSilver;
    case enums::GoodsType::YUANBAO: return keys::kPicRmb;
    case enums::GoodsType::YOUQING_DIAN: return keys::kPicFriendship;
    default: return "";
  }
}

void GetRewardBtn::commonGetReward(std::string_view label, int64_t price, int32_t currency) {
  shown(bg_, kit::picture(*this, {.name = "bg", .art = keys::kPicButtonBg, .scale = 2}));
  // A missing background falls back to 160 by 60, which keeps the texts placed and the button
  // clickable. The label is then centred at 80 and the price at 92.
  const double w = bg_ ? bg_->width() : 160;
  if (const auto icon = currencyIcon(currency); !icon.empty())
    shown(icon_, kit::picture(*this, {.name = "icon", .x = kIconX, .y = kIconY, .art = icon}));
  shown(txt1_, kit::label(*this, {.name = "txt1", .x = w / 2, .y = kLabelY, .text = label, .centred = true}));
  shown(txt3_, kit::label(*this, {.name = "txt3", .x = w / 2 + 12, .y = kPriceY, .text = keys::kTextPrice,
                                  .values = {rt::Value(static_cast<double>(price))}, .centred = true}));
  // The hit area: a transparent rectangle of the background's size.
  auto hit = rt::Shape::create();
  // Added last, so it lies over the pictures and texts.
  hit->setName("hit");
  hit->graphics().beginFill(0, 0);
  hit->graphics().drawRect(0, 0, w, bg_ ? bg_->height() : 60);
  hit->graphics().endFill();
  addChild(hit);
}

void GetRewardBtn::mouseListener(std::function<void()> handler) {
  handler_ = std::move(handler);
  // Removing first leaves one registration however often the handler is replaced; an empty handler
  // leaves none.
  removeEventListener(rt::MouseEvent::CLICK, click_);
  if (handler_) addEventListener(rt::MouseEvent::CLICK, click_);
}

void GetRewardBtn::onClick() {
  // Tested before the sound, so a disabled button is silent too.
  if (!enabled_ || !handler_) return;
  services().playSound("s_bt", keys::kSoundTeam);
  auto run = handler_;  // the handler may dispose this button
  run();
}

void GetRewardBtn::dispose() {
  removeEventListener(rt::MouseEvent::CLICK, click_);
  handler_ = nullptr;
  emptyBag();
  // The hit rectangle was added without shown, so it has to be removed with the children.
  removeChildren();
}

}  // namespace view::getreward
