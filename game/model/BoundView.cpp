/*
 * Reads and writes model fields by index through a class description, converting values both ways.
 * read() and write() first call resolve(), which looks a bound group up again, so a view follows a
 * record that was replaced in the tree; an unbound view stays on the object it holds. Access by
 * name and the bulk setters end in the same two methods, so conversion and notification hold for
 * them too. info_ is mutable because even a read may refresh it.
 */
#include "game/model/BoundView.h"

#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/tool/ToolManage.h"

namespace model {
namespace {

frame::LogSource logSource(const ModelClass& cls) { return frame::LogSource::ofClass("game.model." + cls.name()); }

}  // namespace

rt::Value namedObject(std::string_view name) {
  if (name.empty()) return rt::Value();
  return frame::g::bridge().getObjByName(name, false);
}

BoundView::BoundView(const ModelClass& cls, std::shared_ptr<rt::Object> info, std::string bridge, std::string group)
    : cls_(&cls), bridge_(std::move(bridge)) {
  if (info && !bridge_.empty() && !group.empty()) {
    const rt::Value root = namedObject(bridge_);
    if (root.isReference()) frame::g::tool().obj.action.setGroupVar(root, group, info);
    // Held before resolve() runs, so that a missing named object leaves the view on the given
    // record and not on an empty one.
    info_ = std::move(info);
    group_ = std::move(group);
    resolve();
  } else if (!bridge_.empty() && !group.empty()) {
    group_ = std::move(group);
    resolve();
  } else {
    // Without a group the view is unbound, yet it keeps a given bridge name, which notify() still
    // uses.
    info_ = info ? std::move(info) : cls_->newRecord();
  }
}

// On a bound view, the next read or write that finds the named object replaces this object with
// the group's own.
void BoundView::setObjectBase(std::shared_ptr<rt::Object> info) { info_ = info ? std::move(info) : cls_->newRecord(); }

void BoundView::setGroupInfoBase(std::string bridge, std::string group) {
  bridge_ = std::move(bridge);
  group_ = std::move(group);
  if (bound()) resolve();
}

void BoundView::resolve() const {
  if (!bound()) return;
  const rt::Value root = namedObject(bridge_);
  if (!root.isReference()) {
    frame::g::log().pushLog(logSource(*cls_), frame::LogType::_ErrorLog,
                            "模型数据源不存在,使用空记录 : " + bridge_ + "." + group_);
    // An object already held is kept, so values written while the root is missing can still be
    // read through this view.
    if (!info_) info_ = rt::Object::create();
    return;
  }
  auto& action = frame::g::tool().obj.action;
  const rt::Value found = action.getGroupVar(root, group_, false);
  // A value that is not an object falls through like a missing group and is overwritten by the
  // empty record.
  if (auto obj = found.objectRef()) {
    info_ = std::move(obj);
    return;
  }
  // A missing group is made as an empty record, so reads fill defaults and writes land in the tree.
  frame::g::log().pushLog(logSource(*cls_), frame::LogType::_ErrorLog,
                          "模型分组不存在,已建空记录 : " + bridge_ + "." + group_);
  auto made = rt::Object::create();
  action.setGroupVar(root, group_, made, false);
  info_ = std::move(made);
}

rt::Value BoundView::read(size_t i) const {
  const ModelField& f = cls_->field(i);
  resolve();
  if (const rt::Value* stored = info_->find(f.name)) {
    // A field that is present but holds null is not absent: it gets no default.
    rt::Value v = convertField(f.type, *stored);
    if (v.isNull() && (f.type == FieldType::Record || f.type == FieldType::List || f.type == FieldType::Array) &&
        !stored->isNullish()) {
      // A value of another kind where a record or array belongs: logged and replaced by the default.
      frame::g::log().pushLog(logSource(*cls_), frame::LogType::_ErrorLog, "模型字段类型不符 : " + f.name);
      v = cls_->freshDefault(f);
      info_->set(f.name, v);
    }
    return v;
  }
  rt::Value fresh = cls_->freshDefault(f);
  // Stored directly and not through write(), so filling in a default neither counts as a write nor
  // runs a watch.
  info_->set(f.name, fresh);
  return fresh;
}

std::string BoundView::readText(size_t i) const {
  const rt::Value v = read(i);
  const auto s = v.asString();
  return s ? std::string(*s) : std::string();
}

std::shared_ptr<rt::Array> BoundView::readArray(size_t i) const {
  auto a = read(i).arrayRef();
  // The substitute array is not stored in the record, so anything pushed to it is lost to later
  // reads.
  return a ? a : rt::Array::create();
}

std::shared_ptr<rt::Object> BoundView::readRecord(size_t i) const {
  auto o = read(i).objectRef();
  return o ? o : rt::Object::create();
}

void BoundView::write(size_t i, const rt::Value& value) {
  const ModelField& f = cls_->field(i);
  const rt::Value v = convertField(f.type, value);
  resolve();
  // Compared after conversion: writing 5 over a stored 5 ends here without a notice. An absent
  // field is stored even when the value equals its default.
  if (const rt::Value* stored = info_->find(f.name); stored && stored->strictEquals(v)) return;
  info_->set(f.name, v);
  cls_->noteWrite();
  // Comes after the store, so a watcher reading the field gets the new value.
  if (f.notifies) notify(f);
}

void BoundView::notify(const ModelField& f) const {
  const rt::Value root = namedObject(bridge_);
  if (!root.isReference()) return;
  // Group "user" and field "level" run the watch "user.level"; an unbound view runs the root's
  // watch without a path.
  if (bound()) frame::g::event().runEventData(root, group_ + "." + f.name);
  else frame::g::event().runEventData(root);
}

rt::Value BoundView::get(std::string_view field) const {
  const ModelField* f = cls_->find(field);
  if (!f) return rt::Value();
  // The index is the distance from the start of the field list, which relies on find() returning a
  // pointer into that same list.
  return read(static_cast<size_t>(f - cls_->fields().data()));
}

void BoundView::set(std::string_view field, const rt::Value& value) {
  const ModelField* f = cls_->find(field);
  if (!f) return;
  write(static_cast<size_t>(f - cls_->fields().data()), value);
}

void BoundView::setDefault() { overlapObject(cls_->freshRecord()); }

void BoundView::overlapObject(const std::shared_ptr<rt::Object>& source) {
  if (!source) return;
  // Entries are copied first: a watcher run by a setter may change the source.
  const auto entries = source->entries();
  for (const auto& [name, value] : entries) {
    const ModelField* f = cls_->find(name);
    if (!f) continue;
    write(static_cast<size_t>(f - cls_->fields().data()), value);
  }
}

std::string BoundView::nestedGroup(size_t i, const ModelClass& nested) const {
  if (!group_.empty()) return group_ + "." + cls_->field(i).name;
  return nested.defaultGroup();
}

void BoundView::storeListSlot(size_t i, const std::shared_ptr<rt::Array>& array) const {
  // The slot is in "allInfo" whatever named object this view is bound to.
  const rt::Value root = namedObject("allInfo");
  if (!root.isReference()) return;
  frame::g::tool().obj.action.setGroupVar(root, "." + cls_->field(i).name, array, false);
}

}  // namespace model
