#pragma once
// MD5 digests: raw, and as the 32-character lower-case hexadecimal text the data packs use for their md5
// fields. The MD5 of a text is the MD5 of its UTF-8 bytes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {

inline constexpr size_t kMd5Size = 16;

std::array<uint8_t, kMd5Size> md5(std::span<const uint8_t> data);
std::array<uint8_t, kMd5Size> md5(std::string_view text);
std::string md5Hex(std::span<const uint8_t> data);
std::string md5Hex(std::string_view text);

}  // namespace rt
