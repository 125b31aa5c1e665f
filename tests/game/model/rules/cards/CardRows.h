#pragma once
// Rows and tables built in code for the table tests.

#include <memory>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace model::cards::test {

inline std::shared_ptr<rt::Object> row(std::initializer_list<rt::Object::Entry> columns) {
  return rt::Object::create(columns);
}

inline std::shared_ptr<rt::Array> rows(std::initializer_list<std::shared_ptr<rt::Object>> list) {
  auto array = rt::Array::create();
  for (const auto& r : list) array->push(r);
  return array;
}

}  // namespace model::cards::test
