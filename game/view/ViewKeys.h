#pragma once
// Bridge keys, asset-list item names, text ids and picture paths of the stage and its bars. They are
// data: other modules and the installed files name them, so they are spelt exactly as those do.

#include <string_view>

namespace view::keys {

// Scene bridges the main stage answers.
inline constexpr std::string_view kSwitchModule = "场景.切换模块";
inline constexpr std::string_view kOpenWindow = "场景.弹出窗口";
inline constexpr std::string_view kCloseWindow = "场景.关闭弹窗";
inline constexpr std::string_view kCloseAllWindows = "场景.关闭全部弹窗";
// Tutorial bridges the bottom bar runs or answers.
inline constexpr std::string_view kGuideStart = "场景.新手引导开始";
inline constexpr std::string_view kGuideSetFlow = "场景.设置引导流程";
inline constexpr std::string_view kGuideShow = "场景.显示新手引导";
// Poll bridges the top bar and the notice strip answer.
inline constexpr std::string_view kChatJump = "chat_jump";
inline constexpr std::string_view kRollNotice = "getted_new_rollNotice";

// Asset-list items.
inline constexpr std::string_view kItemMainStage = "view_mainStart";
inline constexpr std::string_view kItemUserGuide = "view_user_guide";
inline constexpr std::string_view kItemHome = "view_index";
inline constexpr std::string_view kItemTipNumber = "tipNumber";
// The player-state group the top bar's task badge counts.
inline constexpr std::string_view kGroupFinishableTasks = "canFinishTasks";
inline constexpr std::string_view kItemQuestPrize = "view_quest_getPrizePanel";
inline constexpr std::string_view kItemGuildChat = "view_allianceChatPanel";
inline constexpr std::string_view kItemPersonalInfo = "view_PersonalInfo";

// Log lines.
inline constexpr std::string_view kLogSwitch = "[事件桥:切换模块]";
inline constexpr std::string_view kLogSwitchShown = "[事件桥:切换模块]已存在:";
inline constexpr std::string_view kLogWindow = "[事件桥:弹出窗口]";
inline constexpr std::string_view kLogWindowFailed = "[事件桥:弹出窗口]获取失败";
inline constexpr std::string_view kLogWindowShown = "[事件桥:弹出窗口]已存在:";
inline constexpr std::string_view kReportSwitchEmpty = "没有取出来内容,为null!";

// Text ids.
inline constexpr std::string_view kTextRollNotice = "GGR00001";
inline constexpr std::string_view kTextTabLocked = "GGTIP0030";
inline constexpr std::string_view kTextNoGuild = "GGTIP0021";

// Pictures.
inline constexpr std::string_view kPicStageBg = "art/mainStartBg.jpg";
inline constexpr std::string_view kPicNoticeHorn = "art/bp_gonggao.png";
inline constexpr std::string_view kPicTopBg = "art/imageBigTopBg.png";
inline constexpr std::string_view kPicBanner = "art/goldbanner.png";
inline constexpr std::string_view kPicBannerRoof = "art/wuding.png";

// Sound of every tap.
inline constexpr std::string_view kSoundTap = "s_bt";
inline constexpr std::string_view kSoundTeamEffects = "音效";

}  // namespace view::keys
