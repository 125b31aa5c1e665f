/*
 * Shows one award as a small icon and opens the matching card window on a tap. The kind of goods
 * chosen in create also decides which window opens and which factory call takes the icon back, so
 * it must not change in between.
 */
#include "game/view/getreward/GetItem.h"

#include "engine/value/Bind.h"
#include "engine//display/MouseEvent.h"
#include "game/control/Scene.h"
#include "game/enums/GoodsType.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/getreward/GetRewardKeys.h"

namespace view::getreward {

std::shared_ptr<GetItem> GetItem::create(int32_t goods, int32_t planId) {
  auto g = std::shared_ptr<GetItem>(new GetItem());
  g->goods_ = goods;
  g->planId_ = planId;
  if (goods == enums::GoodsType::CARD) g->icon_ = cards::createSmallRoleIcon({.planId = planId});
  else if (goods == enums::GoodsType::EQUIPMENT) g->icon_ = cards::creatSmallEquipIcon({.serverType = 2, .planId = planId});
  if (g->icon_) g->addChild(g->icon_);
  // The function is kept because reomoveIcon must pass the same one to take the listener off.
  g->tap_ = g->tap(&GetItem::onTap);
  g->addEventListener(rt::MouseEvent::CLICK, g->tap_);
  return g;
}

void GetItem::onTap() {
  auto temp = services().settings().asTemp();
  if (goods_ == enums::GoodsType::CARD) {
    // The window is opened by name alone, so the plan id has to be in the temporary settings
    // before the call.
    temp.setDisplayBigHeroCardId(static_cast<uint32_t>(planId_));
    scene::openWindow(keys::kItemRoleReviewer);
  } else if (goods_ == enums::GoodsType::EQUIPMENT) {
    temp.setDisplayBigEquipServerId(static_cast<uint32_t>(planId_));
    scene::openWindow(keys::kItemEquipReviewer);
  }
}

void GetItem::reomoveIcon() {
  removeEventListener(rt::MouseEvent::CLICK, tap_);
  if (!icon_) return;
  if (goods_ == enums::GoodsType::CARD) cards::disposeSmallRoleIcon(icon_);
  else cards::disposeSmallEquipIcon(icon_);
  // Clearing the pointer keeps a second call from disposing the same icon twice.
  icon_.reset();
}

}  // namespace view::getreward
