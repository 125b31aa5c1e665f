#include "lib/file/internal/ChildIndex.h"

#include <functional>
#include <utility>

#include "lib/file/GFileBase.h"

namespace lib::internal {

namespace {

constexpr size_t kFirstCapacity = 16;

// At most three quarters of the slots are taken, so a probe ends after a few slots.
bool overFull(size_t count, size_t capacity) { return count * 4 > capacity * 3; }

}  // namespace

size_t ChildIndex::probe(std::string_view key, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.node || (slot.hash == hash && slot.key == key)) return at;
  }
}

const ChildIndex::Node* ChildIndex::find(std::string_view key) const {
  if (count_ == 0) return nullptr;
  const Slot& slot = slots_[probe(key, std::hash<std::string_view>{}(key))];
  return slot.node ? &slot.node : nullptr;
}

void ChildIndex::set(std::string_view key, Node node) {
  if (slots_.empty() || overFull(count_ + 1, slots_.size()))
    rehash(slots_.empty() ? kFirstCapacity : slots_.size() * 2);
  const size_t hash = std::hash<std::string_view>{}(key);
  Slot& slot = slots_[probe(key, hash)];
  if (!slot.node) {
    slot.hash = hash;
    slot.key.assign(key);
    ++count_;
  }
  slot.node = std::move(node);
}

void ChildIndex::eraseIf(std::string_view key, const GFileBase* node) {
  if (count_ == 0) return;
  const size_t mask = slots_.size() - 1;
  size_t hole = probe(key, std::hash<std::string_view>{}(key));
  if (!slots_[hole].node || slots_[hole].node.get() != node) return;
  slots_[hole] = Slot{};
  --count_;
  // Later entries of the run move back into the hole unless that would put them before their own start,
  // so every probe still reaches its key without crossing a free slot.
  for (size_t at = (hole + 1) & mask; slots_[at].node; at = (at + 1) & mask) {
    const size_t home = slots_[at].hash & mask;
    if (((at - home) & mask) >= ((at - hole) & mask)) {
      slots_[hole] = std::move(slots_[at]);
      slots_[at] = Slot{};
      hole = at;
    }
  }
}

void ChildIndex::reserve(size_t count) {
  if (count == 0) return;
  size_t capacity = slots_.empty() ? kFirstCapacity : slots_.size();
  while (overFull(count, capacity)) capacity *= 2;
  if (capacity != slots_.size()) rehash(capacity);
}

void ChildIndex::clear() {
  slots_ = {};
  count_ = 0;
}

void ChildIndex::rehash(size_t capacity) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
  for (Slot& slot : old)
    if (slot.node) slots_[probe(slot.key, slot.hash)] = std::move(slot);
}

}  // namespace lib::internal
