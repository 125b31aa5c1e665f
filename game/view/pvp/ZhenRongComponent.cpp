/*
 * Lays out one card of a line-up, mirrored for the right-hand style. setData first empties the
 * cell through removeHandler, then places the icon, and derives the text and mark positions from
 * it. The order matters, because right-aligned parts can be placed only after their widths are
 * known.
 */
#include "game/view/pvp/ZhenRongComponent.h"

#include <string>

#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/read/ReadModel.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/pvp/PvpKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::pvp {
namespace {
constexpr double kIconX = 10, kIconY = 10, kIconSize = 95, kTextGap = 12, kNameY = 18, kSkillY = 62;
constexpr double kMarkGap = 4;
}  // namespace

void ZhenRongComponent::bindMembers(rt::ClassBuilder<ZhenRongComponent>& b) {
  b.method("removeHandler", &ZhenRongComponent::removeHandler);
}

void ZhenRongComponent::setData(const model::InfoRoleCardModel& card, uint32_t style) {
  // Cells are reused for other cards, so the previous icon and labels must go before new ones are
  // added.
  removeHandler();
  style_ = style;
  planId_ = card.planId();
  auto& s = services();
  const bool right = style == RIGHT_STYLE;
  // On the right the icon stands at 300 - 10 - 95 = 195 and the texts end at 183; on the left the
  // icon is at 10 and the texts begin at 117.
  const double iconX = right ? kWidth - kIconX - kIconSize : kIconX;
  if ((icon_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(card.planId()), .lv = card.level(), .showLv = true}))) {
    icon_->setX(iconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  auto read = s.read();
  const auto row = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card.planId()))) : std::nullopt;
  const double textX = right ? iconX - kTextGap : kIconX + kIconSize + kTextGap;
  if (row) shown(name_, strengthen::nameLabel(*this, textX, kNameY, row->Cquality(), row->Cname()));
  const auto skill = read ? read->zhengfaxiaoguo().getItem("id", rt::Value(static_cast<double>(card.zhenFaSkillsId())))
                          : std::nullopt;
  const auto text = model::cards::formationText(model::cards::FormationReader::ArenaLineUp, skill);
  shown(skill_, kit::label(*this, {.name = "skill", .x = textX, .y = kSkillY, .text = text.nameStyle,
                                   .values = {rt::Value(lang(text.name))}}));
  if (right) {
    // Right-aligned against the icon.
    if (name_) name_->setX(textX - name_->width());
    if (skill_) skill_->setX(textX - skill_->width());
  }
  // The formation mark stands before the skill's name.
  shown(formation_, kit::picture(*this, {.name = "formation", .y = kSkillY, .art = keys::kPicFormation}));
  if (!formation_ || !skill_) return;
  const double markWidth = formation_->width() + kMarkGap;
  if (right) {
    // The skill's final x is needed here, so this follows the right alignment above.
    formation_->setX(skill_->x() - markWidth);
  } else {
    formation_->setX(textX);
    // On the left the mark takes the text's place and the skill moves over: a mark 30 wide shifts
    // it from 117 to 151.
    skill_->setX(textX + markWidth);
  }
}

void ZhenRongComponent::removeHandler() {
  // The icon goes back to its pool before the bag is emptied, and the member takes the call's
  // result so that it no longer refers to the returned icon.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();
  planId_ = 0;
}

}  // namespace view::pvp
