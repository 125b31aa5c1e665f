/*
 * Puts the string constants the tutorial overlay needs under one namespace. Names owned by other
 * key headers are brought in by using declarations or aliases, so a change at their source carries
 * over here; the text ids and two of the pictures are defined directly.
 */
#pragma once
// Item names, bridge keys, text ids and pictures of the tutorial overlay.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"

namespace view::guide::keys {

using view::keys::kItemUserGuide;
using view::keys::kPopWindow;
using view::keys::kSetGuideFlow;
using view::keys::kShowGuide;
using view::keys::kSwitchModule;
inline constexpr std::string_view kCloseGuide = game::control::keys::kCloseGuide;

inline constexpr std::string_view kTextName = "GHG00001";
inline constexpr std::string_view kTextSay = "GHG00002";

inline constexpr std::string_view kPicBorder = "art/userguidborder.png";
inline constexpr std::string_view kPicFigure = ::view::components::keys::kPicGuide;
inline constexpr std::string_view kPicEyes = "art/zixiabiyan.png";

}  // namespace view::guide::keys
