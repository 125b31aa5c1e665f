#include "lib/data/ObjectPointer.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/base/ClassWideState.h"
#include "engine/value/Object.h"

namespace lib {
namespace {

struct ValueMap {
  std::unordered_map<std::string, std::vector<rt::Value>> rows;
};

struct IndexRecord {
  std::weak_ptr<rt::Array> list;
  std::unordered_map<std::string, ValueMap> keys;
};

std::vector<IndexRecord>& table() {
  static std::vector<IndexRecord> records;
  return records;
}

IndexRecord* recordOf(const ObjectPointer::List& list, bool make) {
  auto& records = table();
  std::erase_if(records, [](const IndexRecord& r) { return r.list.expired(); });
  for (auto& r : records)
    if (r.list.lock() == list) return &r;
  if (!make) return nullptr;
  records.push_back({list, {}});
  return &records.back();
}

void index(ValueMap& map, const rt::Value& row, const rt::Value& value) {
  map.rows[indexKeyOf(value)].push_back(row);
}

}  // namespace

const rt::Value* rowField(const rt::Value& row, std::string_view name) {
  if (const rt::Object* o = row.asObject()) return o->find(name);
  return nullptr;
}

const void* referenceIdentity(const rt::Value& value) {
  if (const rt::Function* f = value.asFunction()) return f->callable();
  return value.referent().get();
}

std::string indexKeyOf(const rt::Value& value) {
  // Objects by identity; the leading control byte keeps them apart from any text.
  if (const void* id = referenceIdentity(value)) return fmt::format("\x01{}", id);
  return value.toString();
}

void ObjectPointer::createArray(const List& list, const std::string& key, const rt::Value& defaultValue) {
  if (!list) return;
  IndexRecord* record = recordOf(list, true);
  ValueMap& map = record->keys[key];
  map.rows.clear();
  for (const auto& row : list->items()) {
    if (const rt::Value* v = rowField(row, key)) index(map, row, *v);
    else if (!defaultValue.isNullish()) index(map, row, defaultValue);
  }
}

void ObjectPointer::createArrayKeyList(const List& list, const std::vector<std::string>& keys,
                                       const std::vector<rt::Value>& defaults) {
  if (!list || keys.empty()) return;
  IndexRecord* record = recordOf(list, true);
  for (const auto& key : keys) record->keys[key].rows.clear();
  for (const auto& row : list->items()) {
    for (size_t i = 0; i < keys.size(); ++i) {
      ValueMap& map = record->keys[keys[i]];
      if (const rt::Value* v = rowField(row, keys[i])) index(map, row, *v);
      else if (i < defaults.size() && !defaults[i].isNullish()) index(map, row, defaults[i]);
    }
  }
}

void ObjectPointer::clearArray(const List& list, std::string_view key) {
  IndexRecord* record = recordOf(list, false);
  if (!record) return;
  if (key.empty()) {
    std::erase_if(table(), [&](const IndexRecord& r) { return &r == record; });
    return;
  }
  record->keys.erase(std::string(key));
}

bool ObjectPointer::hasArray(const List& list) { return recordOf(list, false) != nullptr; }

bool ObjectPointer::hasArrayKey(const List& list, std::string_view key) {
  IndexRecord* record = recordOf(list, false);
  return record && record->keys.count(std::string(key));
}

rt::Value ObjectPointer::getArrayItem(const List& list, std::string_view key, const rt::Value& value) {
  IndexRecord* record = recordOf(list, false);
  if (!record) return rt::Value::null();
  auto k = record->keys.find(std::string(key));
  if (k == record->keys.end()) return rt::Value::null();
  auto rows = k->second.rows.find(indexKeyOf(value));
  return rows == k->second.rows.end() || rows->second.empty() ? rt::Value::null() : rows->second.front();
}

std::vector<rt::Value> ObjectPointer::getArrayList(const List& list, std::string_view key, const rt::Value& value) {
  IndexRecord* record = recordOf(list, false);
  if (!record) return {};
  auto k = record->keys.find(std::string(key));
  if (k == record->keys.end()) return {};
  auto rows = k->second.rows.find(indexKeyOf(value));
  return rows == k->second.rows.end() ? std::vector<rt::Value>{} : rows->second;
}

void ObjectPointer::resetForTesting() { table().clear(); }

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::ObjectPointer::resetForTesting);
