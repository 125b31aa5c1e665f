#include "engine/value/Array.h"

#include <algorithm>
#include <unordered_map>

namespace rt {

struct Array::Places {
  std::unordered_map<const Object*, size_t> at;
  // Elements [0, scanned) are entered; later pushes are entered on the next look-up.
  size_t scanned = 0;
  uint64_t generation = 0;
  // An object held twice: the first holder must go first, which the map cannot tell, so removals scan.
  bool ambiguous = false;
};

Array::Array() : CycleNode(Kind::Array) {}

Array::Array(const Array& other)
    : std::enable_shared_from_this<Array>(),
      CycleNode(other),
      items_(other.items()),
      associative_(other.associative_),
      vectorKind_(other.vectorKind_),
      vectorFixed_(other.vectorFixed_),
      vectorTypeName_(other.vectorTypeName_) {}

Array::~Array() { unlinkCycleNode(); }

Array& Array::operator=(const Array& other) {
  if (this == &other) return *this;
  items_ = other.items();
  holes_.clear();
  changed();
  associative_ = other.associative_;
  vectorKind_ = other.vectorKind_;
  vectorFixed_ = other.vectorFixed_;
  vectorTypeName_ = other.vectorTypeName_;
  return *this;
}

std::shared_ptr<Array> Array::create(std::initializer_list<Value> values) {
  auto array = create();
  array->items_.assign(values.begin(), values.end());
  return array;
}

std::shared_ptr<Array> Array::create(std::vector<Value> values) {
  auto array = create();
  array->items_ = std::move(values);
  return array;
}

void Array::set(size_t index, Value value) {
  settle();
  changed();
  if (index >= items_.size()) items_.resize(index + 1);
  items_[index] = std::move(value);
}

void Array::resize(size_t size) {
  settle();
  changed();
  items_.resize(size);
}

void Array::clear() {
  items_.clear();
  holes_.clear();
  changed();
}

void Array::closeHoles() const {
  std::sort(holes_.begin(), holes_.end());
  size_t out = holes_.front();
  size_t next = 0;
  for (size_t i = out; i < items_.size(); ++i) {
    if (next < holes_.size() && holes_[next] == i) {
      ++next;
      continue;
    }
    items_[out++] = std::move(items_[i]);
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(out), items_.end());
  holes_.clear();
  moved();
}

void Array::dropPlaces() const { places_.reset(); }

size_t Array::placeOf(const Object* object) {
  constexpr size_t npos = static_cast<size_t>(-1);
  if (places_ && places_->generation != generation_) places_.reset();
  // A removal right after another with nothing moved between is taken as a run: worth the map.
  if (!places_ && scannedAt_ == generation_) {
    places_ = std::make_unique<Places>();
    places_->generation = generation_;
    places_->at.reserve(items_.size());
  }
  if (places_) {
    for (; places_->scanned < items_.size(); ++places_->scanned)
      if (const Object* o = items_[places_->scanned].asObject())
        if (!places_->at.emplace(o, places_->scanned).second) places_->ambiguous = true;
    if (!places_->ambiguous) {
      auto it = places_->at.find(object);
      if (it == places_->at.end()) return npos;
      const size_t at = it->second;
      places_->at.erase(it);
      return at;
    }
  }
  scannedAt_ = generation_;
  // Freed places hold undefined, so they never match.
  auto it = std::find_if(items_.begin(), items_.end(), [&](const Value& v) { return v.asObject() == object; });
  return it == items_.end() ? npos : static_cast<size_t>(it - items_.begin());
}

bool Array::removeObject(const Object* object) {
  if (!object) return false;
  const size_t at = placeOf(object);
  if (at >= items_.size()) return false;
  // The element is released only once the array is consistent again, in case its end reaches back here.
  Value gone = std::move(items_[at]);
  items_[at] = Value();
  holes_.push_back(at);
  ++version_;
  return true;
}

Object& Array::ensureAssociative() {
  if (!associative_) associative_ = Object::create();
  return *associative_;
}

std::shared_ptr<Array> Array::clone() const {
  auto copy = std::make_shared<Array>(*this);
  if (associative_) copy->associative_ = associative_->clone();
  return copy;
}

void Array::setVector(VectorKind kind, bool fixed, std::string typeName) {
  vectorKind_ = kind;
  vectorFixed_ = fixed;
  vectorTypeName_ = std::move(typeName);
}

}  // namespace rt
