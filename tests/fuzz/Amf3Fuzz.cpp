// AMF3 values from byte arrays, stored files and servers: decode, then encode, join and stringify what
// decoded. A failed read must leave nothing alive; a successful one only what the collector can free.
#include <cstdint>
#include <exception>
#include <optional>

#include "engine/value/Amf3.h"
#include "engine/value/Json.h"
#include "engine/value/Slabs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const size_t before = rt::liveContainerCount();
  {
    // Inputs of an odd length are read as a large one is, their objects and texts cut from slabs.
    std::optional<rt::internal::SlabScope> slabs;
    if (size % 2 == 1) slabs.emplace();
    rt::Amf3Reader reader(fuzz::bytesOf(data, size));
    for (int values = 0; values < 4 && !reader.atEnd(); ++values) {
      const size_t beforeRead = rt::liveContainerCount();  // still counts the previous read's tables
      auto value = reader.read();
      if (!value.ok()) {
        if (rt::liveContainerCount() > beforeRead) std::abort();
        break;
      }
      (void)value->toString();
      (void)rt::jsonStringify(*value);
      try {
        auto again = rt::amf3Decode(rt::amf3Encode(*value));
        if (!again.ok()) std::abort();  // what we write, we read
      } catch (const std::exception&) {
        // Too deep or too long to write: refused, not a fault.
      }
    }
  }
  fuzz::expectNoContainersBeyond(before);
  return 0;
}
