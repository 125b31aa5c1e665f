/*
 * Writes and reads a free block's head: the common fields first, then start and length, in the
 * same order both ways.
 */
#include "lib/file/GBlank.h"

namespace lib {

std::shared_ptr<CustomByteArray> GBlank::getHeadByte() {
  auto out = CustomByteArray::create();
  writeBaseHead(*out);
  out->_w_Uint32(start);
  out->_w_Uint32(length);
  out->setPosition(0);
  return out;
}

void GBlank::setHeadByte(rt::ByteArray& b) {
  readBaseHead(b);
  start = b.readUnsignedInt();
  length = b.readUnsignedInt();
}

}  // namespace lib
