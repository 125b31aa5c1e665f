#include "lib/util/SmallCodecs.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <vector>

namespace lib {
namespace {

const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

uint32_t CRC32::getCRC32(std::span<const uint8_t> data, int64_t start, int64_t len) {
  const int64_t size = static_cast<int64_t>(data.size());
  if (start < 0) start = 0;
  if (start > size) start = size;
  if (len < 0) return 0;
  if (len == 0 || start + len > size) len = size - start;
  if (len == 0) return 0;
  const auto& table = crcTable();
  uint32_t crc = 0xFFFFFFFFu;
  for (int64_t i = start; i < start + len; ++i)
    crc = table[(crc ^ data[static_cast<size_t>(i)]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string EncodeCode::EncodeUtf8(std::string_view str) {
  std::string bytes;
  bytes.reserve(str.size());
  for (size_t i = 0; i < str.size(); ++i) {
    const auto b = static_cast<uint8_t>(str[i]);
    if (b == 0xC2 && i + 1 < str.size()) {
      bytes.push_back(str[++i]);
    } else if (b == 0xC3 && i + 1 < str.size()) {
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
