#pragma once
// TaskIdSet: an ordered list of quest ids without repeats, shared by the quest engine and the quest screens
// as one object (both hold the same shared pointer, so a change by either is seen by the other at once).
// "add" appends an absent id, "remove" deletes a present one; neither calls out, so a set can be changed
// while a caller walks a snapshot of it.
//
// EXAMPLE:
//   auto finishable = engine->m_finishVector;   // the engine's own set, not a copy
//   if (finishable->has(id)) finishable->remove(id);

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace game::control {

class TaskIdSet {
 public:
  // True when the id was absent and is now last.
  bool add(int32_t id);
  // True when the id was present.
  bool remove(int32_t id);
  bool has(int32_t id) const { return order_.count(id) != 0; }
  size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }
  int32_t at(size_t index) const { return ids_[index]; }
  const std::vector<int32_t>& ids() const { return ids_; }
  void clear();

  // A key that sorts the held ids in the set's order; none for an absent id.
  std::optional<uint64_t> orderOf(int32_t id) const {
    auto it = order_.find(id);
    return it == order_.end() ? std::nullopt : std::optional<uint64_t>(it->second);
  }
  // The ids among `candidates` that the set holds, in the set's order (a copy the caller may walk while the
  // set changes).
  std::vector<int32_t> members(const std::vector<int32_t>& candidates) const;

 private:
  std::vector<int32_t> ids_;
  // Each id's place in the order of adding; positions shift on removal, this order does not.
  std::unordered_map<int32_t, uint64_t> order_;
  uint64_t next_ = 0;
};

}  // namespace game::control
