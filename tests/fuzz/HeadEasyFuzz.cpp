// Length framing of the debug monitor's and the socket wrappers' streams: every whole frame is taken, in
// the byte order the first byte picks, and what is left must be the unfinished tail.
#include <cstdint>
#include <cstdlib>

#include "lib/data/HeadEasy.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  auto buffer = lib::CustomByteArray::create();
  buffer->setEndian(data[0] & 1 ? rt::Endian::Little : rt::Endian::Big);
  buffer->writeBytes(fuzz::bytesOf(data + 1, size - 1));
  bool tooLarge = false;
  size_t taken = 0;
  for (const auto& frame : lib::HeadEasy::delHeads(*buffer, &tooLarge)) taken += 4 + frame->length();
  if (taken + buffer->length() != size - 1) std::abort();
  if (!tooLarge && lib::HeadEasy::delHead(*buffer)) std::abort();  // nothing whole was left behind
  return 0;
}
