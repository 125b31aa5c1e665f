#include "game/view/lineup/CardHomeItem.h"

#include "engine/display/Graphics.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"

namespace view::lineup {

std::shared_ptr<CardHomeItem> CardHomeItem::create() {
  auto p = std::shared_ptr<CardHomeItem>(new CardHomeItem());
  // The whole cell takes the press, so that the grid hears a tap beside the icon too.
  auto& g = p->graphics();
  g.beginFill(0x000000, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  p->setMouseChildren(false);
  return p;
}

void CardHomeItem::bindMembers(rt::ClassBuilder<CardHomeItem>& b) {
  b.property("type", &CardHomeItem::type, &CardHomeItem::setType);
  b.property("planId", &CardHomeItem::planId, &CardHomeItem::setPlanId);
  b.method("removeHandle", &CardHomeItem::removeHandle);
}

void CardHomeItem::setRow(const Row& row) {
  type_ = row.type;
  setPlanId(row.planId);
}

void CardHomeItem::setPlanId(int32_t planId) {
  planId_ = planId;
  // One icon per cell, also when the cell is filled again without a clean-up.
  removeHandle();
  if (type_ == kRoleType) {
    icon_ = cards::createSmallRoleIcon({.planId = planId, .showNO = true});
    iconIsEquip_ = false;
  } else {
    icon_ = cards::creatSmallEquipIcon({.serverType = 2, .planId = planId, .showNO = true});
    iconIsEquip_ = true;
  }
  if (!icon_) return;
  icon_->setName("icon");
  icon_->setX(iconIsEquip_ ? 0 : kRoleIconX);
  icon_->setY(0);
  addChild(icon_);
}

void CardHomeItem::removeHandle() {
  if (!icon_) return;
  if (iconIsEquip_) cards::disposeSmallEquipIcon(icon_);
  else cards::disposeSmallRoleIcon(icon_);
  if (icon_->parent()) icon_->parent()->removeChild(icon_);
  icon_.reset();
}

}  // namespace view::lineup
