#pragma once
// A compiled-in class as asset content: what a module package's named class becomes when the running
// program serves it. Instances come from the class registry by the class's full dotted name.

#include <memory>
#include <string>

#include "engine/value/ClassRegistry.h"
#include "engine/value/NativeObject.h"

namespace frame {

class AssetClass : public rt::NativeObject {
  RT_CLASS(AssetClass, rt::NativeObject, "frame.loader.AssetClass")

 public:
  // Null when the registry has no creatable class of that name.
  static std::shared_ptr<AssetClass> find(const std::string& dottedName);

  const std::string& className() const { return name_; }
  const rt::ClassInfo& info() const { return *info_; }
  // A new instance, made without arguments; null when the class became unknown (registry reset).
  std::shared_ptr<rt::NativeObject> create() const { return rt::ClassRegistry::instance().create(name_); }
  std::string nameForLog() const override { return name_; }

  AssetClass(std::string name, const rt::ClassInfo* info) : name_(std::move(name)), info_(info) {}

 private:
  std::string name_;
  const rt::ClassInfo* info_;
};

}  // namespace frame
