#pragma once
// One zone of the game server as the zone chooser and the login road hold it. The chosen zone is published
// as the named object "Zone" in its plain form (the five fields), which the saved account and the recent
// zones copy.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class Object;
}
namespace game::net {
class Stru_ZONE_CFG;
}

namespace handle {

struct ZoneVO {
  uint32_t zoneID = 0;
  std::string zoneName;
  uint32_t zoneGroupID = 0;
  uint32_t platformID = 0;  ///< the edition's, filled in by the client
  uint32_t status = 0;

  // A zone of a server list, with the edition's platform id.
  static ZoneVO fromRecord(const game::net::Stru_ZONE_CFG& record, uint32_t platformID);
  // The plain record: zoneID, zoneName, zoneGroupID, platformID, status.
  std::shared_ptr<rt::Object> toObject() const;
  static ZoneVO fromObject(const rt::Object& object);

  // Publishes the zone as "Zone", replacing the one published before.
  void publish() const;
  // The published zone; none when nothing is published.
  static std::optional<ZoneVO> published();
};

}  // namespace handle
