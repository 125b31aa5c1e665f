/*
 * Draws one friend row from the friend list and the card table. The fixed pictures are made once
 * in build; setFriendId then clears whatever the last friend left, looks the new one up and lays
 * the changing parts over them. The cool-down and online state kept along the way decide which
 * parts and tap areas appear, and reomoveIcon resets both so that a recycled row starts clean.
 */
#include "game/view/friend/FriendComponent.h"

#include <string>

#include "engine/display/Graphics.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/info_friend.h"
#include "game/model/rules/FriendRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/TapArea.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "ui/display/BitmapText.h"

namespace vars = model::progression::vars;

namespace view::friends {
namespace {

constexpr double kEndX = 560, kStripX = 370, kStripY = 72, kBadgeX = 0, kBadgeY = 0;
constexpr double kHeadX = 22, kHeadY = 10;
constexpr double kLevelX = 130, kNameX = 200, kLineY = 14;
constexpr double kVocationX = 128, kSectX = 168, kEmblemY = 44, kEmblemScale = 0.6;
constexpr double kPowerIconX = 230, kPowerX = 262, kPowerY = 48;
constexpr double kRelationX = 380, kStatusX = 470, kStateY = 80;
constexpr double kCooldownX = 380, kCooldownY = 20, kPointIconX = 505, kPriceX = 537, kPriceY = 48;
// The highest profession and sect numbers that have a picture; numbers outside 1 to these draw
// none.
constexpr int32_t kProfessions = 5, kSects = 12;


}  // namespace

std::shared_ptr<FriendComponent> FriendComponent::create() {
  auto p = std::shared_ptr<FriendComponent>(new FriendComponent());
  p->build();
  return p;
}

// A row record addresses these members by string, so the strings must match the record's keys, the
// spelling of reomoveIcon included. Setting friendId draws the row, while y only moves it.
void FriendComponent::bindMembers(rt::ClassBuilder<FriendComponent>& b) {
  b.property("friendId", &FriendComponent::friendId, &FriendComponent::setFriendId);
  b.property("y", &FriendComponent::rowY, &FriendComponent::setRowY);
  b.method("reomoveIcon", &FriendComponent::reomoveIcon);
}

void FriendComponent::build() {
  // The whole row takes the taps, a little wider than its cell.
  auto& g = graphics();
  // A fill with zero alpha shows nothing but still gives the row a surface to hit between its
  // pictures.
  g.beginFill(0, 0);
  g.drawRect(0, 0, kHitWidth, kHeight);
  g.endFill();
  background_ = kit::picture(*this, {.name = "rowBg", .art = keys::kPicRowBg, .scale = 2});
  end_ = kit::picture(*this, {.name = "rowEnd", .x = kEndX, .art = keys::kPicRowEnd});
  strip_ = kit::picture(*this, {.name = "rowStrip", .x = kStripX, .y = kStripY, .art = keys::kPicRowStrip});
  shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY, .art = keys::kPicCloseBadge}));
  setMouseChildren(false);
}

// The id is stored before the lookup, so friendId() gives the id asked for even when no such
// friend exists.
void FriendComponent::setFriendId(uint32_t id) {
  friendId_ = id;
  // A reused row lets its last friend go first: a friend missing from the list leaves an empty row, never the
  // one the row showed before.
  reomoveIcon();
  auto found = services().info().friendList().getItem("id", rt::Value(static_cast<double>(id)));
  if (!found) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogNoFriend) + std::to_string(id));
    // Clearing the row took the badge away too, so the empty row gets the default one back. Its
    // cool-down is 0 by now, so showAreas adds the portrait area alone.
    shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY, .art = keys::kPicCloseBadge}));
    showAreas();
    return;
  }
  const model::FriendModel& f = *found;
  // The icon comes from the card factory and must go back through disposeSmallRoleIcon, which
  // reomoveIcon takes care of.
  head_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(f.captionCardTypeId()),
                                          .lv = f.captionCardLv(),
                                          .showLv = true,
                                          .showTupo = true});
  if (head_) {
    head_->setX(kHeadX);
    head_->setY(kHeadY);
    addChild(head_);
  }
  shown(level_, kit::label(*this, {.name = "level", .x = kLevelX, .y = kLineY, .text = keys::kTextRowLevel,
                                   .values = {rt::Value(f.friendLv())}}));
  shown(name_, kit::label(*this, {.name = "name", .x = kNameX, .y = kLineY, .text = keys::kTextRowName,
                                  .values = {rt::Value(f.name())}}));

  auto read = services().read();
  // Without the tables or a matching card the row goes on, but shows no profession, sect or power.
  auto card = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(f.captionCardTypeId())))
                   : std::nullopt;
  if (card) {
    const int32_t profession = card->Cprofession();
    // The number becomes part of the file name, so it is checked first: 3 gives the prefix
    // followed by "3.png", while 0 or 6 would ask for a picture outside the set.
    if (profession >= 1 && profession <= kProfessions)
      shown(vocation_, kit::picture(*this, {.name = "vocation",
                                            .x = kVocationX,
                                            .y = kEmblemY,
                                            .art = std::string(keys::kPicVocationPrefix) + std::to_string(profession) + ".png",
                                            .scale = kEmblemScale}));
    const int32_t sect = card->Cmenpai();
    if (sect >= 1 && sect <= kSects)
      shown(sect_, kit::languageImage(*this, std::string(keys::kImgSectPrefix) + std::to_string(sect), kSectX, kEmblemY,
                                 kEmblemScale));
  }

  // Relation 1 is a close friend; any other value shows as followed. Badge and text use the same
  // flag, so they cannot disagree.
  const bool close = f.relation() == 1;
  shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY,
                                     .art = close ? keys::kPicCloseBadge : keys::kPicFollowBadge}));
  shown(relation_, kit::label(*this, {.name = "relation", .x = kRelationX, .y = kStateY,
                                      .text = close ? keys::kTextCloseFriend : keys::kTextFollowed}));

  onLine_ = f.status() == 1;
  shown(status_, kit::label(*this, {.name = "status", .x = kStatusX, .y = kStateY,
                                    .text = onLine_ ? keys::kTextOnline : keys::kTextOffline}));
  // Power needs both an online friend and a known card; otherwise its icon and number are left out
  // together.
  if (onLine_ && card) {
    shown(powerIcon_, kit::picture(*this, {.name = "powerIcon", .x = kPowerIconX, .y = kPowerY, .art = keys::kPicPower}));
    shown(power_, kit::label(*this, {.name = "power", .x = kPowerX, .y = kPowerY, .text = keys::kTextRowPower,
                                     .values = {rt::Value(f.friendPower())}}));
  }

  // Kept in the member, not a local, because showAreas and the list read it afterwards. At 0 the
  // hours, price and point icon are all left out.
  time_ = model::rules::cooldownLeft(f.friendBlessing(), services().nowMs());
  if (time_ > 0) {
    const int64_t price = services().clientVarInteger(vars::kClearCdPoint);
    shown(cooldown_, kit::label(*this, {.name = "cooldown", .x = kCooldownX, .y = kCooldownY,
                                        .text = keys::kTextCooldownHours,
                                        .values = {rt::Value(static_cast<double>(model::rules::hoursUp(time_)))}}));
    shown(price_, kit::label(*this, {.name = "price", .x = kPriceX, .y = kPriceY, .text = keys::kTextClearPrice,
                                     .values = {rt::Value(static_cast<double>(price))}}));
    shown(pointIcon_, kit::picture(*this, {.name = "pointIcon", .x = kPointIconX, .y = kPriceY, .art = keys::kPicFriendship}));
  }
  // Comes last, since the areas must lie over every part drawn above and the price area needs the
  // new time_.
  showAreas();
}

// Both edges count as inside, hence the 1 added to each width: the portrait runs from 20 to 120,
// which is 101 wide, and the price from 505 to 595, which is 91.
void FriendComponent::showAreas() {
  // Over the row's parts, so a tap there names the area; the price clears a running cool-down only.
  shown(portraitArea_, kit::tapArea(*this, {.name = kPortraitPart, .x = kPortraitLeft, .w = kPortraitRight - kPortraitLeft + 1, .h = kHeight}));
  if (time_ > 0) shown(priceArea_, kit::tapArea(*this, {.name = kPricePart, .x = kPriceLeft, .w = kPriceRight - kPriceLeft + 1, .h = kHeight}));
}

void FriendComponent::reomoveIcon() {
  // The factory's answer replaces the pointer. Should it still hold an icon, that icon is taken
  // off its parent here, so no old portrait stays under the next one.
  if (head_) head_ = cards::disposeSmallRoleIcon(head_);
  if (head_) {
    if (auto p = head_->parent()) p->removeChild(head_);
    head_.reset();
  }
  emptyBag();  // what the last friend showed
  // An emblem still held after the bag is emptied is removed by hand, or it would show beside the
  // next friend.
  if (sect_) {
    removeChild(sect_);
    sect_.reset();
  }
  // These two must fall with the pictures: a leftover time_ would give an unknown friend a price
  // area.
  time_ = 0;
  onLine_ = false;
}

}  // namespace view::friends
