/*
 * Offers the wheel only when it is enabled and the table's "lv" has newLevel.
 */
#include "game/model/rules/progression/WheelRules.h"

namespace model::progression {

bool wheelOffered(const TurnTable_ArrayLib& table, int32_t newLevel, bool turntableEnabled) {
  return turntableEnabled && table.getItem("lv", newLevel).has_value();
}

}  // namespace model::progression
