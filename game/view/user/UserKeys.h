/*
 * Gives the hub's screens and its reply handlers one set of compile-time names, so both sides of a
 * lookup use the same spelling. Part of the names are spelt out here; the rest are aliases or
 * using-declarations for constants of other headers, such as the login, component and rules ones,
 * and follow when those change. The names are string views, so code that joins one to other text
 * first copies it into a std::string, as applyPlayerRecord does. Log lines that end in a colon
 * leave room for a value to be joined on.
 */
#pragma once
// Item names, bridge keys, text ids, client variables, log lines and picture paths of the player hub: the
// information sheet, renaming, the inbox and its reply box, the service menu, the settings, the more menu,
// the notices, the invitation code and the guides. They are data: other modules and the installed files
// name them, so they are spelt exactly as those do.

#include <cstdint>
#include <string_view>

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/LoginRules.h"
#include "game/model/rules/UserRules.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/Looks.h"
#include "game/view/home/HomeKeys.h"
#include "game/view/TextIds.h"
#include "game/app/AppKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/view/login/LoginKeys.h"

namespace view::user::keys {

// Asset-list items.
using view::keys::kItemPersonalInfo;
// Without leading colons, items:: is searched from this namespace outwards, so a namespace called
// items under view or view::user would be found before the global one. The entries written
// ::items:: skip that search.
inline constexpr std::string_view kItemChangeName = items::kChangeNamePanel;
using view::home::keys::kItemMessages;
inline constexpr std::string_view kItemGm = items::kGm;
inline constexpr std::string_view kItemSettings = items::kSetPanel;
inline constexpr std::string_view kItemMore = ::items::kMorePanel;
inline constexpr std::string_view kItemNotice = items::kNoticePanel;
inline constexpr std::string_view kItemSpread = items::kSpreadPanel;
inline constexpr std::string_view kItemStrategy = items::kStrategyPanel;
inline constexpr std::string_view kItemStrategyContent = items::kStrategyContentPanel;
// The album goes to the item behind kHome of the item names. kHomeModule below is a separate
// constant from the control keys, so the two should not be swapped for each other.
inline constexpr std::string_view kItemAlbum = ::items::kHome;
inline constexpr std::string_view kItemMaterial = ::items::kMaterialPanel;
inline constexpr std::string_view kItemLogin = items::kLoginview;
inline constexpr std::string_view kItemFormation = ::items::kGameFormation;
// Guild in these names is Alliance in the item names. The lobby and the player's own guild are two
// different items, so a caller has to pick one by whether the player belongs to a guild.
inline constexpr std::string_view kItemGuildLobby = ::items::kAllianceMainPanel;
inline constexpr std::string_view kItemMyGuild = ::items::kMyAllianceMainPanel;
// The lottery opens the item behind kGetRewardPanel, so a change to that item's name reaches the
// lottery as well.
inline constexpr std::string_view kItemLottery = ::items::kGetRewardPanel;
using game::control::keys::kTopUpModule;
using game::control::keys::kHomeModule;

// Bridges.
using game::control::keys::kNewMessage;
using game::control::keys::kPlayerRecord;
using game::control::keys::kOpenWaiting;
using game::control::keys::kCloseWaiting;
using game::control::keys::kTopUpQueryTimer;
using view::components::keys::kAddFriendsEvent;
// Keys that begin with 平台 (platform) carry the platform's own segment in the middle and the
// function last. The whole string is the key, so the Chinese segments must not be translated or
// respelt.
inline constexpr std::string_view kLogout = "平台.lanbo.注销";
// Switching account, quitting and the package version take their keys from the application's own
// header, so the hub and the application cannot drift apart in spelling.
inline constexpr std::string_view kSwitchAccount = ::app::keys::kAccountSwitch;
inline constexpr std::string_view kQuit = ::app::keys::kExit;
inline constexpr std::string_view kPackVersion = ::app::keys::kPackVersion;
inline constexpr std::string_view kStrategyEvent = "StrategyPanel_event";
inline constexpr std::string_view kForum91 = "平台.91.BBS";
inline constexpr std::string_view kForumTbt = "平台.tbt.BBS";
// The three hvt functions, forum, user centre and logout, each have two keys: one with the isSuper
// segment and one without. Changing a platform or function segment means changing both keys of the
// pair.
inline constexpr std::string_view kUnionForumAsk = "平台.hvt.isSuper.BBS";
inline constexpr std::string_view kUnionForum = "平台.hvt.BBS";
inline constexpr std::string_view kUnionCentreAsk = "平台.hvt.isSuper.用户中心";
inline constexpr std::string_view kUnionLogoutAsk = "平台.hvt.isSuper.注销";
inline constexpr std::string_view kUnionCentre = "平台.hvt.用户中心";
inline constexpr std::string_view kUnionLogout = "平台.hvt.注销";
using ::model::rules::user::kEwanCentreAsk;
using ::model::rules::user::kEwanLogoutAsk;
// Login and logout are two separate constants of the login rules, so this pair stays in step with
// whatever else uses those rules.
inline constexpr std::string_view kFacebookLogin = ::model::rules::login::kKeyFacebook;
inline constexpr std::string_view kFacebookLogout = ::model::rules::login::kKeyFacebookLogout;
using view::keys::kSoundTap;
using view::keys::kSoundTeamEffects;

// Client variables.
inline constexpr std::string_view kVarShowForum = "showBBS";
using ::model::rules::user::kVarForumPrefix;
// Both notice variables are named by the login view's keys, so the hub reads the same client
// variables as the login screen. A rename has to be made there, and it then changes both screens.
inline constexpr std::string_view kVarNoticeType = ::view::login::keys::kVarNoticeType;
inline constexpr std::string_view kVarForumInNotice = ::view::login::keys::kVarForumInNotice;
inline constexpr std::string_view kVarSpreadUrl = "spreadUrl";
inline constexpr std::string_view kVarGuideUrl = "guideUrl";

// Information sheet.
inline constexpr std::string_view kTextSheetTitle = "GZA00052";
inline constexpr std::string_view kTextGuildless = "GZA00156";
inline constexpr std::string_view kTextPowerFull = "GZA00057";
inline constexpr std::string_view kTextEnergyFull = "GZA00062";
inline constexpr std::string_view kTextClose = ::view::texts::kGWD004025;
inline constexpr std::string_view kTextRename = "GZA10042";
inline constexpr std::string_view kTextGuild = "GZA00022";
inline constexpr std::string_view kTextTopUp = "GZA00040";
inline constexpr std::string_view kTextLottery = "GZA00041";
inline constexpr std::string_view kTextBuy = "GZA00046";
// The text reads "entered module", followed by the step and the name of the module, all fixed:
// nothing is joined to it.
inline constexpr std::string_view kLogSheetEnter = "进入模块moduleAddStage:PersonalInfo";
inline constexpr std::string_view kLogStatusSent = "已经发送请求更新玩家基础数据";
// applyPlayerRecord joins the result code straight on, so the closing colon is the one separator:
// a result of 1 is logged as the text, the colon and 1.
inline constexpr std::string_view kLogStatusReply = "更新玩家基础数据回应:";
// applyPlayerRecord logs this after the bridge has run, so a log with the reply line but without
// this one points to a stop in between.
inline constexpr std::string_view kLogStatusDone = "已经更新玩家基础数据";
inline constexpr std::string_view kLogStatusFailed = "请求更新玩家基础数据回应失败";
inline constexpr std::string_view kLogGuildFailed = "allianceFail失败";
// In milliseconds: 300000 / 1000 / 60 gives 5 minutes. It is a double, like the clock values it
// can be compared with or added to.
inline constexpr double kRefreshMs = 300000;

// Renaming.
inline constexpr std::string_view kTextRenameTitle = "GGC20001";
inline constexpr std::string_view kTextRenameConfirm = "GGC20002";
inline constexpr std::string_view kTextRenameCost = "GGC20003";
inline constexpr std::string_view kTextRenameHint = "GGC20004";
using ::model::rules::user::kTextRenameSame;
using ::model::rules::user::kTextRenameBad;
using ::model::rules::user::kTextRenameChars;
using ::model::rules::user::kTextRenameEmpty;
// The rename alert has a title and a confirm text of its own; the general alert title, exit,
// cancel and confirm texts follow below and can change without touching it.
inline constexpr std::string_view kTextRenameAlertTitle = ::view::texts::kGGI70009;
inline constexpr std::string_view kTextRenameAlertOk = ::view::texts::kGGQ50004;
inline constexpr std::string_view kTextAlertTitle = ::view::texts::kGLEW0002;
inline constexpr std::string_view kTextAlertExit = ::handle::keys::kAlertExit;
inline constexpr std::string_view kTextCancel = ::view::texts::kGZD00007;
inline constexpr std::string_view kTextOk = ::view::texts::kGZD00009;
inline constexpr std::string_view kTipRenamed = "GGTIP0027";
inline constexpr std::string_view kLogRenameFailed = "改名字失败";

// Inbox.
inline constexpr std::string_view kTextTabAll = "GGM00001";
inline constexpr std::string_view kTextTabFriend = "GGM00002";
inline constexpr std::string_view kTextTabFight = "GGM00003";
// The toast applyFriendAdded shows once the friend list has been updated.
inline constexpr std::string_view kTipFriendAdded = ::view::texts::kGGTIP0012;
// Ends in a colon and a space so that the message id can follow directly; trimming the space would
// run the two together.
inline constexpr std::string_view kLogFinishSent = "发送请求处理消息,消息ID为: ";
// The refused line ends ready for a result code, while the failed line after it is complete as it
// stands. The first suits a reply that carries a code, the second a request with no code to show.
inline constexpr std::string_view kLogFinishRefused = "发送请求处理消息失败了,结果码为: ";
inline constexpr std::string_view kLogFinishFailed = "发送请求处理消息失败了";
inline constexpr std::string_view kLogFinishDone = "请求处理消息成功,结果码: ";
// Says that the packet id of the reply did not match, which is a different case from the plain
// failure on the next line; keeping them apart tells a mixed-up reply from a refusal.
inline constexpr std::string_view kLogAddFriendWrongId = "添加好友返回错误，包ID没有对应上";
inline constexpr std::string_view kLogAddFriendFailed = "添加好友失败";
inline constexpr std::string_view kLogAddFriendDone = "添加好友成功!";
// The two tab pictures are the shared looks of the components, so replacing them there changes the
// inbox tabs too.
inline constexpr std::string_view kArtTabUp = ::view::components::looks::kTabUp;
inline constexpr std::string_view kArtTabOn = ::view::components::looks::kTabOn;
inline constexpr std::string_view kArtSystemBadge = ::view::components::keys::kPicSystemMessageBadge;
inline constexpr std::string_view kArtSystemBg = ::view::components::keys::kPicSystemMessageBg;
inline constexpr std::string_view kArtSystemHead = "art/icon_m_bg_lb.png";
inline constexpr std::string_view kArtPlayerBadge = ::view::components::keys::kPicPlayerMessageBadge;
inline constexpr std::string_view kArtPlayerBg = ::view::components::keys::kPicPlayerMessageBg;
// Two separate levels with a gap between them: a player of level 18, 19 or 20 is at or above the
// first and still below the second, and from 21 on both are reached.
inline constexpr uint32_t kFightListLevel = 18, kFightTabLevel = 21;

// Reply box.
inline constexpr std::string_view kTextReplyTitle = "GGM10007";
inline constexpr std::string_view kTextReplyDescription = "GGM10008";
inline constexpr std::string_view kTextReplySend = "GGM30002";
inline constexpr std::string_view kTextReplyHint = ::view::texts::kGZE01013;
inline constexpr std::string_view kTipReplySent = ::view::texts::kGGTIP0017;
// As for adding a friend, a reply whose packet id does not match has its own line, apart from the
// failure line below.
inline constexpr std::string_view kLogReplyWrongId = "给好友留言返回错误，包ID没有对应上";
inline constexpr std::string_view kLogReplyDone = "给好友留言成功!";
inline constexpr std::string_view kLogReplyFailed = "给好友留言失败!";
inline constexpr std::string_view kArtWindowBg = ::view::components::keys::kPicAlertBg;
inline constexpr std::string_view kArtWindowTitle = ::view::components::keys::kPicAlertTitle;

// Service menu.
inline constexpr std::string_view kTextGmTitle = "SWG00001";
using ::model::rules::user::kGmContact;
using ::model::rules::user::kGmLogin;
using ::model::rules::user::kGmQuit;
using ::model::rules::user::kGmSwitch;
using ::model::rules::user::kGmQuery;
// The contact key is this prefix with a suffix joined on. A suffix of "title" would spell the next
// constant, so that word is taken and cannot name a contact.
inline constexpr std::string_view kGmContactPrefix = "GM_CS_";
inline constexpr std::string_view kGmContactTitle = "GM_CS_title";
inline constexpr std::string_view kTextAlertYes = "GUH00001";
inline constexpr std::string_view kLogGmContact = "客服联系方式 : ";
// Says that iOS shows no quit button, so the line explains a missing row and does not report an
// error.
inline constexpr std::string_view kLogGmNoQuit = "IOS系统不显示退出按钮";
inline constexpr std::string_view kArtRow = ::view::components::looks::kRowBgLit;

// Settings.
inline constexpr std::string_view kTextSetTitle = "GZA00107";
// The on and off pictures are a pair swapped in the same place, so replacements should keep the
// same size as each other.
inline constexpr std::string_view kArtSwitchOn = "art/img_musicOpen.png";
inline constexpr std::string_view kArtSwitchOff = "art/img_musicClose.png";
inline constexpr std::string_view kItemDotted = "XuXian";
inline constexpr std::string_view kFormatSetTitle = "setTitle";

// More menu.
inline constexpr std::string_view kArtMoreBg = "art/more_bt_bg.png";
// Ends in a full-width colon, after which the name of the tapped component belongs.
inline constexpr std::string_view kLogMoreTap = "MorePanel:点击了组件名字：";
using ::model::rules::user::kLogNoForum;
inline constexpr std::string_view kTipNoAccount = "GGTIP0001";

// Notices.
inline constexpr std::string_view kTextNoticeWaiting = ::view::texts::kGGN60004;
inline constexpr std::string_view kTextNoticeTitle = ::view::texts::kGGN50001;
inline constexpr std::string_view kTextNoticeContent = ::view::texts::kGGN50002;
inline constexpr std::string_view kTextNoticeTime = ::view::texts::kGGN50003;
// The title, content and time each have a second text for the case of no notice, so all three
// fields can be filled even then; a change to one set usually needs its match in the other.
inline constexpr std::string_view kTextNoticeEmptyTitle = ::view::texts::kGGN60001;
inline constexpr std::string_view kTextNoticeEmptyContent = ::view::texts::kGGN60002;
inline constexpr std::string_view kTextNoticeEmptyTime = ::view::texts::kGGN60003;
inline constexpr std::string_view kTextNoticeFailed = "GUH00002";
inline constexpr std::string_view kTextForum = ::view::texts::kBZ100031;
inline constexpr std::string_view kTextWebFailTitle = ::view::texts::kGWE00006;
inline constexpr std::string_view kTextWebFailContent = ::view::texts::kGWE00007;
inline constexpr std::string_view kTextWebReload = ::view::texts::kSWG00111;
inline constexpr std::string_view kTextWebClose = ::view::texts::kSWG00112;
// Says that the zone id is missing, which is a different cause from the empty and failed lines
// below: without a zone there is nothing to ask for.
inline constexpr std::string_view kLogNoZone = "获取公告,缺少分区ID";
inline constexpr std::string_view kLogNoticeEmpty = "[通知平台]没有获取到公告!";
inline constexpr std::string_view kLogNoticeBad = "日志返回错误:";
inline constexpr std::string_view kLogNoticeFailed = "获取公告信息出错,一条都没有获取到";
// Hide and show are a pair: a browser hidden through the first key stays so until the second is
// used.
inline constexpr std::string_view kHideBrowser = ::app::keys::kHideBrowser;
inline constexpr std::string_view kShowBrowser = ::app::keys::kShowBrowser;

// Invitation code.
inline constexpr std::string_view kTextSpreadTitle = "GGS90001";
inline constexpr std::string_view kTextSpreadDescription = "GGS90002";
inline constexpr std::string_view kTextSpreadOk = "GGS90003";
inline constexpr std::string_view kTextSpreadNo = "GGS90004";
using ::model::rules::user::kSpreadResultPrefix;
// Spelt out in full and not built from the result prefix above, so a change to that prefix does
// not reach it.
inline constexpr std::string_view kSpreadStill = "GGSreturnStill";
using ::model::rules::user::kSpreadNetError;
// Says that the code was not sent because no account is saved, so it belongs to a request that
// never left, unlike the failure line below.
inline constexpr std::string_view kLogSpreadNoAccount = "邀请码未发送: 没有保存的帐号";
inline constexpr std::string_view kLogSpreadFailed = "发送推广员号码失败";
// Begins with a slash, so the base address it is joined to should end without one.
inline constexpr std::string_view kSpreadPath = "/api/card.php";

// Guides.
inline constexpr std::string_view kTextGuideTitle = "GZA00100";
inline constexpr std::string_view kTextGuideRow = "GGG00001";
inline constexpr std::string_view kTextGuideArticleTitle = "GZA01100";
inline constexpr std::string_view kTextGuideArticle = "GGG00002";
// Opens with the same bracketed tag as the empty-notice line, so a log search for the tag finds
// both; the words after it tell guides from notices.
inline constexpr std::string_view kLogGuideEmpty = "[通知平台]没有获取到攻略!";
inline constexpr std::string_view kLogGuideFailed = "获取攻略信息出错";

}  // namespace view::user::keys
