/*
 * Draws one list row for a card id and redraws it whenever an id is set. setServerId() first
 * clears the previous card's pieces, then adds what the owned card gives (bar, team mark, power,
 * skill) and last what its configuration row gives (name, icon, emblems). Either lookup can fail,
 * which leaves the row empty or partly drawn. The icon and the sect emblem are not registered
 * through shown(), so removeHandler() takes them down itself.
 */
#include "game/view/zhenfa/ZhenfaRoleComponent.h"

#include "frame/g.h"
#include "game/handle/QColorManager.h"
#include "game/handle/RoleCardCount.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/zhenfa/ZhenfaKeys.h"
#include "ui/display/BitmapText.h"

namespace view::zhenfa {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kPowerY = 45, kSkillY = 80;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kTeamX = 540, kTeamY = 4;
constexpr double kEmblemScale = 0.6, kVocationX = 420, kSectX = 470, kEmblemY = 8;
}  // namespace

void ZhenfaRoleComponent::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
}

void ZhenfaRoleComponent::bindMembers(rt::ClassBuilder<ZhenfaRoleComponent>& b) {
  b.property("serverId", &ZhenfaRoleComponent::serverId, &ZhenfaRoleComponent::setServerId);
  b.method("removeHandler", &ZhenfaRoleComponent::removeHandler);
  // Scripted access to y goes through the private wrappers, which forward to the inherited y() and
  // setY().
  b.property("y", &ZhenfaRoleComponent::rowY, &ZhenfaRoleComponent::setRowY);
}

void ZhenfaRoleComponent::setServerId(uint32_t id) {
  removeHandler();
  emptyBag();  // what the last fill showed
  // removeHandler() resets serverId_ to 0, so the new id can be stored only after it.
  serverId_ = id;
  // Called here as well as at the end, because the two early returns below would otherwise skip
  // it.
  strengthen::raisePortrait(*this, portrait_);
  auto& s = services();
  const auto card = addpoint::ownedCard(id);
  if (!card) return;
  shown(lower_, kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar}));
  if (lower_) lower_->setWidth(kLowerWidth);
  // Kind 0 means that the card has no team mark.
  if (const int kind = addpoint::teamKindOf(id))
    shown(team_, kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = addpoint::teamMarkOf(kind)}));
  shown(power_, kit::label(*this, {.name = "power", .x = kTextX, .y = kPowerY, .text = keys::kTextPower,
                                   .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}}));
  // Without read data the skill stays nullopt and the row falls back to the "no skill" text.
  auto read = s.read();
  const auto skill = read ? read->zhengfaxiaoguo().getItem("id", rt::Value(static_cast<double>(card->zhenFaSkillsId())))
                          : std::nullopt;
  // Skill id 0 counts as no skill even if the table holds a record for it.
  if (skill && card->zhenFaSkillsId() != 0)
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX, .y = kSkillY, .text = handle::QColorManager::getSkillquality(skill->quality()),
                                     .values = {rt::Value(lang(std::to_string(skill->name())))}}));
  else
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX, .y = kSkillY, .text = handle::QColorManager::getSkillquality(0),
                                     .values = {rt::Value(lang(keys::kTextNoSkillRow))}}));
  const auto row = addpoint::cardRow(card->planId());
  // Without a configuration row the name, icon and emblems cannot be made; the texts added above
  // stay, and the log gets both the plan id and the server id.
  if (!row) {
    frame::g::mlog(std::string(view::addpoint::keys::kLogMissingCard) + std::to_string(card->planId()) +
                   std::string(view::addpoint::keys::kLogServerIdPart) + std::to_string(id));
    return;
  }
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
  if ((icon_ = cards::createSmallRoleIcon({.serverId = id, .planId = static_cast<int32_t>(card->planId()), .showLv = true,
                                      .showTupo = true, .showTopLock = card->protect()}))) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // An empty picture path means no vocation emblem is drawn.
  if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
  sect_ = kit::languageImage(*this, addpoint::sectImage(static_cast<uint32_t>(row->Cmenpai())), kSectX, kEmblemY, kEmblemScale);
  // The icon became a child after the first call, so its tap area is raised once more.
  strengthen::raisePortrait(*this, portrait_);
}

void ZhenfaRoleComponent::removeHandler() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  if (sect_) {
    // The emblem may already have left its parent, so the parent is checked first; the reference
    // is dropped either way.
    if (sect_->parent()) sect_->parent()->removeChild(sect_);
    sect_.reset();
  }
  serverId_ = 0;
}

}  // namespace view::zhenfa
