/*
 * Decodes a sound body and stores it in an asset record named by the node's path.
 */
#include "lib/file/GMP3Asset.h"

#include "engine/media/Sound.h"
#include "engine/value/Object.h"
#include "lib/file/GFileError.h"

namespace lib {

rt::Value GMP3Asset::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  auto sound = rt::Sound::fromBytes(b->data());
  // Raised before setObj, so a body that does not decode sets no object.
  if (!sound.ok()) throw GFileError(sound.status().message());
  auto record = rt::Object::create();
  record->set("name", path);
  record->set("data", sound.value());
  record->set("isOnly", false);
  record->set("isOnlyLink", false);
  setObj(record);
  return record;
}

}  // namespace lib
