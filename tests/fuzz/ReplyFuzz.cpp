// Game-server replies by message id: the first two bytes (little-endian) name the reply class, the rest is
// its body.
#include <cstdint>

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/net/MessageTable.h"
#include "lib/data/CustomByteArray.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  if (size < 2) return 0;
  frame::g::log().isLog = false;
  auto reply = game::net::makeReply(data[0] | data[1] << 8);
  if (!reply) return 0;
  auto body = lib::CustomByteArray::create();
  body->writeBytes(fuzz::bytesOf(data + 2, size - 2));
  body->setPosition(0);
  reply->readByte(*body);
  (void)reply->getObj().toString();
  return 0;
}
