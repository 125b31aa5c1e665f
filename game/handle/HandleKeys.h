#pragma once
// The bridge keys, item names, language ids and log texts of the request handlers and rule helpers, spelt
// as the other modules and the language packs know them.

#include <cstdint>
#include <string>
#include <string_view>

namespace handle::keys {

// Bridges.
inline constexpr std::string_view kPlayerRecord = "Socket.处理特定块";
inline constexpr std::string_view kPopWindow = "场景.弹出窗口";
inline constexpr std::string_view kBrowser = "场景.浏览器";
inline constexpr std::string_view kSetGuideFlow = "场景.设置引导流程";
inline constexpr std::string_view kShowGuide = "场景.显示新手引导";
inline constexpr std::string_view kChangWanCollect = "平台.畅玩.采集";
inline constexpr std::string_view kEwanCollect = "平台.益玩.采集";
inline constexpr std::string_view kCardCountChanged = "数据.人物卡牌数量变化";
inline constexpr std::string_view kItemCountChanged = "数据.背包材料数量变化";

// Bridge arguments.
inline constexpr std::string_view kBrowserRemove = "remove";

// Items.
inline constexpr std::string_view kGameAlert = "view_gameAlert";
inline constexpr std::string_view kLevelList = "view_LevelListSprite";

// Named objects.
inline constexpr std::string_view kZone = "Zone";

// Editions with a data-collection SDK.
inline constexpr std::string_view kEditionChangWan = "and_changwan";
inline constexpr std::string_view kEditionEwanChangWan = "and_ewan_changwan";
inline constexpr std::string_view kEditionEwanWanDJ = "and_ewan_wandj";

// Language ids: the login road's alerts.
inline constexpr std::string_view kAlertTitle = "GLEW0002";
inline constexpr std::string_view kAlertExit = "GLEW0003";
inline constexpr std::string_view kGuestWithoutName = "GLT000026";
inline constexpr std::string_view kLoginFailed = "GLT000027";
inline constexpr std::string_view kNoZones = "GLT000028";
inline constexpr std::string_view kZoneGroupsFailed = "GLT000029";
inline constexpr std::string_view kWrongReplyId = "GLT000030";
inline constexpr std::string_view kZoneListLostTitle = "GWE00001";
inline constexpr std::string_view kZoneListLostText = "GWE00002";
inline constexpr std::string_view kZoneListLostRetry = "GWE00003";

// Language ids: the award summary.
// The colour of quality q is the text of "GGQ3000" followed by q in decimal.
inline std::string qualityColourId(int32_t quality) { return "GGQ3000" + std::to_string(quality); }
inline constexpr std::string_view kCountColour = "GGQ39999";
inline constexpr std::string_view kFragmentSuffix = "GGQ300016";
inline constexpr std::string_view kUniversalFragmentName = "GVD00003";

// Log texts.
inline constexpr std::string_view kTencentSplitFailed = "拆分腾讯平台参数出错";
inline constexpr std::string_view kUnknownTaskKind = "服务器传过的任务没找到玩法类型 类型为:";
inline constexpr std::string_view kAwardApplied = "领奖更新本地数据完成并播放动画...";

// Client variables.
inline constexpr std::string_view kSectCount = "sectCount";

// Guild, guild war, friends, world boss and guild-lottery cool-downs.
inline constexpr std::string_view kOpenWaiting = "场景.打开提示";
inline constexpr std::string_view kCloseWaiting = "场景.关闭提示";
inline constexpr std::string_view kBuyPrompt = "场景.购买提示";
inline constexpr std::string_view kFriendListAgain = "Socket.好友列表";
inline constexpr std::string_view kAllianceBeKick = "allianceBeKick";
inline constexpr std::string_view kAllianceBeAccept = "allianceBeAccept";
inline constexpr std::string_view kAllianceDismissTime = "AllianceDismissTime";
inline constexpr std::string_view kAllianceFightRecover = "AllianceFightRecover";
inline constexpr std::string_view kFriendListSpace = "getFriendListSpace";
inline constexpr std::string_view kFriendListWaiting = "请求好友列表";
inline constexpr std::string_view kStrangerListWaiting = "请求陌生人助战列表";
// --- Cards, sweep and lottery -----------------------------------------------------------------------------
// Bridges.
inline constexpr std::string_view kCloseWindow = "场景.关闭弹窗";
inline constexpr std::string_view kFinishTask = "hand_finish_task";
// Items and prompts.
inline constexpr std::string_view kCardBagFull = "view_RoleCardNumOutPanel";
inline constexpr std::string_view kOneRewardPanel = "view_showOneRewardPanel";
inline constexpr std::string_view kTenRewardPanel = "view_showTenRewardPanel";
inline constexpr std::string_view kBuyPowerAlert = "buyPowerAlert";
// Client variables.
inline constexpr std::string_view kFastFightNeedLevel = "fastFightNeedLevel";
// Language ids: the sweep.
inline constexpr std::string_view kSweepLevelTip = "GGTIP0020";
inline constexpr std::string_view kSweepConfirmTitle = "GZA10003";
inline constexpr std::string_view kSweepConfirmText = "GZA10004";
inline constexpr std::string_view kSweepDontAsk = "GZD10002";
inline constexpr std::string_view kSweepDontAskFill = "GZA10005";
inline constexpr std::string_view kSweepConfirm = "GZA10006";
inline constexpr std::string_view kSweepCancel = "GZA10007";
inline constexpr std::string_view kLeadershipTitle = "GZS00016";
inline constexpr std::string_view kLeadershipText = "GWD006002";
// Waiting text of a draw, and the draw's quest codes by lottery kind.
inline constexpr std::string_view kDrawWaiting = "抽奖请求信息";
inline constexpr int32_t kCardDrawTask = 51;
inline constexpr int32_t kOtherDrawTask = 52;
inline constexpr int32_t kPrizeWheelKind = 106;

}  // namespace handle::keys
