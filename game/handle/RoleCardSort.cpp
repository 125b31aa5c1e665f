#include "game/handle/RoleCardSort.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/LineUp.h"
#include "lib/data/ObjectArraySort.h"
#include "lib/data/ObjectPointer.h"

namespace handle {
namespace {

using S = lib::ObjectArraySort;

app::AllData& all() { return app::AllData::getInstance(); }

enum class Key { Team, DropMaterial, Quality, Breakthrough, Level, Protect, Power };

struct KeyRule {
  Key key;
  bool order;  // true: small values (or the listed ones) first
};

// The keys of each order, in the order they are handed to the sorter.
const std::vector<KeyRule> kQualityObj = {
    {Key::Team, true}, {Key::Quality, false}, {Key::Breakthrough, false}, {Key::Level, false}, {Key::Power, false}};
const std::vector<KeyRule> kQualityTeamObj = {{Key::Team, true},         {Key::DropMaterial, true},
                                              {Key::Quality, false},     {Key::Breakthrough, false},
                                              {Key::Level, false},       {Key::Power, false}};
const std::vector<KeyRule> kQualityObjReverse = {
    {Key::Team, false}, {Key::Quality, true}, {Key::Breakthrough, true}, {Key::Level, true}, {Key::Power, true}};
const std::vector<KeyRule> kQualitySale = {{Key::Team, false},   {Key::Protect, true}, {Key::Quality, true},
                                           {Key::Breakthrough, true}, {Key::Level, true}, {Key::Power, true}};
const std::vector<KeyRule> kQualityObjReverseNoTeam = {
    {Key::Quality, true}, {Key::Breakthrough, true}, {Key::Level, true}, {Key::Power, true}};
const std::vector<KeyRule> kQualityObjNoTeam = {
    {Key::Quality, false}, {Key::Breakthrough, false}, {Key::Level, false}, {Key::Power, false}};
const std::vector<KeyRule> kLvObj = {
    {Key::Level, false}, {Key::Quality, false}, {Key::Breakthrough, false}, {Key::Power, false}};

constexpr const char* kCardModel = "CardModel";
constexpr const char* kCombatPower = "CombatPower";

rt::Value teamList() {
  auto list = rt::Array::create();
  for (uint32_t id : RoleCardSort::getTeamArr()) list->push(rt::Value(static_cast<double>(id)));
  return rt::Value(list);
}

S::SortItem sortItem(const KeyRule& rule) {
  switch (rule.key) {
    case Key::Team: return S::getSortItem_p("serverId", 0, S::SORT_REVERSE_VER_ON_ARRAY, rule.order, teamList());
    case Key::DropMaterial:
      return S::getSortItem_shining(kCardModel, "Cquality", 0, S::SORT_VER_DEL_ARRAY, rule.order,
                                    rt::Value(rt::Array::create({13, 14, 15})));
    case Key::Quality: return S::getSortItem_shining(kCardModel, "Cquality", 0, S::SORT_NUMBER_SMAILL_BIG, rule.order);
    case Key::Breakthrough:
      return S::getSortItem_shining(kCardModel, "CtupoLV", 0, S::SORT_NUMBER_SMAILL_BIG, rule.order);
    case Key::Level: return S::getSortItem_p("level", 0, S::SORT_NUMBER_SMAILL_BIG, rule.order);
    case Key::Protect: return S::getSortItem_p("protect", false, S::SORT_NUMBER_SMAILL_BIG, rule.order);
    case Key::Power: return S::getSortItem_function(kCombatPower, S::SORT_NUMBER_SMAILL_BIG, rule.order);
  }
  return {};
}

// The orders above on keys read once per card, the same order the multi-key sorter gives: the card team
// (by slot) ahead of or behind the others, the material qualities dropped from the others, then a stable
// sort on the number keys. Nothing when a card holds what only the sorter's general rules order the same
// (a key that is neither a number nor a yes/no, both kinds under one key, a server id held twice): the
// sorter then runs as before. The order is given as the cards' places in `cards`.
std::optional<std::vector<uint32_t>> sortOnKeys(const std::vector<rt::Value>& cards,
                                                const std::vector<KeyRule>& rules) {
  if (cards.empty()) return std::vector<uint32_t>{};
  if (cards.size() > UINT32_MAX) return std::nullopt;
  size_t first = 0;
  const bool team = rules.front().key == Key::Team;
  if (team) ++first;
  const bool drop = first < rules.size() && rules[first].key == Key::DropMaterial;
  if (drop) ++first;
  for (size_t k = first; k < rules.size(); ++k)
    if (rules[k].key == Key::Team || rules[k].key == Key::DropMaterial) return std::nullopt;

  const auto read = all().readPointer();
  // A card's type row, looked up once per type.
  std::unordered_map<double, rt::Value> rows;
  auto typeRow = [&](const rt::Object& card) {
    const rt::Value* plan = card.find("planId");
    const rt::Value search = plan ? *plan : rt::Value(0);
    if (!search.isNumber()) return read->cardRole().getItemObj("card_id", search);
    auto [it, fresh] = rows.try_emplace(search.toNumber());
    if (fresh) it->second = read->cardRole().getItemObj("card_id", search);
    return it->second;
  };
  auto field = [](const rt::Value& row, const char* name, const rt::Value& absent) {
    const rt::Object* o = row.asObject();
    const rt::Value* v = o ? o->find(name) : nullptr;
    return v ? *v : absent;
  };

  // Each number key as a word that orders as the sorter's buckets do: numbers low first (0 and -0 one
  // bucket), then the not-a-number ones as one bucket; equal words are one bucket.
  auto word = [](double x) -> uint64_t {
    if (std::isnan(x)) return UINT64_MAX;
    const auto bits = std::bit_cast<uint64_t>(x == 0 ? 0.0 : x);
    return bits >> 63 ? ~bits : bits | (uint64_t{1} << 63);
  };
  const size_t keys = rules.size() - first;
  std::vector<uint64_t> numbers(cards.size() * keys);
  constexpr uint32_t kOutside = UINT32_MAX;
  std::vector<uint32_t> slotOf(cards.size(), kOutside);  // place in the team list, for team cards
  std::vector<bool> dropped(cards.size(), false);
  std::vector<int> kinds(keys, 0);  // 1 numbers, 2 yes/no
  const auto teamIds = team ? RoleCardSort::getTeamArr() : std::vector<uint32_t>{};
  std::vector<double> ids;  // the server ids, to tell one held twice
  if (team) ids.reserve(cards.size());
  const rt::Value none(0), no(false);
  for (size_t i = 0; i < cards.size(); ++i) {
    const rt::Object* card = cards[i].asObject();
    if (team) {
      const rt::Value id = card ? field(cards[i], "serverId", none) : none;
      if (!id.isNumber() || std::isnan(id.toNumber())) return std::nullopt;
      const double sid = id.toNumber() == 0 ? 0 : id.toNumber();
      ids.push_back(sid);
      for (size_t t = 0; t < teamIds.size(); ++t)
        if (teamIds[t] == sid) {
          slotOf[i] = static_cast<uint32_t>(t);
          break;
        }
    }
    rt::Value row;
    bool looked = false;
    auto typed = [&](const char* column) {
      if (!looked) row = card ? typeRow(*card) : read->cardRole().getItemObj("card_id", none);
      looked = true;
      return row.isNullish() ? none : field(row, column, none);
    };
    if (drop && slotOf[i] == kOutside) {
      const rt::Value quality = typed("Cquality");
      for (double m : {13.0, 14.0, 15.0})
        if (quality.strictEquals(rt::Value(m))) dropped[i] = true;
    }
    for (size_t k = 0; k < keys; ++k) {
      rt::Value v;
      switch (rules[first + k].key) {
        case Key::Quality: v = typed("Cquality"); break;
        case Key::Breakthrough: v = typed("CtupoLV"); break;
        case Key::Level: v = field(cards[i], "level", none); break;
        case Key::Protect: v = field(cards[i], "protect", no); break;
        case Key::Power: v = rt::Value(model::rules::combatPowerObj(cards[i])); break;
        default: return std::nullopt;
      }
      const int kind = v.isNumber() ? 1 : v.isBoolean() ? 2 : 0;
      if (kind == 0 || (kinds[k] != 0 && kinds[k] != kind)) return std::nullopt;
      kinds[k] = kind;
      numbers[i * keys + k] = word(kind == 2 ? (v.toBoolean() ? 1 : 0) : v.toNumber());
    }
  }

  std::sort(ids.begin(), ids.end());
  if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return std::nullopt;

  std::vector<uint32_t> others, members;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (slotOf[i] != kOutside) members.push_back(static_cast<uint32_t>(i));
    else if (!dropped[i]) others.push_back(static_cast<uint32_t>(i));
  }
  // Each key: numbers low first, the not-a-number ones after them; a high-first key reverses the whole.
  std::stable_sort(others.begin(), others.end(), [&](uint32_t a, uint32_t b) {
    for (size_t k = 0; k < keys; ++k) {
      const uint64_t x = numbers[a * keys + k], y = numbers[b * keys + k];
      if (x == y) continue;
      const bool less = x < y;
      return rules[first + k].order ? less : !less;
    }
    return false;
  });
  std::sort(members.begin(), members.end(), [&](uint32_t a, uint32_t b) { return slotOf[a] < slotOf[b]; });
  if (!(team && rules.front().order)) {
    std::reverse(members.begin(), members.end());
    std::swap(members, others);
  }
  members.insert(members.end(), others.begin(), others.end());
  return members;
}

// The multi-key sorter on the orders' keys.
std::vector<rt::Value> sorterOrder(const std::vector<rt::Value>& cards, const std::vector<KeyRule>& rules) {
  const auto read = all().readPointer();
  auto table = [read](const std::string& column, const rt::Value& value) {
    return read->cardRole().getItemObj(column, value);
  };
  auto power = rt::makeFunction([](rt::Args a) { return rt::Value(model::rules::combatPowerObj(a[0])); });
  std::vector<S::SortItem> items;
  items.reserve(rules.size());
  for (const auto& rule : rules) items.push_back(sortItem(rule));
  return S::sort(cards, items, {S::getSortShining(kCardModel, table, "planId", 0, "card_id")},
                 {S::getSortFunction(kCombatPower, power, {{"this", ""}})});
}

std::vector<rt::Value> sortBy(const std::vector<rt::Value>& cards, const std::vector<KeyRule>& rules) {
  const auto order = sortOnKeys(cards, rules);
  if (!order) return sorterOrder(cards, rules);
  std::vector<rt::Value> out;
  out.reserve(order->size());
  for (uint32_t i : *order) out.push_back(cards[i]);
  return out;
}

std::vector<size_t> placesBy(const std::vector<rt::Value>& cards, const std::vector<KeyRule>& rules) {
  if (auto order = sortOnKeys(cards, rules)) return {order->begin(), order->end()};
  // The sorter hands back the cards themselves: each is found at its place, a card held twice at its
  // places in order (the sorter keeps equal cards in their order).
  std::unordered_map<const void*, std::vector<size_t>> places;
  for (size_t i = cards.size(); i-- > 0;) places[lib::referenceIdentity(cards[i])].push_back(i);
  std::vector<size_t> out;
  for (const auto& card : sorterOrder(cards, rules)) {
    auto& at = places[lib::referenceIdentity(card)];
    if (at.empty()) continue;
    out.push_back(at.back());
    at.pop_back();
  }
  return out;
}

}  // namespace

std::vector<rt::Value> RoleCardSort::plainCards(const model::InfoRoleCardModel_ArrayLib& cards) {
  const auto& rows = std::as_const(*cards.getArray()).items();
  std::vector<rt::Value> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(row.isObject() ? row : rt::Value(rt::Object::create()));
  return out;
}

std::vector<rt::Value> RoleCardSort::sortQualityObj(const std::vector<rt::Value>& c) { return sortBy(c, kQualityObj); }
std::vector<size_t> RoleCardSort::sortQualityObjPlaces(const std::vector<rt::Value>& c) {
  return placesBy(c, kQualityObj);
}
std::vector<rt::Value> RoleCardSort::sortQualityTeamObj(const std::vector<rt::Value>& c) {
  return sortBy(c, kQualityTeamObj);
}
std::vector<rt::Value> RoleCardSort::sortQualityObjReverse(const std::vector<rt::Value>& c) {
  return sortBy(c, kQualityObjReverse);
}
std::vector<rt::Value> RoleCardSort::sortQualitySale(const std::vector<rt::Value>& c) { return sortBy(c, kQualitySale); }
std::vector<rt::Value> RoleCardSort::sortQualityObjReverseNoTeam(const std::vector<rt::Value>& c) {
  return sortBy(c, kQualityObjReverseNoTeam);
}
std::vector<rt::Value> RoleCardSort::sortQualityObjNoTeam(const std::vector<rt::Value>& c) {
  return sortBy(c, kQualityObjNoTeam);
}
std::vector<rt::Value> RoleCardSort::sortLvObj(const std::vector<rt::Value>& c) { return sortBy(c, kLvObj); }

void RoleCardSort::sortQuality(std::vector<model::InfoRoleCardModel>& cards) {
  struct Keys {
    bool typed = false;
    int64_t quality = 0, breakthrough = 0, level = 0, power = 0;
  };
  // a before b: only when both have a type row and a ranks higher.
  auto before = [](const Keys& a, const Keys& b) {
    if (!a.typed || !b.typed) return false;
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.breakthrough != b.breakthrough) return a.breakthrough > b.breakthrough;
    if (a.level != b.level) return a.level > b.level;
    return a.power > b.power;
  };
  std::vector<std::pair<Keys, model::InfoRoleCardModel>> rows;
  rows.reserve(cards.size());
  const auto& read = all().read();
  for (const auto& card : cards) {
    Keys k;
    if (const auto t = read.cardRole().getItem("card_id", static_cast<double>(card.planId()))) {
      k = {true, t->Cquality(), t->CtupoLV(), card.level(), model::rules::combatPower(card)};
    }
    rows.emplace_back(k, card);
  }
  // Insertion: a card moves up only past cards it ranks strictly above, which stays well defined when
  // an untyped card ties with everything.
  for (size_t i = 1; i < rows.size(); ++i) {
    auto moving = std::move(rows[i]);
    size_t j = i;
    while (j > 0 && before(moving.first, rows[j - 1].first)) {
      rows[j] = std::move(rows[j - 1]);
      --j;
    }
    rows[j] = std::move(moving);
  }
  for (size_t i = 0; i < rows.size(); ++i) cards[i] = rows[i].second;
}

void RoleCardSort::sortTeam(std::vector<model::InfoRoleCardModel>& cards) {
  auto team = all().info().team();
  for (uint32_t k = model::rules::kSlots; k >= 1; --k) {
    const uint32_t id = model::rules::slotCard(team, k);
    if (id == 0) continue;
    for (size_t i = 0; i < cards.size(); ++i) {
      if (cards[i].serverId() != id) continue;
      auto card = cards[i];
      cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
      cards.insert(cards.begin(), card);
      break;
    }
  }
}

std::vector<uint32_t> RoleCardSort::getTeamArr() {
  auto team = all().info().team();
  std::vector<uint32_t> ids;
  for (uint32_t k = 1; k <= model::rules::kSlots; ++k)
    if (const uint32_t id = model::rules::slotCard(team, k); id != 0) ids.push_back(id);
  return ids;
}

}  // namespace handle
