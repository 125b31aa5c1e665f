#pragma once
// The screen classes of the program, registered by their dotted class names so that the asset list can
// name them (config_className). Start-up calls this once, before the asset list is read.

#include "engine/value/ClassRegistry.h"

namespace view {

void registerViewTypes(rt::ClassRegistry& registry = rt::ClassRegistry::instance());

}  // namespace view
