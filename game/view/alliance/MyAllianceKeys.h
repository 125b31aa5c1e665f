/*
 * Compile-time names grouped by the window that uses them, from the lobby's details down to the
 * post change. Quoted values belong to this header, while aliases follow the shared item, text and
 * component tables. The same kind of line often has a separate id in each window, so editing one
 * text does not alter the others. The constants are inline, so including the header in many
 * sources still gives one definition of each.
 */
#pragma once
// Item names, bridge keys, prompts, text ids, log texts and settings of the own guild's administration: the
// hub, the information pop-up with upgrade and fund distribution, the announcement, the members and
// applications, member details and the post change; and the lobby's details and application windows.

#include <cstdint>
#include <string_view>

#include "game/model/ItemNames.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/TextIds.h"
#include "game/view/components/ComponentKeys.h"

namespace view::alliance::keys {

// Details and applying, from the lobby.
inline constexpr std::string_view kTextDetailTitle = "GVATI0008";
inline constexpr std::string_view kTextNameLine = "GVATXT0010";
inline constexpr std::string_view kTextDismissing = "GVATXT0064";
inline constexpr std::string_view kTextDetailLevel = "GVATXT0011";
inline constexpr std::string_view kTextDetailId = "GVATXT0012";
// Leader, rank and members use 1013, 1014 and 1015 here, whereas the hub uses 0013, 0014 and 0015
// for its own lines. The ids differ only in one digit and are easily mixed up.
inline constexpr std::string_view kTextDetailLeader = "GVATXT1013";
inline constexpr std::string_view kTextDetailRank = "GVATXT1014";
inline constexpr std::string_view kTextUnranked = "GVATXT0083";
inline constexpr std::string_view kTextDetailMembers = "GVATXT1015";
inline constexpr std::string_view kTextAnnouncementHeading = "GVATXT0016";
inline constexpr std::string_view kTextAnnouncement = "GVATXT0017";
// Three labels for one action, by the player's standing towards the guild: already in a guild,
// application pending, or free to apply.
inline constexpr std::string_view kTextActionInGuild = "GVABT1002";
inline constexpr std::string_view kTextActionWithdraw = "GVABT0007";
inline constexpr std::string_view kTextActionApply = "GVABT0006";
inline constexpr std::string_view kArtTitleStrip = "art/tanchu_title_bg.png";
inline constexpr std::string_view kArtDottedRule = "art/tanchu_line.png";
// Says that withdrawing an application returned an error because the packet id did not match;
// kLogApplyReply says the same of applying.
inline constexpr std::string_view kLogWithdrawReply = "取消申请帮派返回错误，包ID没有对应上";
inline constexpr std::string_view kTextApplyTitle = "GVATI0006";
// Belongs to the applicant's side. The handling window has its own text, kTextNoDeclaration, for
// an application that came without one.
inline constexpr std::string_view kTextDefaultDeclaration = "GVATXT0018";
inline constexpr std::string_view kTextSendApplication = "GVABT0008";
inline constexpr std::string_view kLogApplyReply = "申请加入帮派返回错误，包ID没有对应上";

// The own guild's items.
inline constexpr std::string_view kItemMyGuild = ::items::kMyAllianceMainPanel;
// Names written items:: are looked up from this namespace outwards, those written ::items:: only
// from the global one. Keep the form when moving a line, since the two need not find the same
// namespace.
inline constexpr std::string_view kItemInfoPop = items::kAllianceInfoPop;
inline constexpr std::string_view kItemAnnouncePop = items::kAllianceAnnouncePop;
inline constexpr std::string_view kItemUpgradePop = items::kAllianceUpgradePop;
inline constexpr std::string_view kItemGoldSend = items::kAllianceGoldSend;
inline constexpr std::string_view kItemMembers = items::kMyAllianceMember;
// The two row names are literals, unlike the windows around them, so a rename in the shared item
// table does not reach them.
inline constexpr std::string_view kItemMemberBar = "allianceMemberBar";
inline constexpr std::string_view kItemApplyBar = "allianceApplyBar";
inline constexpr std::string_view kItemAppHandler = items::kAllianceAppHandler;
inline constexpr std::string_view kItemMemberDetail = items::kAllianceMemberDetail;
inline constexpr std::string_view kItemChangePosition = items::kAllianceChangePosition;
inline constexpr std::string_view kItemCompare = ::items::kZhenRongCompare;
// The activities the hub leads to, built beside it.
inline constexpr std::string_view kItemSectTask = ::items::kSectTaskPanel;
// The same source as eventkeys::kItemGuildWar, so the hub and the event log name one and the same
// war view.
inline constexpr std::string_view kItemGuildWar = ::game::control::keys::kBangZhanView;
inline constexpr std::string_view kItemEvents = ::items::kMyAllianceEvent;
// Equal to blesskeys::kItemBuilding by way of the shared table; the return from there uses
// blesskeys::kItemHub, which equals kItemMyGuild above.
inline constexpr std::string_view kItemBuildings = ::items::kMyAllianceBuilding;

// The guild notices.
inline constexpr std::string_view kAnnouncementChanged = "公会公告数据更新";
// The Chinese text is the notice's name, here "guild member list data updated". It is an
// identifier and not a text to translate: sender and listener must use identical characters, so
// both should take it from this constant.
inline constexpr std::string_view kMembersChanged = "公会成员列表数据更新";
inline constexpr std::string_view kAppsChanged = "公会申请列表数据更新";
// Wider than the three above: it reads "guild information changed" and names no single list.
inline constexpr std::string_view kGuildChanged = "帮派信息变化";
// An alias of the components' own event name, so a friend added elsewhere under that name is the
// same notice here.
inline constexpr std::string_view kFriendAdded = ::view::components::keys::kAddFriendsEvent;

// Log texts of the replies.
inline constexpr std::string_view kLogMembersReply = "请求帮派成员返回错误，包ID没有对应上";
// Like its neighbours down to kLogPostReply, this ends in "returned an error, the packet id did
// not match"; only the request named at the start differs, here the guild events.
inline constexpr std::string_view kLogEventsReply = "请求帮派事件返回错误，包ID没有对应上";
inline constexpr std::string_view kLogAppsReply = "请求帮派申请返回错误，包ID没有对应上";
inline constexpr std::string_view kLogQuitReply = "请求退出帮派返回错误，包ID没有对应上";
inline constexpr std::string_view kLogDismissReply = "请求解散帮派返回错误，包ID没有对应上";
// Differs from the line above by one word, "cancel", so the log tells a failed dismissal from a
// failed withdrawal of it.
inline constexpr std::string_view kLogDismissCancelReply = "请求取消解散帮派返回错误，包ID没有对应上";
inline constexpr std::string_view kLogUpgradeReply = "请求帮派升级返回错误，包ID没有对应上";
inline constexpr std::string_view kLogGoldSendReply = "请求帮派资金分配返回错误，包ID没有对应上";
inline constexpr std::string_view kLogAnnounceReply = "修改公告返回错误，包ID没有对应上";
// This and the next name the leader's two answers to an application, agreeing and refusing.
inline constexpr std::string_view kLogAcceptReply = "请求帮主同意申请返回错误，包ID没有对应上";
inline constexpr std::string_view kLogRefuseReply = "请求帮主拒绝申请返回错误，包ID没有对应上";
inline constexpr std::string_view kLogKickReply = "请求帮派踢人返回错误，包ID没有对应上";
inline constexpr std::string_view kLogFriendReply = "添加好友返回错误，包ID没有对应上";
inline constexpr std::string_view kLogMessageReply = "给好友留言返回错误，包ID没有对应上";
inline constexpr std::string_view kLogPostReply = "请求帮派职位调整返回错误，包ID没有对应上";
// These two report the outcome of a message to a friend, success or failure, while
// kLogMessageReply is for a reply whose packet id does not match.
inline constexpr std::string_view kLogMessageSent = "给好友留言成功!";
inline constexpr std::string_view kLogMessageFailed = "给好友留言失败!";

// The hub.
inline constexpr std::string_view kTextHubName = "GVATXT0019";
inline constexpr std::string_view kTextHubLevel = "GVATXT0020";
// The ids do not follow the order of the lines: leader 0013, members 0015, rank 0014. Take them by
// name and never by counting up.
inline constexpr std::string_view kTextHubLeader = "GVATXT0013";
inline constexpr std::string_view kTextHubId = "GVATXT0021";
inline constexpr std::string_view kTextHubMembers = "GVATXT0015";
inline constexpr std::string_view kTextHubRank = "GVATXT0014";
inline constexpr std::string_view kTextHubAnnouncement = "GVATXT0022";
inline constexpr std::string_view kTextHubCoins = "GVATXT0076";
inline constexpr std::string_view kTextTenThousand = ::view::texts::kGVSTX0026;
inline constexpr std::string_view kTextTask = "GVABT0029";
inline constexpr std::string_view kTextWar = "GVABT0030";
inline constexpr std::string_view kTextEvents = "GVABT0011";
inline constexpr std::string_view kTextBuildings = "GVABT0010";
inline constexpr std::string_view kTextMembers = "GVABT0009";
inline constexpr std::string_view kTextRank = "GVABT0002";
// The effect is shared with the other components, so replacing it there changes the hub's buttons
// as well.
inline constexpr std::string_view kMovieButtonEffect = ::view::components::keys::kMovieButtonGlow;

// The information pop-up.
inline constexpr std::string_view kTextGuildHeading = "GVATXT0042";
// The guild's id has a text of its own in each place: 0012 in the lobby's details, 0021 in the hub
// and 0066 here. The level likewise has 0011, 0020 and 0041.
inline constexpr std::string_view kTextInfoId = "GVATXT0066";
inline constexpr std::string_view kTextInfoLevel = "GVATXT0041";
inline constexpr std::string_view kTextUpgradeCost = "GVATXT0040";
inline constexpr std::string_view kTextNone = "GVATXT0065";
inline constexpr std::string_view kTextFunds = "GVATXT0039";
inline constexpr std::string_view kTextMembersHeading = "GVATXT0038";
// From here to kTextTrainees the ids count down, 0037 to 0031, as the posts go from president to
// trainee.
inline constexpr std::string_view kTextPresident = "GVATXT0037";
inline constexpr std::string_view kTextVicePresident = "GVATXT0036";
inline constexpr std::string_view kTextControllers = "GVATXT0035";
inline constexpr std::string_view kTextHallMasters = "GVATXT0034";
inline constexpr std::string_view kTextElites = "GVATXT0033";
inline constexpr std::string_view kTextPlainMembers = "GVATXT0032";
inline constexpr std::string_view kTextTrainees = "GVATXT0031";
inline constexpr std::string_view kTextTickets = "GVATXT0030";
inline constexpr std::string_view kTextTicketLine = "GVATXT0029";
// A dismissal can be taken back, so it has a countdown of its own, apart from the one for the
// funds.
inline constexpr std::string_view kTextDismissCountDown = "GVATXT0086";
inline constexpr std::string_view kTextGoldCountDown = "GVATXT0027";
// Also the source of kTextUpgradeButton, so a new id here changes the button in the pop-up and the
// one in the upgrade window together.
inline constexpr std::string_view kTextUpgrade = "GVABT0033";
inline constexpr std::string_view kTextDistribute = "GVABT0034";
inline constexpr std::string_view kTextDismiss = "GVABT0020";
inline constexpr std::string_view kTextCancelDismiss = "GVABT0021";

// The upgrade.
inline constexpr std::string_view kTextUpgradeTitle = "GVATI0018";
inline constexpr std::string_view kTextUpgradeLine = "GVATXT0043";
// One of three separate funds texts: kTextFunds (0039) in the information pop-up, this one (0075)
// in the upgrade, and kTextFundsLeft (0053) in the distribution.
inline constexpr std::string_view kTextUpgradeFunds = "GVATXT0075";
inline constexpr std::string_view kTextCompareHeading = "GVATXT0044";
inline constexpr std::string_view kTextCompareMembers = "GVATXT0045";
inline constexpr std::string_view kTextCompareHallMasters = "GVATXT0048";
inline constexpr std::string_view kTextCompareElites = "GVATXT0049";
inline constexpr std::string_view kTextCompareTasks = "GVATXT0050";
inline constexpr std::string_view kTextCompareStrongholds = "GVATXT0051";
// Two forms for a compared value: one for a value that stays the same at the next level, one for a
// value that changes.
inline constexpr std::string_view kTextValueSame = "GVATXT0046";
inline constexpr std::string_view kTextValueChanges = "GVATXT0047";
inline constexpr std::string_view kTextLotteryLine = "GVATXT0052";
// The upgrade's own button says what it does, as the information pop-up's button that leads to it: the
// strengthening's word (GVSBT0001, 强化) names another action.
inline constexpr std::string_view kTextUpgradeButton = kTextUpgrade;
inline constexpr std::string_view kArtArrow = "art/alliance_arrow.png";

// The fund distribution.
inline constexpr std::string_view kTextGoldSendTitle = "GVATI0020";
inline constexpr std::string_view kTextFundsLeft = "GVATXT0053";
inline constexpr std::string_view kTextCoinUnit = "GVATXT0055";
inline constexpr std::string_view kTextHolders = "GVATXT0056";
inline constexpr std::string_view kTextSendGold = "GVABT0035";

// The announcement editor.
inline constexpr std::string_view kTextAnnounceTitle = "GVATI0011";
// The editor has its own word for its button, whereas the post change uses the shared confirmation
// text.
inline constexpr std::string_view kTextAnnounceOk = "GVABT0031";

// Members and applications.
inline constexpr std::string_view kTextMembersTab = "GVATI0005";
inline constexpr std::string_view kTextAppsTab = "GVATI0010";
inline constexpr std::string_view kTextMemberSearchHint = "GVATXT0023";
inline constexpr std::string_view kTextSearch = "GVABT0022";
inline constexpr std::string_view kTextMemberCount = "GVATXT0085";
// Level and power come from shared texts, while contribution on the line after them is the guild's
// own.
inline constexpr std::string_view kTextMemberLevel = ::view::texts::kPVP00040;
inline constexpr std::string_view kTextMemberPower = ::view::texts::kGVABA0009;
inline constexpr std::string_view kTextMemberContribution = "GVABA0010";
// The row action depends on whose row it is: the player's own, another member's, or an
// applicant's.
inline constexpr std::string_view kTextOwnRowAction = "GVABA0005";
inline constexpr std::string_view kTextMemberRowAction = "GVABA0008";
inline constexpr std::string_view kTextApplyRowAction = "GVABA0006";
inline constexpr std::string_view kTextApplyAge = "GVABA0007";

// Application handling.
inline constexpr std::string_view kTextAppTitle = "GVATI0012";
inline constexpr std::string_view kTextApplicant = "GVATXT0025";
inline constexpr std::string_view kTextDeclaration = "GVATXT0024";
inline constexpr std::string_view kTextNoDeclaration = "GVATXT0084";
inline constexpr std::string_view kTextAccept = "GVABT0012";
inline constexpr std::string_view kTextRefuse = "GVABT0013";

// Member details.
inline constexpr std::string_view kTextMemberTitle = "GVATI0013";
inline constexpr std::string_view kTextChangePost = "GVABT0014";
inline constexpr std::string_view kTextExpel = "GVABT0015";
inline constexpr std::string_view kTextBefriend = "GVABT0016";
inline constexpr std::string_view kTextCompare = "GVABT0017";
inline constexpr std::string_view kTextMessageHint = "GVATXT0026";
// A tip for the player, not to be confused with kLogMessageSent, which is a log text.
inline constexpr std::string_view kTipMessageSent = ::view::texts::kGGTIP0017;

// The post change.
inline constexpr std::string_view kTextPostTitle = "GVATI0014";
// The same shared id as blesskeys::kTextConfirm. The table below is indexed by the post number
// itself, so slot 0 is only a filler and 7 is the last valid index. The ids do not follow the
// posts and cannot be computed: post 1 gives GVABT0032, post 2 GVABT0023 and post 3 GVABT0028,
// from where they fall to GVABT0024 for post 7. Indexing is unchecked, so a post number must be
// known to lie in 1 to 7 first.
inline constexpr std::string_view kTextPostOk = ::view::texts::kGZD00009;
// The choice labels of posts 1 to 7.
inline constexpr std::string_view kTextPostChoice[8] = {"",          "GVABT0032", "GVABT0023", "GVABT0028",
                                                         "GVABT0027", "GVABT0026", "GVABT0025", "GVABT0024"};

}  // namespace view::alliance::keys
