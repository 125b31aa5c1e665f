#pragma once
// The narrow interfaces of the store login-and-payment SDKs, one per SDK, with the operations their
// adapters call. Each SDK reports on its one listener (StoreReport); the report kinds are listed with each
// interface. start() and the key operations may throw SdkError, as a native extension does.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Object.h"
#include "game/ane/sdk/StoreReport.h"

namespace ane::sdk {

// The 91 store's SDK, on both systems. Reports: "init" (level: 0 started), "login" (0 logged in, -12
// cancelled), "pay" (0, -18004, -6004, -4004 …; on iOS the data holds the purchase's fields), "pauseClosed",
// "exit", "sessionInvalid", "leave".
class Nd91Sdk {
 public:
  virtual ~Nd91Sdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual int64_t start(int64_t appId, const std::string& appKey, int64_t versionCheck) = 0;
  virtual void setScreenOrientation(int64_t orientation) = 0;
  virtual void setAutoRotation(bool on) = 0;
  virtual void setDebugMode(int64_t flag) = 0;
  virtual void login(int64_t flag) = 0;
  virtual void logout(int64_t flag) = 0;
  virtual void enterPlatform(int64_t flag) = 0;
  virtual int64_t enterBBS(int64_t flag) = 0;
  virtual int64_t feedback() = 0;
  virtual void showToolbar(int64_t place) = 0;
  virtual void hideToolbar() = 0;
  virtual void showPausePage() = 0;
  virtual void showExitPage() = 0;
  virtual bool isAppInFront() = 0;
  virtual bool willAutoLogin() = 0;
  virtual bool isLogined() = 0;
  virtual std::string loginUin() = 0;
  virtual std::string sessionId() = 0;
  virtual std::string nickName() = 0;
  // The asynchronous purchase; the outcome comes as a "pay" report.
  virtual void payAsyn(const std::string& serial, const std::string& productId, const std::string& productName,
                       double listPrice, double price, int64_t count, const std::string& description) = 0;
};

// UC's SDK, on both systems. Reports: "init", "login" (-600 login screen closed), "logout", "float"
// (-700, -701), "userCentreLeft", "sdkLeft", "pay" (-500 page left, -2 failed; data: orderId, orderAmount,
// payWay, payWayName), "uPoint", "vip", "vipInfo", "noLoginExit", "payPageLeft". The success code is given
// with each stand-in: 0 on Android, 1 on iOS.
class UcSdk {
 public:
  virtual ~UcSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void setLogLevel(int64_t level) = 0;
  virtual void setOrientation(int64_t orientation) = 0;
  virtual void start(bool debug, int64_t logLevel, int64_t gameId, int64_t cpId, int64_t serverId,
                     const std::string& serverName, bool payHistory, bool logout) = 0;
  virtual void login(bool gameAccount, const std::string& title) = 0;
  virtual void logout() = 0;
  virtual void userCentre() = 0;
  virtual void createFloatButton() = 0;
  virtual void showFloatButton(int64_t x, int64_t y, bool visible) = 0;
  virtual void hideFloatButton() = 0;
  virtual void isVip() = 0;
  virtual void vipInfo() = 0;
  virtual void exit() = 0;
  virtual std::string sessionId() = 0;
  virtual void pay(bool continuous, double amount, int64_t serverId, const std::string& roleId,
                   const std::string& roleName, const std::string& grade, const std::string& customInfo) = 0;
};

// D.Joy's SDK. Reports: "login" (level: JSON with success, memberId, token), "logout", "pay" (level: JSON
// with success), "userInfo".
class DjoySdk {
 public:
  virtual ~DjoySdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& merchantId, const std::string& appId, const std::string& serverSeq,
                     const std::string& appKey) = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void userCentre() = 0;
  virtual void pay(double money, const std::string& goodsName, const std::string& extra) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
};

// The QQ login and payment extension. Reports: "login" (level: the login reply's JSON text), "pay" (level:
// the payment reply's JSON text), "error" (level: the SDK's text).
class QQSdk {
 public:
  virtual ~QQSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& appId) = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void bindPayService() = 0;
  virtual void setPayEnvironment(const std::string& environment) = 0;
  virtual void setOfferId(const std::string& offerId) = 0;
  virtual void setLogEnabled(bool on) = 0;
  struct SaveCoins {
    std::string userId, userKey, sessionId, sessionType, zoneId, pf, pfKey, accountType, amount;
    bool amountChangeable = false;
    std::string picturePath;
    std::string metadata;  // the game's order, handed back with the booking
  };
  virtual void saveGameCoins(const SaveCoins& order) = 0;
};

// Xiaomi's SDK. Reports: "login" (level "code:uid:session"), "logout" (level: -104 logged out), "pay"
// (level: 0 paid).
class MiuiSdk {
 public:
  virtual ~MiuiSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(int64_t appId, const std::string& appKey, const std::string& gameType, const std::string& payMode,
                     const std::string& orientation) = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void pay(const std::string& orderId, const std::string& userInfo, int64_t amount) = 0;
};

// LANBO's SDK. Reports (success code 1): "init", "login" (data: the login text), "pay" (data: the refusal's
// reason, "error_token_expire" for an expired token), "logout".
class LanboSdk {
 public:
  virtual ~LanboSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void create() = 0;
  virtual void login(const std::string& clientId, const std::string& extendId, const std::string& clientKey,
                     int64_t orientation) = 0;
  virtual void logout(const std::string& clientId, const std::string& extendId, const std::string& clientKey) = 0;
  struct Order {
    std::string clientId, extendId;
    int64_t price = 0, count = 0;
    std::string gameOrder, productName, privateData, clientKey, serverFlag, notifyUrl;
    int64_t orientation = 0;
  };
  virtual void pay(const Order& order) = 0;
};

// Baidu's SDK. Reports: "login" (level "1021" logged in), "pay", "payQuery" (either payment report),
// "logout".
class BaiduSdk {
 public:
  virtual ~BaiduSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& appId, const std::string& appKey, const std::string& secretKey) = 0;
  virtual bool isLogined() = 0;
  virtual std::string userId() = 0;
  virtual std::string sessionId() = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void accountManager() = 0;
  virtual void pay(int64_t ratio, const std::string& currencyName, const std::string& orderId, int64_t amount,
                   const std::string& description) = 0;
};


// The PP assistant's SDK (iOS). Reports: "login" (data: the session token), "logout", "pay" (code: the
// exchange's result), "passwordCheck", "pageClosed", "webClosed".
class PpSdk {
 public:
  virtual ~PpSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual bool isSupported() = 0;
  struct Settings {
    std::string appId, appKey;
    int64_t rechargeAmount = 10;
    bool logging = true, longConnection = true, loginAfterLogout = true, rechargeOpen = true;
    std::string closedRechargeText;
    bool landscapeLeft = false, landscapeRight = false, portrait = true, portraitUpsideDown = true;
  };
  virtual void start(const Settings& settings) = 0;
  virtual void showLoginView() = 0;
  virtual void showCentreView() = 0;
  virtual std::string currentUserId() = 0;
  virtual std::string currentUserName() = 0;
  virtual void requestSecurityInfo() = 0;
  virtual void exchangeGoods(double price, const std::string& billNumber, const std::string& billTitle,
                             const std::string& roleId, int64_t zone) = 0;
  virtual void alipayResult(const std::string& address) = 0;
};

// Tongbu's SDK (iOS). Reports: "init", "login", "logout", "leave", "buyOk", "buyFailed" (data: {order}),
// "toRecharge", "buyCancelled", "checkOk", "checkFailed", others.
class TbtSdk {
 public:
  virtual ~TbtSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(int64_t appId, int64_t orientation, bool third) = 0;
  virtual void setAutoRotation(bool on) = 0;
  virtual void setDebugMode(int64_t flag) = 0;
  virtual std::string version() = 0;
  virtual bool isLogined() = 0;
  virtual std::string userId() = 0;
  virtual std::string sessionId() = 0;
  virtual std::string nickName() = 0;
  virtual int64_t login(int64_t flag) = 0;
  virtual int64_t logout(int64_t flag) = 0;
  virtual int64_t userCentre(int64_t flag) = 0;
  virtual int64_t bbs(int64_t flag) = 0;
  virtual int64_t payCoins(const std::string& orderId, int64_t money, const std::string& description) = 0;
};

// KuaiYong's payment SDK (iOS). It calls its delegate back through reports: "payState" (data: the
// player's selection and the order sequence), "checkResult" (code), "unionpayResult" (data),
// "userBehavior" (code).
class KySdk {
 public:
  virtual ~KySdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start() = 0;
  virtual void setFrame(int64_t value) = 0;
  virtual void setUrlScheme(const std::string& scheme) = 0;
  virtual void attachToNavigation() = 0;
  virtual void pay(const std::vector<std::pair<std::string, std::string>>& order) = 0;
  virtual void changeScreen() = 0;
};

// The union channel SDK. Android with login reports "login" (level: JSON code, uid, sid), "logout" (level:
// JSON code, msg), "pay" (code; 100 paid); the payment-only Android SDK reports "pay"; the iOS one reports
// "note" (level: the notification's code text, data: its object).
class UnionSdk {
 public:
  virtual ~UnionSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& appId, const std::string& appKey, const std::string& channel) = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void userCentre() = 0;
  virtual void bbs() = 0;
  virtual bool hasUserCentre() = 0;
  virtual bool hasLogout() = 0;
  virtual bool hasBBS() = 0;
  struct PayInfo {
    std::string serverName, appOrderId;
    int64_t productId = 0, price = 0;
    std::string userName;
    int64_t userId = 0;
    std::string privateInfo;
  };
  virtual void pay(const PayInfo& info) = 0;
  // The iOS SDK takes the order as JSON text and answers at once whether it took it.
  virtual bool payJson(const std::string& order) = 0;
};

// The eWan union SDK. Reports: "init" (code: EwanCodes), "account" (code; data: {login: bool, openId,
// sign, timestamp, token} — `ok` as code 0), "pay", "logout"; hasUserCentre answers by a "hasUserCentre"
// report (data: bool).
class EwanSdk {
 public:
  virtual ~EwanSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& appId, const std::string& signKey, int64_t debugMode,
                     const std::string& packetId) = 0;
  virtual void login() = 0;
  virtual void userCentre() = 0;
  virtual void logout() = 0;
  virtual void pay(int64_t price, const std::string& serverId, const std::string& productName,
                   const std::string& description, const std::string& customInfo) = 0;
  virtual void collect(int64_t kind, const std::string& serverId, const std::string& roleName,
                       const std::string& extension) = 0;
  virtual void askUserCentre() = 0;
  virtual void toast(const std::string& text) = 0;
  virtual void sdkLog(const std::string& tag, const std::string& text) = 0;
};
// The eWan union SDK's numbers for the codes its adapter tells apart.
namespace ewan {
inline constexpr int64_t kStartOk = 1;
inline constexpr int64_t kPayOk = 2;
inline constexpr int64_t kSwitched = 3;
inline constexpr int64_t kLoggedOut = 4;
}  // namespace ewan

// The ChangWan SDK. Every outcome is a "status" report: level = the status code text ("200" …), data = the
// status's level text.
class ChangWanSdk {
 public:
  virtual ~ChangWanSdk() = default;
  virtual void setReportSink(StoreReportSink sink) = 0;
  virtual void start(const std::string& appId, const std::string& signKey, int64_t debugMode, int64_t pageId) = 0;
  virtual void loginView() = 0;
  virtual void platformView() = 0;
  virtual void payCentre(int64_t serverId, const std::string& customInfo, int64_t charge, const std::string& title) = 0;
  virtual void release() = 0;
  virtual void collect(int64_t kind, int64_t serverId, const std::string& roleName, const std::string& roleLevel,
                       const std::string& extension) = 0;
};

}  // namespace ane::sdk
