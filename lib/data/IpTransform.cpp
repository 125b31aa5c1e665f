/*
 * Converts by writing the address into a byte buffer in one form and reading it back in the other,
 * so the buffer's byte order alone decides the weight of each part.
 */
#include "lib/data/IpTransform.h"

#include <cmath>

#include "engine/value/Value.h"
#include "lib/data/CustomByteArray.h"

namespace lib {

uint32_t IpTransform::ipToUint(std::string_view ip, std::string_view endian) {
  CustomByteArray bytes;
  bytes.setEndian(rt::endianFromText(endian));
  size_t from = 0;
  while (true) {
    const size_t dot = ip.find('.', from);
    const std::string_view part = ip.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
    const double n = rt::stringToNumber(part);
    bytes._w_Uint8(std::isnan(n) ? 0 : rt::toUint32(n));
    // Tested after the write, so the last part, which has no dot behind it, is still stored.
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  bytes.setPosition(0);
  return bytes._r_Uint32();
}

std::string IpTransform::uintToIp(uint32_t ipUint, std::string_view endian) {
  CustomByteArray bytes;
  bytes.setEndian(rt::endianFromText(endian));
  bytes._w_Uint32(ipUint);
  bytes.setPosition(0);
  std::string out;
  for (int i = 0; i < 4; ++i) {
    if (i) out += '.';
    out += std::to_string(bytes._r_Uint8());
  }
  return out;
}

}  // namespace lib
