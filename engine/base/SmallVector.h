/*
 * Stores elements in a buffer inside the object until more than N are needed, then in one heap
 * block. Additions go through emplace_back(), which calls reserve() when full; release() gives a
 * heap block back and points to the inner buffer again. Capacity alone tells which storage is in
 * use. Growth moves the elements, so pointers, references and iterators to them end there.
 */
#pragma once
// A vector that keeps its first N elements in itself, and only goes to the heap beyond them. For short lists
// made by the hundred each second (a motion's steps and their values).
//
// EXAMPLE:
//   rt::SmallVector<std::pair<std::string, double>, 4> values;   // up to four without an allocation
//   values.emplace_back("x", 10);

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

namespace rt {

template <typename T, size_t N>
class SmallVector {
  static_assert(N > 0);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVector() = default;
  SmallVector(std::initializer_list<T> items) {
    reserve(items.size());
    for (const T& item : items) push_back(item);
  }
  template <typename It>
  SmallVector(It first, It last) {
    for (; first != last; ++first) emplace_back(*first);
  }
  SmallVector(const SmallVector& other) {
    reserve(other.size_);
    for (const T& item : other) push_back(item);
  }
  SmallVector(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { take(std::move(other)); }
  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) {
      // Clearing first leaves reserve() nothing to move, and a block that is already large enough
      // is used again.
      clear();
      reserve(other.size_);
      for (const T& item : other) push_back(item);
    }
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      // take() needs an empty vector on its own storage: clear() ends the elements, then release()
      // frees the block they lived in.
      clear();
      release();
      take(std::move(other));
    }
    return *this;
  }
  ~SmallVector() {
    clear();
    release();
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  void reserve(size_t wanted) {
    if (wanted <= capacity_) return;
    // Doubling keeps repeated additions cheap, while a larger request is met exactly: with N = 4,
    // a fifth element gives max(5, 8) = 8, and appending ten to four gives max(14, 8) = 14.
    const size_t capacity = std::max(wanted, capacity_ * 2);
    T* fresh = std::allocator<T>().allocate(capacity);
    for (size_t i = 0; i < size_; ++i) {
      ::new (static_cast<void*>(fresh + i)) T(std::move_if_noexcept(data_[i]));
      data_[i].~T();
    }
    // The old elements are destroyed by now, so their block can go; release() leaves size_ alone,
    // and the next two lines replace the pointer and capacity it sets.
    release();
    data_ = fresh;
    capacity_ = capacity;
  }
  template <typename... A>
  T& emplace_back(A&&... args) {
    if (size_ == capacity_) {
      // The new element may come from this vector: make it before the storage moves.
      T item(std::forward<A>(args)...);
      reserve(size_ + 1);
      ::new (static_cast<void*>(data_ + size_)) T(std::move(item));
    } else {
      ::new (static_cast<void*>(data_ + size_)) T(std::forward<A>(args)...);
    }
    return data_[size_++];
  }
  void append(std::initializer_list<T> items) {
    reserve(size_ + items.size());
    for (const T& item : items) push_back(item);
  }
  void push_back(const T& item) { emplace_back(item); }
  void push_back(T&& item) { emplace_back(std::move(item)); }
  // Must not be called on an empty vector: size_ would wrap round.
  void pop_back() { data_[--size_].~T(); }
  void clear() {
    while (size_ > 0) pop_back();
  }

  friend bool operator==(const SmallVector& a, const SmallVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  T* local() { return std::launder(reinterpret_cast<T*>(local_)); }
  // Holds because reserve() allocates only for more than the current capacity, which is never
  // below N.
  bool onHeap() const { return capacity_ > N; }
  void release() {
    if (onHeap()) std::allocator<T>().deallocate(data_, capacity_);
    data_ = local();
    capacity_ = N;
  }
  // Into an empty vector with its own storage.
  void take(SmallVector&& other) {
    if (other.onHeap()) {
      // A heap block changes owner without touching its elements, so pointers to them stay valid;
      // the source is left empty on its own buffer.
      data_ = std::exchange(other.data_, other.local());
      capacity_ = std::exchange(other.capacity_, N);
      size_ = std::exchange(other.size_, 0);
      return;
    }
    // Elements in the inner buffer can't change owner, so each is moved across and the source's
    // remains are then destroyed.
    for (size_t i = 0; i < other.size_; ++i) ::new (static_cast<void*>(data_ + i)) T(std::move(other.data_[i]));
    size_ = other.size_;
    other.clear();
  }

  // Raw bytes, so unused places hold no T and T needs no default constructor.
  alignas(T) unsigned char local_[N * sizeof(T)];
  T* data_ = local();
  size_t size_ = 0;
  size_t capacity_ = N;
};

}  // namespace rt
