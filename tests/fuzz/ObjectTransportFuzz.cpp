// The enciphered object transport: a received body (after the first four bytes, its plain length
// little-endian) deciphered with the link's key and decoded.
#include <cstdint>
#include <vector>

#include "frame/data/DataControl.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  if (size < 4) return 0;
  frame::g::log().isLog = false;
  frame::DataControl& control = frame::g::dataControl();
  if (!control.hasKey()) control.setKey("0123456789abcdef");
  const uint32_t plain = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
  const size_t before = rt::liveContainerCount();
  {
    rt::Value object = control.readOver(std::vector<uint8_t>(data + 4, data + size), plain);
    (void)object.toString();
  }
  fuzz::expectNoContainersBeyond(before);
  return 0;
}
