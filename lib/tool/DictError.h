#pragma once
// The error DictLink and DictValue raise when given a boolean, number or text where an object reference
// belongs, or a value without an owner.

#include <stdexcept>

namespace lib {

class DictError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lib
