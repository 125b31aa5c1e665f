/*
 * Builds the class and instance names shown with a log entry, moving the last dot of a class name
 * to "::" so that runtime objects and static code are written alike.
 */
#include "frame/log/LogSource.h"

namespace frame {

std::string qualifiedClassName(std::string_view dottedName) {
  const auto dot = dottedName.rfind('.');
  if (dot == std::string_view::npos) return std::string(dottedName);
  return std::string(dottedName.substr(0, dot)) + "::" + std::string(dottedName.substr(dot + 1));
}

LogSource::LogSource(const rt::NativeObject* object) {
  if (!object) return;
  targetType = qualifiedClassName(object->classInfo().name());
  targetName = object->nameForLog();
}

LogSource::LogSource(const rt::Value& value) {
  // Native objects come first because they carry a class and a name of their own; a value that
  // matches no branch, such as a number, leaves both fields empty.
  if (const rt::NativeObject* native = value.asNative()) {
    *this = LogSource(native);
  } else if (value.isObject()) {
    targetType = "Object";
  } else if (value.isArray()) {
    targetType = "Array";
  }
}

LogSource LogSource::ofClass(std::string_view dottedName, std::string name) {
  LogSource source;
  source.targetType = qualifiedClassName(dottedName);
  source.targetName = std::move(name);
  return source;
}

}  // namespace frame
