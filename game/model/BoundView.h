#pragma once
// The behaviour of every group-bound model: a read-write typed view over one plain object, either bound
// to a dotted group path of a named object (resolved again at every read and write) or unbound over the
// object it holds. Absent fields are filled from the class's defaults on read (arrays, objects and nested
// records as fresh copies); setters convert, skip strictly equal values and, for notice fields, run the
// data watch synchronously. Generated classes derive from it and add one typed getter and setter per field.
//
// Views are cheap values holding references only: copy them, drop them, make new ones. A bound view whose
// group is missing makes it (or, without the named object, reads a temporary empty record) and logs once
// per resolution; it never fails.
//
// EXAMPLE:
//   UserModel user = info.user();          // bound at "user" of "allInfo"
//   user.setLevel(5);                       // watchers of "user.level" run now

#include <memory>
#include <string>
#include <string_view>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/ModelClass.h"

namespace model {

class BoundView {
 public:
  const ModelClass& modelClassOf() const { return *cls_; }
  // The held object as last resolved or set; not resolved again.
  const std::shared_ptr<rt::Object>& getObject() const { return info_; }
  const std::string& bridgeName() const { return bridge_; }
  const std::string& groupName() const { return group_; }
  bool bound() const { return !bridge_.empty() && !group_.empty(); }

  // Generic access by field name, with the field's conversion; an unknown name reads undefined and is
  // ignored on write.
  rt::Value get(std::string_view field) const;
  void set(std::string_view field, const rt::Value& value);

  // Every field back to its default through the setters (notice fields notify what changed).
  void setDefault();
  // Every field present in `source` written through the setters, in the source's order.
  void overlapObject(const std::shared_ptr<rt::Object>& source);

 protected:
  BoundView(const ModelClass& cls, std::shared_ptr<rt::Object> info, std::string bridge, std::string group);

  void setObjectBase(std::shared_ptr<rt::Object> info);
  void setGroupInfoBase(std::string bridge, std::string group);

  // The stored value of field i converted to its type, the default filled in when absent.
  rt::Value read(size_t i) const;
  // Converts, resolves, stores when not strictly equal and notifies when the field raises notices.
  void write(size_t i, const rt::Value& value);

  uint32_t readU32(size_t i) const { return read(i).toUint32(); }
  int32_t readI32(size_t i) const { return read(i).toInt32(); }
  double readReal(size_t i) const { return read(i).toNumber(); }
  bool readBool(size_t i) const { return read(i).toBoolean(); }
  // No text reads as "": use get() to tell no text apart.
  std::string readText(size_t i) const;
  std::shared_ptr<rt::Array> readArray(size_t i) const;
  rt::Value readObject(size_t i) const { return read(i); }
  std::shared_ptr<rt::Object> readRecord(size_t i) const;

  // Path and bridge of the view a record field hands out: seeded at this path when bound, otherwise the
  // nested class's default path.
  std::string nestedGroup(size_t i, const ModelClass& nested) const;
  // Stores a list field's array also in the named object's slot "" . name (the root's list slots).
  void storeListSlot(size_t i, const std::shared_ptr<rt::Array>& array) const;

 private:
  void resolve() const;
  void notify(const ModelField& f) const;

  const ModelClass* cls_;
  mutable std::shared_ptr<rt::Object> info_;
  std::string bridge_;
  std::string group_;
};

// The named object published under `name`, or undefined; never logs.
rt::Value namedObject(std::string_view name);

}  // namespace model
