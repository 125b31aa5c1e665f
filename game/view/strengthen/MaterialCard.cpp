#include "game/view/strengthen/MaterialCard.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 14, kLowerY = 78, kSkillX = 300;
constexpr double kStripX = 125, kStripY = 72, kVocationX = 420, kVocationY = 12, kEmblemScale = 0.6;
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
void logMissing(uint32_t planId, uint32_t id) {
  frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(planId) + std::string(keys::kLogServerIdPart) +
                 std::to_string(id));
}
}  // namespace

void MaterialCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicMaterialRowUp), std::string(keys::kPicMaterialRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndBlue), std::string(keys::kPicEndGrey));
}

void MaterialCard::setServerId(uint32_t id) {
  clearDrawing();
  serverId_ = id;
  draw();
  showState();
}

void MaterialCard::setIsSelect(bool v) {
  isSelect_ = v;
  showState();
}
void MaterialCard::setCanSelect(bool v) {
  canSelect_ = v;
  showState();
}
void MaterialCard::setIsLock(bool v) {
  isLock_ = v;
  showState();
}

void MaterialCard::showState() {
  const bool grey = isLock_ || !canSelect_;
  setEnabled(!grey);
  auto& s = services();
  const auto art = isLock_ ? keys::kPicLock : isSelect_ ? keys::kPicSelectTrue : keys::kPicSelectFalse;
  auto bmp = s.picture(art);
  if (!square_) {
    square_ = rt::Bitmap::create();
    square_->setName("square");
  }
  square_->setBitmapData(bmp);
  square_->setName(std::string(art));
  if (bmp) {
    square_->setX(kSquareX + (kSquare - bmp->width()) / 2);
    square_->setY(kSquareY + (kSquare - bmp->height()) / 2);
  }
  addChild(square_);
  if (strip_) strip_->setBitmapData(s.picture(grey ? keys::kPicLowerBarMaterialGrey : keys::kPicLowerBarMaterial));
}

void MaterialCard::clearDrawing() {
  disposeIcon();
  kit::drop(name_);
  kit::drop(exp_);
  kit::drop(strip_);
}

void MaterialCard::removeHandler() {
  clearDrawing();
  serverId_ = 0;
}

void RoleMaterialCard::bindMembers(rt::ClassBuilder<RoleMaterialCard>& b) {
  // skillGray comes before serverId: drawing the row draws the skill text.
  b.property("skillGray", &RoleMaterialCard::skillGray, &RoleMaterialCard::setSkillGray);
  b.property("serverId", &RoleMaterialCard::serverId, &RoleMaterialCard::setServerId);
  b.property("isLock", &RoleMaterialCard::isLock, &RoleMaterialCard::setIsLock);
  b.property("canSelect", &RoleMaterialCard::canSelect, &RoleMaterialCard::setCanSelect);
  b.property("isSelect", &RoleMaterialCard::isSelect, &RoleMaterialCard::setIsSelect);
  b.method("removeHandler", &RoleMaterialCard::removeHandler);
  b.property("y", &RoleMaterialCard::rowY, &RoleMaterialCard::setRowY);
}

void RoleMaterialCard::draw() {
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", idValue(serverId_));
  auto read = s.read();
  if (!card || !read) return;
  const auto row = read->cardRole().getItem("card_id", idValue(card->planId()));
  if (!row) {
    logMissing(card->planId(), serverId_);
    return;
  }
  strip_ = kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY, .art = keys::kPicLowerBarMaterial});
  exp_ = kit::label(*this, {.name = "exp", .x = kTextX, .y = kLowerY, .text = keys::kTextOfferExp,
                            .values = {rt::Value(static_cast<double>(model::rules::roleOfferExp(s.info(), *read, serverId_)))}});
  if (const auto skill = read->skillActive().getItem("id", idValue(row->CHskill()))) {
    if (auto bmp = s.assetBitmap("imageSkillIcon")) {
      skillIcon_ = rt::Bitmap::create(bmp);
      skillIcon_->setX(kSkillX - 30);
      skillIcon_->setY(kLowerY);
      addChild(skillIcon_);
    }
    const auto style = skillGray_ ? std::string_view("GWD004217") : model::cards::skillNameStyle(skill->skillquality());
    skill_ = kit::label(*this, {.name = "skill", .x = kSkillX, .y = kLowerY, .text = style,
                                .values = {rt::Value(lang(std::to_string(skill->Name())))}});
  }
  name_ = nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname());
  icon_ = s.createSmallRoleIcon({.serverId = serverId_, .planId = static_cast<int32_t>(card->planId()), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = card->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  if (const auto voc = vocationPicture(row->Cprofession()); !voc.empty())
    vocation_ = kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kVocationY, .art = voc, .scale = kEmblemScale});
}

void RoleMaterialCard::clearDrawing() {
  MaterialCard::clearDrawing();
  kit::drop(skill_);
  kit::drop(vocation_);
  kit::drop(skillIcon_);
}

void RoleMaterialCard::disposeIcon() {
  if (icon_) icon_ = services().disposeSmallRoleIcon(icon_);
}

void EquipMaterialCard::bindMembers(rt::ClassBuilder<EquipMaterialCard>& b) {
  b.property("serverId", &EquipMaterialCard::serverId, &EquipMaterialCard::setServerId);
  b.property("isSelect", &EquipMaterialCard::isSelect, &EquipMaterialCard::setIsSelect);
  b.property("canSelect", &EquipMaterialCard::canSelect, &EquipMaterialCard::setCanSelect);
  b.property("isLock", &EquipMaterialCard::isLock, &EquipMaterialCard::setIsLock);
  b.method("removeHandler", &EquipMaterialCard::removeHandler);
  b.property("y", &EquipMaterialCard::rowY, &EquipMaterialCard::setRowY);
}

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
  exp_ = kit::label(*this, {.name = "exp", .x = kTextX, .y = kLowerY, .text = keys::kTextOfferExp,
                            .values = {rt::Value(static_cast<double>(model::rules::equipOfferExp(s.info(), *read, serverId_)))}});
  name_ = nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name());
  icon_ = s.creatSmallEquipIcon({.serverId = serverId_, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                 .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
}

void EquipMaterialCard::disposeIcon() {
  if (icon_) icon_ = services().disposeSmallEquipIcon(icon_);
}

}  // namespace view::strengthen
