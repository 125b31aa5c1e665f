#pragma once
// The zone groups and the recommended zones for the zone chooser, kept in memory for the life of the
// program (not saved; the player-data reset leaves them). Lists are shared: a holder of the list sees
// later changes made in place.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/handle/ZoneGroupVO.h"

namespace handle {

class ZoneGroupManager {
 public:
  using GroupList = std::shared_ptr<std::vector<std::shared_ptr<ZoneGroupVO>>>;
  using ZoneList = std::shared_ptr<std::vector<ZoneVO>>;

  // Replaces the stored group of the same id (its zones go with it) and puts the new one last.
  static void addZoneGroup(std::shared_ptr<ZoneGroupVO> group);
  static void delZoneGroupByID(uint32_t id);
  static std::shared_ptr<ZoneGroupVO> getZoneGroupByID(uint32_t id);
  static void addRecommendServer(const ZoneVO& zone);
  // Empties the list in place.
  static void clearRecommendServer();

  static const GroupList& zonelist();
  static void setZonelist(GroupList list);
  static const ZoneList& recommendZoneList();
  static void setRecommendZoneList(ZoneList list);
};

}  // namespace handle
