/*
 * Builds the id lists of the strengthening hub: cards or items are sorted first, then the hub
 * rules place the last strengthened id. That id lives in the scratch record, which both methods
 * read and may reset.
 */
#include "game/handle/StrengthenLists.h"

#include <utility>

#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/StrengthenHub.h"

namespace handle {

std::vector<uint32_t> StrengthenLists::roleOrder(const model::InfoModel& info, const model::ReadModel& read,
                                                 model::AS3TempModel temp) {
  const uint32_t last = temp.LastStrengthenRoleCardId();
  const auto cards = info.roleCard();
  // An id of 0 stands for no last card, so it skips the lookup.
  const bool held = last != 0 && static_cast<bool>(cards.getItem("serverId", rt::Value(static_cast<double>(last))));
  const std::vector<rt::Value> plain = RoleCardSort::plainCards(cards);
  // Each card's id and type read once, in list order; the sort then only picks among them.
  std::vector<std::pair<uint32_t, uint32_t>> sorted;
  sorted.reserve(plain.size());
  // The sort yields places in plain, not cards: places 2, 0, 1 emit plain[2] first.
  for (size_t i : RoleCardSort::sortQualityObjPlaces(plain)) {
    const auto card = model::InfoRoleCardModel::fromRow(plain[i].objectRef());
    sorted.emplace_back(card.serverId(), card.planId());
  }
  auto order = model::rules::roleHubOrder(last, held, sorted, read);
  if (order.headGone) temp.setLastStrengthenRoleCardId(0);
  return std::move(order.ids);
}

std::vector<uint32_t> StrengthenLists::equipOrder(const model::InfoModel& info, const model::ReadModel& read,
                                                  model::AS3TempModel temp) {
  std::vector<model::PropsModel> items;
  for (const auto& item : info.props().getAll())
    if (model::rules::belowCapEquip(item, read)) items.push_back(item);
  // The order matters: sortTeam moves the worn pieces ahead of an already ranked list, and sorting
  // by quality afterwards would scatter them again.
  EquipCount::sortQTP(items);
  EquipCount::sortTeam(items);
  auto order = model::rules::equipHubOrder(temp.LastStrengthenEquipCardId(), items, read);
  // Clearing the stored id keeps the next call from looking for a head that has left the list.
  if (order.headGone) temp.setLastStrengthenEquipCardId(0);
  return std::move(order.ids);
}

}  // namespace handle
