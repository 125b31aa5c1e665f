#pragma once
// rt::Object: a string-keyed, insertion-ordered plain object, the "{}" of the runtime's data.
// An optional class name records a typed object's alias (the AMF3 traits' class name); it is empty for
// anonymous objects. Always held by std::shared_ptr; copy with clone() or Value::deepClone().
//
// The class name and the keys in order live in a shape that objects built alike share (the rows of a
// decoded table, an object and its clones), copied when one of them adds, removes or renames; each object
// holds only its values. An object uses the first size() keys of its shape.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/value/CycleCollector.h"
#include "engine/value/Value.h"

namespace rt {

class Amf3Reader;

class Object : public std::enable_shared_from_this<Object>, public internal::CycleNode {
  struct Shape;
  // The values of an object. One made with room (decoded rows, createLike) keeps them in the object's own
  // block, right after it, until they outgrow it; a copy keeps its values on the heap.
  class Values {
   public:
    Values() = default;
    Values(const Values& other);
    Values(Values&& other) noexcept;
    Values& operator=(const Values& other);
    Values& operator=(Values&& other) noexcept;
    ~Values() {
      // Nothing reaches a list that goes (its object is gone), so its size need not follow each value out.
      for (Value* v = data_ + size_; v != data_;) (--v)->~Value();
      if (!borrowed_) ::operator delete(data_);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Value* data() { return data_; }
    const Value* data() const { return data_; }
    Value* begin() { return data_; }
    Value* end() { return data_ + size_; }
    const Value* begin() const { return data_; }
    const Value* end() const { return data_ + size_; }
    Value& operator[](size_t i) { return data_[i]; }
    const Value& operator[](size_t i) const { return data_[i]; }

    void reserve(size_t wanted) {
      if (wanted > capacity_) grow(wanted);
    }
    // Inlined by force where there is room: a decoder fills each row's values through it.
    template <typename... A>
    [[gnu::always_inline]] Value& emplace_back(A&&... args) {
      if (size_ == capacity_) [[unlikely]]
        return emplaceGrowing(std::forward<A>(args)...);
      return *new (data_ + size_++) Value(std::forward<A>(args)...);
    }
    void push_back(Value&& value) { emplace_back(std::move(value)); }
    void erase(const Value* at);
    void clear() {
      while (size_ > 0) data_[--size_].~Value();
    }

   private:
    friend class Object;
    // Takes `capacity` unbuilt values in memory that outlives this list; only while it is empty and unused.
    void adopt(Value* room, uint32_t capacity) {
      data_ = room;
      capacity_ = capacity;
      borrowed_ = true;
    }
    void grow(size_t wanted);
    template <typename... A>
    [[gnu::noinline]] Value& emplaceGrowing(A&&... args) {
      // The new value may come from this list: made before the storage moves.
      Value item(std::forward<A>(args)...);
      grow(size_ + 1);
      return *new (data_ + size_++) Value(std::move(item));
    }

    Value* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ : 31 = 0;
    // data_ is the room after the object, not the heap's.
    bool borrowed_ : 1 = false;
  };
  // Holds a shape; the count is not atomic, as the runtime's objects live on one thread.
  class ShapeRef {
   public:
    ShapeRef() = default;
    explicit ShapeRef(Shape* adopted) : shape_(adopted) {}
    ShapeRef(const ShapeRef& other) : shape_(other.shape_) { retain(); }
    ShapeRef(ShapeRef&& other) noexcept : shape_(std::exchange(other.shape_, nullptr)) {}
    ShapeRef& operator=(ShapeRef other) noexcept {
      std::swap(shape_, other.shape_);
      return *this;
    }
    ~ShapeRef() { release(); }
    Shape* get() const { return shape_; }
    Shape* operator->() const { return shape_; }
    explicit operator bool() const { return shape_ != nullptr; }
    bool unique() const;

   private:
    void retain() const;
    void release() noexcept;
    Shape* shape_ = nullptr;
  };

 public:
  using Entry = std::pair<std::string, Value>;

  // The entries in insertion order, as (key, value) pairs of references. A copy is a snapshot: it holds
  // the keys and values as they were, whatever happens to the object after.
  class Entries {
   public:
    using value_type = Entry;
    using reference = std::pair<const std::string&, const Value&>;
    class const_iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = Entry;
      using difference_type = std::ptrdiff_t;
      using reference = Entries::reference;
      using pointer = void;
      const_iterator() = default;
      reference operator*() const { return {*key_, *value_}; }
      const_iterator& operator++() {
        ++key_;
        ++value_;
        return *this;
      }
      const_iterator operator++(int) {
        const_iterator before = *this;
        ++*this;
        return before;
      }
      friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.value_ == b.value_; }

     private:
      friend class Entries;
      const_iterator(const std::string* key, const Value* value) : key_(key), value_(value) {}
      const std::string* key_ = nullptr;
      const Value* value_ = nullptr;
    };
    using iterator = const_iterator;

    Entries() = default;
    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const_iterator begin() const { return {keys(), values_.data()}; }
    const_iterator end() const { return {keys() + values_.size(), values_.data() + values_.size()}; }
    reference operator[](size_t i) const { return {keys()[i], values_[i]}; }
    reference front() const { return (*this)[0]; }
    reference back() const { return (*this)[size() - 1]; }

   private:
    friend class Object;
    friend class internal::CycleCollector;
    const std::string* keys() const;
    ShapeRef shape_;
    Values values_;
  };

  Object() : CycleNode(Kind::Object) {}
  // Made by createOn(): `room` (filled in as the block is allocated) is where the object's first values go.
  struct RoomKey {
   private:
    friend class Object;
    RoomKey() = default;
  };
  Object(RoomKey, Value* const* room, uint32_t capacity) : CycleNode(Kind::Object) {
    entries_.values_.adopt(*room, capacity);
  }
  Object(const Object& other) = default;
  Object& operator=(const Object& other) = default;
  ~Object() { unlinkCycleNode(); }

  static std::shared_ptr<Object> create() { return std::make_shared<Object>(); }
  // Built from key, value pairs in order.
  static std::shared_ptr<Object> create(std::initializer_list<Entry> entries);
  // An empty object with model's class name, on model's shape: keys set in model's order are shared with
  // it rather than copied.
  static std::shared_ptr<Object> createLike(const Object& model);

  // Undefined when missing.
  Value get(std::string_view key) const;
  // A key set for the first time goes last; setting a present key keeps its place.
  void set(std::string_view key, Value value);
  // Puts a key the caller knows is not present last, without looking for it.
  void setNew(std::string_view key, Value value);
  bool has(std::string_view key) const { return find(key) != nullptr; }
  // True when the key was present.
  bool remove(std::string_view key);
  void clear();
  // Room for this many entries without reallocating.
  void reserve(size_t count);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Entries in insertion order; a reference stays valid until the next set() of a new key or remove().
  const Entries& entries() const { return entries_; }
  std::vector<std::string> keys() const;
  // Pointer to the stored value, or null; stays valid until the next set() of a new key or remove().
  Value* find(std::string_view key);
  const Value* find(std::string_view key) const;

  const std::string& className() const;
  void setClassName(std::string name);
  // Same class name and the same keys in the same order; constant time for objects on one shape.
  bool sameShape(const Object& other) const;

  // A shallow copy: same class name, same entries (references shared).
  std::shared_ptr<Object> clone() const;

  // Rows entered in a key index are watched: set, remove and clear on a watched object move
  // watchedWrites(), so an index tells in constant time that no row it holds was written since.
  void watch() { watched_ = true; }
  static uint64_t watchedWrites() { return watchedWrites_.load(std::memory_order_relaxed); }
  // The names key indexes read. A write to a watched object under one of them (and a clear) also moves
  // watchedKeyWrites(), so an index is not compared again row by row after writes to other fields (a
  // quest's state, a card's level). Names are only ever added; few lists exist, so they are few.
  static void watchKey(std::string_view name);
  static uint64_t watchedKeyWrites() { return watchedKeyWrites_.load(std::memory_order_relaxed); }

 private:
  friend class internal::CycleCollector;
  friend class Amf3Reader;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Shape {
    uint32_t refs = 1;
    std::string className;
    // Distinct. Objects on this shape use a prefix of them.
    std::vector<std::string> names;
    // Name to position; empty while the shape is small.
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> index;
    // Enters the last name in the index, building it when the names pass the linear limit.
    void indexLast();
    void rebuildIndex();
  };
  // Small objects (most decoded rows: tables run to a few dozen columns) are searched in order, which
  // costs less than a hashed index of one node per key; the index is built past this size.
  static constexpr size_t kLinearLimit = 32;
  static constexpr size_t kNotFound = static_cast<size_t>(-1);
  // Values kept in the object's own block at most; a larger object keeps them on the heap from the start.
  static constexpr size_t kMaxRoom = 4096;

  // A shape of this class name and these distinct names; for decoders.
  static ShapeRef makeShape(std::string className, std::vector<std::string> names);
  // An empty object on `shape` with room for `room` values.
  static std::shared_ptr<Object> createOn(const ShapeRef& shape, size_t room);
  // True when the object still uses `shape` and holds `position` values, so the next value set goes under
  // the shape's name at that position.
  bool nextOn(const Shape* shape, size_t position) const {
    return entries_.shape_.get() == shape && entries_.values_.size() == position &&
           (shape ? position < shape->names.size() : false);
  }
  // Puts a value under the shape's next name; only after nextOn() said so. The values can be built in
  // place at the end of values() on the same terms.
  void appendNext(Value&& value) {
    written();
    entries_.values_.push_back(std::move(value));
  }
  Values& values() { return entries_.values_; }
  const Shape* shape() const { return entries_.shape_.get(); }
  const ShapeRef& shapeRef() const { return entries_.shape_; }

  size_t indexOf(std::string_view key) const;
  // A write under any name (clear, the decoders' appends).
  void written() {
    if (!watched_) return;
    watchedWrites_.fetch_add(1, std::memory_order_relaxed);
    watchedKeyWrites_.fetch_add(1, std::memory_order_relaxed);
  }
  void written(std::string_view key) {
    if (!watched_) return;
    watchedWrites_.fetch_add(1, std::memory_order_relaxed);
    if (isWatchedKey(key)) watchedKeyWrites_.fetch_add(1, std::memory_order_relaxed);
  }
  static bool isWatchedKey(std::string_view key);
  // The shape made this object's own and cut to its keys, so it can be changed.
  Shape& ownShape();
  void append(std::string_view key, Value value);

  static inline std::atomic<uint64_t> watchedWrites_{0};
  static inline std::atomic<uint64_t> watchedKeyWrites_{0};
  // First, so it fills the room the cycle node's flags leave: an object takes 72 bytes, not 80.
  bool watched_ = false;
  Entries entries_;
};

inline bool Object::ShapeRef::unique() const { return shape_ && shape_->refs == 1; }

inline void Object::ShapeRef::retain() const {
  if (shape_) ++shape_->refs;
}

inline void Object::ShapeRef::release() noexcept {
  if (shape_ && --shape_->refs == 0) delete shape_;
}

inline const std::string* Object::Entries::keys() const { return shape_ ? shape_->names.data() : nullptr; }

}  // namespace rt
