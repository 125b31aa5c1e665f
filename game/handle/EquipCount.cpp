/*
 * Answers the equipment screens' questions about owned items by joining an item in the player
 * state with its equipment row, found by plan id, and passing both to the shared card rules.
 * Nothing is kept between calls: tables and player state are fetched through AllData each time.
 * The in-place sorts first work out one key per item and then share sortByKeys, while sortTQP
 * hands script values and callbacks to ObjectArraySort. Putting on and taking off go to the item
 * rules, whose status becomes a bool and, on refusal, a log line.
 */
#include "game/handle/EquipCount.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/progression/ClientVars.h"
#include "lib/data/ObjectArraySort.h"

namespace handle {
namespace {

app::AllData& all() { return app::AllData::getInstance(); }

// Narrows by saturating, so a total of 3,000,000,000 comes back as 2,147,483,647 instead of
// wrapping to a negative number.
int32_t asI32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::optional<model::EquipCardModel> rowOf(uint32_t planId) {
  return all().read().cardEquip().getItem("Id", static_cast<double>(planId));
}

// Both public power methods end here. The goods kind is tested before the lookup, so an item of
// another kind whose plan id happens to match an equipment row still counts 0.
uint32_t powerOf(uint32_t planId, uint32_t level, uint32_t goodsKind) {
  if (goodsKind != model::rules::kGoodsEquipment) return 0;
  const auto row = rowOf(planId);
  if (!row) return 0;
  const int64_t p = model::cards::equipPower(*row, level, static_cast<int32_t>(goodsKind));
  // The lower bound matters as much as the upper: a result of -5 becomes 0, where a bare cast
  // would give 4,294,967,291 and put the item at the top of every power order.
  return static_cast<uint32_t>(std::clamp<int64_t>(p, 0, std::numeric_limits<uint32_t>::max()));
}

struct OwnedItem {
  model::PropsModel item;
  model::EquipCardModel row;
};

// Empty for id 0, for an id not among the player's props and for an item whose plan id has no
// equipment row, so callers need a single test before using both parts.
std::optional<OwnedItem> ownedWithRow(uint32_t serverId) {
  if (serverId == 0) return std::nullopt;
  auto item = all().info().props().getItem("serverId", static_cast<double>(serverId));
  if (!item) return std::nullopt;
  auto row = rowOf(item->planId());
  if (!row) return std::nullopt;
  return OwnedItem{*item, *row};
}

// A stable sort by keys worked out once per item.
template <typename Key>
void sortByKeys(std::vector<model::PropsModel>& items, const std::vector<Key>& keys) {
  // Positions are sorted instead of items because keys[i] belongs to the item that was at i;
  // moving items during the sort would break that pairing. Keys {5, 2, 5} give the order {1, 0,
  // 2}. There must be one key per item.
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<model::PropsModel> sorted;
  sorted.reserve(items.size());
  for (size_t i : order) sorted.push_back(items[i]);
  items = std::move(sorted);
}

}  // namespace

uint32_t EquipCount::combatPower(const model::PropsModel& item) {
  return powerOf(item.planId(), item.level(), item.type());
}

// The same power for an item held as a script object, read by field name; a value that is not an
// object counts 0. sortTQP calls this for its power criterion.
uint32_t EquipCount::combatPowerObj(const rt::Value& item) {
  const auto* object = item.asObject();
  if (!object) return 0;
  return powerOf(object->get("planId").toUint32(), object->get("level").toUint32(), object->get("type").toUint32());
}

// A result of 0 also covers an item or row that was not found.
int32_t EquipCount::getOfferExp(uint32_t serverId) {
  const auto owned = ownedWithRow(serverId);
  if (!owned) return 0;
  const auto varsTable = all().read().clientVarsConfig();
  const model::progression::ClientVars vars(varsTable);
  return asI32(model::cards::equipMaterialExp(all().read().cardExp(), owned->row, owned->item.level(),
                                              owned->item.exp(), vars));
}

int32_t EquipCount::getCardTotalExp(uint32_t serverId) {
  const auto owned = ownedWithRow(serverId);
  if (!owned) return 0;
  return asI32(model::cards::totalExp(all().read().cardExp(), model::cards::equipExpColumn(owned->row.Expclass()),
                                      owned->item.level(), owned->item.exp()));
}

std::string EquipCount::getQualityStr(int32_t expClass) {
  // Refused before the cast, since -1 would turn into the class 4,294,967,295.
  if (expClass < 0) return {};
  return model::cards::equipExpColumn(static_cast<uint32_t>(expClass)).value_or("");
}

std::string EquipCount::getCostByStr(int32_t costType) {
  if (costType < 0) return {};
  return model::cards::equipCostColumn(static_cast<uint32_t>(costType)).value_or("");
}

// Returns the item it was given, changed or not, so the call can be used inside a larger
// expression.
model::PropsModel& EquipCount::updateCard(model::PropsModel& item, const game::net::Stru_PROPS_INST_INFO* record) {
  if (record) model::rules::copyItemRecord(item, *record);
  return item;
}

// The item and card only supply their server ids; the change itself is made in the player state.
bool EquipCount::putOn(const model::PropsModel& item, const model::InfoRoleCardModel& card) {
  const auto status = model::rules::putOn(all().info(), item.serverId(), card.serverId(), all().read());
  if (!status.ok()) {
    frame::g::mlog("EquipCount.putOn 失败 : " + status.message());
    return false;
  }
  return true;
}

bool EquipCount::takeOff(const model::PropsModel& item) {
  const auto status = model::rules::takeOff(all().info(), item.serverId(), all().read());
  if (!status.ok()) {
    frame::g::mlog("EquipCount.takeOff 失败 : " + status.message());
    return false;
  }
  return true;
}

std::vector<rt::Value> EquipCount::sortTQP(const std::vector<rt::Value>& items) {
  using S = lib::ObjectArraySort;
  // The lookup function captures this pointer by value, so it does not depend on the local
  // variable.
  const auto read = all().readPointer();
  auto table = [read](const std::string& column, const rt::Value& value) {
    return read->cardEquip().getItemObj(column, value);
  };
  auto power = rt::makeFunction([](rt::Args a) { return rt::Value(EquipCount::combatPowerObj(a[0])); });
  return S::sort(items,
                 {S::getSortItem_shining("EquipModel", "Type", 0, S::SORT_NUMBER_SMAILL_BIG, false),
                  S::getSortItem_shining("EquipModel", "quality", 0, S::SORT_NUMBER_SMAILL_BIG, false),
                  S::getSortItem_function("CombatPower", S::SORT_NUMBER_SMAILL_BIG, false)},
                 {S::getSortShining("EquipModel", table, "planId", 0, "Id")},
                 {S::getSortFunction("CombatPower", power, {{"this", ""}})});
}

void EquipCount::sortQTP(std::vector<model::PropsModel>& items) {
  struct Key {
    int64_t quality, type, power;
    // Quality and power compare with > so that "less" means "comes earlier" for high values. With
    // equal quality, type 2 with power 100 comes before type 3 with power 900, because power is
    // reached only when the types match.
    bool operator<(const Key& o) const {
      if (quality != o.quality) return quality > o.quality;
      if (type != o.type) return type < o.type;
      return power > o.power;
    }
  };
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (const auto& item : items) {
    const auto row = rowOf(item.planId());
    // An item without a row gets 0 for quality, type and power alike, which puts it behind any row
    // with a quality above 0.
    keys.push_back({row ? static_cast<int64_t>(row->quality()) : 0, row ? static_cast<int64_t>(row->Type()) : 0,
                    combatPower(item)});
  }
  sortByKeys(items, keys);
}

void EquipCount::sortTeam(std::vector<model::PropsModel>& items) {
  auto& info = all().info();
  auto team = info.team();
  auto cards = info.roleCard();
  std::map<uint32_t, size_t> worn;  // item id -> first place in the collection
  for (uint32_t k = 1; k <= model::rules::kSlots; ++k) {
    const uint32_t cardId = model::rules::slotCard(team, k);
    if (cardId == 0) continue;
    auto card = cards.getItem("serverId", static_cast<double>(cardId));
    if (!card) {
      frame::g::mlog("EquipCount.sortTeam 没有获取到阵容卡牌 : " + std::to_string(cardId));
      // A team card missing from the collection is skipped, and the remaining slots still count.
      continue;
    }
    const auto slots = card->equipIDList();
    for (const auto& v : slots->items()) {
      const uint32_t id = v.toUint32();
      // The map's size before the insertion is the next free place, and an id already present
      // keeps its first one. Slots holding 7, 0, 9, 7 give 7 place 0 and 9 place 1.
      if (id != 0) worn.try_emplace(id, worn.size());
    }
  }
  std::vector<size_t> keys;
  keys.reserve(items.size());
  for (const auto& item : items) {
    auto it = worn.find(item.serverId());
    // Unworn items share the largest key, so they follow all worn ones and the stable sort leaves
    // them in their given order.
    keys.push_back(it == worn.end() ? std::numeric_limits<size_t>::max() : it->second);
  }
  sortByKeys(items, keys);
}

void EquipCount::sortP(std::vector<model::PropsModel>& items) {
  std::vector<int64_t> keys;
  keys.reserve(items.size());
  // Widened before negating, because an unsigned value would wrap. Powers 300 and 900 become -300
  // and -900, and the ascending sort puts 900 first.
  for (const auto& item : items) keys.push_back(-static_cast<int64_t>(combatPower(item)));
  sortByKeys(items, keys);
}

}  // namespace handle
