#pragma once

#include "game/model/ItemNames.h"
#include "game/model/TextIds.h"
// The bridge keys, named objects and texts of the connection and the shell's small services, spelt as the
// peers and the language pack spell them.

namespace game::control::keys {

// Bridges this library registers.
inline constexpr const char* kSocketSend = "Socket.发送";
inline constexpr const char* kSocketClose = "Socket.断开";
inline constexpr const char* kOpenWaiting = "场景.打开提示";
inline constexpr const char* kCloseWaiting = "场景.关闭提示";
inline constexpr const char* kBrowser = "场景.浏览器";

// Scene bridges the main stage registers; callers use the typed calls of Scene.h.
inline constexpr const char* kSwitchModule = "场景.切换模块";
inline constexpr const char* kPopWindow = "场景.弹出窗口";
inline constexpr const char* kCloseWindow = "场景.关闭弹窗";
inline constexpr const char* kCloseAllWindows = "场景.关闭全部弹窗";

// Bridges this library runs, registered by the screens.
inline constexpr const char* kBrowserLoaded = "场景.浏览器加载完毕";
inline constexpr const char* kBrowserFailed = "场景.浏览器加载失败";

// Verbs of the browser bridge.
inline constexpr const char* kBrowserCreate = "createWebView";
inline constexpr const char* kBrowserLoadUrl = "loadUrl";
inline constexpr const char* kBrowserAdd = "add";
inline constexpr const char* kBrowserRemove = "remove";
inline constexpr const char* kBrowserDispose = "dispose";

// Named objects of the framework's registry.
inline constexpr const char* kAllInfo = "allInfo";
inline constexpr const char* kAllSys = "allSys";

// Asset-list items of the tips layer.
inline constexpr const char* kTipsSprite = "tipsSprite";
inline constexpr const char* kDefaultTips = "defaultTips";

// Connection alerts: language ids of the connect failure, built-in start-up codes of the final failure.
inline constexpr const char* kConnectFailTitle = "GWE00001";
inline constexpr const char* kConnectFailContent = "GWE00002";
inline constexpr const char* kConnectFailExit = "GWE00003";
inline constexpr const char* kConnectFailRetry = "GWE00004";
inline constexpr const char* kSendFailTitle = "0020";
inline constexpr const char* kSendFailContent = "0021";
inline constexpr const char* kSendFailExit = "0022";
inline constexpr const char* kSendFailRetry = "0023";
// A request that changes state and lost its answer: its outcome is unknown until the next login.
inline constexpr const char* kOutcomeUnknownTitle = texts::kGZD00017.data();
inline constexpr const char* kOutcomeUnknownContent = "GWEoutcomeUnknown";
inline constexpr const char* kOutcomeUnknownOk = texts::kGZD00009.data();

// Client-version check: built-in start-up codes.
inline constexpr const char* kUpdateTitle = "0029";
inline constexpr const char* kUpdateContent = "0030";
inline constexpr const char* kUpdateButton = "0031";
inline constexpr const char* kVersionRetry = "0039";
inline constexpr const char* kVersionFailTitle = "0044";
inline constexpr const char* kVersionFailContent = "0045";
inline constexpr const char* kServerErrorWindow = "Server Error";

// Quest engine: the bridges it registers (the data-change keys are run by the modules that change the data,
// "index_repeat_run" by the home screen) and its log line.
inline constexpr const char* kQuestGoodsChanged = "数据.背包材料数量变化";
inline constexpr const char* kQuestStageChanged = "数据.关卡信息变化";
inline constexpr const char* kQuestTaskChanged = "数据.任务信息变化";
inline constexpr const char* kQuestMonthCardBought = "数据.月卡充值成功";
inline constexpr const char* kQuestRepeatRun = "index_repeat_run";
inline constexpr const char* kQuestHandFinish = "hand_finish_task";
inline constexpr const char* kQuestSectHandFinish = "sect_hand_finish_task";
inline constexpr const char* kQuestAllianceHandFinish = "alliance_hand_finish_task";
inline constexpr const char* kQuestProgressLog = "已经从服务器获得任务进度, 进度列表长度为:";
// The player record, the level and campaign rules, the daily reset and clearing the player's data.
inline constexpr const char* kPlayerRecord = "Socket.处理特定块";
inline constexpr const char* kTopUpTotalChanged = "数据.充值总元宝变化";
inline constexpr const char* kCreateTaskList = "create_task_list";
inline constexpr const char* kStopNewIcon = "stop_new_icon";
inline constexpr const char* kNextDayTimer = "明天倒计时";
inline constexpr const char* kArenaRewardTimer = "十点倒计时";
inline constexpr const char* kTopUpQueryTimer = "交易.查询结果";
inline constexpr const char* kArenaRewardVar = "wushentanrefresh";
// Battle fetchers and the recurring server queries.
inline constexpr const char* kRoundKey = "Socket包.战斗数据";
inline constexpr const char* kPKKey = "Socket包.PK数据";
inline constexpr const char* kBangZhanKey = "Socket包.帮战数据";
inline constexpr const char* kWorldBossKey = "Socket包.世界BOSS数据";
inline constexpr const char* kPlayGameEvent = "PlayGameEvent";
inline constexpr const char* kPlayGameInfo = "PlayGameInfo";
inline constexpr const char* kGateCountChanged = "数据.关卡数量变化";
inline constexpr const char* kProgressStats = "统计.进度";
inline constexpr const char* kBuyPrompt = "场景.购买提示";
inline constexpr const char* kBuyPKCDAlert = "buyPKCDAlert";
inline constexpr const char* kCloseGuide = "场景.关闭新手引导";
inline constexpr const char* kBangZhanView = items::kBangZhan.data();
inline constexpr const char* kJuDianView = "JuDianView";
inline constexpr const char* kNewsPoll = "index_repeat_run_chat";
inline constexpr const char* kChatPoll = "has_new_chat";
inline constexpr const char* kNewMessage = "getted_new_message";
inline constexpr const char* kNewRollNotice = "getted_new_rollNotice";
inline constexpr const char* kNewChat = "getted_new_chat";
inline constexpr const char* kChatJump = "chat_jump";
inline constexpr const char* kRechargeCredited = "GGTIP0003";
inline constexpr const char* kRollCard = "GGR00002";
inline constexpr const char* kRollGroup = "GGR00003";
inline constexpr const char* kRollArenaWin = "GGR00004";
inline constexpr const char* kRollArenaStreak = "GGR00005";
inline constexpr const char* kRollGate = "GGR00006";
inline constexpr const char* kRollWayDrop = "GGR10000";
inline constexpr const char* kRollWayTwo = "GGR10002";
inline constexpr const char* kRollWayThree = "GGR10003";
inline constexpr const char* kChatPosition = "GGL10003";
inline constexpr const char* kChatJoined = "GGL10004";
inline constexpr const char* kChatFive = "GGL10005";
inline constexpr const char* kChatSix = "GGL10006";
inline constexpr const char* kChatSeven = "GGL10007";
inline constexpr const char* kChatTime = "GGL00012";
// Named prompts: the catalogue's bridge, the prompts others name, and the screens its buttons open.
inline constexpr const char* kPromptBuyPower = "buyPowerAlert";
inline constexpr const char* kPromptBuyEnergy = "buyEnergyAlert";
inline constexpr const char* kPromptBuyBag = "buyBag";
inline constexpr const char* kPromptBuyGuildWar = "buyBangPaiZhan";
inline constexpr const char* kPromptIngotsShort = "RmbNotEnoughAlert";
inline constexpr const char* kPromptFriendPointsShort = "friendPointNotEnoughAlert";
inline constexpr const char* kPromptTopUp = "alertChongZhiTip";
inline constexpr const char* kPromptDecompose = "decomposeCard";
inline constexpr const char* kPromptGuildKicked = "allianceBeKick";
inline constexpr const char* kPromptGuildAccepted = "allianceBeAccept";
// The catalogue's verb that closes an alert a prompt returned.
inline constexpr const char* kPromptCancel = "onCancel";
inline constexpr const char* kTopUpModule = items::kBuyRmbPanel.data();
inline constexpr const char* kHomeModule = items::kIndex.data();
inline constexpr const char* kSaleWindow = items::kSaleRoleCard.data();
inline constexpr const char* kGameAlert = items::kGameAlert.data();

}  // namespace game::control::keys
