#pragma once
// Item names, bridge keys, prompts, text ids, log texts and pictures of the guild lobby.

#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/view/ViewKeys.h"

namespace view::alliance::keys {

using game::control::keys::kBuyPrompt;
using handle::keys::kAllianceBeAccept;
using handle::keys::kAllianceBeKick;

inline constexpr std::string_view kItemMain = "view_AllianceMainPanel";
inline constexpr std::string_view kItemJoin = "view_AllianceJoin";
inline constexpr std::string_view kItemRank = "view_AllianceRank";
inline constexpr std::string_view kItemMyApplication = "view_AllianceMyApplication";
inline constexpr std::string_view kItemCreate = "view_AllianceCreate";
inline constexpr std::string_view kItemHome = "view_index";
inline constexpr std::string_view kItemEntryBar = "allianceItemBar";

inline constexpr std::string_view kTextHubTitle = "GVATI0007";

// The entry pictures: "art/bpindex_" + (index + 1) + ".jpg".
inline constexpr std::string_view kArtEntryPrefix = "art/bpindex_";
inline constexpr std::string_view kArtEntrySuffix = ".jpg";

inline constexpr std::string_view kLogJoinReply = "请求帮派加入返回错误，包ID没有对应上";
inline constexpr std::string_view kLogRankReply = "请求帮派排行返回错误，包ID没有对应上";

inline constexpr uint32_t kBeKicked = 0x80004E76u;
inline constexpr uint32_t kBeAccepted = 0x80004E79u;

}  // namespace view::alliance::keys
