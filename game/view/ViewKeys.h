#pragma once
// Bridge keys, asset-list item names, text ids and picture paths of the stage and its bars. They are
// data: other modules and the installed files name them, so they are spelt exactly as those do.

#include <string_view>
#include "game/control/ControlKeys.h"
#include "game/handle/HandleKeys.h"
#include "game/model/ItemNames.h"
#include "game/view/TextIds.h"
#include "game/app/ControlSound.h"

namespace view::keys {

// Scene bridges the main stage answers.
using ::game::control::keys::kCloseAllWindows;
using ::game::control::keys::kCloseWindow;
using ::game::control::keys::kPopWindow;
using ::game::control::keys::kSwitchModule;
// Tutorial bridges the bottom bar runs or answers.
inline constexpr std::string_view kGuideStart = "场景.新手引导开始";
using handle::keys::kSetGuideFlow;
using handle::keys::kShowGuide;
// Poll bridges the top bar and the notice strip answer.
using ::game::control::keys::kChatJump;
using ::game::control::keys::kNewRollNotice;

// The asset-list attribute of a module item that names the bottom bar's tab it marks.
inline constexpr std::string_view kTabAttribute = "tab";

// Asset-list items.
inline constexpr std::string_view kItemMainStage = items::kMainStart;
inline constexpr std::string_view kItemUserGuide = items::kUserGuide;
using ::game::control::keys::kHomeModule;
inline constexpr std::string_view kItemTipNumber = "tipNumber";
// The player-state group the top bar's task badge counts.
inline constexpr std::string_view kGroupFinishableTasks = "canFinishTasks";
inline constexpr std::string_view kItemQuestPrize = items::kQuestGetPrizePanel;
inline constexpr std::string_view kItemGuildChat = items::kAllianceChatPanel;
inline constexpr std::string_view kItemPersonalInfo = items::kPersonalInfo;

// Log lines.
inline constexpr std::string_view kLogSwitch = "[事件桥:切换模块]";
inline constexpr std::string_view kLogSwitchShown = "[事件桥:切换模块]已存在:";
inline constexpr std::string_view kLogWindow = "[事件桥:弹出窗口]";
inline constexpr std::string_view kLogWindowFailed = "[事件桥:弹出窗口]获取失败";
inline constexpr std::string_view kLogWindowShown = "[事件桥:弹出窗口]已存在:";
inline constexpr std::string_view kReportSwitchEmpty = "没有取出来内容,为null!";

// Text ids.
inline constexpr std::string_view kTextRollNotice = "GGR00001";
inline constexpr std::string_view kTextTabLocked = ::view::texts::kGGTIP0030;
inline constexpr std::string_view kTextNoGuild = "GGTIP0021";

// Pictures.
inline constexpr std::string_view kPicStageBg = "art/mainStartBg.jpg";
inline constexpr std::string_view kPicNoticeHorn = "art/bp_gonggao.png";
inline constexpr std::string_view kPicTopBg = "art/imageBigTopBg.png";
inline constexpr std::string_view kPicBanner = "art/goldbanner.png";
inline constexpr std::string_view kPicBannerRoof = "art/wuding.png";

// Sound of every tap.
inline constexpr std::string_view kSoundTap = "s_bt";
inline constexpr std::string_view kSoundLevelUp = "s_shengji";
inline constexpr std::string_view kSoundTeamEffects = ::app::kEffectGroup;

// Language ids ("ASLanguage.o.defaultName") some screens lay out otherwise.
inline constexpr std::string_view kLanguageVietnamese = "vi_vn";
inline constexpr std::string_view kLanguageIndonesian = "id_id";

}  // namespace view::keys
