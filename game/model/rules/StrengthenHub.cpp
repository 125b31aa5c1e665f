/*
 * Builds the two id lists of the hub by putting the last strengthened id in front and filtering
 * the rest through their configuration rows. The incoming order is kept, so the caller sorts
 * first. When the last id cannot lead the list, headGone tells the caller to clear it; a last id
 * of 0 means there is none and raises no flag.
 */
#include "game/model/rules/StrengthenHub.h"

#include <algorithm>
#include <unordered_map>

#include "game/model/rules/cards/CardRules.h"

namespace model::rules {

HubOrder roleHubOrder(uint32_t last, bool lastHeld, const std::vector<std::pair<uint32_t, uint32_t>>& sorted,
                      const ReadModel& read) {
  HubOrder out;
  if (last != 0 && lastHeld) out.ids.push_back(last);
  else if (last != 0) out.headGone = true;
  // Whether a type is listed, looked up once per type.
  std::unordered_map<uint32_t, bool> listedType;
  for (const auto& [id, type] : sorted) {
    // The head is already in the list, so letting it through here would show it twice.
    if (id == last && last != 0) continue;
    auto [it, fresh] = listedType.try_emplace(type, false);
    if (fresh) {
      const auto row = read.cardRole().getItem("card_id", rt::Value(static_cast<double>(type)));
      it->second = row && !cards::isMaterialQuality(row->Cquality());
    }
    if (it->second) out.ids.push_back(id);
  }
  return out;
}

bool belowCapEquip(const PropsModel& item, const ReadModel& read) {
  // Items of another type are refused before the equipment table is asked about their plan id.
  if (item.type() != 2) return false;
  const auto row = read.cardEquip().getItem("Id", rt::Value(static_cast<double>(item.planId())));
  return row && item.level() < row->Lvcap();
}

HubOrder equipHubOrder(uint32_t last, const std::vector<PropsModel>& sorted, const ReadModel& read) {
  HubOrder out;
  const bool headed =
      last != 0 && std::any_of(sorted.begin(), sorted.end(), [last](const auto& item) { return item.serverId() == last; });
  if (headed) out.ids.push_back(last);
  else if (last != 0) out.headGone = true;
  // The caller has already applied the level cap; this loop checks just the row and the quality.
  for (const auto& item : sorted) {
    if (headed && item.serverId() == last) continue;
    const auto row = read.cardEquip().getItem("Id", rt::Value(static_cast<double>(item.planId())));
    if (!row || cards::isMaterialQuality(static_cast<int32_t>(row->quality()))) continue;
    out.ids.push_back(item.serverId());
  }
  return out;
}

}  // namespace model::rules
