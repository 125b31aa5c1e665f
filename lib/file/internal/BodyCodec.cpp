#include "lib/file/internal/BodyCodec.h"

#include <optional>
#include <string>

#include "engine/codec/Compression.h"
#include "lib/file/GFileError.h"

namespace lib::internal {
namespace {

std::optional<rt::CompressionAlgorithm> algorithmOf(uint32_t code) {
  switch (code) {
    case 1: return rt::CompressionAlgorithm::Zlib;
    case 2: return rt::CompressionAlgorithm::Deflate;
    case 3: return rt::CompressionAlgorithm::Lzma;
    default: return std::nullopt;
  }
}

std::shared_ptr<CustomByteArray> wrap(std::vector<uint8_t> bytes) {
  auto out = CustomByteArray::create();
  out->assign(std::move(bytes), 0);
  return out;
}

}  // namespace

std::shared_ptr<CustomByteArray> compressBody(uint32_t code, std::span<const uint8_t> data) {
  auto algorithm = algorithmOf(code);
  if (!algorithm) return wrap(std::vector<uint8_t>(data.begin(), data.end()));
  auto result = rt::compress(*algorithm, data);
  if (!result.ok()) throw GFileError(std::string(result.status().message()));
  return wrap(std::move(result).value());
}

std::shared_ptr<CustomByteArray> uncompressBody(uint32_t code, std::span<const uint8_t> data, size_t maxSize,
                                                size_t expectedSize) {
  auto algorithm = algorithmOf(code);
  // Nothing stored is nothing to decode: no codec's stream is empty, but an empty body is.
  if (!algorithm || data.empty()) {
    if (data.size() > maxSize) throw GFileError("body of " + std::to_string(data.size()) + " bytes past its bound");
    return wrap(std::vector<uint8_t>(data.begin(), data.end()));
  }
  auto result = rt::uncompress(*algorithm, data, maxSize, expectedSize);
  if (!result.ok()) throw GFileError(std::string(result.status().message()));
  return wrap(std::move(result).value());
}

}  // namespace lib::internal
