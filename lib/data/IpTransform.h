#pragma once
// An IPv4 address between dotted text and an unsigned 32-bit integer, in a chosen byte order ("bigEndian"
// puts the first part in the most significant byte). The zone server's address arrives as such a field.

#include <cstdint>
#include <string>
#include <string_view>

namespace lib {

class IpTransform {
 public:
  // Parts that are no number give 0; parts after the fourth are ignored. Fewer than four parts raise
  // rt::RangeError, as a short read of the byte buffer does.
  static uint32_t ipToUint(std::string_view ip, std::string_view endian = "bigEndian");
  static std::string uintToIp(uint32_t ipUint, std::string_view endian = "bigEndian");
};

}  // namespace lib
