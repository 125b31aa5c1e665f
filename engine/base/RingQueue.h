#pragma once
// A first-in first-out queue in one ring of storage that it keeps: once it has held its most, pushing and
// popping cost no allocation (a std::deque takes and frees a block every few dozen steps). For queues that
// fill and drain all the time, as a tween queue's steps do.
//
// EXAMPLE:
//   rt::RingQueue<std::shared_ptr<Step>> steps;
//   steps.push_back(step);
//   auto first = std::move(steps.front());
//   steps.pop_front();

#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

template <typename T>
class RingQueue {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }

  // The i-th element from the front.
  T& operator[](size_t i) { return slots_[(head_ + i) % slots_.size()]; }
  const T& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }

  void push_back(T item) {
    if (count_ == slots_.size()) grow();
    slots_[(head_ + count_) % slots_.size()] = std::move(item);
    ++count_;
  }
  // Drops the front element at once (what it holds is let go), its slot kept.
  void pop_front() {
    slots_[head_] = T();
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }
  void clear() {
    while (!empty()) pop_front();
    head_ = 0;
  }

 private:
  void grow() {
    std::vector<T> larger(slots_.empty() ? 8 : slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) larger[i] = std::move((*this)[i]);
    slots_ = std::move(larger);
    head_ = 0;
  }

  std::vector<T> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace rt
