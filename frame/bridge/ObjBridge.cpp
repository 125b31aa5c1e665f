#include "frame/bridge/ObjBridge.h"

#include <algorithm>
#include <cctype>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/text/TextField.h"
#include "engine/store/LocalStore.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/tool/ToolManage.h"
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

std::shared_ptr<rt::LocalStore> ObjBridge::sharedObject() {
  if (store_) return store_;
  if (sharedObjectName_.empty()) {
    frame_.log().pushLog(source(), LogType::_Warning, "没有设置g.bridge.sharedObjectName,无法打开本地存储!");
    return nullptr;
  }
  auto opened = rt::LocalStore::open(sharedObjectName_);
  if (!opened.ok()) {
    frame_.log().pushLog(source(), LogType::_Warning, "本地存储打开失败: " + opened.status().toString());
    return nullptr;
  }
  store_ = *opened;
  (void)store_->flush();
  rt::Object& data = *store_->data();
  if (!data.get("MuroFrameClient").isObject()) data.set("MuroFrameClient", rt::Object::create());
  rt::Object& client = *data.get("MuroFrameClient").asObject();
  if (!client.get("asset").isObject()) {
    client.set("asset", rt::Object::create());
    (void)store_->flush();
  }
  return store_;
}

namespace {

rt::Value describe(const rt::DisplayObject& d) {
  auto out = rt::Object::create({{"name", d.name()},
                                 {"x", d.x()},
                                 {"y", d.y()},
                                 {"visible", d.visible()},
                                 {"width", d.width()},
                                 {"height", d.height()},
                                 {"alpha", d.alpha()},
                                 {"scaleX", d.scaleX()},
                                 {"scaleY", d.scaleY()},
                                 {"scaleZ", 1}});
  if (d.is<rt::Bitmap>()) out->set("type", "bitmap");
  else if (d.is<rt::MovieClip>() && static_cast<const rt::MovieClip&>(d).totalFrames() > 1) out->set("type", "movieclip");
  else if (d.is<rt::DisplayObjectContainer>()) out->set("type", "container");
  else if (d.is<rt::Shape>()) out->set("type", "shape");
  else if (d.is<rt::TextField>()) {
    const auto& t = static_cast<const rt::TextField&>(d);
    out->set("type", "text");
    out->set("text", t.text());
    out->set("textWidth", t.textWidth());
    out->set("textHeight", t.textHeight());
  }
  auto child = rt::Object::create();
  if (d.is<rt::DisplayObjectContainer>()) {
    const auto& c = static_cast<const rt::DisplayObjectContainer&>(d);
    for (int i = c.numChildren() - 1; i >= 0; --i)
      if (auto kid = c.getChildAt(i)) child->set(std::to_string(i) + " : " + kid->name(), describe(*kid));
  }
  out->set("child", child);
  return out;
}

bool isSecretKey(std::string_view key) {
  std::string lower(key);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"password", "passwd", "pwd", "token", "secret", "session"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

// A copy without secret fields: the dumps leave the process.
rt::Value redacted(const rt::Value& value, int depth = 0) {
  if (depth > 64) return rt::Value::null();
  if (const rt::Object* o = value.asObject()) {
    auto copy = rt::Object::create();
    copy->setClassName(o->className());
    for (const auto& [k, v] : o->entries())
      if (!isSecretKey(k)) copy->set(k, redacted(v, depth + 1));
    return copy;
  }
  if (const rt::Array* a = value.asArray()) {
    auto copy = rt::Array::create();
    for (const auto& v : a->items()) copy->push(redacted(v, depth + 1));
    return copy;
  }
  return value;
}

}  // namespace

rt::Value ObjBridge::dump(const std::vector<std::pair<std::string, rt::Value>>& entries, std::string_view groupName) {
  const bool dotted = groupName.find('.') != std::string_view::npos;
  auto out = rt::Object::create();
  for (const auto& [name, value] : entries) {
    if (!groupName.empty() && !dotted && name != groupName) continue;
    const auto* d = value.asNative<rt::DisplayObject>();
    out->set(name, d ? describe(*d) : redacted(value));
  }
  if (!dotted) return out;
  return frame_.tool().obj.action.getGroupVar(out, groupName, false);
}

rt::Value ObjBridge::getNoLinkObj(std::string_view groupName) { return dump(weakEntries(), groupName); }

rt::Value ObjBridge::getLinkObj(std::string_view groupName) { return dump(strongEntries(), groupName); }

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

void ObjBridge::releaseHeld() {
  // Moved out first: what goes may look names up again while it goes.
  rt::Value root = std::move(swfRoot_);
  swfRoot_ = rt::Value();
  std::vector<StrongEntry> strong = std::move(strong_);
  strong_.clear();
  strong.clear();
  root = rt::Value();
}

}  // namespace frame
