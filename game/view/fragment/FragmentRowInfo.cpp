/*
 * Turns a fragment row into a value object and back, one entry per field, so a list can hold it as
 * data. Both directions must spell each key alike.
 */
#include "game/view/fragment/FragmentRowInfo.h"

namespace view::fragment {

namespace {
// A double holds every 32-bit integer exactly, so no field loses digits on its way through the
// object.
rt::Value num(double v) { return rt::Value(v); }
}  // namespace

rt::Value FragmentRowInfo::toValue() const {
  auto o = rt::Object::create();
  o->set("isRoleCardOrEquipCard", num(isRoleCardOrEquipCard));
  o->set("Cquality", num(Cquality));
  o->set("serverId", num(serverId));
  o->set("planId", num(planId));
  o->set("planCardImgId", num(planCardImgId));
  o->set("name", num(name));
  o->set("getedNum", num(getedNum));
  o->set("needNum", num(needNum));
  o->set("canFragment", num(canFragment));
  o->set("max_num", num(max_num));
  o->set("fNum", num(fNum));
  return rt::Value(o);
}

// A value that is no object gives the struct's defaults: isRoleCardOrEquipCard 1 and canFragment
// -1, not zeros.
FragmentRowInfo FragmentRowInfo::from(const rt::Value& v) {
  const rt::Object* o = v.asObject();
  FragmentRowInfo r;
  if (!o) return r;
  r.isRoleCardOrEquipCard = o->get("isRoleCardOrEquipCard").toInt32();
  r.Cquality = o->get("Cquality").toInt32();
  r.serverId = o->get("serverId").toUint32();
  r.planId = o->get("planId").toUint32();
  r.planCardImgId = o->get("planCardImgId").toInt32();
  r.name = o->get("name").toUint32();
  r.getedNum = o->get("getedNum").toUint32();
  r.needNum = o->get("needNum").toUint32();
  r.canFragment = o->get("canFragment").toInt32();
  r.max_num = o->get("max_num").toUint32();
  r.fNum = o->get("fNum").toUint32();
  return r;
}

}  // namespace view::fragment
