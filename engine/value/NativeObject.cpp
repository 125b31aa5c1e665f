/*
 * Answers instance-of tests by walking class infos from derived to base, comparing addresses, not
 * names.
 */
#include "engine/value/NativeObject.h"

namespace rt {

std::string_view ClassInfo::shortName() const {
  const auto dot = name_.rfind('.');
  return dot == std::string_view::npos ? name_ : name_.substr(dot + 1);
}

bool ClassInfo::isA(const ClassInfo& other) const {
  for (const ClassInfo* info = this; info; info = info->base())
    if (info == &other) return true;
  return false;
}

const ClassInfo& NativeObject::staticClassInfo() {
  // The null base getter is what ends isA()'s walk.
  static constexpr ClassInfo info("Object", nullptr);
  return info;
}

}  // namespace rt
