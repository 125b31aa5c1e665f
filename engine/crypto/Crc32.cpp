#include "engine/crypto/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace rt {

uint32_t crc32(std::span<const uint8_t> data, uint32_t previous) {
  uLong crc = previous;
  // zlib takes lengths as uInt.
  for (size_t pos = 0; pos < data.size();) {
    size_t n = std::min<size_t>(data.size() - pos, UINT_MAX);
    crc = ::crc32(crc, data.data() + pos, static_cast<uInt>(n));
    pos += n;
  }
  return static_cast<uint32_t>(crc);
}

uint32_t crc32(std::string_view text, uint32_t previous) {
  return crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), previous);
}

}  // namespace rt
