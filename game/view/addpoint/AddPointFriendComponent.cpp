/*
 * Draws one friend into a recycled list row and empties it again. setInfo first takes off what the
 * last fill drew, then compares the end of the friend's rest with the clock; that one answer picks
 * the skin, the lower bar and whether hours, cost and point icon appear. The captain icon is the
 * exception: an existing one is kept through a refill and goes in reomoveIcon, so that call has to
 * come before the cell is given another friend.
 */
#include "game/view/addpoint/AddPointFriendComponent.h"

#include "engine/display/text/HtmlText.h"
#include "game/model/info_friend.h"
#include "game/model/rules/Training.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace vars = model::progression::vars;

namespace view::addpoint {

namespace rules = model::rules::training;

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kLevelX = 330, kPowerY = 45, kPowerX = 200;
constexpr double kStatusX = 470, kStatusY = 80, kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kEmblemScale = 0.6;
constexpr double kVocationX = 470, kSectX = 520, kEmblemY = 8, kHoursX = 135, kHoursY = 80, kCostX = 300, kPointX = 270;
}  // namespace

void AddPointFriendComponent::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the whole row is one tap target
}

void AddPointFriendComponent::bindMembers(rt::ClassBuilder<AddPointFriendComponent>& b) {
  // These strings are how the cell's methods are found by name; "reomoveIcon" must stay spelled as
  // in the release entry of AddPointFriendPanel's list.
  b.method("setInfo", &AddPointFriendComponent::setInfo);
  b.method("reomoveIcon", &AddPointFriendComponent::reomoveIcon);
  b.property("y", &AddPointFriendComponent::rowY, &AddPointFriendComponent::setRowY);
}

void AddPointFriendComponent::clear() {
  emptyBag();  // what the last fill showed
  // sect_ is assigned straight from languageImage and not through shown, so it is taken off its
  // parent by hand; otherwise a refill would lay a second emblem over the first.
  if (sect_) {
    if (sect_->parent()) sect_->parent()->removeChild(sect_);
    sect_.reset();
  }
}

void AddPointFriendComponent::setInfo(const rt::Value& friendRecord) {
  clear();
  strengthen::raisePortrait(*this, portrait_);
  auto object = friendRecord.objectRef();
  if (!object) return;
  const model::FriendModel f(object);
  friendId_ = f.id();
  auto& s = services();
  // Widened to signed 64 bits before subtracting, so a rest already over gives a negative number
  // instead of wrapping: an end of 1000 at time 1600 gives -600, a free friend. Exactly 0 is free
  // too.
  const int64_t left = static_cast<int64_t>(f.friendBlessing()) - rules::nowSeconds(s.nowMs());
  cooling_ = left > 0;
  if (cooling_) {
    setSkinbyPath(std::string(keys::kPicRowGrey), std::string(keys::kPicRowGrey), std::string(keys::kPicRowGrey));
    setRightImage(std::string(keys::kPicEndGrey), std::string(keys::kPicEndGrey));
    shown(lower_, kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBarMaterialGrey}));
  } else {
    setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
    setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
    shown(lower_, kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar}));
  }
  if (lower_) lower_->setWidth(kLowerWidth);
  // The factory may give nothing; the row is then drawn without an icon.
  if (!icon_ && (icon_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(f.captionCardTypeId()), .lv = f.captionCardLv(),
                                                .showLv = true, .showTupo = true}))) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // A name is the player's own text: escaped before it goes into the styled text.
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = keys::kTextFriendName,
                                  .values = {rt::Value(rt::HtmlText::escape(f.name()))}}));
  shown(level_, kit::label(*this, {.name = "level", .x = kLevelX, .y = kNameY, .text = keys::kTextFriendLevel,
                                   .values = {rt::Value(static_cast<double>(f.friendLv()))}}));
  // Emblems and power depend on the captain card's table row. When the card id has no row they are
  // left out, while name, level and status are still drawn.
  if (const auto row = cardRow(f.captionCardTypeId())) {
    if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
      shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
    sect_ = kit::languageImage(*this, sectImage(static_cast<uint32_t>(row->Cmenpai())), kSectX, kEmblemY, kEmblemScale);
    shown(powerLabel_, kit::label(*this, {.name = "powerLabel", .x = kTextX, .y = kPowerY, .text = keys::kTextFriendPowerLabel}));
    shown(power_, kit::label(*this, {.name = "power", .x = kPowerX, .y = kPowerY, .text = keys::kTextFriendPower,
                                     .values = {rt::Value(static_cast<double>(f.friendPower()))}}));
  }
  shown(status_, kit::label(*this, {.name = "status", .x = kStatusX, .y = kStatusY, .text = keys::kTextFriendOnline}));
  if (cooling_) {
    // Read from the same client variable as the panel's pointCost_, so the price on the row agrees
    // with the one in the prompt.
    const int64_t pointCost = s.clientVarInteger(vars::kClearCdPoint);
    shown(hours_, kit::label(*this, {.name = "hours", .x = kHoursX, .y = kHoursY, .text = keys::kTextCoolHours,
                                     .values = {rt::Value(static_cast<double>(rules::hoursLeft(left)))}}));
    shown(cost_, kit::label(*this, {.name = "cost", .x = kCostX, .y = kHoursY, .text = keys::kTextClearCost,
                                    .values = {rt::Value(static_cast<double>(pointCost))}}));
    shown(pointIcon_, kit::picture(*this, {.name = "pointIcon", .x = kPointX, .y = kHoursY, .art = keys::kPicFriendship}));
  }
  // Repeated after the last child is added, so that the tap area is not left beneath the icon and
  // texts.
  strengthen::raisePortrait(*this, portrait_);
}

void AddPointFriendComponent::reomoveIcon() {
  clear();
  // The result is stored back because setInfo builds a new icon only when icon_ is null.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  friendId_ = 0;
  cooling_ = false;
}

}  // namespace view::addpoint
