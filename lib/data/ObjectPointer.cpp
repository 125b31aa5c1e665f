#include "lib/data/ObjectPointer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <unordered_map>

#include "engine/base/ClassWideState.h"
#include "engine/value/Object.h"

namespace lib {
namespace {

struct ValueMap {
  std::unordered_map<std::string, std::vector<rt::Value>> rows;
  rt::Value defaultValue = rt::Value::null();
};

// What createArrayKeyList indexed: the keys with their defaults, and row by row in list order each row and
// its key values. A later build over the same rows holding the same values would make the same index.
struct Snapshot {
  bool valid = false;
  std::vector<std::string> keys;
  std::vector<rt::Value> defaults;
  std::vector<const void*> rows;
  // keys.size() per row; absent fields as not present.
  std::vector<rt::Value> values;
  std::vector<uint8_t> present;

  void add(const rt::Value& row) {
    rows.push_back(referenceIdentity(row));
    for (const auto& key : keys) {
      const rt::Value* v = rowField(row, key);
      values.push_back(v ? *v : rt::Value());
      present.push_back(v != nullptr);
    }
  }
  bool matches(const std::vector<rt::Value>& items) const {
    if (items.size() != rows.size()) return false;
    size_t at = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      if (referenceIdentity(items[i]) != rows[i]) return false;
      for (const auto& key : keys) {
        const rt::Value* v = rowField(items[i], key);
        if ((v != nullptr) != (present[at] != 0) || (v && !v->strictEquals(values[at]))) return false;
        ++at;
      }
    }
    return true;
  }
};

struct IndexRecord {
  std::weak_ptr<rt::Array> list;
  std::unordered_map<std::string, ValueMap> keys;
  // Rows the index holds: the list's length when built, kept by appendRow and removeRow.
  size_t length = 0;
  // Kept by appendRow; any other change of the index drops it.
  Snapshot snapshot;
  // The list's version and the count of writes to watched rows when the snapshot was last known to match:
  // while both stand, the rows are the snapshot's (and rows appended since), with no compare.
  uint64_t version = ~uint64_t{0};
  uint64_t rowWrites = ~uint64_t{0};
};

void stamp(IndexRecord& record, const rt::Array& list) {
  record.version = list.version();
  record.rowWrites = rt::Object::watchedWrites();
}

bool stampCurrent(const IndexRecord& record, const rt::Array& list) {
  return record.version == list.version() && record.rowWrites == rt::Object::watchedWrites();
}

void watch(const rt::Value& row) {
  if (rt::Object* o = row.asObject()) o->watch();
}

// Keyed by the list's address; the weak reference tells a live list from a gone one at that address.
struct Table {
  std::unordered_map<const rt::Array*, IndexRecord> records;
  size_t sweptAt = 0;
};

Table& table() {
  static Table t;
  return t;
}

// Records of gone lists are dropped when the table has doubled since the last sweep, so a look-up stays
// one map access and the table never holds more than twice the live lists.
void sweep(Table& t) {
  if (t.records.size() < 2 * t.sweptAt + 64) return;
  std::erase_if(t.records, [](const auto& r) { return r.second.list.expired(); });
  t.sweptAt = t.records.size();
}

IndexRecord* recordOf(const ObjectPointer::List& list, bool make) {
  if (!list) return nullptr;
  auto& t = table();
  auto it = t.records.find(list.get());
  if (it != t.records.end()) {
    if (!it->second.list.expired()) return &it->second;
    t.records.erase(it);
  }
  if (!make) return nullptr;
  sweep(t);
  IndexRecord& r = t.records[list.get()];
  r.list = list;
  return &r;
}

void index(ValueMap& map, const rt::Value& row, const rt::Value& value) {
  map.rows[indexKeyOf(value)].push_back(row);
}

// The value a row is indexed under in that map, or null when it is left out.
const rt::Value* keyValueOf(const ValueMap& map, const rt::Value& row, const std::string& key) {
  if (const rt::Value* v = rowField(row, key)) return v;
  return map.defaultValue.isNullish() ? nullptr : &map.defaultValue;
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
  record->snapshot.valid = false;
  ValueMap& map = record->keys[key];
  map.rows.clear();
  map.defaultValue = defaultValue;
  for (const auto& row : list->items())
    if (const rt::Value* v = keyValueOf(map, row, key)) index(map, row, *v);
  record->length = list->items().size();
}

void ObjectPointer::createArrayKeyList(const List& list, const std::vector<std::string>& keys,
                                       const std::vector<rt::Value>& defaults) {
  if (!list || keys.empty()) return;
  IndexRecord* record = recordOf(list, true);
  std::vector<std::pair<const std::string*, ValueMap*>> maps;
  maps.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    ValueMap& map = record->keys[keys[i]];
    map.rows.clear();
    map.defaultValue = i < defaults.size() ? defaults[i] : rt::Value::null();
    maps.emplace_back(&keys[i], &map);
  }
  const auto& items = std::as_const(*list).items();
  for (const auto& row : items)
    for (const auto& [key, map] : maps)
      if (const rt::Value* v = keyValueOf(*map, row, *key)) index(*map, row, *v);
  record->length = items.size();
  Snapshot& seen = record->snapshot;
  seen = Snapshot{true, keys, {}, {}, {}, {}};
  for (size_t i = 0; i < keys.size(); ++i) seen.defaults.push_back(i < defaults.size() ? defaults[i] : rt::Value::null());
  seen.rows.reserve(items.size());
  seen.values.reserve(items.size() * keys.size());
  seen.present.reserve(items.size() * keys.size());
  for (const auto& row : items) {
    watch(row);
    seen.add(row);
  }
  stamp(*record, *list);
}

void ObjectPointer::refreshArrayKeyList(const List& list, const std::vector<std::string>& keys,
                                        const std::vector<rt::Value>& defaults) {
  if (!list || keys.empty()) return;
  if (IndexRecord* record = recordOf(list, false)) {
    const Snapshot& seen = record->snapshot;
    auto sameDefaults = [&] {
      for (size_t i = 0; i < keys.size(); ++i)
        if (!seen.defaults[i].strictEquals(i < defaults.size() ? defaults[i] : rt::Value::null())) return false;
      return true;
    };
    if (seen.valid && seen.keys == keys && sameDefaults()) {
      const auto& items = std::as_const(*list).items();
      if (stampCurrent(*record, *list) && items.size() >= seen.rows.size()) {
        // Nothing but appends since: the rows appended by other means are entered as a rebuild would.
        for (size_t i = seen.rows.size(); i < items.size(); ++i) appendRow(list, items[i]);
        return;
      }
      if (seen.matches(items)) {
        for (const auto& row : items) watch(row);
        stamp(*record, *list);
        return;
      }
    }
  }
  createArrayKeyList(list, keys, defaults);
}

void ObjectPointer::appendRow(const List& list, const rt::Value& row) {
  IndexRecord* record = recordOf(list, false);
  if (!record) return;
  for (auto& [key, map] : record->keys)
    if (const rt::Value* v = keyValueOf(map, row, key)) index(map, row, *v);
  ++record->length;
  if (record->snapshot.valid) {
    // Watched before it is read, so a later write to it shows.
    watch(row);
    record->snapshot.add(row);
  }
}

bool ObjectPointer::removeRow(const List& list, const rt::Value& row) {
  IndexRecord* record = recordOf(list, false);
  if (!record) return false;
  const void* id = referenceIdentity(row);
  // Checked before anything is removed, so a failed call leaves the index as it was.
  std::vector<std::pair<std::vector<rt::Value>*, size_t>> found;
  for (auto& [key, map] : record->keys) {
    const rt::Value* v = keyValueOf(map, row, key);
    if (!v) continue;
    auto rows = map.rows.find(indexKeyOf(*v));
    if (rows == map.rows.end()) return false;
    auto& held = rows->second;
    auto at = std::find_if(held.begin(), held.end(), [&](const rt::Value& r) { return referenceIdentity(r) == id; });
    if (at == held.end()) return false;
    found.emplace_back(&held, static_cast<size_t>(at - held.begin()));
  }
  for (auto& [held, at] : found) held->erase(held->begin() + static_cast<std::ptrdiff_t>(at));
  if (record->length > 0) --record->length;
  record->snapshot.valid = false;
  return true;
}

size_t ObjectPointer::indexedLength(const List& list) {
  IndexRecord* record = recordOf(list, false);
  return record ? record->length : 0;
}

void ObjectPointer::clearArray(const List& list, std::string_view key) {
  IndexRecord* record = recordOf(list, false);
  if (!record) return;
  if (key.empty()) {
    table().records.erase(list.get());
    return;
  }
  record->keys.erase(std::string(key));
  record->snapshot.valid = false;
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

void ObjectPointer::resetForTesting() {
  table().records.clear();
  table().sweptAt = 0;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::ObjectPointer::resetForTesting);
