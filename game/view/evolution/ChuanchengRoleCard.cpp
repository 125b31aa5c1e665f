/*
 * Fills one inheritance row from a card's server id. The inherited drawCard draws the shared part
 * and returns the card, whose skill then selects the label's style and name. An id that yields no
 * card ends the work before the skill icon is made.
 */
#include "game/view/evolution/ChuanchengRoleCard.h"

#include "game/model/rules/cards/SkillRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
constexpr double kSkillY = 78, kVocationX = 470;
}  // namespace

void ChuanchengRoleCard::bindMembers(rt::ClassBuilder<ChuanchengRoleCard>& b) {
  b.property("serverId", &ChuanchengRoleCard::serverId, &ChuanchengRoleCard::setServerId);
  b.method("removeHandler", &ChuanchengRoleCard::removeHandler);
  b.property("y", &ChuanchengRoleCard::rowY, &ChuanchengRoleCard::setRowY);
}

void ChuanchengRoleCard::setServerId(uint32_t id) {
  const auto card = drawCard(id, kVocationX);
  if (!card) return;
  auto& s = services();
  if (auto bmp = s.assetBitmap("imageSkillIcon")) {
    shown(skillIcon_, rt::Bitmap::create(bmp));
    skillIcon_->setX(kTextX);
    skillIcon_->setY(kSkillY);
    addChild(skillIcon_);
  }
  auto read = s.read();
  // Name() is a number, not the wording: it is turned into a string and looked up through lang.
  // Without a read model or a matching skill row the label is left out, while the icon above still
  // stands.
  if (const auto skill = read ? read->skillActive().getItem("id", rt::Value(static_cast<double>(card->skill))) : std::nullopt)
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX + 30, .y = kSkillY,
                                     .text = model::cards::skillNameStyle(skill->skillquality()),
                                     .values = {rt::Value(lang(std::to_string(skill->Name())))}}));
}

}  // namespace view::evolution
