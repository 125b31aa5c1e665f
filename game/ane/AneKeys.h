#pragma once
// The adapters' bridge keys. A store adapter's keys are "平台." + store word + "." + verb (a capability
// query puts "isSuper." before the verb); four services use prefix + verb. Keys that the adapters run into
// the rest of the game are brought in from the layer that declares them.

#include <string>
#include <string_view>
#include <vector>

#include "game/app/AppKeys.h"
#include "game/control/ControlKeys.h"

namespace ane::keys {

inline constexpr std::string_view kPlatformPrefix = "平台.";
inline constexpr std::string_view kCapability = "isSuper.";

// "平台." + store + "." + verb.
std::string platformKey(std::string_view store, std::string_view verb);
// "平台." + store + ".isSuper." + verb.
std::string capabilityKey(std::string_view store, std::string_view verb);
// The store word of a typed account ("平台.Facebook.登录" gives "Facebook"); "" when there is none.
std::string storeWordOf(std::string_view userType);

namespace store {
inline constexpr std::string_view k91 = "91";
inline constexpr std::string_view kPP = "pp";
inline constexpr std::string_view kTongbu = "tbt";
inline constexpr std::string_view kUC = "uc";
inline constexpr std::string_view kKuaiYong = "ky";
inline constexpr std::string_view kUnion = "hvt";
inline constexpr std::string_view kUnionIos = "hvtane";
inline constexpr std::string_view kUnionAndroid = "andHvtane";
inline constexpr std::string_view kEWan = "益玩";
inline constexpr std::string_view kChangWan = "畅玩";
inline constexpr std::string_view kDJoy = "djoy";
inline constexpr std::string_view kLanbo = "lanbo";
inline constexpr std::string_view kXiaomi = "miui";
inline constexpr std::string_view kQQ = "QQPay";
inline constexpr std::string_view kBaidu = "百度";
inline constexpr std::string_view kFacebook = "Facebook";
inline constexpr std::string_view kTStore = "TStore";
inline constexpr std::string_view kSms = "KeplowSMS";
inline constexpr std::string_view kAppStore = "app";
inline constexpr std::string_view kChangBa = "changba";
}  // namespace store

namespace verb {
inline constexpr std::string_view kLogin = "登录";
inline constexpr std::string_view kLogout = "注销";
inline constexpr std::string_view kPay = "支付";
inline constexpr std::string_view kAsyncBuy = "异步购买";
inline constexpr std::string_view kUserCenter = "用户中心";
inline constexpr std::string_view kHome = "平台";
inline constexpr std::string_view kForum = "BBS";
inline constexpr std::string_view kFeedback = "反馈";
inline constexpr std::string_view kShowTools = "显示工具";
inline constexpr std::string_view kHideTools = "隐藏工具";
inline constexpr std::string_view kShowFloat = "显示悬浮按钮";
inline constexpr std::string_view kHideFloat = "隐藏悬浮按钮";
inline constexpr std::string_view kVipInfo = "VipInfo";
inline constexpr std::string_view kIsVip = "isVip";
inline constexpr std::string_view kAccount = "账户";
inline constexpr std::string_view kReportRole = "采集";
inline constexpr std::string_view kRelease = "释放";
inline constexpr std::string_view kRegistered = "注册成功";
inline constexpr std::string_view kBuyConsumable = "购买消耗产品";
inline constexpr std::string_view kBought = "购买消耗产品成功";
inline constexpr std::string_view kCleanOrder = "清理订单";
inline constexpr std::string_view kResubmit = "自动补单";
inline constexpr std::string_view kVerify = "购买验证";
}  // namespace verb

// Which stores register a verb (the verb table of the scheme); capability verbs are listed without
// "isSuper.".
struct VerbUse {
  std::string_view verb;
  std::vector<std::string_view> stores;
  bool capability = false;
};
const std::vector<VerbUse>& verbTable();
// Whether the scheme has that store register that verb.
bool registers(std::string_view store, std::string_view verb);

// Keys of the other forms: prefix + verb.
inline constexpr std::string_view kSharePrefix = "友盟.";
inline constexpr std::string_view kNoticePrefix = "本地推送.";
inline constexpr std::string_view kTrackerPrefix = "PartyTrack.";
// The billing keys, spelt as the top-up screen runs them.
inline constexpr std::string_view kBillingPrefix = "Varnel.AppBilling.";
inline constexpr std::string_view kBillingPay = "Varnel.AppBilling.支付";
inline constexpr std::string_view kBillingClean = "Varnel.AppBilling.清理订单";
inline constexpr std::string_view kBillingResubmit = "Varnel.AppBilling.自动补单";

// Named objects of the top-up screen's receipt handlers (not bridge keys).
inline constexpr std::string_view kAppReceiptHandler = "平台.app.回调函数";
inline constexpr std::string_view kGoogleReceiptHandler = "平台.googlePlay.回调函数";

// Keys the adapters run into the rest of the game.
using game::control::keys::kCloseWaiting;    // "场景.关闭提示"
using game::control::keys::kOpenWaiting;     // "场景.打开提示" with " ", 0, false
using game::control::keys::kPopWindow;       // "场景.弹出窗口" with "view_loginview"
using game::control::keys::kTopUpQueryTimer; // "交易.查询结果"
using app::keys::kLoginView;
using app::keys::kSaveSettings;              // "系统.保存SO"
inline constexpr std::string_view kLoginDone = "帐号.登录成功";
inline constexpr std::string_view kHideBrowser = ::app::keys::kHideBrowser;
inline constexpr std::string_view kShowBrowser = ::app::keys::kShowBrowser;
inline constexpr std::string_view kStatTopUpDone = "统计.充值完成";
inline constexpr std::string_view kStatTopUpAsked = "统计.充值请求";

}  // namespace ane::keys
