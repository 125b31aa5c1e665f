/*
 * Fills the tile straight from the item table: the plan id finds the row, whose quality and name
 * id go back to the base tile, with no recipe step in between.
 */
#include "game/view/friend/SwapMaterialGood.h"

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"

namespace view::friends {

std::optional<std::pair<int64_t, int64_t>> SwapMaterialGood::fill(const model::PropsModel& item) {
  auto read = services().read();
  auto row = read ? read->itemData().getItem("Itemid", rt::Value(static_cast<double>(item.planId()))) : std::nullopt;
  // A null read service leaves row empty too, so both cases end in the same log line.
  if (!row) {
    missing("没有找到装备：planId=", item);
    return std::nullopt;
  }
  if (!icon_)
    placeIcon(cards::creatSmallEquipIcon({.serverType = 3,
                                              .planId = static_cast<int32_t>(item.planId()),
                                              .num = static_cast<int32_t>(item.count()),
                                              .showNum = true}));
  return std::pair<int64_t, int64_t>{row->quality(), row->Name()};
}

}  // namespace view::friends
