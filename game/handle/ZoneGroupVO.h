#pragma once
// One group of zones, its zones in the order they were added.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/handle/ZoneVO.h"

namespace handle {

class ZoneGroupVO {
 public:
  ZoneGroupVO(uint32_t id, std::string name) : zoneGroupID(id), zoneGroupName(std::move(name)) {}

  // Appends without looking for the id: a repeated zone is held twice.
  void addZone(const ZoneVO& zone) { zoneList.push_back(zone); }
  // The first zone with that id, or null.
  const ZoneVO* getZoneByID(uint32_t zoneID) const;

  uint32_t zoneGroupID = 0;
  std::string zoneGroupName;
  std::vector<ZoneVO> zoneList;
};

}  // namespace handle
