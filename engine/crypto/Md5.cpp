#include "engine/crypto/Md5.h"

#include <nettle/md5.h>

#include "engine/crypto/Hex.h"

namespace rt {

std::array<uint8_t, kMd5Size> md5(std::span<const uint8_t> data) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, data.size(), data.data());
  std::array<uint8_t, kMd5Size> digest;
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

std::array<uint8_t, kMd5Size> md5(std::string_view text) {
  return md5(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string md5Hex(std::span<const uint8_t> data) { return hexEncode(md5(data)); }
std::string md5Hex(std::string_view text) { return hexEncode(md5(text)); }

}  // namespace rt
