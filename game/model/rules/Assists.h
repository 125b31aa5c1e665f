#pragma once
// Assist players and zone rows: the card an assist brings into battle, and storing the fetched zones.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace model::rules {

// An assist whose card was never filled (no look) gets a card of its captain's type and level, stored in
// its row; true when it stood the captain in.
bool standInCaptain(FriendModel& row);
bool standInCaptain(StrangerModel& row);

// A zone record of the zone-list reply.
struct ServerZone {
  uint32_t status = 0;
  uint32_t zoneId = 0;
  std::string name;
};
// Replaces the rows with the reply's zones; a reply without zones changes nothing (false).
bool storeZones(ZoneCfgModel_ArrayLib& list, const std::vector<ServerZone>& zones, uint32_t platformId);

}  // namespace model::rules
