/*
 * Keeps the ids twice: a vector in adding order, and a map from id to a rising number for fast
 * lookup.
 */
#include "game/control/TaskIdSet.h"

#include <algorithm>
#include <utility>

namespace game::control {

// The number only rises, even past clear(), so an id removed and added again sorts last.
bool TaskIdSet::add(int32_t id) {
  if (!order_.emplace(id, next_).second) return false;
  ++next_;
  ids_.push_back(id);
  return true;
}

bool TaskIdSet::remove(int32_t id) {
  if (order_.erase(id) == 0) return false;
  ids_.erase(std::find(ids_.begin(), ids_.end(), id));
  return true;
}

void TaskIdSet::clear() {
  ids_.clear();
  order_.clear();
}

// With 7, 3, 9 added in that order, candidates {9, 7, 5} give {7, 9}.
std::vector<int32_t> TaskIdSet::members(const std::vector<int32_t>& candidates) const {
  std::vector<std::pair<uint64_t, int32_t>> found;
  found.reserve(candidates.size());
  for (int32_t id : candidates)
    if (auto it = order_.find(id); it != order_.end()) found.emplace_back(it->second, id);
  std::sort(found.begin(), found.end());
  std::vector<int32_t> out;
  out.reserve(found.size());
  for (const auto& [place, id] : found) out.push_back(id);
  return out;
}

}  // namespace game::control
