// raw deflate streams: decoded under the default output bound; what decodes (up to
// 1 MiB) must encode and decode back alike.
#include <cstdint>
#include <cstdlib>

#include "engine/codec/Compression.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto plain = rt::inflateRaw(fuzz::bytesOf(data, size));
  if (!plain.ok() || plain->size() > (size_t{1} << 20)) return 0;  // large outputs: decoding was the test
  auto packed = rt::deflateRaw(*plain);
  if (!packed.ok()) std::abort();
  auto again = rt::inflateRaw(*packed);
  if (!again.ok() || *again != *plain) std::abort();
  return 0;
}
