/*
 * Draws the card part shared by the hub's role rows. drawCard first calls clearCard, so a reused
 * row starts empty, then looks up the owned card and its table row and builds the parts from them.
 * It returns the sect and skill numbers, which lets a derived row add its own parts without
 * reading the table again.
 */
#include "game/view/evolution/HubCardRow.h"

#include "game/handle/RoleCardCount.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/TileParts.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
constexpr double kIconX = 20, kIconY = 8, kNameY = 12, kPowerY = 45;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kTeamX = 6, kTeamY = 4;
}  // namespace

void HubCardRow::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
}

// The icon goes back through the card factory's disposer, apart from the bag that holds the other
// parts. Resetting the id makes serverId() report 0 for an emptied row.
void HubCardRow::clearCard() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();  // what the last filling showed
  serverId_ = 0;
}

std::optional<HubCardRow::Card> HubCardRow::drawCard(uint32_t id, double vocationX) {
  clearCard();
  // Stored before the lookups, so serverId() gives the requested id even when the card is missing
  // and the row stays empty.
  serverId_ = id;
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
  auto read = s.read();
  if (!card || !read) return std::nullopt;
  const auto row = read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card->planId())));
  if (!row) return std::nullopt;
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
  // An empty picture path means no badge; the former one is already gone through clearCard. The
  // line-up mark below works the same way.
  if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = vocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
  if (const auto mark = teamMarkPicture(id); !mark.empty())
    shown(team_, kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = mark}));
  showIconArea(*this, iconArea_);
  return Card{.sect = static_cast<uint32_t>(row->Cmenpai()), .skill = static_cast<uint32_t>(row->CHskill())};
}

}  // namespace view::evolution
