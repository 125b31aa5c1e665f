#pragma once
// rt::Array: the runtime's array: a dense part indexed from 0 and an optional associative part of string
// keys (an AMF3 "ECMA array" carries both). Reading past the end gives undefined; writing past the end
// fills the gap with undefined. Always held by std::shared_ptr.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Object.h"
#include "engine/value/Value.h"

namespace rt {

class Array : public std::enable_shared_from_this<Array>, public internal::CycleNode {
 public:
  Array() : CycleNode(Kind::Array) {}
  Array(const Array& other) = default;
  Array& operator=(const Array& other) = default;
  ~Array() { unlinkCycleNode(); }

  static std::shared_ptr<Array> create() { return std::make_shared<Array>(); }
  static std::shared_ptr<Array> create(std::initializer_list<Value> values);
  static std::shared_ptr<Array> create(std::vector<Value> values);

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  Value get(size_t index) const { return index < items_.size() ? items_[index] : Value(); }
  void set(size_t index, Value value);
  void push(Value value) { items_.push_back(std::move(value)); }
  void resize(size_t size) { items_.resize(size); }
  void clear() { items_.clear(); }

  std::vector<Value>& items() { return items_; }
  const std::vector<Value>& items() const { return items_; }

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
  std::vector<Value> items_;
  std::shared_ptr<Object> associative_;
  VectorKind vectorKind_ = VectorKind::None;
  bool vectorFixed_ = false;
  std::string vectorTypeName_;
};

}  // namespace rt
