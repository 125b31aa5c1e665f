#pragma once
// rt::Dictionary: the platform's map whose keys are any Value. Reference keys (objects, arrays, natives ...)
// compare by identity; scalar keys by their text form, so 1, "1" and the uint 1 are one key, as on the
// platform; functions by Function equality (two bindings of one receiver and member are one key).
//
// With weak keys, reference keys are held by weak_ptr and an entry vanishes once its key object dies (a
// function key once it has expired); values are always held strongly. Entries enumerate in insertion
// order. Always held by std::shared_ptr.
//
// EXAMPLE:
//   auto seen = rt::Dictionary::create(rt::Dictionary::Keys::Weak);
//   seen->set(sprite, true);   // gone from seen once the last holder of sprite lets go

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/value/CycleCollector.h"
#include "engine/value/Value.h"

namespace rt {

class Dictionary : public std::enable_shared_from_this<Dictionary>, public internal::CycleNode {
 public:
  enum class Keys : uint8_t { Strong, Weak };

  static std::shared_ptr<Dictionary> create(Keys keys = Keys::Strong) { return std::make_shared<Dictionary>(keys); }

  explicit Dictionary(Keys keys = Keys::Strong) : CycleNode(CycleNode::Kind::Dictionary), keys_(keys) {}
  Dictionary(const Dictionary& other) = default;
  Dictionary& operator=(const Dictionary& other) = default;
  ~Dictionary() { unlinkCycleNode(); }

  bool weakKeys() const { return keys_ == Keys::Weak; }

  // Undefined when missing.
  Value get(const Value& key) const;
  void set(const Value& key, Value value);
  bool has(const Value& key) const { return findSlot(key) != kMissing; }
  // True when the key was present.
  bool remove(const Value& key);
  void clear();
  // Live entries (dead weak keys are not counted).
  size_t size() const;
  bool empty() const { return size() == 0; }

  // Live keys and entries in insertion order; reference keys come back as strong Values.
  std::vector<Value> keys() const;
  std::vector<std::pair<Value, Value>> entries() const;

  // Drops the entries whose weak keys have died; the read operations above skip them anyway.
  void prune();

  // A shallow copy (same keys, values shared).
  std::shared_ptr<Dictionary> clone() const;

 private:
  friend class internal::CycleCollector;
  static constexpr size_t kMissing = static_cast<size_t>(-1);
  struct Slot {
    Value key;                  // scalars, functions, and reference keys when strong
    std::weak_ptr<void> weak;   // reference keys when weak
    const void* address = nullptr;  // reference keys: the index key, kept after a weak key dies
    Value::Kind kind = Value::Kind::Undefined;
    Value value;
    bool live = false;
  };

  bool slotAlive(const Slot& slot) const;
  Value keyOf(const Slot& slot) const;
  size_t findSlot(const Value& key) const;
  void erase(size_t slot);
  void compactIfSparse();

  Keys keys_;
  std::vector<Slot> slots_;
  size_t dead_ = 0;
  std::unordered_map<std::string, size_t> byText_;
  std::unordered_map<const void*, size_t> byReference_;
  std::vector<size_t> functionSlots_;
};

}  // namespace rt
