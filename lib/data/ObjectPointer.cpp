#include "lib/data/ObjectPointer.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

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
// Rows removed since through removeRow stay as gaps until the gaps are half the rows.
struct Snapshot {
  bool valid = false;
  std::vector<std::string> keys;
  std::vector<rt::Value> defaults;
  std::vector<const void*> rows;
  // keys.size() per row; absent fields as not present.
  std::vector<rt::Value> values;
  std::vector<uint8_t> present;
  // Per row: taken out by removeRow.
  std::vector<uint8_t> gone;
  size_t gaps = 0;
  // Row identity -> its place, made at the first removal; null while not made or when a row is held twice.
  std::unique_ptr<std::unordered_map<const void*, size_t>> places;
  bool repeated = false;

  void reset(const std::vector<std::string>& k, const std::vector<rt::Value>& d, size_t reserve) {
    *this = Snapshot{};
    valid = true;
    keys = k;
    for (size_t i = 0; i < k.size(); ++i) defaults.push_back(i < d.size() ? d[i] : rt::Value::null());
    rows.reserve(reserve);
    values.reserve(reserve * k.size());
    present.reserve(reserve * k.size());
    gone.reserve(reserve);
  }
  size_t live() const { return rows.size() - gaps; }
  void add(const rt::Value& row) {
    const void* id = referenceIdentity(row);
    if (places && !places->try_emplace(id, rows.size()).second) repeated = true;
    rows.push_back(id);
    gone.push_back(0);
    for (const auto& key : keys) {
      const rt::Value* v = rowField(row, key);
      values.push_back(v ? *v : rt::Value());
      present.push_back(v != nullptr);
    }
  }
  // Marks the row's place as a gap; false when the place cannot be told (a row without identity or held
  // twice), the snapshot then being of no more use.
  bool take(const void* id) {
    if (!id || repeated) return false;
    if (!places) {
      places = std::make_unique<std::unordered_map<const void*, size_t>>();
      places->reserve(rows.size());
      for (size_t i = 0; i < rows.size(); ++i)
        if (!gone[i] && !places->try_emplace(rows[i], i).second) repeated = true;
      if (repeated) return false;
    }
    auto at = places->find(id);
    if (at == places->end()) return false;
    gone[at->second] = 1;
    places->erase(at);
    if (++gaps * 2 > rows.size()) closeGaps();
    return true;
  }
  void closeGaps() {
    const size_t k = keys.size();
    size_t to = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (gone[i]) continue;
      rows[to] = rows[i];
      for (size_t j = 0; j < k; ++j) {
        values[to * k + j] = std::move(values[i * k + j]);
        present[to * k + j] = present[i * k + j];
      }
      ++to;
    }
    rows.resize(to);
    values.resize(to * k);
    present.resize(to * k);
    gone.assign(to, 0);
    gaps = 0;
    places.reset();
  }
  bool matches(const std::vector<rt::Value>& items) const {
    if (items.size() != live()) return false;
    size_t item = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (gone[i]) continue;
      const rt::Value& row = items[item++];
      if (referenceIdentity(row) != rows[i]) return false;
      for (size_t j = 0; j < keys.size(); ++j) {
        const size_t at = i * keys.size() + j;
        const rt::Value* v = rowField(row, keys[j]);
        if ((v != nullptr) != (present[at] != 0) || (v && !v->strictEquals(values[at]))) return false;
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
  // Kept by appendRow and removeRow; any other change of the index drops it.
  Snapshot snapshot;
  // The list's version and the count of writes to watched rows' key fields when the snapshot was last
  // known to match: while both stand, the rows are the snapshot's (and rows appended since), with no
  // compare.
  uint64_t version = ~uint64_t{0};
  uint64_t rowWrites = ~uint64_t{0};
};

void stamp(IndexRecord& record, const rt::Array& list) {
  record.version = list.version();
  record.rowWrites = rt::Object::watchedKeyWrites();
}

bool stampCurrent(const IndexRecord& record, const rt::Array& list) {
  return record.version == list.version() && record.rowWrites == rt::Object::watchedKeyWrites();
}

size_t fullBuilds = 0;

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
  for (const auto& key : keys) rt::Object::watchKey(key);
  std::vector<std::pair<const std::string*, ValueMap*>> maps;
  maps.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    ValueMap& map = record->keys[keys[i]];
    map.rows.clear();
    map.defaultValue = i < defaults.size() ? defaults[i] : rt::Value::null();
    maps.emplace_back(&keys[i], &map);
  }
  const auto& items = std::as_const(*list).items();
  ++fullBuilds;
  for (const auto& row : items)
    for (const auto& [key, map] : maps)
      if (const rt::Value* v = keyValueOf(*map, row, *key)) index(*map, row, *v);
  record->length = items.size();
  Snapshot& seen = record->snapshot;
  seen.reset(keys, defaults, items.size());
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
      // The size alone, so that places freed by a run of removals are closed up once, not at each look.
      if (stampCurrent(*record, *list) && list->size() >= seen.live()) {
        if (list->size() == seen.live()) return;
        // Nothing but appends since: the rows appended by other means are entered as a rebuild would.
        const auto& items = std::as_const(*list).items();
        for (size_t i = seen.live(); i < items.size(); ++i) appendRow(list, items[i]);
        return;
      }
      const auto& items = std::as_const(*list).items();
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
  // When taking the row out was the list's one change since the index last matched, the index matches
  // the list again: a later refresh keeps it instead of indexing every row anew.
  Snapshot& seen = record->snapshot;
  const rt::Array& array = *list;
  const bool onlyThis = seen.valid && record->version + 1 == array.version() &&
                        record->rowWrites == rt::Object::watchedKeyWrites() && array.size() + 1 == seen.live();
  if (onlyThis && seen.take(id)) stamp(*record, array);
  else seen.valid = false;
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

size_t ObjectPointer::fullBuildsForTesting() { return fullBuilds; }

void ObjectPointer::resetForTesting() {
  table().records.clear();
  table().sweptAt = 0;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::ObjectPointer::resetForTesting);
