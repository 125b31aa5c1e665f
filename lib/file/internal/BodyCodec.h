#pragma once
// Compression codes of node bodies, list records and store records: 0 none, 1 zlib, 2 raw deflate, 3 LZMA;
// any other code is kept and means none. Decoding is bounded, so a small hostile body cannot claim
// unbounded memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "lib/data/CustomByteArray.h"

namespace lib::internal {

// The largest decompressed body any node accepts.
inline constexpr size_t kMaxBodySize = size_t{256} << 20;
// The most one read (a store entry or a list body with everything nested in it) may decode in total:
// children of a list can name one compressed record many times over.
inline constexpr size_t kMaxReadDecoded = size_t{256} << 20;

// While alive, every body decoded (or copied for another child) counts against one budget of
// kMaxReadDecoded; a budget opened inside another joins it. Going past it raises GFileError.
class DecodeBudget {
 public:
  DecodeBudget();
  ~DecodeBudget();
  DecodeBudget(const DecodeBudget&) = delete;
  DecodeBudget& operator=(const DecodeBudget&) = delete;

  // The bytes the active budget still allows (kMaxBodySize when none is open).
  static size_t left();
  // Counts `bytes` against the active budget, if any.
  static void spend(size_t bytes);

 private:
  bool outermost_;
};

// A new buffer at position 0 holding `data` compressed by `code`. Raises GFileError when the codec fails.
std::shared_ptr<CustomByteArray> compressBody(uint32_t code, std::span<const uint8_t> data);
// A new buffer at position 0 holding `data` decompressed by `code`, at most `maxSize` bytes and what the
// active DecodeBudget leaves; a stored body of 0 bytes is an empty body whatever its code. `expectedSize`
// (0: unknown) is the size the head states, a hint that sizes the buffer. Raises GFileError for a body that
// does not decompress.
std::shared_ptr<CustomByteArray> uncompressBody(uint32_t code, std::span<const uint8_t> data,
                                                size_t maxSize = kMaxBodySize, size_t expectedSize = 0);

}  // namespace lib::internal
