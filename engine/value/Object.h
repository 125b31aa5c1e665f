#pragma once
// rt::Object: a string-keyed, insertion-ordered plain object, the "{}" of the runtime's data.
// An optional class name records a typed object's alias (the AMF3 traits' class name); it is empty for
// anonymous objects. Always held by std::shared_ptr; copy with clone() or Value::deepClone().

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/value/CycleCollector.h"
#include "engine/value/Value.h"

namespace rt {

class Object : public std::enable_shared_from_this<Object>, public internal::CycleNode {
 public:
  using Entry = std::pair<std::string, Value>;

  Object() : CycleNode(Kind::Object) {}
  Object(const Object& other) = default;
  Object& operator=(const Object& other) = default;
  ~Object() { unlinkCycleNode(); }

  static std::shared_ptr<Object> create() { return std::make_shared<Object>(); }
  // Built from key, value pairs in order.
  static std::shared_ptr<Object> create(std::initializer_list<Entry> entries);

  // Undefined when missing.
  Value get(std::string_view key) const;
  // A key set for the first time goes last; setting a present key keeps its place.
  void set(std::string_view key, Value value);
  // Puts a key the caller knows is not present last, without looking for it (a decoder whose object
  // shapes guarantee unique keys).
  void setNew(std::string_view key, Value value);
  bool has(std::string_view key) const { return find(key) != nullptr; }
  // True when the key was present.
  bool remove(std::string_view key);
  void clear();
  // Room for this many entries without reallocating.
  void reserve(size_t count);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Entries in insertion order.
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> keys() const;
  // Pointer to the stored value, or null; stays valid until the next set() of a new key or remove().
  Value* find(std::string_view key);
  const Value* find(std::string_view key) const;

  const std::string& className() const { return className_; }
  void setClassName(std::string name) { className_ = std::move(name); }

  // A shallow copy: same class name, same entries (references shared).
  std::shared_ptr<Object> clone() const;

  // Rows entered in a key index are watched: set, remove and clear on a watched object move
  // watchedWrites(), so an index tells in constant time that no row it holds was written since.
  void watch() { watched_ = true; }
  static uint64_t watchedWrites() { return watchedWrites_.load(std::memory_order_relaxed); }

 private:
  friend class internal::CycleCollector;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Small objects (most decoded rows: tables run to a few dozen columns) are searched in order, which
  // costs less than a hashed index of one node per key; the index is built past this size.
  static constexpr size_t kLinearLimit = 32;
  static constexpr size_t kNotFound = static_cast<size_t>(-1);
  size_t indexOf(std::string_view key) const;
  void written() {
    if (watched_) watchedWrites_.fetch_add(1, std::memory_order_relaxed);
  }
  void enterLast();
  static inline std::atomic<uint64_t> watchedWrites_{0};
  std::vector<Entry> entries_;
  // Key to position in entries_; empty while the object is small.
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
  std::string className_;
  bool watched_ = false;
};

}  // namespace rt
