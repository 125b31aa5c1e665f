/*
 * Routes an icon to the role pool or the equipment pool by its runtime type, then detaches
 * whatever the pool call hands back and empties the caller's pointer.
 */
#include "game/view/friend/SmallIcons.h"

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/SmallHeroIcon.h"

namespace view::friends {

void dropSmallIcon(std::shared_ptr<rt::DisplayObject>& icon) {
  if (!icon) return;
  auto left = std::dynamic_pointer_cast<cards::SmallHeroIcon>(icon) ? cards::disposeSmallRoleIcon(icon)
                                                                     : cards::disposeSmallEquipIcon(icon);
  if (left && left->parent()) left->parent()->removeChild(left);
  icon.reset();
}

}  // namespace view::friends
