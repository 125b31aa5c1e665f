#include "game/view/evolution/EvolveRoleCard.h"

#include "game/handle/RoleCardCount.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kPowerY = 45;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kTeamX = 6, kTeamY = 4;
constexpr double kEmblemScale = 0.6, kVocationX = 380, kSectX = 410, kEmblemY = 8;
}  // namespace

void EvolveRoleCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
}

void EvolveRoleCard::bindMembers(rt::ClassBuilder<EvolveRoleCard>& b) {
  b.method("removeHandler", &EvolveRoleCard::removeHandler);
}

void EvolveRoleCard::setRow(const EvolutionRow& r) {
  clear();
  const uint32_t id = r.serverId;
  serverId_ = id;
  status_ = r.status;
  texts_.draw(*this, r.status, r.lv);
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
  icon_ = cards::createSmallRoleIcon({.serverId = id, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
  sect_ = sectEmblem(*this, row->Cmenpai(), kSectX, kEmblemY);
  if (const auto mark = teamMarkPicture(id); !mark.empty())
    shown(team_, kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = mark}));
  showIconArea(*this, iconArea_);
}

void EvolveRoleCard::clear() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();  // what the last filling showed
  dropEmblem(sect_);
  texts_.drop();
}

void EvolveRoleCard::removeHandler() {
  clear();
  serverId_ = 0;
}

}  // namespace view::evolution
