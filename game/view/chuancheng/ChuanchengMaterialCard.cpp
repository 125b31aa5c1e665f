/*
 * Draws one card row of the material picker. setRow() feeds the setters, and each redraws the
 * parts that its value affects: setServerId() the card's texts and pictures, the others the skin
 * or the mark at the right. The three flags keep one rule between them: a locked row cannot be
 * selectable, and a row that is not selectable cannot be selected.
 */
#include "game/view/chuancheng/ChuanchengMaterialCard.h"

#include "frame/g.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/chuancheng/ChuanchengKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::chuancheng {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 12, kBarX = 125, kBarY = 72, kBarWidth = 335;
constexpr double kExpY = 45, kSkillY = 80, kBoxX = 520, kBoxY = 35, kBadgeX = 400, kBadgeY = 8, kBadgeScale = 0.6;
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
}  // namespace

// Gives the row its skin before setRow() has run.
void ChuanchengMaterialCard::onCreated() {
  ComponentBar::onCreated();
  drawLook();
}

void ChuanchengMaterialCard::bindMembers(rt::ClassBuilder<ChuanchengMaterialCard>& b) {
  b.property("serverId", &ChuanchengMaterialCard::serverId, &ChuanchengMaterialCard::setServerId);
  b.property("isLock", &ChuanchengMaterialCard::isLock, &ChuanchengMaterialCard::setIsLock);
  b.property("canSelect", &ChuanchengMaterialCard::canSelect, &ChuanchengMaterialCard::setCanSelect);
  b.property("isSelect", &ChuanchengMaterialCard::isSelect, &ChuanchengMaterialCard::setIsSelect);
  b.method("removeHandler", &ChuanchengMaterialCard::removeHandler);
  // "y" goes through the row's own accessors, so whoever moves the row by property name reaches
  // setRowY().
  b.property("y", &ChuanchengMaterialCard::rowY, &ChuanchengMaterialCard::setRowY);
}

// The order matters, as each flag is checked against the one before. When a row that showed a
// locked card is reused for a free one, setIsLock(false) has to come first; otherwise
// setCanSelect(true) would still see the lock and leave the row grey.
void ChuanchengMaterialCard::setRow(const Row& row) {
  setServerId(row.serverId);
  setIsLock(row.isLock);
  setCanSelect(row.canSelect);
  setIsSelect(row.isSelect);
}

void ChuanchengMaterialCard::drawLook() {
  const bool normal = canSelect_;
  setSkinbyPath(std::string(normal ? keys::kPicRowUp : keys::kPicRowGrey), std::string(normal ? keys::kPicRowUp : keys::kPicRowGrey),
                std::string(keys::kPicRowGrey));
  setRightImage(std::string(normal ? keys::kPicEndBlue : keys::kPicEndGrey), std::string(keys::kPicEndGrey));
  shown(bar_, kit::picture(*this, {.name = "textBar", .x = kBarX, .y = kBarY, .art = normal ? keys::kPicTextBar : keys::kPicTextBarGrey}));
  if (bar_) {
    bar_->setWidth(kBarWidth);
    // The bar is drawn again after setServerId() has added the texts and icon, so it is moved to
    // the bottom to keep from covering them.
    setChildIndex(bar_, 0);
  }
}

// Both pictures are dropped first, since a reused row may change from a lock to a box or back.
void ChuanchengMaterialCard::drawRight() {
  kit::drop(box_);
  kit::drop(lock_);
  if (isLock_) lock_ = kit::picture(*this, {.name = "lock", .x = kBoxX, .y = kBoxY, .art = keys::kPicLock});
  else box_ = kit::picture(*this, {.name = "box", .x = kBoxX, .y = kBoxY, .art = isSelect_ ? keys::kPicTicked : keys::kPicClear});
}

// Locking clears the other two flags. Unlocking does not bring them back: the row stays
// unselectable until setCanSelect(true).
void ChuanchengMaterialCard::setIsLock(bool value) {
  isLock_ = value;
  if (value) {
    canSelect_ = false;
    isSelect_ = false;
    drawLook();
  }
  drawRight();
}

void ChuanchengMaterialCard::setCanSelect(bool value) {
  canSelect_ = value && !isLock_;
  if (!canSelect_) isSelect_ = false;
  drawLook();
  drawRight();
}

// Asking to select an unselectable row leaves it clear.
void ChuanchengMaterialCard::setIsSelect(bool value) {
  isSelect_ = value && canSelect_;
  drawRight();
}

// Clears the row, then fills it as far as the data goes: nothing for a card that is not owned,
// only the experience if its type is missing.
void ChuanchengMaterialCard::setServerId(uint32_t sid) {
  // The icon goes back to its factory before the row's contents are emptied.
  removeHandler();
  emptyBag();  // what the last filling showed
  serverId_ = sid;
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", id(sid));
  if (!card) return;
  shown(exp_, kit::label(*this, {.name = "exp", .x = kTextX, .y = kExpY, .text = keys::kTextOfferExp,
                                 .values = {rt::Value(static_cast<double>(handle::RoleCardCount::getOfferExp(sid)))}}));
  auto read = s.read();
  const auto type = read ? read->cardRole().getItem("card_id", id(card->planId())) : std::nullopt;
  if (!type) {
    frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(card->planId()) + std::string(keys::kLogServerIdPart) +
                   std::to_string(sid));
    return;
  }
  if (auto bmp = s.assetBitmap("imageSkillIcon")) {
    shown(skillIcon_, rt::Bitmap::create(bmp));
    skillIcon_->setX(kTextX);
    skillIcon_->setY(kSkillY);
    addChild(skillIcon_);
  }
  // read is not null here, because type could only be found through it.
  if (const auto skill = read->skillActive().getItem("id", id(type->CHskill())))
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX + 30, .y = kSkillY, .text = model::cards::skillNameStyle(skill->skillquality()),
                                     .values = {rt::Value(lang(std::to_string(skill->Name())))}}));
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, type->Cquality(), type->Cname()));
  icon_ = cards::createSmallRoleIcon({.serverId = sid, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    // onRow() of the picker compares the tapped part with this name to tell a look at the card
    // from a choice.
    icon_->setName(std::string(kit::kIconPart));
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // A profession without a picture gives an empty path, and then no badge is made.
  if (const auto voc = strengthen::vocationPicture(type->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kBadgeX, .y = kBadgeY, .art = voc, .scale = kBadgeScale}));
}

// Does nothing when the row has no icon, so it can run before the first filling.
void ChuanchengMaterialCard::removeHandler() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
}

}  // namespace view::chuancheng
