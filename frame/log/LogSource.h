#pragma once
// Who writes a log entry: its qualified class name ("package.path::Class") and its name property.
// Built implicitly from a runtime object, from nothing, or from a class name for static code.

#include <string>
#include <string_view>

#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"

namespace frame {

struct LogSource {
  LogSource() = default;
  LogSource(std::nullptr_t) {}  // NOLINT: "no source"
  LogSource(const rt::NativeObject* object);  // NOLINT
  LogSource(const rt::Value& value);  // NOLINT
  // For static code: a dotted class name, written with "::" before the class.
  static LogSource ofClass(std::string_view dottedName, std::string name = {});

  std::string targetType;
  std::string targetName;
};

// "cn.zuv.tool.DisplaySearch" -> "cn.zuv.tool::DisplaySearch"; a name without package stays as it is.
std::string qualifiedClassName(std::string_view dottedName);

}  // namespace frame
