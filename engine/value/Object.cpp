#include "engine/value/Object.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <unordered_set>

#include "engine/value/Slabs.h"

namespace rt {

namespace {

const std::string& emptyText() {
  static const std::string empty;
  return empty;
}

// The block being made by createOn(): its room in values, and where that room starts once allocated.
struct PendingRoom {
  uint32_t room = 0;
  Value* placed = nullptr;
};
thread_local PendingRoom pending;

// Allocates a shared object's block with room for pending.room values after it, and tells where that
// room is: a decoded row and its values are one allocation, not two. The block comes from the heap, or
// is cut from the thread's slab (a large decode's rows). Holds no state, so the block keeps none for it.
template <typename T, bool Cut>
struct RoomAllocator {
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = RoomAllocator<U, Cut>;
  };
  RoomAllocator() = default;
  template <typename U>
  RoomAllocator(const RoomAllocator<U, Cut>&) noexcept {}

  static constexpr size_t head(size_t n) { return (n * sizeof(T) + alignof(Value) - 1) / alignof(Value) * alignof(Value); }
  T* allocate(size_t n) {
    const size_t bytes = head(n) + pending.room * sizeof(Value);
    auto* block = static_cast<char*>(Cut ? internal::cutSlabBlock(bytes) : ::operator new(bytes));
    pending.placed = reinterpret_cast<Value*>(block + head(n));
    return reinterpret_cast<T*>(block);
  }
  void deallocate(T* p, size_t) noexcept {
    if constexpr (Cut) internal::releaseSlabBlock(p);
    else ::operator delete(p);  // unsized: clang 14 declares no sized delete unless told to
  }
  template <typename U>
  friend bool operator==(const RoomAllocator&, const RoomAllocator<U, Cut>&) {
    return true;
  }
};

// The names key indexes read (Object::watchKey). Written and read on the thread that owns the watched
// rows, as their flag is.
struct WatchedKeys {
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> names;
};

WatchedKeys& watchedKeys() {
  static WatchedKeys keys;
  return keys;
}

}  // namespace

void Object::watchKey(std::string_view name) {
  auto& names = watchedKeys().names;
  if (names.find(name) == names.end()) names.emplace(name);
}

bool Object::isWatchedKey(std::string_view key) {
  const auto& names = watchedKeys().names;
  return names.find(key) != names.end();
}

Object::Values::Values(const Values& other) {
  reserve(other.size_);
  for (const Value& v : other) new (data_ + size_++) Value(v);
}

Object::Values::Values(Values&& other) noexcept {
  if (!other.borrowed_) {
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = other.capacity_;
    other.capacity_ = 0;
    return;
  }
  // The other's room stays with its object.
  reserve(other.size_);
  for (Value& v : other) new (data_ + size_++) Value(std::move(v));
  other.clear();
}

Object::Values& Object::Values::operator=(const Values& other) {
  if (this != &other) {
    // Through a copy: other's values may hold what holds this list.
    Values copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Object::Values& Object::Values::operator=(Values&& other) noexcept {
  if (this == &other) return *this;
  clear();
  if (!other.borrowed_) {
    if (!borrowed_) ::operator delete(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = other.capacity_;
    other.capacity_ = 0;
    borrowed_ = false;
    return *this;
  }
  reserve(other.size_);
  for (Value& v : other) new (data_ + size_++) Value(std::move(v));
  other.clear();
  return *this;
}

void Object::Values::grow(size_t wanted) {
  const size_t capacity = std::max<size_t>({wanted, size_t{capacity_} * 2, 4});
  if (capacity > (size_t{1} << 31) - 1) throw std::length_error("object values");
  auto* fresh = static_cast<Value*>(::operator new(capacity * sizeof(Value)));
  for (uint32_t i = 0; i < size_; ++i) {
    new (fresh + i) Value(std::move(data_[i]));
    data_[i].~Value();
  }
  if (!borrowed_) ::operator delete(data_);
  data_ = fresh;
  capacity_ = static_cast<uint32_t>(capacity);
  borrowed_ = false;
}

void Object::Values::erase(const Value* at) {
  const size_t from = static_cast<size_t>(at - data_);
  for (size_t i = from; i + 1 < size_; ++i) data_[i] = std::move(data_[i + 1]);
  data_[--size_].~Value();
}

void Object::Shape::indexLast() {
  if (!index.empty()) {
    index.emplace(names.back(), static_cast<uint32_t>(names.size() - 1));
  } else if (names.size() > kLinearLimit) {
    rebuildIndex();
  }
}

void Object::Shape::rebuildIndex() {
  index.clear();
  if (names.size() <= kLinearLimit) return;
  index.reserve(names.size() * 2);
  for (size_t i = 0; i < names.size(); ++i) index.emplace(names[i], static_cast<uint32_t>(i));
}

Object::ShapeRef Object::makeShape(std::string className, std::vector<std::string> names) {
  auto* shape = new Shape;
  shape->className = std::move(className);
  shape->names = std::move(names);
  shape->rebuildIndex();
  return ShapeRef(shape);
}

std::shared_ptr<Object> Object::createOn(const ShapeRef& shape, size_t room) {
  std::shared_ptr<Object> object;
  if (room == 0 || room > kMaxRoom) {
    object = create();
    object->entries_.values_.reserve(room);
  } else {
    const auto capacity = static_cast<uint32_t>(room);
    pending.room = capacity;
    if (internal::cuttingSlabs())
      object = std::allocate_shared<Object>(RoomAllocator<Object, true>(), RoomKey{}, &pending.placed, capacity);
    else
      object = std::allocate_shared<Object>(RoomAllocator<Object, false>(), RoomKey{}, &pending.placed, capacity);
  }
  object->entries_.shape_ = shape;
  return object;
}

std::shared_ptr<Object> Object::create(std::initializer_list<Entry> entries) {
  auto object = createOn(ShapeRef(), entries.size());
  for (const auto& [key, value] : entries) object->set(key, value);
  return object;
}

std::shared_ptr<Object> Object::createLike(const Object& model) {
  return createOn(model.entries_.shape_, model.size());
}

Object::Shape& Object::ownShape() {
  ShapeRef& shape = entries_.shape_;
  const size_t used = entries_.values_.size();
  if (!shape) {
    shape = ShapeRef(new Shape);
  } else if (!shape.unique()) {
    // Copied out of the shared shape, which stays alive meanwhile: a key being set may view its names.
    auto* own = new Shape;
    own->className = shape->className;
    own->names.reserve(used + 1);
    own->names.assign(shape->names.begin(), shape->names.begin() + static_cast<std::ptrdiff_t>(used));
    own->rebuildIndex();
    shape = ShapeRef(own);
  } else if (shape->names.size() > used) {
    // Names past this object's keys were left by objects that shared the shape and are gone.
    for (size_t i = used; i < shape->names.size() && !shape->index.empty(); ++i) shape->index.erase(shape->names[i]);
    shape->names.resize(used);
    if (used <= kLinearLimit) shape->index.clear();
  }
  return *shape.get();
}

void Object::append(std::string_view key, Value value) {
  Shape& shape = ownShape();
  shape.names.emplace_back(key);
  shape.indexLast();
  entries_.values_.push_back(std::move(value));
}

Value Object::get(std::string_view key) const {
  const Value* v = find(key);
  return v ? *v : Value();
}

void Object::set(std::string_view key, Value value) {
  written(key);
  const size_t used = entries_.values_.size();
  const Shape* shape = entries_.shape_.get();
  // The shape's next name is none of the keys before it: no search.
  if (shape && used < shape->names.size() && shape->names[used] == key) {
    entries_.values_.push_back(std::move(value));
    return;
  }
  if (Value* v = find(key)) {
    *v = std::move(value);
    return;
  }
  append(key, std::move(value));
}

void Object::setNew(std::string_view key, Value value) {
  written(key);
  const size_t used = entries_.values_.size();
  const Shape* shape = entries_.shape_.get();
  if (shape && used < shape->names.size() && shape->names[used] == key) {
    entries_.values_.push_back(std::move(value));
    return;
  }
  append(key, std::move(value));
}

bool Object::remove(std::string_view key) {
  const size_t at = indexOf(key);
  if (at == kNotFound) return false;
  written(key);
  // A shared shape is copied and stays with its other holders, so key, which may view one of its names,
  // stays valid; an own one loses the name only after the last use of key.
  Shape& shape = ownShape();
  if (!shape.index.empty()) shape.index.erase(shape.index.find(key));
  shape.names.erase(shape.names.begin() + static_cast<std::ptrdiff_t>(at));
  entries_.values_.erase(entries_.values_.begin() + at);
  if (shape.index.empty()) return true;
  if (shape.names.size() <= kLinearLimit) {
    shape.index.clear();
    return true;
  }
  // Only the entries after the removed one move; removing the last key is constant time.
  for (size_t i = at; i < shape.names.size(); ++i) shape.index.find(shape.names[i])->second = static_cast<uint32_t>(i);
  return true;
}

void Object::reserve(size_t count) { entries_.values_.reserve(count); }

void Object::clear() {
  written();
  entries_.values_.clear();
  if (!entries_.shape_) return;
  if (entries_.shape_->className.empty()) {
    entries_.shape_ = ShapeRef();
  } else {
    ownShape();
  }
}

std::vector<std::string> Object::keys() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (size_t i = 0; i < size(); ++i) out.push_back(entries_.shape_->names[i]);
  return out;
}

const std::string& Object::className() const {
  return entries_.shape_ ? entries_.shape_->className : emptyText();
}

void Object::setClassName(std::string name) {
  if (name == className()) return;
  ownShape().className = std::move(name);
}

bool Object::sameShape(const Object& other) const {
  if (size() != other.size()) return false;
  const Shape* a = entries_.shape_.get();
  const Shape* b = other.entries_.shape_.get();
  if (a == b) return true;
  if (className() != other.className()) return false;
  for (size_t i = 0; i < size(); ++i)
    if (a->names[i] != b->names[i]) return false;
  return true;
}

size_t Object::indexOf(std::string_view key) const {
  const Shape* shape = entries_.shape_.get();
  if (!shape) return kNotFound;
  const size_t used = entries_.values_.size();
  if (shape->index.empty()) {
    // Length and first byte before the full compare: most keys of a row differ in one of them.
    const std::string* names = shape->names.data();
    for (size_t i = 0; i < used; ++i) {
      const std::string& k = names[i];
      if (k.size() == key.size() && (key.empty() || k[0] == key[0]) && k == key) return i;
    }
    return kNotFound;
  }
  auto it = shape->index.find(key);
  return it == shape->index.end() || it->second >= used ? kNotFound : it->second;
}

Value* Object::find(std::string_view key) {
  const size_t at = indexOf(key);
  return at == kNotFound ? nullptr : &entries_.values_[at];
}

const Value* Object::find(std::string_view key) const {
  const size_t at = indexOf(key);
  return at == kNotFound ? nullptr : &entries_.values_[at];
}

std::shared_ptr<Object> Object::clone() const { return std::make_shared<Object>(*this); }

}  // namespace rt
