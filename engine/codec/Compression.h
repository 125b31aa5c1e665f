#pragma once
// Whole-buffer compression: zlib (RFC 1950), raw deflate (RFC 1951) and LZMA in the byte-array form
// (5 property bytes, the uncompressed size as 8 little-endian bytes, then the LZMA stream). The byte
// array, the data-pack container and bitmap nodes use these.
//
// Decoding is all or nothing: truncated or damaged input is DataLoss, never a partial result, and output
// beyond `maxSize` is OutOfRange, so a small hostile input cannot claim unbounded memory.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto body, rt::uncompress(rt::CompressionAlgorithm::Lzma, stored));

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace rt {

enum class CompressionAlgorithm : uint8_t {
  Zlib,     ///< "zlib": RFC 1950 header and Adler-32 around a deflate stream.
  Deflate,  ///< "deflate": the bare RFC 1951 stream.
  Lzma,     ///< "lzma": the byte-array form described above.
};

// The largest output a decoder produces unless the caller says otherwise.
inline constexpr size_t kDefaultMaxDecodedSize = size_t{256} << 20;

// "zlib", "deflate", "lzma".
const char* compressionAlgorithmName(CompressionAlgorithm algorithm);
// The algorithm for one of the names above (exact, lower case); nullopt for anything else.
std::optional<CompressionAlgorithm> compressionAlgorithmFromName(std::string_view name);

Result<std::vector<uint8_t>> compress(CompressionAlgorithm algorithm, std::span<const uint8_t> data);
// `expectedSize` (0: unknown) is the decoded size a container states: zlib and deflate decode into one
// buffer of that size. It is a hint, never trusted beyond what the input can expand to; LZMA reads its own
// header instead.
Result<std::vector<uint8_t>> uncompress(CompressionAlgorithm algorithm, std::span<const uint8_t> data,
                                        size_t maxSize = kDefaultMaxDecodedSize, size_t expectedSize = 0);

Result<std::vector<uint8_t>> zlibCompress(std::span<const uint8_t> data);
Result<std::vector<uint8_t>> zlibUncompress(std::span<const uint8_t> data, size_t maxSize = kDefaultMaxDecodedSize,
                                            size_t expectedSize = 0);

Result<std::vector<uint8_t>> deflateRaw(std::span<const uint8_t> data);
Result<std::vector<uint8_t>> inflateRaw(std::span<const uint8_t> data, size_t maxSize = kDefaultMaxDecodedSize,
                                        size_t expectedSize = 0);

// Writes the uncompressed size into the header and no end marker after the stream.
Result<std::vector<uint8_t>> lzmaCompress(std::span<const uint8_t> data);
// Accepts a known size with or without an end marker after it, and the unknown size (all 0xFF bytes)
// with an end marker.
Result<std::vector<uint8_t>> lzmaUncompress(std::span<const uint8_t> data, size_t maxSize = kDefaultMaxDecodedSize);

}  // namespace rt
