#include "lib/file/AMFFileList.h"

namespace lib {

std::shared_ptr<AMFFile> AMFFileList::getItem(const std::string& p) const {
  return std::dynamic_pointer_cast<AMFFile>(getPath(p));
}

void AMFFileList::setAlltoObj(rt::Object& target) {
  for (const auto& child : list()) {
    rt::Value held = child->obj();
    target.set(child->name, held.isUndefined() ? rt::Value::null() : held);
  }
}

std::shared_ptr<rt::Object> AMFFileList::getAllObj() {
  auto out = rt::Object::create();
  setAlltoObj(*out);
  return out;
}

}  // namespace lib
