#include "game/model/rules/progression/WheelRules.h"

#include <cmath>

namespace model::progression {

bool wheelOffered(const TurnTable_ArrayLib& table, int32_t newLevel, bool turntableEnabled) {
  return turntableEnabled && table.getItem("lv", newLevel).has_value();
}

std::vector<TurnTableItems> wheelSlots(const TurnTableItems_ArrayLib& table) {
  auto rows = table.getAll();
  if (rows.size() > kWheelSlots) rows.erase(rows.begin() + kWheelSlots, rows.end());
  return rows;
}

std::optional<int32_t> wheelIntroTips(const TurnTableItems_ArrayLib& table) {
  auto row = table.getItem("type", 99);
  if (!row) return std::nullopt;
  return row->tips();
}

WheelKey wheelKeyForCard(int32_t planId) { return {1, 1, planId}; }
WheelKey wheelKeyForGoods(int32_t goodsType, int32_t amount) { return {goodsType, amount, 0}; }

WheelSpin wheelSpin(size_t slot, double random) {
  // A random source at or past 1 (or NaN) must not give a tenth turn or a wild angle.
  if (!(random >= 0.0)) random = 0.0;
  if (random >= 1.0) random = std::nextafter(1.0, 0.0);
  WheelSpin s;
  s.turns = 5 + static_cast<int32_t>(std::floor(random * 5.0));
  if (s.turns > 9) s.turns = 9;
  s.degrees = s.turns * 360.0 + kWheelSlotDegrees * static_cast<double>(slot % kWheelSlots);
  return s;
}

}  // namespace model::progression
