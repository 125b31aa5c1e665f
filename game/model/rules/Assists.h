#pragma once
// Assist players and zone rows: storing the fetched rows, when to fetch assists again, and the card an
// assist brings into battle.

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/info_user.h"

namespace model::rules {

// A player record of the assist-list reply.
struct ServerAssist {
  uint32_t id = 0;
  std::string name;
  uint32_t loginedTime = 0, status = 0, friendLv = 0, friendPower = 0, relation = 0;
  uint32_t captainTypeId = 0, captainLv = 0;
  uint32_t cooldownSeconds = 0;
};

// Appends each record whose id is not held yet (held rows keep their values); the cooldown end is the
// device time in whole seconds plus the record's remaining seconds. Returns the rows added.
size_t addAssists(StrangerModel_ArrayLib& list, const std::vector<ServerAssist>& records, double deviceMs);
// Whether the stage pick fetches assists: fewer than 2 rows, or fewer than 5 with the available friends.
bool assistFetchNeeded(size_t assistRows, size_t availableFriends);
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
