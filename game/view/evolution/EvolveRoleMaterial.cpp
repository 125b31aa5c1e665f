/*
 * Draws a role card as a picker row. draw looks up the owned card and its table row, builds the
 * strip, power text, name and icon, and leaves the profession badge and sect emblem to drawBadges.
 * Those two outlive a single draw: profession_ and sectShown_ remember what they show, so a reused
 * tile redraws them only on a change.
 */
#include "game/view/evolution/EvolveRoleMaterial.h"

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
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 14, kLowerY = 78;
constexpr double kStripX = 125, kStripY = 72, kVocationX = 420, kSectX = 448, kEmblemY = 12, kEmblemScale = 0.6;
}  // namespace

void EvolveRoleMaterial::bindMembers(rt::ClassBuilder<EvolveRoleMaterial>& b) { b.method("removeHandler", &EvolveRoleMaterial::removeHandler); }

void EvolveRoleMaterial::draw() {
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  auto read = s.read();
  const auto row = card && read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card->planId())))
                                : std::nullopt;
  // The badge and emblem may still belong to the tile's former card, so they are reset to none
  // even though nothing else is drawn.
  if (!row) {
    drawBadges(0, 0);
    return;
  }
  strip_ = kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicLowerBarMaterial});
  exp_ = kit::label(*this, {.name = "power", .x = kTextX, .y = kLowerY, .text = keys::kTextPower,
                            .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}});
  name_ = strengthen::nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname());
  icon_ = cards::createSmallRoleIcon({.serverId = serverId_, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  drawBadges(row->Cprofession(), row->Cmenpai());
  showIconArea(*this, iconArea_);
}

void EvolveRoleMaterial::drawBadges(uint32_t profession, uint32_t sect) {
  // Going from profession 2 to 2 with a badge present does nothing; 2 to 3 redraws, and so does 2
  // to 2 when the badge is missing. Profession 0 needs no badge, so a missing one does not force a
  // redraw.
  if (profession != profession_ || (profession != 0 && !vocation_)) {
    profession_ = profession;
    const auto voc = strengthen::vocationPicture(profession);
    shown(vocation_, voc.empty() ? nullptr
                                 : kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc,
                                                        .scale = kEmblemScale}));
  }
  if (sect != sectShown_ || (sect != 0 && !sect_)) {
    // The old emblem must be dropped before sect_ is overwritten, while the pointer to it is still
    // held.
    dropEmblem(sect_);
    sectShown_ = sect;
    sect_ = sectEmblem(*this, sect, kSectX, kEmblemY);
  }
}

void EvolveRoleMaterial::disposeIcon() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
}

}  // namespace view::evolution
