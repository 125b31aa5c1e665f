#pragma once
// The interface of every game message record: its message id. Requests also offer getByte() (a new
// little-endian buffer holding the body) and replies readByte(body); the connection accepts for sending
// only records that implement this.

#include <cstdint>

namespace lib {

class ISocketAutoCreate {
 public:
  virtual ~ISocketAutoCreate() = default;
  virtual uint32_t bagID() const = 0;
};

}  // namespace lib
