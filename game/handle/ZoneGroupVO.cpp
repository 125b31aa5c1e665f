/*
 * Looks a zone up linearly; a later addZone() may invalidate the returned pointer.
 */
#include "game/handle/ZoneGroupVO.h"

namespace handle {

const ZoneVO* ZoneGroupVO::getZoneByID(uint32_t zoneID) const {
  for (const auto& zone : zoneList)
    if (zone.zoneID == zoneID) return &zone;
  return nullptr;
}

}  // namespace handle
