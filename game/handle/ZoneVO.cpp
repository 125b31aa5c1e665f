/*
 * Converts a zone between the server's record, the typed struct and a plain object. publish()
 * stores the plain form under keys::kZone and published() reads it back through fromObject(), so
 * the field names in toObject() and fromObject() must stay the same.
 */
#include "game/handle/ZoneVO.h"

#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/handle/HandleKeys.h"
#include "game/net/login.h"

namespace handle {

ZoneVO ZoneVO::fromRecord(const game::net::Stru_ZONE_CFG& record, uint32_t platformID) {
  ZoneVO zone;
  zone.zoneID = record.miZoneID;
  zone.zoneName = record.mstrZoneName;
  zone.zoneGroupID = record.miGroupID;
  zone.platformID = platformID;
  zone.status = record.miStatus;
  return zone;
}

std::shared_ptr<rt::Object> ZoneVO::toObject() const {
  return rt::Object::create({{"zoneID", zoneID},
                             {"zoneName", zoneName},
                             {"zoneGroupID", zoneGroupID},
                             {"platformID", platformID},
                             {"status", status}});
}

ZoneVO ZoneVO::fromObject(const rt::Object& object) {
  ZoneVO zone;
  zone.zoneID = object.get("zoneID").toUint32();
  zone.zoneName = object.get("zoneName").toString();
  zone.zoneGroupID = object.get("zoneGroupID").toUint32();
  zone.platformID = object.get("platformID").toUint32();
  zone.status = object.get("status").toUint32();
  return zone;
}

// Builds a new plain object on each call, so later changes to this struct stay unpublished until
// it is called again.
void ZoneVO::publish() const { frame::g::bridge().setObjByName(keys::kZone, rt::Value(toObject()), true, true); }

std::optional<ZoneVO> ZoneVO::published() {
  const rt::Value v = frame::g::bridge().getObjByName(keys::kZone, false);
  // A value under the name that is not an object counts as nothing published.
  if (const rt::Object* o = v.asObject()) return fromObject(*o);
  return std::nullopt;
}

}  // namespace handle
