/*
 * Picks what gets drawn: a held display wins over a class, and an empty source gives null.
 */
#include "ui/display/DisplaySource.h"

#include "engine/value/ClassRegistry.h"

namespace ui {

std::shared_ptr<rt::DisplayObject> DisplaySource::resolve() const {
  if (display) return display;
  if (!classInfo) return nullptr;
  return rt::ClassRegistry::instance().create<rt::DisplayObject>(classInfo->name());
}

}  // namespace ui
