/*
 * Wraps a class name with its registry record, giving null for a name the registry cannot create.
 */
#include "frame/loader/AssetClass.h"

namespace frame {

std::shared_ptr<AssetClass> AssetClass::find(const std::string& dottedName) {
  auto& registry = rt::ClassRegistry::instance();
  if (dottedName.empty() || !registry.canCreate(dottedName)) return nullptr;
  return std::make_shared<AssetClass>(dottedName, registry.find(dottedName));
}

}  // namespace frame
