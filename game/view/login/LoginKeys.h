#pragma once
// Bridge keys, item names, language ids, picture paths, client variables and log texts of the login window,
// its panels and sheets, and the role-creation window. They are data: other modules, the language packs and
// the installed files name them, so they are spelt exactly as those do.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/app/AppKeys.h"
#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/rules/LoginRules.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/TextIds.h"
#include "game/ane/AneKeys.h"
#include "game/model/rules/UserRules.h"

namespace view::login::keys {

// Items.
using app::keys::kLoginView;
inline constexpr std::string_view kItemCreateRole = items::kCreatrole;
using game::control::keys::kHomeModule;

// Named objects.
inline constexpr std::string_view kMainFrame = "mainFrame";
inline constexpr std::string_view kAllDisplay = ::app::keys::kAllDisplay;

// Bridges the login window registers.
inline constexpr std::string_view kLoginDone = ::ane::keys::kLoginDone;
inline constexpr std::string_view kTermsDone = "条款完毕";
inline constexpr std::string_view kGetZoneGroups = "shouye_getFenQu";
// Bridges the sheets register or run.
inline constexpr std::string_view kHideBrowser = ::app::keys::kHideBrowser;
inline constexpr std::string_view kShowBrowser = ::app::keys::kShowBrowser;
using game::control::keys::kBrowser;
using game::control::keys::kBrowserAdd;
using game::control::keys::kBrowserCreate;
using game::control::keys::kBrowserDispose;
using game::control::keys::kBrowserFailed;
using game::control::keys::kBrowserLoaded;
using game::control::keys::kBrowserLoadUrl;
using game::control::keys::kBrowserRemove;
inline constexpr std::string_view kBrowserOpen = "openUrl";
// Bridges of the road.
using app::keys::kHttpLog;
using game::control::keys::kCloseWindow;
using game::control::keys::kPopWindow;
inline constexpr std::string_view kPlayerDataReady = "场景.角色数据获取完毕";
using game::control::keys::kPlayerRecord;
inline constexpr std::string_view kFacebookLogout = ::model::rules::login::kKeyFacebookLogout;
using handle::keys::kChangWanCollect;
using handle::keys::kEwanCollect;
inline constexpr std::string_view kChangbaRegistered = "平台.changba.注册成功";

// Login keys that are other logins, not the edition's own.
using ::model::rules::login::kKeyFacebook;
using ::model::rules::login::kKeyKy;

// Editions and languages.
inline constexpr std::string_view kEditionCarrier = "daz_eridave";
inline constexpr std::string_view kEditionIosApp = "ios_app";
using ::model::rules::login::kEditionIosChannel;
using ::model::rules::login::kEdition10086;
using ::model::rules::login::kApple;
using ::model::rules::login::kEditionNewMark;
using handle::keys::kEditionChangWan;
using handle::keys::kEditionEwanChangWan;
using handle::keys::kEditionEwanWanDJ;
inline constexpr std::string_view kEditionIosChangba = "ios_changba";
inline constexpr std::string_view kEditionAndChangba = "and_changba";
using view::components::keys::kLanguageZh;
using ::model::rules::login::kLanguageKo;

// Client variables.
inline constexpr std::string_view kVarNoticeType = "noticeType";
inline constexpr std::string_view kVarForumInNotice = "bbsInNotice";
inline constexpr std::string_view kVarForumPrefix = ::model::rules::user::kVarForumPrefix;
inline constexpr std::string_view kVarTermsPrefix = "rule_";
inline constexpr std::string_view kVarCarrierPortal = "carrierPortalUrl";
inline constexpr std::string_view kNoticeJson = "json";
inline constexpr std::string_view kNoticeHtml = "html";

// Language ids: alerts.
using handle::keys::kAlertExit;
using handle::keys::kAlertTitle;
using ::model::rules::login::kNameBadChars;
using ::model::rules::login::kNameTooLong;
using ::model::rules::login::kNameEmpty;
inline constexpr std::string_view kProgressFailed = "GLEW0005";
inline constexpr std::string_view kRegistered = "GLT000020";
inline constexpr std::string_view kPasswordChanged = "GLT000021";
using ::model::rules::login::kPasswordLength;
using ::model::rules::login::kFieldsEmpty;
using ::model::rules::login::kPasswordMismatch;
inline constexpr std::string_view kGuestNotice = "GLT000105";
inline constexpr std::string_view kNoZoneChosen = "GLT000106";
inline constexpr std::string_view kGuestNoticeApple = "GLT000107";
inline constexpr std::string_view kGuestNo = "GLT000108";
inline constexpr std::string_view kGuestYes = "GLT000109";
inline constexpr std::string_view kPasswordFormTitle = "提示信息";  // fixed, not from the pack
inline constexpr std::string_view kLoadFailedTitle = ::view::texts::kGWE00006;
inline constexpr std::string_view kLoadFailedText = ::view::texts::kGWE00007;
inline constexpr std::string_view kLoadRetry = ::view::texts::kSWG00111;
inline constexpr std::string_view kLoadExit = ::view::texts::kSWG00112;
// Language ids: buttons.
inline constexpr std::string_view kBtnBind = "GLA00101";
inline constexpr std::string_view kBtnLogin = "GLA00102";
inline constexpr std::string_view kBtnRegister = "GLA00103";
inline constexpr std::string_view kBtnChangePassword = "GLA00104";
inline constexpr std::string_view kBtnStart = "GLA00105";
inline constexpr std::string_view kBtnAccount = "GLA00106";
inline constexpr std::string_view kBtnEnter = "GLA00107";
inline constexpr std::string_view kBtnModify = "GLA00108";
inline constexpr std::string_view kBtnLogout = "GLA00110";
inline constexpr std::string_view kBtnReturn = "GLT0000031";
inline constexpr std::string_view kBtnAgree = ::view::texts::kBZ000031;
inline constexpr std::string_view kBtnForum = ::view::texts::kBZ100031;
// Language ids: panel texts.
inline constexpr std::string_view kAccountTitle = "GLT000002";
inline constexpr std::string_view kRegisterTitle = "GLT000005";
inline constexpr std::string_view kLabelAccount = "GLT000006";
inline constexpr std::string_view kLabelPassword = "GLT000007";
inline constexpr std::string_view kLabelConfirm = "GLT000008";
inline constexpr std::string_view kLabelNewPassword = "GLT000018";
inline constexpr std::string_view kAccountRule = "GLT000015";
inline constexpr std::string_view kPasswordTitle = "GLT000104";
inline constexpr std::string_view kZoneChoice = "GLT0000010";
inline constexpr std::string_view kGroupLabel = "GLT000013";
inline constexpr std::string_view kZoneLabel = "GLT000014";
inline constexpr std::string_view kZoneTitle = "GLT0000030";
inline constexpr std::string_view kServerTitle = "GLT0000032";
inline constexpr std::string_view kServerHeader = "GLT000101";
inline constexpr std::string_view kRecommendHeader = "GLT000102";
inline constexpr std::string_view kRecentHeader = "GLT000103";
inline constexpr std::string_view kGroupHeader = "GLT000111";
inline constexpr std::string_view kRoleListTitle = "GLT000022";
inline constexpr std::string_view kRoleName = "GLT000023";
inline constexpr std::string_view kRoleId = "GLT000024";
inline constexpr std::string_view kAccountLine = "GLD000006";
// The zone line's id: "GLD00000" and the zone's status.
inline std::string zoneLineId(uint32_t status) { return "GLD00000" + std::to_string(status); }
inline constexpr std::string_view kNoticeTitle = ::view::texts::kGGN50001;
inline constexpr std::string_view kNoticeBody = ::view::texts::kGGN50002;
inline constexpr std::string_view kNoticeDate = ::view::texts::kGGN50003;
inline constexpr std::string_view kNoticeEmptyTitle = ::view::texts::kGGN60001;
inline constexpr std::string_view kNoticeEmptyBody = ::view::texts::kGGN60002;
inline constexpr std::string_view kNoticeEmptyDate = ::view::texts::kGGN60003;
inline constexpr std::string_view kNoticeWaiting = ::view::texts::kGGN60004;
inline constexpr std::string_view kNameHint = "GLN000001";

// Pictures.
inline constexpr std::string_view kPicBackground = "art/loading.jpg";
inline constexpr std::string_view kPicLogo = "art/loading_logo.png";
inline constexpr std::string_view kPicNoticeButton = "art/notice.png";
inline constexpr std::string_view kPicCarrierMore = "assets/img/telecom_more.png";
inline constexpr std::string_view kPicCarrierAbout = "assets/img/telecom_about.png";
using view::components::keys::kPicFrame;
using view::components::keys::kPicInput;
inline constexpr std::string_view kPicGroup = "art/daqu.png";
inline constexpr std::string_view kPicZoneFast = "art/fuwuqi02.png";
inline constexpr std::string_view kPicZoneBusy = "art/fuwuqi03.png";
inline constexpr std::string_view kPicZoneHot = "art/fuwuqi04.png";
inline constexpr std::string_view kPicZoneOffline = "art/fuwuqi01.png";
inline constexpr std::string_view kPicNewZone = "art/newzone.png";
inline constexpr std::string_view kPicHeader = "art/xuanqu_04.png";
inline constexpr std::string_view kPicHeaderLeft = "art/xuanqu_05.png";
inline constexpr std::string_view kPicHeaderRecommend = "art/xuanqu_02.png";
inline constexpr std::string_view kPicHeaderRecent = "art/xuanqu_03.png";
inline constexpr std::string_view kPicRoleRow = "art/xuanjuese_bg.png";
inline constexpr std::string_view kPicRoleHead = "art/card_kuang_1.png";
inline constexpr std::string_view kPicNoticeTop = "art/gonggao_top.png";
inline constexpr std::string_view kPicNoticeMiddle = "art/gonggao_bg.png";
inline constexpr std::string_view kPicNoticeBottom = "art/gonggao_bot.png";
inline constexpr std::string_view kPicNoticeTopHtml = "art/gonggao_top_new.png";
inline constexpr std::string_view kPicNoticeMiddleHtml = ::view::components::keys::kPicWebMiddle;
inline constexpr std::string_view kPicNoticeBottomHtml = ::view::components::keys::kPicWebBottom;
inline constexpr std::string_view kPicTermsTop = ::view::components::keys::kPicWebTop;
inline constexpr std::string_view kPicNoticeLine = ::view::components::keys::kPicWebDivider;
inline constexpr std::string_view kPicNoticeRow = "art/gonggaotxt_bg.png";
inline constexpr std::string_view kPicCreateBg = "art/xuanrenBg.png";
inline constexpr std::string_view kPicCreateCorner = "art/xr_tt.png";
inline constexpr std::string_view kPicCreateRow = "art/xr_name.png";
inline constexpr std::string_view kPicCreateMarker = "art/xr_on.png";
inline constexpr std::string_view kPicRollName = "art/changename.png";
using view::components::keys::kPicInput;

// Sounds.
using view::keys::kSoundTap;
using view::keys::kSoundTeamEffects;

// Log texts.
using ::model::rules::login::kLogTwoOwnKeys;
using ::model::rules::login::kLogTwoOwnKeysNew;
inline constexpr std::string_view kLogClearUser = "MainFrame.controlUserLoad.clearUserInfo 开始";
inline constexpr std::string_view kLogNoUserLoad = "MainFrame.controlUserLoad 为空";
inline constexpr std::string_view kLogNoMainFrame = "MainFrame 为空";
inline constexpr std::string_view kLogZonesHeld = "已经获取过分区列表,关闭公告后不会触发获取分区的请求";
inline constexpr std::string_view kLogAskZones = "第一次关闭公告,正在获取分区列表";
inline constexpr std::string_view kLogZonesFailed = "getZoneFail失败";
inline constexpr std::string_view kLogEntryFailed = "连接服务器错误!请重试";
inline constexpr std::string_view kLogEnterFailed = "enterGameCallFail失败";
inline constexpr std::string_view kLogGoodsFailed = "getGoodsFail失败";
inline constexpr std::string_view kLogCardsFailed = "getRoleCardFail失败";
inline constexpr std::string_view kLogCopyFailed = "copyFail失败";
inline constexpr std::string_view kLogGuildFailed = "allianceFail失败";
inline constexpr std::string_view kLogHomeLater = "登录完成,主页尚未实现,停在主舞台";
inline constexpr std::string_view kLogCreateFailed = "[通知:后端]创建角色失败啦！";
inline constexpr std::string_view kLogRollFailed = "[通知:后端]随机角色名失败！";
inline constexpr std::string_view kLogCreateWrongId = "创建角色服务器返回错误，包ID没有对应上";
inline constexpr std::string_view kCreateWrongIdText = "创建角色服务器返回错误，包ID没有对应上,请联系客服!";
inline constexpr std::string_view kLogRollWrongId = "随机角色名服务器返回错误，包ID没有对应上";
inline constexpr std::string_view kLogCopyWrongId = "[通知:后端]请求副本列表返回错误，包ID没有对应上";
inline constexpr std::string_view kCopyWrongIdText = "请求副本列表返回错误，包ID没有对应上,请联系客服!";
inline constexpr std::string_view kLogCopyRefused = "[通知:后端]注册时请求副本数据失败！";
inline constexpr std::string_view kLogNoticeAsked = "已经向 ";
inline constexpr std::string_view kLogNoticeAskedTail = " 请求公告数据";
inline constexpr std::string_view kLogTermsAskedTail = " 请求条款数据";
inline constexpr std::string_view kLogNoticeClosed = "公告处于关闭状态,忽略了上一次请求的HTTP回应";
inline constexpr std::string_view kLogNoticeEmpty = "[通知平台]没有获取到公告!";
inline constexpr std::string_view kLogNoticeBad = "日志返回错误:";
inline constexpr std::string_view kLogNoticeFetchFailed = "HTTP IO 错误 获取公告信息出错,继续获取分区列表";
inline constexpr std::string_view kLogTermsDone = "条款加载完毕";
inline constexpr std::string_view kLogNotWebAddress = "不是网页地址,不打开 : ";
inline constexpr std::string_view kTextBrowserFailed = "GWE00008";  // 浏览器没有打开，网页无法显示。

}  // namespace view::login::keys
