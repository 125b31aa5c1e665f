#include "game/view/evolution/ChuanchengRoleCard.h"

#include "game/handle/RoleCardCount.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/TileParts.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kPowerY = 45, kSkillY = 78;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kTeamX = 6, kTeamY = 4;
constexpr double kEmblemScale = 0.6, kVocationX = 470, kEmblemY = 8;
}  // namespace

void ChuanchengRoleCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
}

void ChuanchengRoleCard::bindMembers(rt::ClassBuilder<ChuanchengRoleCard>& b) {
  b.property("serverId", &ChuanchengRoleCard::serverId, &ChuanchengRoleCard::setServerId);
  b.method("removeHandler", &ChuanchengRoleCard::removeHandler);
  b.property("y", &ChuanchengRoleCard::rowY, &ChuanchengRoleCard::setRowY);
}

void ChuanchengRoleCard::setServerId(uint32_t id) {
  clear();
  serverId_ = id;
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  auto read = s.read();
  if (!card || !read) return;
  const auto row = read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card->planId())));
  if (!row) return;
  shown(lower_, kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar}));
  if (lower_) lower_->setWidth(kLowerWidth);
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
  shown(power_, kit::label(*this, {.name = "power", .x = kTextX, .y = kPowerY, .text = keys::kTextPower,
                                   .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}}));
  if (auto bmp = s.assetBitmap("imageSkillIcon")) {
    shown(skillIcon_, rt::Bitmap::create(bmp));
    skillIcon_->setX(kTextX);
    skillIcon_->setY(kSkillY);
    addChild(skillIcon_);
  }
  if (const auto skill = read->skillActive().getItem("id", rt::Value(static_cast<double>(row->CHskill()))))
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX + 30, .y = kSkillY,
                                     .text = model::cards::skillNameStyle(skill->skillquality()),
                                     .values = {rt::Value(strengthen::lang(std::to_string(skill->Name())))}}));
  icon_ = cards::createSmallRoleIcon({.serverId = id, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
  if (const auto mark = teamMarkPicture(id); !mark.empty())
    shown(team_, kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = mark}));
  showIconArea(*this, iconArea_);
}

void ChuanchengRoleCard::clear() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();  // what the last filling showed
}

void ChuanchengRoleCard::removeHandler() {
  clear();
  serverId_ = 0;
}

}  // namespace view::evolution
