/*
 * Computes a CRC-32 over a clamped byte range and repairs GB text that was widened byte by byte
 * into characters. EncodeUtf8 first folds two-byte UTF-8 sequences back to single bytes, then lets
 * iconv decode those as GB18030, a superset of GB2312.
 */
#include "lib/util/SmallCodecs.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "engine/crypto/Crc32.h"

namespace lib {
uint32_t CRC32::getCRC32(std::span<const uint8_t> data, int64_t start, int64_t len) {
  const int64_t size = static_cast<int64_t>(data.size());
  if (start < 0) start = 0;
  if (start > size) start = size;
  if (len < 0) return 0;
  // With 10 bytes, start 8 and len 5 leave 2 bytes; start is clamped first, so size - start cannot
  // be negative.
  if (len == 0 || start + len > size) len = size - start;
  if (len == 0) return 0;
  return rt::crc32(data.subspan(static_cast<size_t>(start), static_cast<size_t>(len)));
}

std::string EncodeCode::EncodeUtf8(std::string_view str) {
  std::string bytes;
  bytes.reserve(str.size());
  for (size_t i = 0; i < str.size(); ++i) {
    const auto b = static_cast<uint8_t>(str[i]);
    if (b == 0xC2 && i + 1 < str.size()) {
      bytes.push_back(str[++i]);
    } else if (b == 0xC3 && i + 1 < str.size()) {
      // U+00D6 arrives as C3 96; 0x96 + 64 is 0xD6, its single byte.
      bytes.push_back(static_cast<char>(static_cast<uint8_t>(str[++i]) + 64));
    } else {
      bytes.push_back(static_cast<char>(b));
    }
  }
  iconv_t cd = iconv_open("UTF-8", "GB18030");
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string out;
  std::vector<char> buffer(bytes.size() * 4 + 16);
  char* in = bytes.data();
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Output made before an error is appended first, so the replacement character lands in the
    // right place.
    out.append(buffer.data(), buffer.size() - outLeft);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // Not GB text: a replacement character for the byte, then on.
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace lib
