/*
 * Draws one ranking row from scratch each time it is given data, so a row reused for another
 * player keeps nothing of the last one. The list calls fill, which passes a Row to setData; that
 * empties the bag, then builds background, badge, place, name and damage in turn.
 */
#include "game/view/worldboss/HurtPlayerComponent.h"

#include "game/view/components/Kit.h"
#include "game/view/worldboss/WorldBossKeys.h"
#include "ui/display/BitmapText.h"

namespace view::worldboss {
namespace {
constexpr double kBadgeX = 10, kBadgeY = 8, kBadgeSize = 60, kNameX = 90, kNameY = 12, kDamageY = 44;
constexpr uint32_t kTopPlaces = 3;
}  // namespace

HurtPlayerComponent::HurtPlayerComponent() { setMouseChildren(false); }

void HurtPlayerComponent::bindMembers(rt::ClassBuilder<HurtPlayerComponent>& b) {
  b.method("setData", &HurtPlayerComponent::setData);
  b.method("removeHandler", &HurtPlayerComponent::removeHandler);
}

void HurtPlayerComponent::setData(uint32_t kind, uint32_t place, const std::string& name, uint32_t userId, double damage) {
  // Must come first: what is built below would otherwise be emptied with the old content.
  removeHandler();
  kind_ = kind;
  place_ = place;
  shown(back_, kit::picture(*this, {.name = "back", .art = keys::kPicRankRow, .scale = 2}));
  if (back_) {
    back_->setWidth(kWidth);
    // 72 of the row's 76 units, which leaves a gap of 4 between rows.
    back_->setHeight(kHeight - 4);
  }
  if (kind == OWN && place == 0) {
    shown(badge_, kit::picture(*this, {.x = kBadgeX, .y = kBadgeY, .art = keys::kPicNoRank}));
  } else {
    // Places 1 to 3 take the top badge, 4 and on the other one.
    const bool top = place <= kTopPlaces;
    shown(badge_, kit::picture(*this, {.x = kBadgeX, .y = kBadgeY,
                                       .art = top ? keys::kPicBadgeTop : keys::kPicBadgeOther}));
    // Centred on the badge: 10 + 60 / 2 puts the text at x 40.
    shown(placeText_, kit::label(*this, {.name = "place", .x = kBadgeX + kBadgeSize / 2, .y = kBadgeY + 16,
                                         .text = top ? keys::kTextBadgeTop : keys::kTextBadgeOther,
                                         .values = {rt::Value(static_cast<double>(place))}, .centred = true}));
  }
  shown(name_, kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = kind == OWN ? keys::kTextRankOwn : keys::kTextRankEntry,
                                  .values = {rt::Value(name), rt::Value(static_cast<double>(userId))}}));
  // The cast drops the fraction and keeps std::to_string from printing six decimals: 1234.9 shows
  // as 1234.
  shown(damage_, kit::label(*this, {.name = "damage", .x = kNameX, .y = kDamageY, .text = keys::kTextDamage,
                                    .values = {rt::Value(std::to_string(static_cast<long long>(damage)))}}));
}

void HurtPlayerComponent::removeHandler() {
  emptyBag();
}

}  // namespace view::worldboss
