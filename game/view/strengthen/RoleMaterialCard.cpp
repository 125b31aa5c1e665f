/*
 * Fills one row of the role material picker from two lookups: the player's own card, found by
 * server id, and the card table's row, found by that card's plan id. The parts are added in
 * painting order, so a later one lies over an earlier one. The icon takes a path of its own: it
 * comes from the card factory, is placed by hand and goes back through disposeIcon.
 */
#include "game/view/strengthen/RoleMaterialCard.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 14, kLowerY = 78, kSkillX = 300;
constexpr double kStripX = 125, kStripY = 72, kVocationX = 420, kVocationY = 12, kEmblemScale = 0.6;
// Lookup values are numbers of type double, which holds every uint32_t exactly, so no id is
// rounded.
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
void logMissing(uint32_t planId, uint32_t id) {
  frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(planId) + std::string(keys::kLogServerIdPart) +
                 std::to_string(id));
}
}  // namespace

void RoleMaterialCard::bindMembers(rt::ClassBuilder<RoleMaterialCard>& b) { b.method("removeHandler", &RoleMaterialCard::removeHandler); }

void RoleMaterialCard::draw() {
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", idValue(serverId_));
  auto read = s.read();
  // A card the player no longer has, or data that cannot be read, leaves the row blank without a
  // log line; only a card with no table row is logged.
  if (!card || !read) return;
  const auto row = read->cardRole().getItem("card_id", idValue(card->planId()));
  if (!row) {
    logMissing(card->planId(), serverId_);
    return;
  }
  shown(strip_, kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicLowerBarMaterial}));
  shown(exp_, kit::label(*this, {.name = "exp", .x = kTextX, .y = kLowerY, .text = keys::kTextOfferExp,
                                 .values = {rt::Value(static_cast<double>(model::rules::roleOfferExp(s.info(), *read, serverId_)))}}));
  // The skill's icon and name both hang on this lookup, so a card whose skill id finds nothing
  // shows neither.
  if (const auto skill = read->skillActive().getItem("id", idValue(row->CHskill()))) {
    if (auto bmp = s.assetBitmap("imageSkillIcon")) {
      shown(skillIcon_, rt::Bitmap::create(bmp));
      // The icon stands 30 to the left of the skill's name, at 300 - 30 = 270.
      skillIcon_->setX(kSkillX - 30);
      skillIcon_->setY(kLowerY);
      addChild(skillIcon_);
    }
    // A greyed skill takes one fixed style whatever its quality. The name itself is a number,
    // turned into a language id and then into text.
    const auto style = skillGray_ ? std::string_view("GWD004217") : model::cards::skillNameStyle(skill->skillquality());
    shown(skill_, kit::label(*this, {.name = "skill", .x = kSkillX, .y = kLowerY, .text = style,
                                     .values = {rt::Value(lang(std::to_string(skill->Name())))}}));
  }
  shown(name_, nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
  icon_ = cards::createSmallRoleIcon({.serverId = serverId_, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // The emblem's name is empty for a profession outside 1 to 5, and the row then goes without one.
  if (const auto voc = vocationPicture(row->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kVocationY, .art = voc, .scale = kEmblemScale}));
}

void RoleMaterialCard::disposeIcon() {
  // A row whose draw stopped before the icon was made has nothing to give back. The field takes
  // what the factory returns in place of the icon handed over.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
}

}  // namespace view::strengthen
