#include "engine/crypto/Hex.h"

namespace rt {
namespace {

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string hexEncode(std::span<const uint8_t> data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(data.size() * 2, '\0');
  for (size_t i = 0; i < data.size(); ++i) {
    text[2 * i] = kDigits[data[i] >> 4];
    text[2 * i + 1] = kDigits[data[i] & 0x0f];
  }
  return text;
}

Result<std::vector<uint8_t>> hexDecode(std::string_view text) {
  if (text.size() % 2 != 0) return invalidArgument("hex text of odd length {}", text.size());
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    int high = digitValue(text[2 * i]);
    int low = digitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return invalidArgument("hex text has a non-digit at {}", high < 0 ? 2 * i : 2 * i + 1);
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace rt
