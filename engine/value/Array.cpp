#include "engine/value/Array.h"

namespace rt {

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
  if (index >= items_.size()) items_.resize(index + 1);
  items_[index] = std::move(value);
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
