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

// The built-in mobile library.
class SkinMobile : public ISkinLib {
 public:
  static constexpr std::string_view kName = "手机默认皮肤";
  static constexpr std::string_view kClassName = "cn.zuv.muroframe.ui.skinlib.SkinMobile";
  std::string version() const override { return "0.0.1"; }
  std::string skinName() const override { return std::string(kName); }
  std::optional<SkinClass> getSkin(std::string_view type) const override;
};

}  // namespace ui
