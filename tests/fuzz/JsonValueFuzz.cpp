// JSON text (server replies, settings) into values and back.
#include <cstdint>
#include <cstdlib>

#include "engine/value/Json.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  auto value = rt::jsonParse(fuzz::textOf(data, size));
  if (!value.ok()) return 0;
  (void)value->toString();
  auto text = rt::jsonStringify(*value);
  if (text.ok() && !rt::jsonParse(*text).ok()) std::abort();  // what we write, we read
  return 0;
}
