#pragma once
// rt::Array: the runtime's array: a dense part indexed from 0 and an optional associative part of string
// keys (an AMF3 "ECMA array" carries both). Reading past the end gives undefined; writing past the end
// fills the gap with undefined. Always held by std::shared_ptr.
// removeObject() closes up the place it frees at the next read of the array (every accessor does that
// first), so a run of removals with no read between costs one pass over the array rather than one each.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace rt {

class Array : public std::enable_shared_from_this<Array>, public internal::CycleNode {
 public:
  Array();
  Array(const Array& other);
  Array& operator=(const Array& other);
  ~Array();

  static std::shared_ptr<Array> create() { return std::make_shared<Array>(); }
  static std::shared_ptr<Array> create(std::initializer_list<Value> values);
  static std::shared_ptr<Array> create(std::vector<Value> values);

  size_t size() const { return items_.size() - holes_.size(); }
  bool empty() const { return size() == 0; }
  Value get(size_t index) const {
    settle();
    return index < items_.size() ? items_[index] : Value();
  }
  void set(size_t index, Value value);
  // Appending moves no element, so it leaves pending removals and the places of the others as they are.
  void push(Value value) { items_.push_back(std::move(value)); }
  void resize(size_t size);
  void clear();

  // Any element may change through the mutable form, so the places removeObject knows are given up.
  std::vector<Value>& items() {
    settle();
    changed();
    return items_;
  }
  const std::vector<Value>& items() const {
    settle();
    return items_;
  }

  // Takes out the first element that holds `object`; false when none does.
  bool removeObject(const Object* object);

  // Moves with every change of the elements except appending (which only adds at the end), so a holder
  // of something built over the elements tells in constant time that they are as they were.
  uint64_t version() const { return version_; }

  // String-keyed members beside the dense part; null until first used.
  Object* associative() const { return associative_.get(); }
  Object& ensureAssociative();

  // A shallow copy (references shared), vector marker included.
  std::shared_ptr<Array> clone() const;

  // Typed vectors (AMF3 markers 0x0D to 0x10) decode into an Array that remembers its vector kind, its
  // fixed flag and, for object vectors, the element type name, so it encodes back as the same vector.
  enum class VectorKind : uint8_t { None, Int, Uint, Double, Object };
  VectorKind vectorKind() const { return vectorKind_; }
  bool isVector() const { return vectorKind_ != VectorKind::None; }
  bool vectorFixed() const { return vectorFixed_; }
  const std::string& vectorTypeName() const { return vectorTypeName_; }
  void setVector(VectorKind kind, bool fixed = false, std::string typeName = {});

 private:
  friend class internal::CycleCollector;
  struct Places;
  // Closes up the places freed by removeObject, in one pass.
  void settle() const {
    if (!holes_.empty()) closeHoles();
  }
  void closeHoles() const;
  // Elements may have moved: the places known are stale, and their map is let go.
  void moved() const {
    ++generation_;
    if (places_) dropPlaces();
  }
  // Elements were changed, not only moved.
  void changed() const {
    ++version_;
    moved();
  }
  void dropPlaces() const;
  // The place of the first element holding `object`, or npos.
  size_t placeOf(const Object* object);

  // Elements with freed places among them (undefined there) until the next read settles them.
  mutable std::vector<Value> items_;
  mutable std::vector<size_t> holes_;
  // Changes whenever an element may have moved or changed, which makes `places_` stale.
  mutable uint64_t generation_ = 0;
  // See version(); closing up freed places leaves it, as removeObject already moved it.
  mutable uint64_t version_ = 0;
  // Object -> place, built on the second removal of a run (one removal alone needs only a scan).
  mutable std::unique_ptr<Places> places_;
  uint64_t scannedAt_ = ~uint64_t{0};
  std::shared_ptr<Object> associative_;
  VectorKind vectorKind_ = VectorKind::None;
  bool vectorFixed_ = false;
  std::string vectorTypeName_;
};

}  // namespace rt
