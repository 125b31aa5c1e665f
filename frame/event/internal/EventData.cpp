/*
 * Detects changes in plain data objects by comparing them with stored deep copies, and calls the
 * handlers of the paths that changed. Nothing is noticed by itself: add() takes the snapshot when
 * an object is first watched, and a later run() compares, calls and then brings the snapshot up to
 * date. Auto-links use the same route, as watch records that carry a link, for which apply()
 * copies a value from the data into a target object instead of calling a handler. Data and targets
 * are held through weak references, and apply() drops a link once either end has gone.
 */
#include "frame/event/internal/EventData.h"

#include <stdexcept>

#include "engine/display/DisplayObject.h"
#include "engine/value/Amf3.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/event/EventManage.h"
#include "frame/log/Log.h"
#include "frame/time/DoTime.h"
#include "frame/time/TimeObj.h"
#include "frame/tool/ToolManage.h"

namespace frame::internal {
namespace {

const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.event.EventData");
  return s;
}

bool isPrimitive(const rt::Value& v) { return v.isBoolean() || v.isNumber() || v.isString(); }

// True for a display object; else only the first key is examined, as the framework's display search does.
bool holdsDisplay(const rt::Value& v, int depth = 0) {
  if (v.asNative<rt::DisplayObject>()) return true;
  // Ends the recursion for an object whose first value leads back to itself. Such a chain counts
  // as holding a display object, so refuseData() throws for it.
  if (depth > 1000) return true;
  const rt::Object* o = v.asObject();
  if (!o || o->empty()) return false;
  const rt::Value& first = o->entries().front().second;
  if (isPrimitive(first) || first.isNullish()) return false;
  return holdsDisplay(first, depth + 1);
}

// Compares contents, not identity: the snapshot is a separate copy, so its nested objects are not
// the same references as the live ones even when nothing has changed.
bool sameSerialised(const rt::Value& a, const rt::Value& b) { return rt::amf3Encode(a) == rt::amf3Encode(b); }

// A round trip through the encoding, so the copy shares no nested objects with the original. If
// decoding fails the result is a default value.
rt::Value deepCopy(const rt::Value& v) {
  auto copy = rt::amf3Decode(rt::amf3Encode(v));
  return copy.ok() ? *copy : rt::Value();
}

}  // namespace

// The items are held by shared pointers, so the result survives growth of `items_`, but not
// removal of the item.
EventData::Item* EventData::find(const rt::Value& linkData) {
  for (auto& item : items_)
    if (item->data.sameAs(linkData)) return item.get();
  return nullptr;
}

// Has two ways of refusing: a primitive is logged and gives true, while a display object is logged
// and throws, so add(), addLink() and removeLink() can throw as well.
bool EventData::refuseData(const rt::Value& linkData, const char* primitiveText) {
  if (isPrimitive(linkData)) {
    frame_.log().pushLog(source(), LogType::_Frame, primitiveText);
    return true;
  }
  if (holdsDisplay(linkData)) {
    frame_.log().pushLog(source(), LogType::_Frame, "参数linkData对象中不允许出现显示对象!");
    throw std::invalid_argument("参数linkData对象中不允许出现显示对象!");
  }
  return false;
}

uint64_t EventData::add(const rt::Value& linkData, std::string_view path, const rt::Function& method,
                        const rt::Value& owner, bool most, const std::shared_ptr<AutoLinkItem>& link) {
  if (refuseData(linkData, "linkData对象非对象,为原始类型不能形成引用!")) return 0;
  Item* item = find(linkData);
  if (!item) {
    auto made = std::make_shared<Item>();
    made->data = WeakValue(linkData);
    // Taken once per object, not per record: a watch added later is compared with the state at the
    // first add or the last run, not at its own registration.
    made->snapshot = deepCopy(linkData);
    items_.push_back(made);
    item = made.get();
  }
  if (!method) return 0;
  // The owner plays no part in this comparison: the same path and handler added for another owner
  // gives back the existing number and keeps the first owner.
  if (!most)
    for (const auto& r : item->records)
      if (r.name == path && r.method == method) return r.id;
  Record record;
  record.name = std::string(path);
  record.method = method;
  record.ownedByItem = owner.isNullish();
  if (!record.ownedByItem) record.owner = WeakValue(owner);
  record.link = link;
  record.id = ++lastId_;
  item->records.push_back(std::move(record));
  return lastId_;
}

void EventData::removeRegistration(uint64_t id) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    auto& records = (*it)->records;
    const auto before = records.size();
    std::erase_if(records, [id](const Record& r) { return r.id == id; });
    // Numbers are unique across all items, so the first item whose list shrank was the right one
    // and the search can stop. Stopping also matters because the erase below invalidates the
    // iterator.
    if (records.size() == before) continue;
    if (records.empty()) items_.erase(it);
    return;
  }
}

void EventData::remove(const rt::Value& linkData, std::string_view path, const rt::Function& method) {
  if (linkData.isNullish() && path.empty() && !method) {
    items_.clear();
    return;
  }
  Item* item = find(linkData);
  if (!item) return;
  // The path must match exactly here, unlike in run(), where it is a prefix.
  std::erase_if(item->records, [&](const Record& r) { return r.name == path && r.method == method; });
  if (item->records.empty()) std::erase_if(items_, [&](const auto& i) { return i.get() == item; });
}

void EventData::callRecord(const Record& record) {
  if (!record.ownedByItem && record.owner.expired()) return;  // the owner has gone
  if (record.link) {
    apply(record.link);
    return;
  }
  record.method();
}

void EventData::run(const rt::Value& linkData, std::string_view path) {
  Item* found = find(linkData);
  if (!found) return;
  // A watcher that keeps changing what it watches would recurse without end: runs nest only so deep.
  if (depth_ >= kMaxNesting) {
    frame_.log().pushLog(source(), LogType::_Warning, "EventData 嵌套执行过深,已停止: " + std::string(path));
    return;
  }
  struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(++d) {}
    // Lowered in a destructor so that the early return below and a throwing handler restore the
    // count too.
    ~Nesting() { --depth; }
  } nesting(depth_);
  // Held for the run: a handler may remove the watch.
  std::shared_ptr<Item> item;
  for (auto& i : items_)
    if (i.get() == found) item = i;
  const double started = frame_.time().getTime();
  auto& action = frame_.tool().obj.action;
  int calls = 0;
  if (!path.empty()) {
    // The loop walks a copy because handlers may add or remove watches on this same item; a record
    // removed during the run is therefore still called if its value changed.
    const std::vector<Record> records = item->records;
    for (const auto& r : records) {
      // A plain character prefix: the path "user" selects records named "user", "user.name" and
      // "userId", but not "use". The value comparison that follows decides which of them are
      // called.
      if (r.name.empty() || r.name.compare(0, path.size(), path) != 0) continue;
      const rt::Value before = action.getGroupVar(item->snapshot, r.name, false);
      const rt::Value now = action.getGroupVar(linkData, r.name, false);
      if (sameSerialised(before, now)) continue;
      ++calls;
      callRecord(r);
    }
    // Updated only after the handlers have run, so a nested run on the same path still finds the
    // old value and calls them again, until the nesting limit stops it. If a handler throws, this
    // is not reached and the next run reports the same change. Only this path is refreshed;
    // changes elsewhere stay pending.
    action.setGroupVar(item->snapshot, path, deepCopy(action.getGroupVar(linkData, path, true)));
  } else {
    // Spares the path lookups when nothing changed at all; the summary log at the end is skipped
    // too.
    if (sameSerialised(item->snapshot, linkData)) return;
    const std::vector<Record> records = item->records;
    for (const auto& r : records) {
      const rt::Value before = action.getGroupVar(item->snapshot, r.name, false);
      const rt::Value now = action.getGroupVar(linkData, r.name, false);
      if (sameSerialised(before, now)) continue;
      ++calls;
      callRecord(r);
    }
    item->snapshot = deepCopy(linkData);
  }
  if (frame_.event().config_UserLog)
    frame_.log().pushLog(source(), LogType::_Frame,
                         "EventData 参考数据触发 " + std::to_string(calls) + " 次,使用时间 : " +
                             DoTime::UseTimeToString(frame_.time().getTime() - started));
}

// Can be reached from a handler call inside run(), which is iterating its own copy of the records.
void EventData::removeLinkRecords(const AutoLinkItem* link) {
  for (auto& item : items_) std::erase_if(item->records, [&](const Record& r) { return r.link.get() == link; });
}

void EventData::apply(const std::shared_ptr<AutoLinkItem>& link) {
  const rt::Value target = link->setObj.lock();
  const rt::Value data = link->linkData.lock();
  if (target.isUndefined() || data.isUndefined()) {
    removeLinkRecords(link.get());
    std::erase(links_, link);
    frame_.log().pushLog(source(), LogType::_Frame, "检测到自动赋值对象或连接数据已经消失,自动删除这个自动赋值!");
    return;
  }
  // A failed assignment is logged and swallowed here so that the remaining records of the run are
  // still called.
  try {
    auto& action = frame_.tool().obj.action;
    const rt::Value value = action.getGroupVar(data, link->linkGropName, false);
    // An empty target path means the value is read but assigned nowhere.
    if (!link->setGroupName.empty()) action.setGroupVar(target, link->setGroupName, value);
  } catch (const std::exception&) {
    frame_.log().pushLog(source(), LogType::_Frame, "自动赋值执行失败!");
  }
}

void EventData::addLink(const rt::Value& setObj, const rt::Value& linkData, std::string_view setPath,
                        std::string_view dataPath) {
  if (isPrimitive(setObj)) {
    frame_.log().pushLog(source(), LogType::_Frame, "setObj监听的对象非对象,为原始类型不能形成引用!");
    return;
  }
  if (refuseData(linkData, "linkData对象非对象,不能形成引用!")) return;
  // A link is identified by both objects and both paths. Adding an identical one makes no second
  // record but still copies the current value across.
  for (const auto& link : links_) {
    if (link->setObj.sameAs(setObj) && link->linkData.sameAs(linkData) && link->setGroupName == setPath &&
        link->linkGropName == dataPath) {
      if (frame_.event().config_UserLog) frame_.log().pushLog(source(), LogType::_Frame, "已经对这个对象进行了监听");
      apply(link);
      return;
    }
  }
  auto link = std::make_shared<AutoLinkItem>();
  link->setObj = WeakValue(setObj);
  link->setGroupName = std::string(setPath);
  link->linkData = WeakValue(linkData);
  link->linkGropName = std::string(dataPath);
  links_.push_back(link);
  // The record's handler stands for the apply step; each auto-link has its own record.
  add(linkData, dataPath, rt::makeFunction([] {}), rt::Value(), true, link);
  // Copies the value at once, so the target does not have to wait for the first run() that sees a
  // change.
  apply(link);
}

void EventData::removeLink(const rt::Value& setObj, const rt::Value& linkData, std::string_view setPath,
                           std::string_view dataPath) {
  if (isPrimitive(setObj)) {
    frame_.log().pushLog(source(), LogType::_Frame, "setObj监听的对象非对象,为原始类型不能形成引用!");
    return;
  }
  if (refuseData(linkData, "linkData对象非对象,不能形成引用!")) return;
  for (const auto& link : links_) {
    if (link->setObj.sameAs(setObj) && link->linkData.sameAs(linkData) && link->setGroupName == setPath &&
        link->linkGropName == dataPath) {
      // The records go first: a record keeps its link alive by shared pointer, so one left behind
      // would go on assigning after the link had left `links_`.
      removeLinkRecords(link.get());
      std::erase(links_, link);
      return;
    }
  }
  frame_.log().pushLog(source(), LogType::_Frame, "未找到这个监听");
}

}  // namespace frame::internal
