/*
 * Gathers the constants by which the guild lobby's screens name modules, texts, pictures and log
 * lines. Screens hand the kItem names to the scene calls, the kText ids to labels and the kLog
 * texts to the fault handlers. Some values are literals and others are aliases of names in items,
 * view::texts or the components' keys, so a change made there shows here too. The namespace is
 * reopened for each group of screens, which means that a name has to be unique across all the
 * groups.
 */
#pragma once
// Item names, bridge keys, prompts, text ids, log texts and pictures of the guild lobby.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/GuildLobby.h"
#include "game/view/ViewKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/Looks.h"
#include "game/view/components/ComponentKeys.h"

namespace view::alliance::keys {

// The join list returns to this module. The leading :: names the global items namespace, whatever
// namespace called items is visible from here.
inline constexpr std::string_view kItemMain = ::items::kAllianceMainPanel;
// The hub reaches this name, the ranking and one's applications through scene::switchModule.
inline constexpr std::string_view kItemJoin = items::kAllianceJoin;
inline constexpr std::string_view kItemRank = items::kAllianceRank;
inline constexpr std::string_view kItemMyApplication = items::kAllianceMyApplication;
// Unlike its neighbours, the hub opens this one with scene::openWindow, as a window and not as a
// change of module.
inline constexpr std::string_view kItemCreate = items::kAllianceCreate;
// The hub's back button closes the hub and then switches to this module.
inline constexpr std::string_view kItemHome = ::items::kIndex;
inline constexpr std::string_view kItemEntryBar = "allianceItemBar";

// A text id and not wording: the label gets the id as its text.
inline constexpr std::string_view kTextHubTitle = "GVATI0007";

// The entry pictures: "art/bpindex_" + (index + 1) + ".jpg".
inline constexpr std::string_view kArtEntryPrefix = "art/bpindex_";
// AllianceItemBar::setInfo joins the parts, so entry 0 shows art/bpindex_1.jpg and entry 3 shows
// art/bpindex_4.jpg. The picture numbers are thereby tied to the order of the hub's Entry values.
inline constexpr std::string_view kArtEntrySuffix = ".jpg";

// Default log text for a failed batch request, used both by the hub's join entry and by the join
// list's change button. It says that the join request returned an error and that the packet id did
// not match.
inline constexpr std::string_view kLogJoinReply = "请求帮派加入返回错误，包ID没有对应上";
// The same wording for the ranking; the hub passes it when it asks for page 0.
inline constexpr std::string_view kLogRankReply = "请求帮派排行返回错误，包ID没有对应上";

// Result codes that guildFaults compares with a refused reply's result. Both lie above 0x7FFFFFFF,
// so they need an unsigned 32-bit type to keep their value.
inline constexpr uint32_t kBeKicked = 0x80004E76u;
inline constexpr uint32_t kBeAccepted = 0x80004E79u;

}  // namespace view::alliance::keys

namespace view::alliance::keys {

// Founding.
inline constexpr std::string_view kTextCreateTitle = "GVATI0004";
inline constexpr std::string_view kTextDefaultName = "GVATXT0007";
inline constexpr std::string_view kTextDefaultAnnouncement = "GVATXT0008";
inline constexpr std::string_view kTextPaySilver = "GVATXT0001";
inline constexpr std::string_view kTextPayPremium = "GVATXT0002";
inline constexpr std::string_view kTextPrice = "GVATXT0003";
inline constexpr std::string_view kTextCounter = "GVATXT0004";
inline constexpr std::string_view kTextCreate = "GVABT0001";
using game::control::keys::kQuestHandFinish;
inline constexpr int32_t kFoundedCondition = 162;
// Log text in the same form as the two above, for the reply to founding a guild.
inline constexpr std::string_view kLogCreateReply = "创建帮派返回错误，包ID没有对应上";
inline constexpr std::string_view kArtWindow = ::view::components::keys::kPicAlertBg;
inline constexpr std::string_view kArtWindowTitle = ::view::components::keys::kPicAlertTitle;
// The file name is pinyin for an inner frame.
inline constexpr std::string_view kArtInner = "art/neikuang.png";
inline constexpr std::string_view kArtChosen = ::view::components::keys::kPicSelectTrue;
inline constexpr std::string_view kArtNotChosen = ::view::components::keys::kPicSelectFalse;
inline constexpr std::string_view kArtSilver = ::view::components::keys::kPicSilver;
inline constexpr std::string_view kArtPremium = ::view::components::keys::kPicIngots;

}  // namespace view::alliance::keys

namespace view::alliance::keys {

// The join list and the guild rows.
inline constexpr std::string_view kItemRankBar = "allianceRankBar";
inline constexpr std::string_view kItemDetail = items::kAllianceDetail;
inline constexpr std::string_view kItemApply = items::kAllianceApply;
// This text works as an event key and not as a caption: both ends of the bridge meet through equal
// strings, so rewording it in one place would part them.
inline constexpr std::string_view kApplicationsChanged = "我的申请列表数据更新";
inline constexpr std::string_view kTextJoinTitle = "GVATI0002";
inline constexpr std::string_view kTextSearchHint = ::view::texts::kGVATXT0005;
inline constexpr std::string_view kTextChangeBatch = "GVABT0005";
inline constexpr std::string_view kTextRowName = ::view::texts::kGWD006016;
inline constexpr std::string_view kTextRowLevel = "GVABA0003";
inline constexpr std::string_view kTextRowDetails = "GVABA0004";
inline constexpr std::string_view kTextRowLeader = "GVABA0001";
inline constexpr std::string_view kTextRowMembers = "GVABA0002";
inline constexpr std::string_view kTextRankTop = ::view::texts::kGGI10010;
inline constexpr std::string_view kTextRankOther = ::view::texts::kGGI10011;
inline constexpr std::string_view kArtRowBg = ::view::components::looks::kRowBgLit;
inline constexpr std::string_view kArtRowEnd = ::view::components::looks::kRowEndYellow;
inline constexpr std::string_view kArtRowDivider = ::view::components::looks::kRowBandLit;
inline constexpr std::string_view kArtRankTop = ::view::components::keys::kPicRankTop;
inline constexpr std::string_view kArtRankOther = ::view::components::keys::kPicRankOther;
// The file name is pinyin for "already applied".
inline constexpr std::string_view kArtApplied = "art/yishenqing.png";
// Log texts in the form of kLogJoinReply, this one for the guild search and the next for fetching
// an announcement.
inline constexpr std::string_view kLogSearchReply = "搜索帮派返回错误，包ID没有对应上";
inline constexpr std::string_view kLogAnnouncementReply = "请求帮派公告返回错误，包ID没有对应上";
using model::rules::kSelectApplys;
using model::rules::kSelectJoins;
using model::rules::kSelectRanks;
using model::rules::kSelectSearch;

}  // namespace view::alliance::keys

namespace view::alliance::keys {

// The ranking.
inline constexpr std::string_view kItemOwnGuild = ::items::kMyAllianceMainPanel;
inline constexpr std::string_view kTextRankTitle = "GVATI0001";
inline constexpr std::string_view kTextPreviousPage = "GVABT0038";
inline constexpr std::string_view kTextNextPage = "GVABT0039";
inline constexpr std::string_view kTipFirstPage = "GVATIP00031";
inline constexpr std::string_view kTipLastPage = "GVATIP00032";

}  // namespace view::alliance::keys

namespace view::alliance::keys {

// One's applications.
inline constexpr std::string_view kTextApplicationsTitle = "GVATI0003";
inline constexpr std::string_view kTextApplicationsCount = "GVATXT0006";
// An alias of the components' detail background, so a new picture there changes this strip as
// well.
inline constexpr std::string_view kArtCountStrip = ::view::components::keys::kPicDetailBg;

}  // namespace view::alliance::keys
