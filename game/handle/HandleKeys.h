#pragma once
// The bridge keys, item names, language ids and log texts of the request handlers and rule helpers, spelt
// as the other modules and the language packs know them.

#include <cstdint>
#include <string>
#include <string_view>
#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"
#include "game/model/TextIds.h"
#include "game/model/rules/LineUpEditor.h"
#include "game/model/rules/progression/PromotionRules.h"

namespace handle::keys {

// Bridges.
using game::control::keys::kBrowser;
using game::control::keys::kPlayerRecord;
using game::control::keys::kPopWindow;
inline constexpr std::string_view kSetGuideFlow = "场景.设置引导流程";
inline constexpr std::string_view kShowGuide = "场景.显示新手引导";
inline constexpr std::string_view kChangWanCollect = "平台.畅玩.采集";
inline constexpr std::string_view kEwanCollect = "平台.益玩.采集";
inline constexpr std::string_view kCardCountChanged = "数据.人物卡牌数量变化";
using game::control::keys::kQuestGoodsChanged;

// Bridge arguments.
using game::control::keys::kBrowserRemove;

// Items.
using game::control::keys::kGameAlert;
inline constexpr std::string_view kLevelList = items::kLevelListSprite;

// Named objects.
inline constexpr std::string_view kZone = "Zone";

// Editions with a data-collection SDK.
inline constexpr std::string_view kEditionChangWan = "and_changwan";
inline constexpr std::string_view kEditionEwanChangWan = "and_ewan_changwan";
inline constexpr std::string_view kEditionEwanWanDJ = "and_ewan_wandj";

// Language ids: the world boss's failure alert.
inline constexpr std::string_view kWorldBossAlertTitle = "WBS00014";
inline constexpr std::string_view kWorldBossAlertOk = "WBS00017";
inline constexpr std::string_view kWorldBossFailed = "WBS00030";
// The log lines of a refused boss state and inspire.
inline constexpr std::string_view kLogBossStateRefused = "世界BOSS信息数据返回错误";
inline constexpr std::string_view kLogInspireRefused = "世界BOSS鼓舞数据返回错误";

// Language ids: the login road's alerts.
inline constexpr std::string_view kAlertTitle = ::texts::kGLEW0002;
inline constexpr std::string_view kAlertExit = "GLEW0003";
inline constexpr std::string_view kGuestWithoutName = "GLT000026";
inline constexpr std::string_view kLoginFailed = "GLT000027";
inline constexpr std::string_view kNoZones = "GLT000028";
inline constexpr std::string_view kZoneGroupsFailed = "GLT000029";
inline constexpr std::string_view kWrongReplyId = "GLT000030";
using game::control::keys::kConnectFailContent;
using game::control::keys::kConnectFailExit;
using game::control::keys::kConnectFailTitle;

// Language ids: the award summary.
// The colour of quality q is the text of "GGQ3000" followed by q in decimal.
inline std::string qualityColourId(int32_t quality) { return "GGQ3000" + std::to_string(quality); }
inline constexpr std::string_view kCountColour = "GGQ39999";
inline constexpr std::string_view kFragmentSuffix = ::model::progression::promotion::kTextFragment;
inline constexpr std::string_view kUniversalFragmentName = "GVD00003";

// Log texts.
inline constexpr std::string_view kTencentSplitFailed = "拆分腾讯平台参数出错";
inline constexpr std::string_view kUnknownTaskKind = "服务器传过的任务没找到玩法类型 类型为:";
inline constexpr std::string_view kAwardApplied = "领奖更新本地数据完成并播放动画...";

// Client variables.

// Guild, guild war, friends, world boss and guild-lottery cool-downs.
using game::control::keys::kBuyPrompt;
using game::control::keys::kCloseWaiting;
using game::control::keys::kOpenWaiting;
inline constexpr std::string_view kFriendListAgain = "Socket.好友列表";
inline constexpr std::string_view kAllianceBeKick = ::game::control::keys::kPromptGuildKicked;
inline constexpr std::string_view kAllianceBeAccept = ::game::control::keys::kPromptGuildAccepted;
inline constexpr std::string_view kFriendListWaiting = "请求好友列表";
inline constexpr std::string_view kStrangerListWaiting = "请求陌生人助战列表";
// --- Cards, sweep and lottery -----------------------------------------------------------------------------
// Bridges.
using game::control::keys::kCloseWindow;
using game::control::keys::kQuestHandFinish;
// Items and prompts.
inline constexpr std::string_view kCardBagFull = items::kRoleCardNumOutPanel;
inline constexpr std::string_view kOneRewardPanel = items::kShowOneRewardPanel;
inline constexpr std::string_view kTenRewardPanel = items::kShowTenRewardPanel;
using game::control::keys::kPromptBuyPower;
// Client variables.
inline constexpr std::string_view kFastFightNeedLevel = "fastFightNeedLevel";
// Language ids: the sweep.
inline constexpr std::string_view kSweepLevelTip = "GGTIP0020";
inline constexpr std::string_view kSweepConfirmTitle = "GZA10003";
inline constexpr std::string_view kSweepConfirmText = "GZA10004";
inline constexpr std::string_view kSweepDontAsk = ::texts::kGZD10002;
inline constexpr std::string_view kSweepDontAskFill = "GZA10005";
inline constexpr std::string_view kSweepConfirm = "GZA10006";
inline constexpr std::string_view kSweepCancel = "GZA10007";
inline constexpr std::string_view kLeadershipTitle = "GZS00016";
inline constexpr std::string_view kLeadershipText = ::model::rules::lineup::kMsgLeadership;
// Waiting text of a draw, and the draw's quest codes by lottery kind.
inline constexpr std::string_view kDrawWaiting = "抽奖请求信息";
inline constexpr int32_t kCardDrawTask = 51;
inline constexpr int32_t kOtherDrawTask = 52;
inline constexpr int32_t kPrizeWheelKind = 106;

}  // namespace handle::keys
