#include "game/view/friend/SwapRoleFragGood.h"

#include "game/view/ScreenServices.h"

namespace view::friends {

std::optional<std::pair<int64_t, int64_t>> SwapRoleFragGood::fill(const model::PropsModel& item) {
  auto read = services().read();
  auto recipe = read ? read->fragmentCompose().getItem("Itemid", rt::Value(static_cast<double>(item.planId()))) : std::nullopt;
  if (!recipe) {
    missing("没有找到卡牌sp：planId=", item);
    return std::nullopt;
  }
  auto card = read->cardRole().getItem("card_id", rt::Value(recipe->Cardid()));
  if (!card) {
    missing("没有找到卡牌：planId=", item);
    return std::nullopt;
  }
  const cards::SmallRoleValues values{.planId = recipe->Cardid(), .num = static_cast<int32_t>(item.count()),
                                      .isSp = true, .showNum = true};
  // A tile that already holds an icon sets it to the new card.
  if (icon_) services().changeSmallRoleIcon(icon_, values);
  else placeIcon(services().createSmallRoleIcon(values));
  return std::pair<int64_t, int64_t>{card->Cquality(), card->Cname()};
}

}  // namespace view::friends
