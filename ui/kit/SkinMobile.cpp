/*
 * Maps a component type name to the class name of its skin and a factory for it. The chain of
 * exact, case-sensitive comparisons returns at the first match, and a name that matches nothing
 * gives an empty result.
 */
#include "ui/kit/SkinMobile.h"

#include "ui/kit/AlertSkin.h"
#include "ui/kit/ButtonSkin.h"
#include "ui/kit/LoadingSkin.h"
#include "ui/kit/MassageSkin.h"
#include "ui/kit/MinLoadingSkin.h"
#include "ui/kit/ScrollBarSkin.h"
#include "ui/kit/ScrollPaneContentSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/kit/ToolTipSkin.h"
#include "ui/kit/WindowSkin.h"

namespace ui {

std::optional<SkinClass> SkinMobile::getSkin(std::string_view type) const {
  // The lambda defers the work: looking a skin up builds nothing, and create() runs only when the
  // factory is called.
  if (type == SkinType::Alert) return SkinClass{std::string(AlertSkin::staticClassInfo().name()), [] { return AlertSkin::create(); }};
  if (type == SkinType::Massage)
    return SkinClass{std::string(MassageSkin::staticClassInfo().name()), [] { return MassageSkin::create(); }};
  if (type == SkinType::Loading)
    return SkinClass{std::string(LoadingSkin::staticClassInfo().name()), [] { return LoadingSkin::create(); }};
  if (type == SkinType::MinLoading)
    return SkinClass{std::string(MinLoadingSkin::staticClassInfo().name()), [] { return MinLoadingSkin::create(); }};
  if (type == SkinType::ToolTip)
    return SkinClass{std::string(ToolTipSkin::staticClassInfo().name()), [] { return ToolTipSkin::create(); }};
  if (type == SkinType::Window)
    return SkinClass{std::string(WindowSkin::staticClassInfo().name()), [] { return WindowSkin::create(); }};
  if (type == SkinType::ScrollPaneContent)
    return SkinClass{std::string(ScrollPaneContentSkin::staticClassInfo().name()),
                     [] { return ScrollPaneContentSkin::create(); }};
  if (type == SkinType::Button)
    return SkinClass{std::string(ButtonSkin::staticClassInfo().name()), [] { return ButtonSkin::create(); }};
  if (type == SkinType::ScrollBar)
    return SkinClass{std::string(ScrollBarSkin::staticClassInfo().name()), [] { return ScrollBarSkin::create(); }};
  // Text, Image and Menu are declared in SkinType but have no entry above, so they end here like
  // an unknown name; a caller has to test the result before using the factory.
  return std::nullopt;
}

}  // namespace ui
