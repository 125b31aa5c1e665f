/*
 * Builds one guild lottery row in two stages and gives a tap back to the screen. The background,
 * button and coin are made once in create, while the texts and prize icons are rebuilt by each
 * setInfo from the kind, guild level and clock times handed in. The kind stored by that filling is
 * what the draw button passes to the callback. Icons come from the card factory and are returned
 * to it before new ones are placed, so they are tracked apart from the texts.
 */
#include "game/view/getreward/BangPaiRewardCompoent.h"

#include <string>

#include "game/enums/GoodsType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapText.h"

namespace view::getreward {
namespace {
constexpr double kNameWidth = 225, kNameY = 10, kGateRight = 578, kGateY = 10;
constexpr double kDescribeX = 18, kDescribeY = 140, kCoolDownRight = 440, kCoolDownY = 140;
constexpr double kButtonX = 510, kButtonY = 90, kCoinX = 470, kCoinY = 120, kPriceX = 500, kPriceY = 124;
constexpr double kIconX = 18, kIconY = 63, kIconGap = 8, kIconScale = 0.6;

}  // namespace

// The constructor is private, so make_shared cannot reach it and the object is wrapped by hand.
// setInfo does not rebuild what is made here.
std::shared_ptr<BangPaiRewardCompoent> BangPaiRewardCompoent::create() {
  auto r = std::shared_ptr<BangPaiRewardCompoent>(new BangPaiRewardCompoent());
  r->bg_ = kit::picture(*r, {.name = "bg", .art = keys::kPicRowBg});
  if (r->bg_) {
    r->bg_->setWidth(kWidth);
    r->bg_->setHeight(kHeight);
  }
  r->button_ = kit::button(*r, {.name = "draw", .x = kButtonX, .y = kButtonY, .text = keys::kTextGuildDraw,
                                .skin = kit::Skin::GREEN_3,
                                .onTap = r->tap(&BangPaiRewardCompoent::onDraw)});
  r->coin_ = kit::picture(*r, {.name = "coin", .x = kCoinX, .y = kCoinY, .art = keys::kPicGuildCoin});
  return r;
}

void BangPaiRewardCompoent::onDraw() {
  // Until setCallBack has run, draw_ is empty, and calling an empty std::function throws.
  if (draw_) draw_(kind_);
}

void BangPaiRewardCompoent::setInfo(const Kind& k, int32_t guildLevel, double coolDownEnd, double now) {
  emptyBag();  // what the last filling showed
  kind_ = k;
  shown(name_, kit::label(*this, {.name = "name", .x = kNameWidth / 2, .y = kNameY, .text = keys::kTextTitle,
                                  .values = {rt::Value(lang(k.name))}, .centred = true}));
  // The gate shows only below the needed level: with a need of 3, level 2 shows it and level 3
  // does not.
  if (guildLevel < k.teamlvNeed) {
    shown(gate_, kit::label(*this, {.name = "gate", .y = kGateY, .text = keys::kTextGuildGate,
                                    .values = {rt::Value(static_cast<double>(k.teamlvNeed))}}));
    // Right-aligned, which needs the finished label's width: a label 120 wide goes to x 578 - 120
    // = 458.
    if (gate_) gate_->setX(kGateRight - gate_->width());
  }
  shown(describe_, kit::label(*this, {.name = "describe", .x = kDescribeX, .y = kDescribeY, .text = keys::kTextGuildDescribe,
                                      .values = {rt::Value(lang(k.describe))}}));
  // An end of 0 means no cool-down, and an end equal to now has already run out.
  if (coolDownEnd > 0 && coolDownEnd > now) {
    const auto [unit, n] = coolDownText(coolDownEnd - now);
    // The unit is a text id, resolved here with its count, because the outer text takes the
    // finished phrase as its value.
    const std::string left = lang(std::string(unit), {rt::Value(static_cast<double>(n))});
    shown(coolDown_, kit::label(*this, {.name = "coolDown", .y = kCoolDownY, .text = keys::kTextGuildCoolDown,
                                        .values = {rt::Value(left)}}));
    if (coolDown_) coolDown_->setX(kCoolDownRight - coolDown_->width());
  }
  shown(price_, kit::label(*this, {.name = "price", .x = kPriceX, .y = kPriceY, .text = keys::kTextGuildPrice,
                                   .values = {rt::Value(static_cast<double>(k.costnum))}}));
  releaseIcons();
  double x = kIconX;
  for (const auto& [goods, id] : k.prizes) {
    // Empty slots and kinds without an icon are skipped before x moves, so they leave no hole in
    // the line.
    if (id == 0) continue;
    std::shared_ptr<rt::DisplayObject> icon;
    if (goods == enums::GoodsType::CARD) icon = cards::createSmallRoleIcon({.planId = id});
    else if (goods == enums::GoodsType::EQUIPMENT) icon = cards::creatSmallEquipIcon({.serverType = 2, .planId = id});
    if (!icon) continue;
    icon->setScaleX(kIconScale);
    icon->setScaleY(kIconScale);
    icon->setX(x);
    icon->setY(kIconY);
    addChild(icon);
    // An icon reporting a width of 57 puts the next one at 18 + 57 + 8 = 83.
    x += icon->width() + kIconGap;
    icons_.push_back(icon);
    // Pushed together with icons_, so both vectors keep the same length and releaseIcons can pick
    // the matching dispose call by index.
    iconIsRole_.push_back(goods == enums::GoodsType::CARD);
  }
}

void BangPaiRewardCompoent::releaseIcons() {
  for (size_t i = 0; i < icons_.size(); ++i) {
    // The reduced scale belongs to this row, so the icon goes back to the factory at full size.
    icons_[i]->setScaleX(1);
    icons_[i]->setScaleY(1);
    if (iconIsRole_[i]) cards::disposeSmallRoleIcon(icons_[i]);
    else cards::disposeSmallEquipIcon(icons_[i]);
  }
  icons_.clear();
  iconIsRole_.clear();
}

void BangPaiRewardCompoent::removeHandler() { emptyBag(); }

}  // namespace view::getreward
