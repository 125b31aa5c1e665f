/*
 * Resolves an owned equipment fragment in two steps, from its plan id to the recipe row and from
 * the recipe's Cardid to the equipment row, whose quality and name id the base tile turns into the
 * name line.
 */
#include "game/view/friend/SwapEquipFragGood.h"

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"

namespace view::friends {

std::optional<std::pair<int64_t, int64_t>> SwapEquipFragGood::fill(const model::PropsModel& item) {
  auto read = services().read();
  auto recipe = read ? read->fragmentCompose().getItem("Itemid", rt::Value(static_cast<double>(item.planId()))) : std::nullopt;
  if (!recipe) {
    missing("没有找到装备sp：planId=", item);
    return std::nullopt;
  }
  // A recipe can only have come from read, so read is not null from here on.
  auto equip = read->cardEquip().getItem("Id", rt::Value(recipe->Cardid()));
  if (!equip) {
    missing("没有找到装备：planId=", item);
    return std::nullopt;
  }
  // An icon already placed stays as it is; removeHandler empties icon_, so a tile reused from the
  // pool gets a new one here.
  if (!icon_)
    placeIcon(cards::creatSmallEquipIcon({.serverType = 2, .planId = recipe->Cardid(),
                                              .num = static_cast<int32_t>(item.count()), .isSp = true,
                                              .showNum = true}));
  return std::pair<int64_t, int64_t>{static_cast<int64_t>(equip->quality()), static_cast<int64_t>(equip->Name())};
}

}  // namespace view::friends
