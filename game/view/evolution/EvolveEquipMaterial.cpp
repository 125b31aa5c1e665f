/*
 * Draws an equipment piece as a picker row. draw finds the owned item by serverId_, then its table
 * row by the item's planId, and builds the strip, power text, name and icon from the two. The icon
 * comes from the card factory, so disposeIcon hands it back there.
 */
#include "game/view/evolution/EvolveEquipMaterial.h"

#include "game/handle/EquipCount.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 14, kLowerY = 78, kStripX = 125, kStripY = 72;
}  // namespace

void EvolveEquipMaterial::bindMembers(rt::ClassBuilder<EvolveEquipMaterial>& b) { b.method("removeHandler", &EvolveEquipMaterial::removeHandler); }

void EvolveEquipMaterial::draw() {
  auto& s = services();
  const auto item = s.info().props().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  auto read = s.read();
  // If the item, the tables or the table row is missing, draw returns before making any part.
  if (!item || !read) return;
  const auto row = read->cardEquip().getItem("Id", rt::Value(static_cast<double>(item->planId())));
  if (!row) return;
  strip_ = kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicLowerBarMaterial});
  exp_ = kit::label(*this, {.name = "power", .x = kTextX, .y = kLowerY, .text = keys::kTextPower,
                            .values = {rt::Value(static_cast<double>(handle::EquipCount::combatPower(*item)))}});
  name_ = strengthen::nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name());
  // Level and lock come from the owned item, whereas the name and its quality come from the table
  // row.
  icon_ = cards::creatSmallEquipIcon({.serverId = serverId_, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                 .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  showIconArea(*this, iconArea_);
}

void EvolveEquipMaterial::disposeIcon() {
  // icon_ takes the disposer's result, so the member does not go on holding the old icon by
  // itself.
  if (icon_) icon_ = cards::disposeSmallEquipIcon(icon_);
}

}  // namespace view::evolution
