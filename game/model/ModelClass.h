#pragma once
// The description of one group-bound model class that the generator emits: its fields in schema order
// with types, defaults and notice flags, its key columns and its default binding. The kit's views read it
// instead of carrying per-class code.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/FieldType.h"

namespace model {

class ModelClass;

struct ModelField {
  std::string name;
  FieldType type;
  rt::Value scalarDefault;  ///< for scalar types; null otherwise
  const ModelClass& (*nested)() = nullptr;  ///< element or record class of list and record fields
  bool notifies = false;
};

class ModelClass {
 public:
  ModelClass(std::string name, std::string defaultBridge, std::string defaultGroup, std::vector<std::string> keyList,
             std::vector<ModelField> fields);

  const std::string& name() const { return name_; }
  const std::string& defaultBridge() const { return defaultBridge_; }
  const std::string& defaultGroup() const { return defaultGroup_; }
  const std::vector<std::string>& keyList() const { return keyList_; }
  const std::vector<ModelField>& fields() const { return fields_; }
  const ModelField& field(size_t index) const { return fields_[index]; }
  // Null when the class has no field of that name.
  const ModelField* find(std::string_view name) const;

  // A value each record receives for an absent field: the scalar default, or a fresh empty array, a fresh
  // empty object, or a fresh object holding the nested class's defaults.
  rt::Value freshDefault(const ModelField& f) const;
  // A new empty object for a record of this class. It starts on the keys of the last one made, so records
  // written in the same order share one list of keys: thousands of cards would otherwise each hold their
  // own, with its look-up table.
  std::shared_ptr<rt::Object> newRecord() const;
  // A new object holding every field's fresh default.
  std::shared_ptr<rt::Object> freshRecord() const;
  // The static default record, built once; its nested records are reset and its arrays emptied in place
  // before it is returned, so it always reports the defaults.
  const std::shared_ptr<rt::Object>& defaultObject() const;

  // How many times a view of this class changed a field of a record (writing the value a field holds is
  // no change): whoever keeps something worked out from such records tells in constant time that none
  // was written since.
  uint64_t writes() const { return writes_; }
  void noteWrite() const { ++writes_; }

 private:
  std::string name_;
  std::string defaultBridge_;
  std::string defaultGroup_;
  std::vector<std::string> keyList_;
  std::vector<ModelField> fields_;
  std::unordered_map<std::string_view, size_t> index_;
  mutable std::shared_ptr<rt::Object> default_;
  mutable std::weak_ptr<rt::Object> lastMade_;
  mutable uint64_t writes_ = 0;
};

}  // namespace model
