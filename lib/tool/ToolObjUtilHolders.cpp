// The holder half of frame::ToolObjUtil: it needs the holders, which build on the framework.

#include "frame/tool/ToolObjUtil.h"
#include "lib/tool/DictLink.h"
#include "lib/tool/DictValue.h"

namespace frame {

std::shared_ptr<lib::DictValue> ToolObjUtil::getDictValue(const rt::Value& object) const {
  return lib::DictValue::create(object);
}

lib::DictLink ToolObjUtil::getDictLink(const rt::Value& owner, const rt::Value& value) const {
  return lib::DictLink(owner, value);
}

}  // namespace frame
