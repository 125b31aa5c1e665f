#include "engine/crypto/Base64.h"

#include <nettle/base64.h>

namespace rt {
namespace {

bool inAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

}  // namespace

std::string base64Encode(std::span<const uint8_t> data) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  base64_encode_raw(text.data(), data.size(), data.data());
  return text;
}

std::string base64Encode(std::string_view text) {
  return base64Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<std::vector<uint8_t>> base64Decode(std::string_view text) {
  // nettle's decoder skips white space and is lenient about the end, so the form is checked here first.
  if (text.size() % 4 != 0) return invalidArgument("base64 text of {} characters is not whole groups", text.size());
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i < text.size() - padding; ++i)
    if (!inAlphabet(text[i])) return invalidArgument("base64 text has an invalid character at {}", i);
  if (padding > 0) {
    // The bits below the last full byte must be zero, or two texts would decode alike.
    int last = sextet(text[text.size() - padding - 1]);
    if ((padding == 1 && (last & 0x03) != 0) || (padding == 2 && (last & 0x0f) != 0))
      return invalidArgument("base64 text has stray bits before its padding");
  }

  base64_decode_ctx context;
  base64_decode_init(&context);
  std::vector<uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
  size_t written = bytes.size();
  if (!base64_decode_update(&context, &written, bytes.data(), text.size(), text.data()) ||
      !base64_decode_final(&context))
    return invalidArgument("base64 text is malformed");
  bytes.resize(written);
  return bytes;
}

}  // namespace rt
