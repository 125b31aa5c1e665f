/*
 * Fills one row of the equipment picker with the offered experience, the name and the small icon,
 * all looked up from the server id that the base's setRow stores before it calls draw. setRow has
 * the last icon disposed of first, so draw builds everything anew when a cell is reused. A row
 * whose piece or type row is absent stays without icon and texts, though the base still paints its
 * check box.
 */
#include "game/view/strengthen/EquipMaterialCard.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 14, kLowerY = 78;
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
void logMissing(uint32_t planId, uint32_t id) {
  frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(planId) + std::string(keys::kLogServerIdPart) +
                 std::to_string(id));
}
}  // namespace

void EquipMaterialCard::bindMembers(rt::ClassBuilder<EquipMaterialCard>& b) { b.method("removeHandler", &EquipMaterialCard::removeHandler); }

// All look-ups come before the first text, so a failed one leaves none of the three drawn. Only a
// missing type row is logged.
void EquipMaterialCard::draw() {
  auto& s = services();
  const auto item = s.info().props().getItem("serverId", idValue(serverId_));
  auto read = s.read();
  if (!item || !read) return;
  const auto row = read->cardEquip().getItem("Id", idValue(item->planId()));
  if (!row) {
    logMissing(item->planId(), serverId_);
    return;
  }
  shown(exp_, kit::label(*this, {.name = "exp", .x = kTextX, .y = kLowerY, .text = keys::kTextOfferExp,
                                 .values = {rt::Value(static_cast<double>(model::rules::equipOfferExp(s.info(), *read, serverId_)))}}));
  shown(name_, nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name()));
  icon_ = cards::creatSmallEquipIcon({.serverId = serverId_, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                 .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
  // Without an icon from the factory the row keeps its texts.
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
}

// setRow also clears a cell that has not been drawn yet, so there may be no icon to give back.
void EquipMaterialCard::disposeIcon() {
  if (icon_) icon_ = cards::disposeSmallEquipIcon(icon_);
}

}  // namespace view::strengthen
