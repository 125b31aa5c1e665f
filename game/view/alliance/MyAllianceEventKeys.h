/*
 * Compile-time names and colours for the event log and its rows, with outer and inner events given
 * a parallel set each. MyAllianceEvent copies the string views into std::string where a tab
 * component takes them.
 */
#pragma once
// Item names, text ids and pictures of the guild event log.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::alliance::eventkeys {

inline constexpr std::string_view kItemEvents = ::items::kMyAllianceEvent;
inline constexpr std::string_view kItemEventBar = "allianceEventBar";
inline constexpr std::string_view kItemHub = ::items::kMyAllianceMainPanel;
inline constexpr std::string_view kItemGuildWar = ::game::control::keys::kBangZhanView;

// The event kind of a war declared, whose row leads to the war hub.
inline constexpr uint32_t kWarDeclared = 101;

inline constexpr std::string_view kTextTabAll = "GVATI0015";
// The ids run inner, outer, while the screen order is all, outer, inner; kTabTexts in
// MyAllianceEvent.cpp sets that order.
inline constexpr std::string_view kTextTabInner = "GVATI0016";
inline constexpr std::string_view kTextTabOuter = "GVATI0017";
inline constexpr std::string_view kTextInnerBadge = "GVABA0014";
inline constexpr std::string_view kTextOuterBadge = "GVABA0015";

inline constexpr std::string_view kArtTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kArtTabOn = ::view::components::looks::kTabOn;
// Outer events borrow the player message pictures and inner ones the system message pictures. The
// badges below pair up the same way, so a change to a frame should be matched in its badge.
inline constexpr std::string_view kArtOuterFrame = ::view::components::keys::kPicPlayerMessageBg;
inline constexpr std::string_view kArtInnerFrame = ::view::components::keys::kPicSystemMessageBg;
inline constexpr std::string_view kArtOuterBadge = ::view::components::keys::kPicPlayerMessageBadge;
inline constexpr std::string_view kArtInnerBadge = ::view::components::keys::kPicSystemMessageBadge;
inline constexpr std::string_view kArtEventIcon = "art/icon_a_event.png";
// Read as red, green, blue: outer is 254, 233, 190, a pale yellow, and inner is 189, 234, 255, a
// pale blue.
inline constexpr uint32_t kOuterColour = 0xFEE9BE, kInnerColour = 0xBDEAFF;

}  // namespace view::alliance::eventkeys
