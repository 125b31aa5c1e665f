/*
 * Fills one list row from a server id: the id finds the player's item, the item's plan id finds
 * its card row, and together they give the texts, icon and wearer drawn. Each fill first clears
 * the last one, so a row can be written again with another id. A missing item or card row ends the
 * fill early and leaves those parts out. What differs between the kinds of row comes in through
 * look_.
 */
#include "game/view/strengthen/EquipCardRow.h"

#include "frame/g.h"
#include "game/model/rules/Strengthening.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kLine1Y = 45, kLine2Y = 78;
constexpr double kLowerX = 125, kLowerY = 72;
// The look-ups take their key as a value holding a double, which represents every uint32_t
// exactly.
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
}  // namespace

void EquipCardRow::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
}

void EquipCardRow::bindMembers(rt::ClassBuilder<EquipCardRow>& b) {
  b.property("serverId", &EquipCardRow::serverId, &EquipCardRow::setServerId);
  b.method("removeHandler", &EquipCardRow::removeHandler);
}

void EquipCardRow::setServerId(uint32_t id) {
  clear();
  serverId_ = id;
  // Called here and again at the end: the early returns below would skip the later call, and the
  // parts of this fill are added after this one.
  raisePortrait(*this, portrait_);
  auto& s = services();
  const auto item = s.info().props().getItem("serverId", idValue(id));
  auto read = s.read();
  // The row stays cleared, yet serverId_ already holds the new id.
  if (!item || !read) return;
  const auto row = read->cardEquip().getItem("Id", idValue(item->planId()));
  if (!row) {
    if (look_.logsMissingRow)
      frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(item->planId()) +
                     std::string(keys::kLogServerIdPart) + std::to_string(id));
    return;
  }
  shown(lower_, kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar}));
  if (lower_) lower_->setWidth(look_.lowerWidth);
  const auto lines = model::rules::equipTwoLines(*row, item->level(), read->skillActive());
  // The missing skill is logged only for rows of Type 2; the lines are drawn either way.
  if (lines.skillMissing && row->Type() == 2)
    log(frame::LogType::_ErrorLog, std::string(keys::kLogMissingSkill));
  // An empty label gives null, so that line is not drawn. The value is either a text id, looked up
  // here, or text ready to show.
  auto line = [&](const model::rules::AttributeLine& l, double y, std::string_view name) -> std::shared_ptr<ui::BitmapText> {
    if (l.label.empty()) return nullptr;
    const std::string value = l.valueIsTextId ? lang(l.value) : l.value;
    return kit::label(*this, {.name = name, .x = kTextX, .y = y, .text = keys::kTextAttributeLine,
                              .values = {rt::Value(lang(l.label)), rt::Value(value)}});
  };
  shown(line1_, line(lines.lines[0], kLine1Y, "line1"));
  shown(line2_, line(lines.lines[1], kLine2Y, "line2"));
  shown(name_, nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name()));
  icon_ = cards::creatSmallEquipIcon({.serverId = id, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                 .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // Owner id 0 skips the look-up. An owner whose role card is not found ends up the same way, with
  // the noWearer text if the kind has one.
  const auto owner = item->ownerId() ? s.info().roleCard().getItem("serverId", idValue(item->ownerId())) : std::nullopt;
  if (owner) {
    wearer_ = cards::createSmallRoleIcon({.serverId = owner->serverId(), .planId = static_cast<int32_t>(owner->planId()),
                                     .showTupo = true});
    if (wearer_) {
      wearer_->setScaleX(look_.wearerScale);
      wearer_->setScaleY(look_.wearerScale);
      wearer_->setX(look_.wearerX);
      wearer_->setY(look_.wearerY);
      addChild(wearer_);
    }
  } else if (!look_.noWearer.empty()) {
    shown(noWearer_, kit::label(*this, {.name = "noWearer", .x = look_.wearerX, .y = kLine1Y, .text = look_.noWearer}));
  }
  raisePortrait(*this, portrait_);
}

void EquipCardRow::clear() {
  // The icons came from the card factory and go back through it; the remaining parts are left to
  // emptyBag().
  if (icon_) icon_ = cards::disposeSmallEquipIcon(icon_);
  if (wearer_) wearer_ = cards::disposeSmallRoleIcon(wearer_);
  emptyBag();  // what the last fill showed
}

void EquipCardRow::removeHandler() {
  clear();
  serverId_ = 0;
}

}  // namespace view::strengthen
