/*
 * Keeps entries in a vector of slots in insertion order and finds them through three indexes that
 * store slot positions: text for scalar keys, address for reference keys, and a plain list for
 * functions. Lookups, writes and removals all start at findSlot. Erasing blanks a slot in place,
 * so the other positions stay valid until compactIfSparse rebuilds the vector and the indexes
 * together. With weak keys a slot can be live while its key is dead, so readers also ask
 * slotAlive.
 */
#include "engine/value/Dictionary.h"

#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {

namespace {

// The shared reference a key Value holds, as an untyped pointer; null for scalars and functions.
std::shared_ptr<void> referenceOf(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Object: return v.objectRef();
    case Value::Kind::Array: return v.arrayRef();
    case Value::Kind::Dictionary: return v.dictionaryRef();
    case Value::Kind::ByteArray: return v.byteArrayRef();
    case Value::Kind::Date: return v.dateRef();
    case Value::Kind::Xml: return v.xmlRef();
    case Value::Kind::Native: return v.nativeRef();
    case Value::Kind::Undefined:
    case Value::Kind::Null:
    case Value::Kind::Boolean:
    case Value::Kind::Int:
    case Value::Kind::Uint:
    case Value::Kind::Number:
    case Value::Kind::String:
    case Value::Kind::Function: return nullptr;
  }
  return nullptr;
}

// Back from an untyped pointer to a Value of the kind it was made from.
Value fromReference(Value::Kind kind, const std::shared_ptr<void>& p) {
  // The kind must be the one referenceOf saw: the cast back from void is unchecked, so another
  // type here would be undefined behaviour.
  switch (kind) {
    case Value::Kind::Object: return std::static_pointer_cast<Object>(p);
    case Value::Kind::Array: return std::static_pointer_cast<Array>(p);
    case Value::Kind::Dictionary: return std::static_pointer_cast<Dictionary>(p);
    case Value::Kind::ByteArray: return std::static_pointer_cast<ByteArray>(p);
    case Value::Kind::Date: return std::static_pointer_cast<Date>(p);
    case Value::Kind::Xml: return std::static_pointer_cast<Xml>(p);
    case Value::Kind::Native: return std::static_pointer_cast<NativeObject>(p);
    default: return Value();
  }
}

}  // namespace

// The >= tests rely on scalar kinds being declared before Object in Value::Kind. Function is
// tested first because its key sits in slot.key even in a weak dictionary, where slot.weak stays
// empty and would read as expired.
bool Dictionary::slotAlive(const Slot& slot) const {
  if (!slot.live) return false;
  if (!weakKeys()) return true;
  if (slot.kind == Value::Kind::Function) return !slot.key.asFunction()->expired();
  if (slot.kind >= Value::Kind::Object) return !slot.weak.expired();
  return true;
}

// A weak reference key exists only in slot.weak, so it is locked and rebuilt as a strong Value; if
// the lock fails the result is undefined.
Value Dictionary::keyOf(const Slot& slot) const {
  if (weakKeys() && slot.kind >= Value::Kind::Object && slot.kind != Value::Kind::Function) {
    auto strong = slot.weak.lock();
    return strong ? fromReference(slot.kind, strong) : Value();
  }
  return slot.key;
}

size_t Dictionary::findSlot(const Value& key) const {
  size_t at = kMissing;
  // Functions are compared one by one with Function equality, so the cost grows with the number of
  // function keys.
  if (const Function* f = key.asFunction()) {
    for (size_t i : functionSlots_)
      if (slots_[i].live && *slots_[i].key.asFunction() == *f) at = i;
  } else if (key.isReference()) {
    auto it = byReference_.find(referenceOf(key).get());
    if (it != byReference_.end()) at = it->second;
  } else {
    auto it = byText_.find(key.toKey());
    if (it != byText_.end()) at = it->second;
  }
  // A dead weak key can share an address with a new object: it is no match.
  return at != kMissing && slotAlive(slots_[at]) ? at : kMissing;
}

Value Dictionary::get(const Value& key) const {
  const size_t at = findSlot(key);
  return at == kMissing ? Value() : slots_[at].value;
}

void Dictionary::set(const Value& key, Value value) {
  // An existing entry keeps its position and its first key: after setting 1 and then "1", keys()
  // still gives the Int.
  const size_t found = findSlot(key);
  if (found != kMissing) {
    slots_[found].value = std::move(value);
    return;
  }
  Slot slot;
  slot.kind = key.kind();
  slot.value = std::move(value);
  slot.live = true;
  // The new slot's position, recorded in an index before the push_back below; nothing in between
  // may add or move slots.
  const size_t at = slots_.size();
  if (key.isFunction()) {
    slot.key = key;
    functionSlots_.push_back(at);
  } else if (key.isReference()) {
    auto ref = referenceOf(key);
    // A dead entry at the same address gives way to the new key.
    auto it = byReference_.find(ref.get());
    // erase only blanks the old slot, so the position taken above still holds; compacting here
    // would shift it.
    if (it != byReference_.end()) erase(it->second);
    byReference_[ref.get()] = at;
    slot.address = ref.get();
    if (weakKeys()) slot.weak = ref;
    else slot.key = key;
  } else {
    slot.key = key;
    byText_[key.toKey()] = at;
  }
  slots_.push_back(std::move(slot));
}

// Leaves the vector's length alone, so callers may go on using positions. The index entry has to
// go first, while the slot still has the key or address that finds it.
void Dictionary::erase(size_t at) {
  Slot& slot = slots_[at];
  if (!slot.live) return;
  if (slot.kind == Value::Kind::Function) {
    std::erase(functionSlots_, at);
  } else if (slot.kind >= Value::Kind::Object) {
    byReference_.erase(slot.address);
  } else {
    byText_.erase(slot.key.toKey());
  }
  slot = Slot();
  ++dead_;
}

bool Dictionary::remove(const Value& key) {
  const size_t at = findSlot(key);
  if (at == kMissing) return false;
  erase(at);
  compactIfSparse();
  return true;
}

void Dictionary::clear() {
  slots_.clear();
  byText_.clear();
  byReference_.clear();
  functionSlots_.clear();
  dead_ = 0;
}

// Scans every slot, because a weak key's death updates no counter; empty() costs the same.
size_t Dictionary::size() const {
  size_t n = 0;
  for (const Slot& s : slots_) n += slotAlive(s) ? 1 : 0;
  return n;
}

std::vector<Value> Dictionary::keys() const {
  std::vector<Value> out;
  for (const Slot& s : slots_)
    if (slotAlive(s)) out.push_back(keyOf(s));
  return out;
}

std::vector<std::pair<Value, Value>> Dictionary::entries() const {
  std::vector<std::pair<Value, Value>> out;
  for (const Slot& s : slots_)
    if (slotAlive(s)) out.emplace_back(keyOf(s), s.value);
  return out;
}

void Dictionary::prune() {
  // Compaction waits until the loop is over, since it would renumber the slots under i.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live && !slotAlive(slots_[i])) erase(i);
  compactIfSparse();
}

void Dictionary::compactIfSparse() {
  // Compacts once at least 16 slots are blank and they make up half the vector: 16 of 32 does, 16
  // of 40 does not. Weak keys that died but were not erased are not in dead_.
  if (dead_ < 16 || dead_ * 2 < slots_.size()) return;
  std::vector<Slot> live;
  live.reserve(slots_.size() - dead_);
  byText_.clear();
  byReference_.clear();
  functionSlots_.clear();
  for (Slot& s : slots_) {
    if (!s.live) continue;
    const size_t at = live.size();
    if (s.kind == Value::Kind::Function) {
      functionSlots_.push_back(at);
    } else if (s.kind >= Value::Kind::Object) {
      // Dead weak keys are dropped here; their address could be reused.
      if (weakKeys() && s.weak.expired()) continue;
      byReference_[s.address] = at;
    } else {
      byText_[s.key.toKey()] = at;
    }
    live.push_back(std::move(s));
  }
  slots_ = std::move(live);
  dead_ = 0;
}

// Goes through entries(), so dead slots are left behind, order is kept and keys stay strongly held
// while they are copied. The copy has the same key mode.
std::shared_ptr<Dictionary> Dictionary::clone() const {
  auto copy = create(keys_);
  for (auto& [k, v] : entries()) copy->set(k, v);
  return copy;
}

}  // namespace rt
