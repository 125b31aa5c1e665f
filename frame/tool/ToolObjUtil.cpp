#include "frame/tool/ToolObjUtil.h"

#include "lib/data/ArrayUtil.h"

namespace frame {

bool ToolObjUtil::isPrimitiveType(const rt::Value& value) const { return lib::ObjectUtil::isPrimitiveType(value); }

bool ToolObjUtil::equals(const rt::Value& a, const rt::Value& b) const { return lib::ObjectUtil::equals(a, b); }

}  // namespace frame
