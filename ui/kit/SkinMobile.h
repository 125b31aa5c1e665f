#pragma once
// SkinMobile: the kit's built-in skin library, the mobile skins of every component type.

#include "ui/kit/ISkinLib.h"

namespace ui {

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
