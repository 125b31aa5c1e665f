/*
 * Routes whole-buffer compression and decompression to the zlib, raw deflate or LZMA routines
 * according to an algorithm value, and maps those values to and from their text names. It holds no
 * state and passes each codec's result or error back unchanged.
 */
#include "engine/codec/Compression.h"

namespace rt {

const char* compressionAlgorithmName(CompressionAlgorithm algorithm) {
  switch (algorithm) {
    case CompressionAlgorithm::Zlib: return "zlib";
    case CompressionAlgorithm::Deflate: return "deflate";
    case CompressionAlgorithm::Lzma: return "lzma";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer. The name
  // lookup below rejects "?", so such a value does not survive a round trip through its name.
  return "?";
}

std::optional<CompressionAlgorithm> compressionAlgorithmFromName(std::string_view name) {
  if (name == "zlib") return CompressionAlgorithm::Zlib;
  if (name == "deflate") return CompressionAlgorithm::Deflate;
  if (name == "lzma") return CompressionAlgorithm::Lzma;
  return std::nullopt;
}

Result<std::vector<uint8_t>> compress(CompressionAlgorithm algorithm, std::span<const uint8_t> data) {
  switch (algorithm) {
    case CompressionAlgorithm::Zlib: return zlibCompress(data);
    case CompressionAlgorithm::Deflate: return deflateRaw(data);
    case CompressionAlgorithm::Lzma: return lzmaCompress(data);
  }
  // With no default in the switch, a compiler that warns about unhandled enumerators can point
  // here when one is added.
  return invalidArgument("unknown compression algorithm {}", static_cast<int>(algorithm));
}

Result<std::vector<uint8_t>> uncompress(CompressionAlgorithm algorithm, std::span<const uint8_t> data,
                                        size_t maxSize, size_t expectedSize) {
  switch (algorithm) {
    case CompressionAlgorithm::Zlib: return zlibUncompress(data, maxSize, expectedSize);
    case CompressionAlgorithm::Deflate: return inflateRaw(data, maxSize, expectedSize);
    case CompressionAlgorithm::Lzma: return lzmaUncompress(data, maxSize);
  }
  return invalidArgument("unknown compression algorithm {}", static_cast<int>(algorithm));
}

}  // namespace rt
