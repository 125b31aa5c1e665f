#pragma once
// The error raised inside one node read or write when the data cannot be what it claims (a body that does
// not decompress, a size past its bound). Byte-buffer reads past the end raise rt::RangeError instead; the
// store catches both where it reads an entry.

#include <stdexcept>

namespace lib {

class GFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by the weak holder when asked to hold a boolean, number or text.
class HolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lib
