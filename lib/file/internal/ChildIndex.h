#pragma once
// A list's index of its children by one text (path, md5 or name). The entries stand in one array, found by
// probing from their hash, so a look-up or a removal reads a line or two of that array and allocates or
// frees nothing per child (a key longer than a string's inline room still has its own copy). A node-based
// map spent most of a store's block reuse walking and freeing its nodes once the list no longer fitted the
// cache.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lib {
class GFileBase;
}

namespace lib::internal {

class ChildIndex {
 public:
  using Node = std::shared_ptr<GFileBase>;

  // The child under `key`, or null.
  const Node* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // `node` (not null) is now the child under `key`, replacing the one held there.
  void set(std::string_view key, Node node);
  // Takes `key` out when `node` is the child under it.
  void eraseIf(std::string_view key, const GFileBase* node);
  // Room for `count` keys without growing.
  void reserve(size_t count);
  void clear();
  size_t size() const { return count_; }

 private:
  struct Slot {
    size_t hash = 0;
    std::string key;
    Node node;  // null: the slot is free
  };
  // The slot holding `key`, or the free slot where probing for it stopped.
  size_t probe(std::string_view key, size_t hash) const;
  void rehash(size_t capacity);

  std::vector<Slot> slots_;  // a power of two long, or empty
  size_t count_ = 0;
};

}  // namespace lib::internal
