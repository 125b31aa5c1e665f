#include "frame/bridge/ObjBridge.h"

#include <algorithm>

#include "frame/MuroFrame.h"
#include "frame/log/Log.h"

namespace frame {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.bridge.ObjBridge");
  return s;
}

}  // namespace

void ObjBridge::setSwfRoot(const rt::Value& root) {
  if (swfRoot_.isNullish() && !root.isNullish()) swfRoot_ = root;
}

rt::Value ObjBridge::reSetAndGetSWFRoot(const rt::Value& root) {
  setSwfRoot(root);
  return swfRoot_;
}

void ObjBridge::setSharedObjectName(std::string name) {
  if (sharedObjectName_.empty()) sharedObjectName_ = std::move(name);
}

bool ObjBridge::sameObject(const rt::Value& a, const rt::Value& b) const {
  const auto ia = identityOf(a);
  if (ia) return ia == identityOf(b);
  return !identityOf(b) && a.strictEquals(b);
}

void ObjBridge::sweep() {
  std::erase_if(weak_, [](const WeakEntry& e) { return e.value.expired(); });
}

void ObjBridge::setObjByName(std::string_view theName, const rt::Value& obj, bool isReSet, bool isLink) {
  if (obj.isNullish()) {
    frame_.log().pushLog(source(), LogType::_Frame, "传入的 null, 对象池设置失败!");
    return;
  }
  sweep();
  if (isReSet) {
    std::erase_if(weak_, [&](const WeakEntry& e) { return e.name == theName && !e.value.sameAs(obj); });
    std::erase_if(strong_, [&](const StrongEntry& e) { return e.name == theName && !sameObject(e.value, obj); });
    // Out of the other map, then under the name in the chosen one.
    if (isLink) std::erase_if(weak_, [&](const WeakEntry& e) { return e.value.sameAs(obj); });
    else std::erase_if(strong_, [&](const StrongEntry& e) { return sameObject(e.value, obj); });
  } else if (hasObjName(theName)) {
    frame_.log().pushLog(source(), LogType::_Frame, "对象池已有名 " + std::string(theName) + " 对象");
    return;
  }
  // Keyed by the object: an object has one name in each map.
  if (isLink) {
    auto it = std::find_if(strong_.begin(), strong_.end(), [&](const StrongEntry& e) { return sameObject(e.value, obj); });
    if (it != strong_.end()) it->name = std::string(theName);
    else strong_.push_back({obj, std::string(theName)});
  } else {
    auto it = std::find_if(weak_.begin(), weak_.end(), [&](const WeakEntry& e) { return e.value.sameAs(obj); });
    if (it != weak_.end()) it->name = std::string(theName);
    else weak_.push_back({WeakValue(obj), std::string(theName)});
  }
}

rt::Value ObjBridge::getObjByName(std::string_view name, bool isTrue) {
  if (name.empty()) return rt::Value();
  sweep();
  for (const auto& e : weak_)
    if (e.name == name) return e.value.lock();
  for (const auto& e : strong_)
    if (e.name == name) return e.value;
  if (isTrue) frame_.log().pushLog(source(), LogType::_Frame, "对象池无名 " + std::string(name) + " 对象");
  return rt::Value();
}

bool ObjBridge::hasObjName(std::string_view name) const {
  for (const auto& e : weak_)
    if (e.name == name && !e.value.expired()) return true;
  for (const auto& e : strong_)
    if (e.name == name) return true;
  return false;
}

void ObjBridge::delObjByName(std::string_view name) {
  sweep();
  if (auto it = std::find_if(weak_.begin(), weak_.end(), [&](const WeakEntry& e) { return e.name == name; });
      it != weak_.end()) {
    weak_.erase(it);
    return;
  }
  if (auto it = std::find_if(strong_.begin(), strong_.end(), [&](const StrongEntry& e) { return e.name == name; });
      it != strong_.end())
    strong_.erase(it);
}

std::vector<std::pair<std::string, rt::Value>> ObjBridge::weakEntries() const {
  std::vector<std::pair<std::string, rt::Value>> out;
  for (const auto& e : weak_)
    if (!e.value.expired()) out.emplace_back(e.name, e.value.lock());
  return out;
}

std::vector<std::pair<std::string, rt::Value>> ObjBridge::strongEntries() const {
  std::vector<std::pair<std::string, rt::Value>> out;
  for (const auto& e : strong_) out.emplace_back(e.name, e.value);
  return out;
}

}  // namespace frame
