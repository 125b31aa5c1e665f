#include "game/handle/RoleCardSort.h"

#include <optional>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/LineUp.h"
#include "lib/data/ObjectArraySort.h"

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

std::vector<rt::Value> sortBy(const std::vector<rt::Value>& cards, const std::vector<KeyRule>& rules) {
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

}  // namespace

std::vector<rt::Value> RoleCardSort::sortQualityObj(const std::vector<rt::Value>& c) { return sortBy(c, kQualityObj); }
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
