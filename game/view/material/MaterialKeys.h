/*
 * Names the strings that the bag, its rows and the tip share, so that each is spelled once.
 * Several are aliases of constants owned by wider headers and follow any change made there; the
 * rest are literals defined here.
 */
#pragma once
// The item names, text ids, log lines and pictures of the material bag and the material tip.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"

namespace view::material::keys {

using game::control::keys::kGameAlert;
using handle::keys::kLevelList;

// The leading :: starts the lookup at the global namespace, so a nested namespace called items or
// view cannot be picked instead.
inline constexpr std::string_view kItemBag = ::items::kMaterialPanel;
inline constexpr std::string_view kItemRow = items::kMaterialComponent;
inline constexpr std::string_view kItemTip = ::items::kMaterialTip;
inline constexpr std::string_view kItemMore = ::items::kMorePanel;

inline constexpr std::string_view kTextBagTitle = "GZA00122";
// Takes one value: the row passes the text looked up from the item's describe id.
inline constexpr std::string_view kTextRowDescription = "GZA00124";
inline constexpr std::string_view kTextTipTitle = "GZA00125";
inline constexpr std::string_view kTextTipName = "GZA00126";
inline constexpr std::string_view kTextTipBody = "GZA00128";
inline constexpr std::string_view kTextGoGet = "GZA00130";
inline constexpr std::string_view kTextSourceTitle = "GZA00131";
inline constexpr std::string_view kTextNotOpen = "GZA00132";
inline constexpr std::string_view kTextClose = ::view::texts::kGWD004025;
inline constexpr std::string_view kTextClosedTitle = ::view::texts::kGZF00013;
inline constexpr std::string_view kTextClosedBody = "GZF00016";
inline constexpr std::string_view kTextOk = ::view::texts::kGZD00009;

inline constexpr std::string_view kLogRowTapped = "点击了MaterialComponent对象";

// MaterialComponent passes this one picture for all three of its skin paths.
inline constexpr std::string_view kPicRow = ::view::components::looks::kRowBgLit;

}  // namespace view::material::keys
