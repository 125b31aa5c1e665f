#pragma once
// Errors that runtime operations raise inside one call, as the platform raises them (a read past the end of
// a byte array). They are caught at the boundary that expects them; everything else returns rt::Status.

#include <stdexcept>

namespace rt {

// An index, count or read outside the data: a read past the end of a ByteArray, an offset past a source.
class RangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
