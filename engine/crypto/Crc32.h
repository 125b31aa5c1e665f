#pragma once
// CRC-32 as zlib and ZIP compute it (reflected polynomial 0xEDB88320, initial and final inversion).
// Chain blocks by passing the previous result: crc32(b, crc32(a)) == crc32(a + b).

#include <cstdint>
#include <span>
#include <string_view>

namespace rt {

uint32_t crc32(std::span<const uint8_t> data, uint32_t previous = 0);
uint32_t crc32(std::string_view text, uint32_t previous = 0);

}  // namespace rt
