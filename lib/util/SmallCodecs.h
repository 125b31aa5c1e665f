#pragma once
// CRC-32 over a byte range, and the repair of GB2312 texts that were read one byte per character.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lib {

class CRC32 {
 public:
  // The zlib CRC-32 of `len` bytes from `start` (0: to the end); the range is cut at the end.
  static uint32_t getCRC32(std::span<const uint8_t> data, int64_t start = 0, int64_t len = 0);
};

class EncodeCode {
 public:
  EncodeCode() = delete;  // "文字转换工具包无法实例化！": used through the class only
  // Characters U+0080..U+00FF become their single byte, then the bytes are decoded as GB2312.
  static std::string EncodeUtf8(std::string_view str);
};

}  // namespace lib
