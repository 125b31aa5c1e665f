#pragma once
// The bridge keys, named objects and texts of the connection and the shell's small services, spelt as the
// peers and the language pack spell them.

namespace game::control::keys {

// Bridges this library registers.
inline constexpr const char* kSocketSend = "Socket.发送";
inline constexpr const char* kSocketClose = "Socket.断开";
inline constexpr const char* kOpenWaiting = "场景.打开提示";
inline constexpr const char* kCloseWaiting = "场景.关闭提示";
inline constexpr const char* kBrowser = "场景.浏览器";

// Bridges this library runs, registered by the stage and the screens.
inline constexpr const char* kPopWindow = "场景.弹出窗口";
inline constexpr const char* kCloseWindow = "场景.关闭弹窗";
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

// Client-version check: built-in start-up codes.
inline constexpr const char* kUpdateTitle = "0029";
inline constexpr const char* kUpdateContent = "0030";
inline constexpr const char* kUpdateButton = "0031";
inline constexpr const char* kVersionRetry = "0039";
inline constexpr const char* kVersionFailTitle = "0044";
inline constexpr const char* kVersionFailContent = "0045";
inline constexpr const char* kServerErrorWindow = "Server Error";

// Named prompts: the catalogue's bridge, the prompts others name, and the screens its buttons open.
inline constexpr const char* kBuyAlert = "场景.购买提示";
inline constexpr const char* kSwitchModule = "场景.切换模块";
inline constexpr const char* kPromptBuyPower = "buyPowerAlert";
inline constexpr const char* kPromptBuyEnergy = "buyEnergyAlert";
inline constexpr const char* kPromptBuyBag = "buyBag";
inline constexpr const char* kPromptBuyGuildWar = "buyBangPaiZhan";
inline constexpr const char* kTopUpModule = "view_buyRmbPanel";
inline constexpr const char* kHomeModule = "view_index";
inline constexpr const char* kSaleWindow = "view_saleRoleCard";
inline constexpr const char* kGameAlert = "view_gameAlert";

}  // namespace game::control::keys
