/*
 * Builds the id lists behind the strengthening hub's two tabs from the player's own cards and
 * items and the type rows in the read model. Both lists start from the id remembered in the
 * scratch record: if it still qualifies it goes in first and is skipped when the rest is walked,
 * so it appears once. The rest follows the order of the sort helpers, and types of material
 * quality are dropped. The ids returned are instance ids (serverId), while planId serves just to
 * find the type row.
 */
#include "game/view/strengthen/StrengthenLists.h"

#include <unordered_map>

#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/cards/CardRules.h"

namespace view::strengthen {

std::vector<uint32_t> StrengthenLists::roleOrder(const model::InfoModel& info, const model::ReadModel& read,
                                                 model::AS3TempModel temp) {
  std::vector<uint32_t> out;
  const uint32_t last = temp.LastStrengthenRoleCardId();
  const auto cards = info.roleCard();
  // The head needs just an existing card. It does not pass the type-row and quality tests that the
  // other cards go through below.
  if (last != 0 && cards.getItem("serverId", rt::Value(static_cast<double>(last)))) {
    out.push_back(last);
  } else if (last != 0) {
    temp.setLastStrengthenRoleCardId(0);
  }
  const std::vector<rt::Value> plain = handle::RoleCardSort::plainCards(cards);
  // Each card's id and type read once, in list order; the order then only picks among them.
  std::vector<uint32_t> ids(plain.size()), types(plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    const auto card = model::InfoRoleCardModel::fromRow(plain[i].objectRef());
    ids[i] = card.serverId();
    types[i] = card.planId();
  }
  // Whether a type is listed, looked up once per type.
  std::unordered_map<uint32_t, bool> listedType;
  // The sort yields places in plain, not cards, so ids and types stay usable by the same index.
  // With ids {11, 12, 13}, places {2, 0, 1} and last 11, the result is 11, 13, 12.
  for (size_t i : handle::RoleCardSort::sortQualityObjPlaces(plain)) {
    if (ids[i] == last && last != 0) continue;
    // The false put in here stands until the row is read, and it remains the answer for a type
    // without a row, so such cards are left out. Thirty cards of one type cost one table lookup.
    auto [it, fresh] = listedType.try_emplace(types[i], false);
    if (fresh) {
      const auto row = read.cardRole().getItem("card_id", rt::Value(static_cast<double>(types[i])));
      it->second = row && !model::cards::isMaterialQuality(row->Cquality());
    }
    if (it->second) out.push_back(ids[i]);
  }
  return out;
}

std::vector<uint32_t> StrengthenLists::equipOrder(const model::InfoModel& info, const model::ReadModel& read,
                                                  model::AS3TempModel temp) {
  std::vector<model::PropsModel> items;
  // An item without a type row fails, and so does one exactly at its cap: with Lvcap 40, level 39
  // stays and level 40 goes.
  auto belowCap = [&](const model::PropsModel& item) {
    const auto row = read.cardEquip().getItem("Id", rt::Value(static_cast<double>(item.planId())));
    return row && item.level() < row->Lvcap();
  };
  for (const auto& item : info.props().getAll())
    if (item.type() == 2 && belowCap(item)) items.push_back(item);
  // The team sort works on the result of the quality sort. Swapped, the quality order would
  // scatter the worn pieces again.
  handle::EquipCount::sortQTP(items);
  handle::EquipCount::sortTeam(items);

  std::vector<uint32_t> out;
  const uint32_t last = temp.LastStrengthenEquipCardId();
  bool headed = false;
  if (last != 0) {
    for (const auto& item : items) {
      if (item.serverId() == last) headed = true;
    }
    if (headed) out.push_back(last);
    else temp.setLastStrengthenEquipCardId(0);
  }
  for (const auto& item : items) {
    if (headed && item.serverId() == last) continue;
    // The row can be read without a null check because belowCap already dropped every item that
    // has none. The head skipped above does not meet this quality test.
    const auto row = read.cardEquip().getItem("Id", rt::Value(static_cast<double>(item.planId())));
    if (model::cards::isMaterialQuality(static_cast<int32_t>(row->quality()))) continue;
    out.push_back(item.serverId());
  }
  return out;
}

}  // namespace view::strengthen
