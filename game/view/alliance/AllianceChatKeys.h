/*
 * Gathers the constants of the guild chat code into one namespace and holds no logic. Names that
 * other code uses too are aliased from their own headers instead of being spelled again, so both
 * ends of an event bridge or module switch still match when one is changed.
 */
#pragma once
// Item names, bridge keys, text ids and pictures of the guild chat window.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/view/ViewKeys.h"
#include "game/view/alliance/MyAllianceBlessKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/TextIds.h"

namespace view::alliance::chatkeys {

using game::control::keys::kChatPoll;
using game::control::keys::kNewChat;
using ::view::components::keys::kAddFriendsEvent;
inline constexpr std::string_view kItemChat = ::view::keys::kItemGuildChat;
using blesskeys::kItemBless;

inline constexpr std::string_view kTextTitle = "GGL00001";
inline constexpr std::string_view kTextSend = "GGL00002";
// This is a language id, not the hint itself: the panel passes it through lang() and compares
// typed text with the result.
inline constexpr std::string_view kTextPlaceholder = ::view::texts::kGZE01013;
inline constexpr std::string_view kTextEvent = "GGL00003";
inline constexpr std::string_view kTextOwn = "GGL00004";
inline constexpr std::string_view kTextOther = "GGL00005";
inline constexpr std::string_view kTextTime = "GGL00013";
inline constexpr std::string_view kTextAddFriend = "GGL00010";
inline constexpr std::string_view kTextToBless = "GGL00015";
inline constexpr std::string_view kTipBanned = "GGTIP0028";
inline constexpr std::string_view kTipAdded = ::view::texts::kGGTIP0012;

inline constexpr std::string_view kArtSystem = "art/chat_system.png";
inline constexpr std::string_view kArtSeparator = "art/chat_line.png";
inline constexpr std::string_view kArtAction = "art/chat_action.png";
inline constexpr std::string_view kArtWindow = ::view::components::keys::kPicAlertBg;

// Written to the log, not shown to the player: adding a friend failed, succeeded, or was answered
// with a pack id that does not match.
inline constexpr std::string_view kLogAddFailed = "添加好友失败";
inline constexpr std::string_view kLogAdded = "添加好友成功!";
inline constexpr std::string_view kLogAddWrongId = "添加好友返回错误，包ID没有对应上";

}  // namespace view::alliance::chatkeys
