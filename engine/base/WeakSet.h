#pragma once
// WeakSet: objects held weakly, in no order, that can be entered, looked up, taken out and handed back in
// constant time on average however many it holds or has lost (the overflow of the object pools, which give
// thousands of icons back at once). An object is known by its address as the set's one type sees it; an
// entry whose object has gone counts as absent, so a new object at a freed address is entered afresh.
//
// EXAMPLE:
//   rt::WeakSet spare;
//   spare.insert(row);                  // false when it is held already
//   std::shared_ptr<void> any = spare.take();
//
// One thread.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

class WeakSet {
 public:
  bool contains(const std::shared_ptr<void>& object) const {
    auto it = slots_.find(object.get());
    return it != slots_.end() && !entries_[it->second].second.expired();
  }

  // Enters `object` (null is ignored); false when the set holds it already.
  bool insert(const std::shared_ptr<void>& object) {
    if (!object) return false;
    auto [it, made] = slots_.try_emplace(object.get(), entries_.size());
    if (!made) {
      std::weak_ptr<void>& held = entries_[it->second].second;
      if (!held.expired()) return false;
      held = object;  // the address of an object gone, now another's
      return true;
    }
    entries_.emplace_back(object.get(), object);
    if (entries_.size() >= sweepAt_) sweep();
    return true;
  }

  // Takes `object` out; false when it was not held.
  bool erase(const std::shared_ptr<void>& object) {
    auto it = slots_.find(object.get());
    if (it == slots_.end()) return false;
    const bool live = !entries_[it->second].second.expired();
    drop(it->second);
    return live;
  }

  // A live object taken out (the last entered while nothing was taken between); null when none is left.
  std::shared_ptr<void> take() {
    while (!entries_.empty()) {
      std::shared_ptr<void> any = entries_.back().second.lock();
      drop(entries_.size() - 1);
      if (any) return any;
    }
    return nullptr;
  }

  size_t liveCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.second.expired() ? 0 : 1;
    return n;
  }

  void clear() {
    slots_.clear();
    entries_.clear();
    sweepAt_ = kFirstSweep;
  }

 private:
  static constexpr size_t kFirstSweep = 64;

  // The last entry moves into the freed slot.
  void drop(size_t slot) {
    slots_.erase(entries_[slot].first);
    if (slot + 1 != entries_.size()) {
      entries_[slot] = std::move(entries_.back());
      slots_[entries_[slot].first] = slot;
    }
    entries_.pop_back();
  }

  // Entries of objects gone leave once the set has doubled since the last sweep, so a set that is only
  // ever entered stays within twice what lives in it, at a constant cost per entry.
  void sweep() {
    for (size_t i = entries_.size(); i-- > 0;)
      if (entries_[i].second.expired()) drop(i);
    sweepAt_ = std::max(kFirstSweep, 2 * entries_.size());
  }

  std::unordered_map<const void*, size_t> slots_;
  std::vector<std::pair<const void*, std::weak_ptr<void>>> entries_;
  size_t sweepAt_ = kFirstSweep;
};

}  // namespace rt
