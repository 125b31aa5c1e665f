// Base64 text: what decodes encodes back to text that decodes to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "engine/crypto/Base64.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bytes = rt::base64Decode(fuzz::textOf(data, size));
  if (!bytes.ok()) return 0;
  auto again = rt::base64Decode(rt::base64Encode(*bytes));
  if (!again.ok() || *again != *bytes) std::abort();
  return 0;
}
