/*
 * Makes a reward cell whose type picks the icon factory: 1 a role icon, 2 or 3 an equipment icon.
 * Any other type leaves the cell empty, and reomoveIcon then does nothing.
 */
#include "game/view/copy/AwardItem.h"

#include "game/app/ASLanguage.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"

namespace view::copy {

std::shared_ptr<AwardItem> AwardItem::create(int32_t type, int32_t planId) {
  auto cell = std::shared_ptr<AwardItem>(new AwardItem());
  cell->type_ = type;
  // Vietnamese names are too long for the cell.
  const bool names = app::ASLanguage::o().defaultName != "vi_vn";
  if (type == 1) cell->icon_ = cards::createSmallRoleIcon({.planId = planId, .showMenpai = true, .showName = names});
  else if (type == 2) cell->icon_ = cards::creatSmallEquipIcon({.serverType = 2, .planId = planId, .showName = names});
  else if (type == 3) cell->icon_ = cards::creatSmallEquipIcon({.serverType = 3, .planId = planId, .showName = names});
  if (cell->icon_) cell->addChild(cell->icon_);
  return cell;
}

void AwardItem::reomoveIcon() {
  if (!icon_) return;
  // The icon goes back through the dispose call of the family that made it, which is why type_ is
  // kept.
  icon_ = type_ == 1 ? cards::disposeSmallRoleIcon(icon_) : cards::disposeSmallEquipIcon(icon_);
  if (icon_ && icon_->parent()) icon_->parent()->removeChild(icon_);
  icon_.reset();
}

}  // namespace view::copy
