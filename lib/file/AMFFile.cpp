#include "lib/file/AMFFile.h"

namespace lib {

rt::Value AMFFile::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  rt::Value value = b->readObject();
  b->setPosition(0);
  setObj(value);
  return value;
}

std::shared_ptr<CustomByteArray> AMFFile::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto out = CustomByteArray::create();
  out->writeObject(obj());
  out->setPosition(0);
  return out;
}

}  // namespace lib
