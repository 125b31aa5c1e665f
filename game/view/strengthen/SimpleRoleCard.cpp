/*
 * Fills a reusable list cell from a server id. setServerId empties the cell, looks up the player's
 * card, its place in the team and its table row, and adds the parts from the bottom up; a failed
 * card or table lookup ends the fill early and leaves what is already in place. The pooled icon is
 * tracked apart from the other parts, so clear returns it separately, and removeHandler does the
 * same and then forgets the id.
 */
#include "game/view/strengthen/SimpleRoleCard.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/handle/QColorManager.h"
#include "game/handle/RoleCardCount.h"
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
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kSkillY = 78, kPowerY = 45;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kTeamX = 6, kTeamY = 4;
constexpr double kEmblemScale = 0.6, kVocationX = 470, kEmblemY = 8;
}  // namespace

void SimpleRoleCard::onCreated() {
  // The first two skins are the same picture; only the third, the grey one, differs.
  ComponentBar::onCreated(); setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey)); }

void SimpleRoleCard::bindMembers(rt::ClassBuilder<SimpleRoleCard>& b) {
  // Writing serverId by name runs the whole fill, not just an assignment.
  b.property("serverId", &SimpleRoleCard::serverId, &SimpleRoleCard::setServerId);
  b.method("removeHandler", &SimpleRoleCard::removeHandler);
  b.property("y", &SimpleRoleCard::rowY, &SimpleRoleCard::setRowY);
}

void SimpleRoleCard::setServerId(uint32_t id) {
  // Comes first, or the last card's parts and its pooled icon would stay under the new ones. The
  // id is not compared with the old one, so writing the same id again redraws the row.
  clear();
  serverId_ = id;
  // Raised now so that a row whose fill stops early still has its tap area, and once more at the
  // end.
  raisePortrait(*this, portrait_);
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  if (!card) return;
  const auto team = s.info().team();
  std::string_view mark;
  // Place 1 is the leader, 2 to 5 are members and 6 to 9 reserves. An id found in item7 gets the
  // reserve mark; one found nowhere leaves the mark empty and no picture is made.
  if (team.item1() == id) mark = keys::kPicLeader;
  for (uint32_t k : {team.item2(), team.item3(), team.item4(), team.item5()})
    if (k == id) mark = keys::kPicMember;
  for (uint32_t k : {team.item6(), team.item7(), team.item8(), team.item9()})
    if (k == id) mark = keys::kPicReserve;
  // Needs only the player's own card, so the power shows even when the table row is not found.
  shown(power_, kit::label(*this, {.name = "power", .x = kTextX, .y = kPowerY, .text = keys::kTextPower,
                                   .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}}));
  auto read = s.read();
  const auto row = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card->planId())))
                        : std::nullopt;
  if (!row) {
    frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(card->planId()) +
                   std::string(keys::kLogServerIdPart) + std::to_string(id));
    return;
  }
  shown(lower_, kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar}));
  // Stretched to run from 125 to 560 in a row 610 wide.
  if (lower_) lower_->setWidth(kLowerWidth);
  if (!mark.empty()) shown(team_, kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = mark}));
  // Unlike in the material row, this icon does not wait for the skill to be found.
  if (auto bmp = s.assetBitmap("imageSkillIcon")) {
    shown(skillIcon_, rt::Bitmap::create(bmp));
    skillIcon_->setX(kTextX);
    skillIcon_->setY(kSkillY);
    addChild(skillIcon_);
  }
  if (const auto skill = read->skillActive().getItem("id", rt::Value(static_cast<double>(row->CHskill())))) {
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX + 30, .y = kSkillY,
                                     .text = model::cards::skillNameStyle(skill->skillquality()),
                                     .values = {rt::Value(lang(std::to_string(skill->Name())))}}));
  }
  shown(name_, nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
  icon_ = cards::createSmallRoleIcon({.serverId = id, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  if (const auto voc = vocationPicture(row->Cprofession()); !voc.empty()) {
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
  }
  if (team_) addChild(team_);  // over the icon
  // Goes last: the icon and the team mark were added since the first call and would otherwise
  // cover the tap area.
  raisePortrait(*this, portrait_);
}

void SimpleRoleCard::clear() {
  // The icon was added without shown, so it goes back to the factory by itself, ahead of the rest.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();  // what the last fill showed
}

void SimpleRoleCard::removeHandler() {
  clear();
  // Set directly, because setServerId(0) would put the tap area back into the cleaned cell.
  serverId_ = 0;
}

}  // namespace view::strengthen
