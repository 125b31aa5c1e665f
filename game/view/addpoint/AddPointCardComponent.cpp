/*
 * Shows one owned card as a pooled list row. Writing serverId drives it: setServerId drops the old
 * texts, finds the card and then its table row by plan id, and fills in texts, icon and emblems.
 * Pictures are kept between fills and rebuilt when the cached team kind, profession or sect
 * differs or the picture is absent. removeHandler empties the row and zeroes those caches.
 */
#include "game/view/addpoint/AddPointCardComponent.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/handle/RoleCardCount.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::addpoint {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kPowerY = 45, kPotentialY = 80;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kTeamX = 6, kTeamY = 4;
constexpr double kEmblemScale = 0.6, kVocationX = 470, kSectX = 520, kEmblemY = 8;
}  // namespace

void AddPointCardComponent::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
  lower_ = kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar});
  if (lower_) lower_->setWidth(kLowerWidth);
}

// Assigning the bound serverId runs setServerId, so even writing the same id again refills the
// row. Callers reach these members by string, so a renamed one breaks them without a compile
// error.
void AddPointCardComponent::bindMembers(rt::ClassBuilder<AddPointCardComponent>& b) {
  b.property("serverId", &AddPointCardComponent::serverId, &AddPointCardComponent::setServerId);
  b.method("removeHandler", &AddPointCardComponent::removeHandler);
  b.property("y", &AddPointCardComponent::rowY, &AddPointCardComponent::setRowY);
}

void AddPointCardComponent::clearTexts() {
  emptyBag();  // the texts of the last fill
}

void AddPointCardComponent::setServerId(uint32_t id) {
  serverId_ = id;
  clearTexts();
  strengthen::raisePortrait(*this, portrait_);
  const auto card = ownedCard(id);
  if (!card) return;
  // The mark follows the card: a pooled row loses the mark of the card it showed before.
  const int kind = teamKindOf(id);
  // The second test catches a picture that disagrees with the kind. With teamKind_ reset to 0
  // while team_ is still set, a card of kind 0 gives false != true, so the old mark is replaced by
  // null; kind 0 without a picture gives true != true, and nothing is rebuilt.
  if (kind != teamKind_ || !team_ != (kind == 0)) {
    teamKind_ = kind;
    shown(team_, kind != 0 ? kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = teamMarkOf(kind)}) : nullptr);
  }
  shown(power_, kit::label(*this, {.name = "power", .x = kTextX, .y = kPowerY, .text = keys::kTextPower,
                                   .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}}));
  shown(potential_, kit::label(*this, {.name = "potential", .x = kTextX, .y = kPotentialY, .text = keys::kTextPotentialRow,
                                       .values = {rt::Value(static_cast<double>(card->potential()))}}));
  planId_ = card->planId();
  const auto row = cardRow(planId_);
  if (!row) {
    frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(planId_) + std::string(keys::kLogServerIdPart) +
                   std::to_string(id));
    return;
  }
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
  const cards::SmallRoleValues values{.serverId = id, .planId = static_cast<int32_t>(planId_), .lv = 0, .showLv = true,
                                      .showTupo = true, .showTopLock = card->protect()};
  // An existing icon is updated and not placed or added again; a new one is placed and added once.
  // If creation gives null, the row goes without an icon and the next fill tries again.
  if (icon_) {
    cards::changeSmallRoleIcon(icon_, values);
  } else if ((icon_ = cards::createSmallRoleIcon(values))) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  if (row->Cprofession() != profession_ || !vocation_) {
    profession_ = row->Cprofession();
    const auto voc = strengthen::vocationPicture(profession_);
    shown(vocation_, voc.empty() ? nullptr
                                 : kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc,
                                                        .scale = kEmblemScale}));
  }
  if (static_cast<uint32_t>(row->Cmenpai()) != sect_ || !sectIcon_) {
    // The emblem is not handed to shown, so the old one is detached by hand before the pointer is
    // overwritten; otherwise it would stay a child of its parent beside the new one.
    if (sectIcon_ && sectIcon_->parent()) sectIcon_->parent()->removeChild(sectIcon_);
    sect_ = static_cast<uint32_t>(row->Cmenpai());
    sectIcon_ = kit::languageImage(*this, sectImage(sect_), kSectX, kEmblemY, kEmblemScale);
  }
  if (team_) addChild(team_);  // over the icon
  strengthen::raisePortrait(*this, portrait_);
}

void AddPointCardComponent::removeHandler() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  clearTexts();
  if (sectIcon_) {
    if (sectIcon_->parent()) sectIcon_->parent()->removeChild(sectIcon_);
    sectIcon_.reset();
  }
  // With the caches at zero, a next card with a nonzero profession or team kind gets its picture
  // rebuilt, even if it matches the last card shown.
  serverId_ = planId_ = profession_ = sect_ = 0;
  teamKind_ = 0;
}

}  // namespace view::addpoint
