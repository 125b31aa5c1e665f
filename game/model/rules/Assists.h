#pragma once
// Assist players and zone rows: the card an assist brings into battle, and storing the fetched zones.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace model::rules {

// The assist's card; one never filled becomes a card of the captain's type and level.
InfoRoleCardModel assistCard(StrangerModel& row);

// A zone record of the zone-list reply.
struct ServerZone {
  uint32_t status = 0;
  uint32_t zoneId = 0;
  std::string name;
};
// Replaces the rows with the reply's zones; a reply without zones changes nothing (false).
bool storeZones(ZoneCfgModel_ArrayLib& list, const std::vector<ServerZone>& zones, uint32_t platformId);

}  // namespace model::rules
