#pragma once
// ISkinLib: a skin library answers, per type name, the skin class that draws that type.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/kit/SkinSprite.h"

namespace ui {

struct SkinClass {
  std::string className;  // qualified name; two skins of the same class share it
  std::function<std::shared_ptr<SkinSprite>()> make;
};

class ISkinLib {
 public:
  virtual ~ISkinLib() = default;
  virtual std::string version() const = 0;
  virtual std::string skinName() const = 0;
  virtual std::optional<SkinClass> getSkin(std::string_view type) const = 0;
};

}  // namespace ui
