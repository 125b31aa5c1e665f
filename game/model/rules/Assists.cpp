/*
 * Fills in missing assist cards and replaces stored zone rows.
 */
#include "game/model/rules/Assists.h"

namespace model::rules {
namespace {

// A plan id of 0 marks the unfilled card; a second call finds the id set and returns false,
// provided the captain's type is not 0.
template <typename Row>
bool standIn(Row& row) {
  if (row.card().planId() != 0) return false;
  InfoRoleCardModel fresh;
  fresh.setPlanId(row.captionCardTypeId());
  fresh.setLevel(row.captionCardLv());
  row.setCard(fresh);
  return true;
}

}  // namespace

bool standInCaptain(FriendModel& row) { return standIn(row); }
bool standInCaptain(StrangerModel& row) { return standIn(row); }

bool storeZones(ZoneCfgModel_ArrayLib& list, const std::vector<ServerZone>& zones, uint32_t platformId) {
  if (zones.empty()) return false;
  // Cleared only after the empty check, so an empty reply keeps the old rows.
  list.delAll();
  for (const auto& z : zones) {
    ZoneCfgModel row;
    row.setMiPlatformID(platformId);
    row.setMiStatus(z.status);
    row.setMiZoneID(z.zoneId);
    row.setMstrZoneName(z.name);
    list.addItem(row);
  }
  return true;
}

}  // namespace model::rules
