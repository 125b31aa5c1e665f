/*
 * Makes a small icon for a kind and an id, and disposes of it by that same kind.
 */
#include "game/view/sale/SaleIcon.h"

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"

namespace view::sale {

std::shared_ptr<SaleIcon> SaleIcon::create(uint32_t kind, uint32_t id) {
  auto p = std::shared_ptr<SaleIcon>(new SaleIcon());
  p->isRoleCardOrEquipCard = kind;
  auto& s = services();
  if (kind == 1) {
    p->icon_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(id)});
  } else if (kind == 2) {
    p->icon_ = cards::creatSmallEquipIcon({.serverType = 2, .planId = static_cast<int32_t>(id)});
  } else {
    // For kinds 1 and 2 the id is a plan id; here it is the server id of a stack, whose plan and
    // count come from the player's props. A stack that is not found gives plan 0 and count 0.
    const auto stack = s.info().props().getItem("serverId", rt::Value(static_cast<double>(id)));
    p->icon_ = cards::creatSmallEquipIcon({.serverId = id, .serverType = 3,
                                      .planId = stack ? static_cast<int32_t>(stack->planId()) : 0,
                                      .num = stack ? static_cast<int32_t>(stack->count()) : 0, .showNum = true});
  }
  if (p->icon_) p->addChild(p->icon_);
  return p;
}

void SaleIcon::reomoveIcon() {
  if (!icon_) return;
  // The kind kept by create() must not change in between.
  icon_ = isRoleCardOrEquipCard == 1 ? cards::disposeSmallRoleIcon(icon_) : cards::disposeSmallEquipIcon(icon_);
}

}  // namespace view::sale
