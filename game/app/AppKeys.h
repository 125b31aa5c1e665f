#pragma once
// The bridge keys and log texts of the shell's side services (editions, reporters, the account switch and
// local notices), spelt as the peers and the adapters spell them.

#include "game/control/ControlKeys.h"
#include "game/model/ItemNames.h"

namespace app::keys {

// Bridges of the phone build's root.
inline constexpr const char* kExit = "系统.退出";
inline constexpr const char* kShortMacList = "系统.获取简短MAC列表";
inline constexpr const char* kMacList = "系统.获取MAC列表";

// Reporters and the account switch.
inline constexpr const char* kHttpLog = "HttpLog";
inline constexpr const char* kAccountSwitch = "系统.帐号切换";
// The phone build hides its web views while a prompt stands over them; the web screens register both.
inline constexpr const char* kHideBrowser = "系统.隐藏浏览器";
inline constexpr const char* kShowBrowser = "系统.显示浏览器";
// The data pack's version, asked by the settings screen.
inline constexpr const char* kPackVersion = "系统.GFile版本";
using game::control::keys::kPopWindow;
inline constexpr const char* kLoginView = items::kLoginview.data();
inline constexpr const char* kSaveSettings = "系统.保存SO";

// The local-notification adapter.
inline constexpr const char* kNoticeLater = "本地推送.延迟推送";
inline constexpr const char* kNoticeClear = "本地推送.清空";
inline constexpr const char* kNoticeOn = "本地推送.开启推送";
inline constexpr const char* kNoticeOff = "本地推送.关闭推送";

// The install-tracking adapter.
inline constexpr const char* kPartyTrackEvent = "PartyTrack.EventID";
inline constexpr const char* kPartyTrackPayment = "PartyTrack.Payment";

// The billing adapter's set-up wait, after which the store goes on without it.
inline constexpr const char* kBillingTimer = "AppBilling强行绕过";

// Named objects.
using game::control::keys::kAllInfo;
using game::control::keys::kAllSys;
// The root all screens hang from; the web screens find it to hide the game behind a page.
inline constexpr const char* kAllDisplay = "allDisplay";

}  // namespace app::keys
