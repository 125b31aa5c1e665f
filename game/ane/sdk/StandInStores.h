#pragma once
// The scripted stand-ins of the store SDKs (StoreSdks.h), by the SDK names their scripts go under: "nd91",
// "uc", "djoy", "qq", "miui", "lanbo", "baidu". Each records the operations asked of it (ids and codes,
// never tokens) and answers as its script says; a login's user id and session come from the answer's
// fields "uid" and "session" (each stand-in has defaults), so a test and a developer can make any account.
//
// EXAMPLE:
//   auto sdk = std::make_shared<sdk::StandInMiui>(sdk::Script().then("login", sdk::Answer::failure(-102)));

#include <memory>
#include <string>

#include "game/ane/sdk/StandInStore.h"
#include "game/ane/sdk/StoreSdks.h"

namespace ane::sdk {

// The session a stand-in gives a user id when its script names none; the development server accepts
// exactly these as a store login's proof.
std::string standInSession(std::string_view store, std::string_view uid);

class StandInNd91 : public StandInStore, public Nd91Sdk {
 public:
  explicit StandInNd91(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  int64_t start(int64_t appId, const std::string& appKey, int64_t versionCheck) override;
  void setScreenOrientation(int64_t orientation) override;
  void setAutoRotation(bool on) override;
  void setDebugMode(int64_t flag) override;
  void login(int64_t flag) override;
  void logout(int64_t flag) override;
  void enterPlatform(int64_t flag) override;
  int64_t enterBBS(int64_t flag) override;
  int64_t feedback() override;
  void showToolbar(int64_t place) override;
  void hideToolbar() override;
  void showPausePage() override;
  void showExitPage() override;
  bool isAppInFront() override;
  bool willAutoLogin() override;
  bool isLogined() override { return logined_; }
  std::string loginUin() override { return uin_; }
  std::string sessionId() override { return session_; }
  std::string nickName() override { return nick_; }
  void payAsyn(const std::string& serial, const std::string& productId, const std::string& productName,
               double listPrice, double price, int64_t count, const std::string& description) override;

 private:
  bool logined_ = false;
  std::string uin_, session_, nick_;
};

class StandInUc : public StandInStore, public UcSdk {
 public:
  // `successCode`: 0 for the Android SDK, 1 for the iOS one.
  explicit StandInUc(int64_t successCode, Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void setLogLevel(int64_t level) override;
  void setOrientation(int64_t orientation) override;
  void start(bool debug, int64_t logLevel, int64_t gameId, int64_t cpId, int64_t serverId,
             const std::string& serverName, bool payHistory, bool logout) override;
  void login(bool gameAccount, const std::string& title) override;
  void logout() override;
  void userCentre() override;
  void createFloatButton() override;
  void showFloatButton(int64_t x, int64_t y, bool visible) override;
  void hideFloatButton() override;
  void isVip() override;
  void vipInfo() override;
  void exit() override;
  std::string sessionId() override { return session_; }
  void pay(bool continuous, double amount, int64_t serverId, const std::string& roleId, const std::string& roleName,
           const std::string& grade, const std::string& customInfo) override;

 private:
  int64_t success_;
  std::string session_;
};

class StandInDjoy : public StandInStore, public DjoySdk {
 public:
  explicit StandInDjoy(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& merchantId, const std::string& appId, const std::string& serverSeq,
             const std::string& appKey) override;
  void login() override;
  void logout() override;
  void userCentre() override;
  void pay(double money, const std::string& goodsName, const std::string& extra) override;
  void pause() override;
  void resume() override;
};

class StandInQQ : public StandInStore, public QQSdk {
 public:
  explicit StandInQQ(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& appId) override;
  void login() override;
  void logout() override;
  void bindPayService() override;
  void setPayEnvironment(const std::string& environment) override;
  void setOfferId(const std::string& offerId) override;
  void setLogEnabled(bool on) override;
  void saveGameCoins(const SaveCoins& order) override;
  const SaveCoins& lastOrder() const { return last_; }

 private:
  SaveCoins last_;
};

class StandInMiui : public StandInStore, public MiuiSdk {
 public:
  explicit StandInMiui(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(int64_t appId, const std::string& appKey, const std::string& gameType, const std::string& payMode,
             const std::string& orientation) override;
  void login() override;
  void logout() override;
  void pay(const std::string& orderId, const std::string& userInfo, int64_t amount) override;
};

class StandInLanbo : public StandInStore, public LanboSdk {
 public:
  explicit StandInLanbo(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void create() override;
  void login(const std::string& clientId, const std::string& extendId, const std::string& clientKey,
             int64_t orientation) override;
  void logout(const std::string& clientId, const std::string& extendId, const std::string& clientKey) override;
  void pay(const Order& order) override;
  const Order& lastOrder() const { return last_; }

 private:
  Order last_;
};

class StandInBaidu : public StandInStore, public BaiduSdk {
 public:
  explicit StandInBaidu(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& appId, const std::string& appKey, const std::string& secretKey) override;
  bool isLogined() override { return logined_; }
  std::string userId() override { return uid_; }
  std::string sessionId() override { return session_; }
  void login() override;
  void logout() override;
  void accountManager() override;
  void pay(int64_t ratio, const std::string& currencyName, const std::string& orderId, int64_t amount,
           const std::string& description) override;

 private:
  bool logined_ = false;
  std::string uid_, session_;
};


class StandInPp : public StandInStore, public PpSdk {
 public:
  explicit StandInPp(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  bool isSupported() override { return script().flag("supported", true); }
  void start(const Settings& settings) override;
  void showLoginView() override;
  void showCentreView() override;
  std::string currentUserId() override { return uid_; }
  std::string currentUserName() override { return name_; }
  void requestSecurityInfo() override;
  void exchangeGoods(double price, const std::string& billNumber, const std::string& billTitle,
                     const std::string& roleId, int64_t zone) override;
  void alipayResult(const std::string& address) override;

 private:
  std::string uid_, name_;
};

class StandInTbt : public StandInStore, public TbtSdk {
 public:
  explicit StandInTbt(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(int64_t appId, int64_t orientation, bool third) override;
  void setAutoRotation(bool on) override;
  void setDebugMode(int64_t flag) override;
  std::string version() override { return "3.1.0"; }
  bool isLogined() override { return logined_; }
  std::string userId() override { return uid_; }
  std::string sessionId() override { return session_; }
  std::string nickName() override { return nick_; }
  int64_t login(int64_t flag) override;
  int64_t logout(int64_t flag) override;
  int64_t userCentre(int64_t flag) override;
  int64_t bbs(int64_t flag) override;
  int64_t payCoins(const std::string& orderId, int64_t money, const std::string& description) override;

 private:
  void signIn(const Answer& a);
  bool logined_ = false;
  std::string uid_, session_, nick_;
};

class StandInKy : public StandInStore, public KySdk {
 public:
  explicit StandInKy(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start() override;
  void setFrame(int64_t value) override;
  void setUrlScheme(const std::string& scheme) override;
  void attachToNavigation() override;
  void pay(const std::vector<std::pair<std::string, std::string>>& order) override;
  void changeScreen() override;
};

// One stand-in for the three union SDKs; `kind` is "android", "androidPayOnly" or "ios".
class StandInUnion : public StandInStore, public UnionSdk {
 public:
  StandInUnion(std::string kind, Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& appId, const std::string& appKey, const std::string& channel) override;
  void login() override;
  void logout() override;
  void userCentre() override;
  void bbs() override;
  bool hasUserCentre() override { return script().flag("hasUserCentre", true); }
  bool hasLogout() override { return script().flag("hasLogout", true); }
  bool hasBBS() override { return script().flag("hasBBS", false); }
  void pay(const PayInfo& info) override;
  bool payJson(const std::string& order) override;
  const PayInfo& lastPay() const { return last_; }
  const std::string& lastJson() const { return lastJson_; }

 private:
  std::string kind_;
  PayInfo last_;
  std::string lastJson_;
};

class StandInEwan : public StandInStore, public EwanSdk {
 public:
  explicit StandInEwan(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& appId, const std::string& signKey, int64_t debugMode, const std::string& packetId) override;
  void login() override;
  void userCentre() override;
  void logout() override;
  void pay(int64_t price, const std::string& serverId, const std::string& productName, const std::string& description,
           const std::string& customInfo) override;
  void collect(int64_t kind, const std::string& serverId, const std::string& roleName, const std::string& extension) override;
  void askUserCentre() override;
  void toast(const std::string& text) override;
  void sdkLog(const std::string& tag, const std::string& text) override;

 private:
  void account(std::string_view operation, bool loginOperation);
};

class StandInChangWan : public StandInStore, public ChangWanSdk {
 public:
  explicit StandInChangWan(Script script = {});
  void setReportSink(StoreReportSink sink) override { sinkReports(std::move(sink)); }
  void start(const std::string& appId, const std::string& signKey, int64_t debugMode, int64_t pageId) override;
  void loginView() override;
  void platformView() override;
  void payCentre(int64_t serverId, const std::string& customInfo, int64_t charge, const std::string& title) override;
  void release() override;
  void collect(int64_t kind, int64_t serverId, const std::string& roleName, const std::string& roleLevel,
               const std::string& extension) override;

 private:
  void status(std::string code, std::string level, double delayMs = 0);
};

}  // namespace ane::sdk
