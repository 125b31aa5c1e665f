// XML documents into records, with the namespace and code flags taken from the first byte.
#include <cstdint>
#include <string>

#include "lib/data/XMLToObject.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  if (size == 0) return 0;
  const size_t before = rt::liveContainerCount();
  {
    const std::string text(fuzz::textOf(data + 1, size - 1));
    rt::Value record = lib::XMLToObject::to(rt::Value(text), data[0] & 1, data[0] & 2);
    (void)record.toString();
  }
  fuzz::expectNoContainersBeyond(before);
  return 0;
}
