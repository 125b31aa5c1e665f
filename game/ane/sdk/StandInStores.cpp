#include "game/ane/sdk/StandInStores.h"

#include "engine/value/Json.h"

namespace ane::sdk {
namespace {

std::string number(double v) {
  std::string text = std::to_string(v);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string orDefault(const Answer& a, std::string_view field, std::string fallback) {
  std::string text = a.text(field);
  return text.empty() ? fallback : text;
}

std::string jsonText(const std::shared_ptr<rt::Object>& o) {
  auto text = rt::jsonStringify(rt::Value(o));
  return text.ok() ? text.value() : "{}";
}

}  // namespace

std::string standInSession(std::string_view store, std::string_view uid) {
  return "standin-" + std::string(store) + "-" + std::string(uid);
}

// --- 91 ---

StandInNd91::StandInNd91(Script script) : StandInStore("nd91", std::move(script)) {}

int64_t StandInNd91::start(int64_t appId, const std::string&, int64_t versionCheck) {
  throwIfScripted("NdInitSDK");
  record("start " + std::to_string(appId) + " " + std::to_string(versionCheck));
  startScriptedEvents();
  answerAs("start", "init", 0);
  return 0;
}

void StandInNd91::setScreenOrientation(int64_t o) { record("orientation " + std::to_string(o)); }
void StandInNd91::setAutoRotation(bool on) { record(std::string("autoRotation ") + (on ? "true" : "false")); }
void StandInNd91::setDebugMode(int64_t flag) { record("debug " + std::to_string(flag)); }

void StandInNd91::login(int64_t flag) {
  record("login " + std::to_string(flag));
  answerLater("login", [this](const Answer& a) {
    logined_ = a.ok() && !a.fields->has("notLogined");
    uin_ = logined_ ? orDefault(a, "uid", "91001") : "";
    session_ = logined_ ? orDefault(a, "session", standInSession("91", uin_)) : "";
    nick_ = logined_ ? orDefault(a, "nick", "九一玩家") : "";
    reportSinkOrNothing(reportOf("login", a, 0));
  });
}

void StandInNd91::logout(int64_t flag) {
  record("logout " + std::to_string(flag));
  logined_ = false;
}
void StandInNd91::enterPlatform(int64_t flag) { record("platform " + std::to_string(flag)); }
int64_t StandInNd91::enterBBS(int64_t flag) {
  record("bbs " + std::to_string(flag));
  return 0;
}
int64_t StandInNd91::feedback() {
  record("feedback");
  return 0;
}
void StandInNd91::showToolbar(int64_t place) { record("toolbar " + std::to_string(place)); }
void StandInNd91::hideToolbar() { record("hideToolbar"); }
void StandInNd91::showPausePage() { record("pausePage"); }
void StandInNd91::showExitPage() {
  record("exitPage");
  answerLater("exitPage", [this](const Answer& a) {
    if (a.ok()) reportSinkOrNothing(reportOf("exit", a, 0));
  });
}
bool StandInNd91::isAppInFront() { return script().flag("inFront", true); }
bool StandInNd91::willAutoLogin() { return script().flag("autoLogin", false); }

void StandInNd91::payAsyn(const std::string& serial, const std::string& productId, const std::string&, double,
                          double price, int64_t count, const std::string&) {
  record("payAsyn " + serial + " " + productId + " " + number(price) + " " + std::to_string(count));
  answerAs("pay", "pay", 0);
}

// --- UC ---

StandInUc::StandInUc(int64_t successCode, Script script) : StandInStore("uc", std::move(script)), success_(successCode) {}

void StandInUc::setLogLevel(int64_t level) { record("logLevel " + std::to_string(level)); }
void StandInUc::setOrientation(int64_t o) { record("orientation " + std::to_string(o)); }

void StandInUc::start(bool, int64_t, int64_t gameId, int64_t cpId, int64_t serverId, const std::string&, bool, bool) {
  throwIfScripted("initSDK");
  record("start " + std::to_string(gameId) + " " + std::to_string(cpId) + " " + std::to_string(serverId));
  startScriptedEvents();
  answerAs("start", "init", success_);
}

void StandInUc::login(bool gameAccount, const std::string&) {
  record(std::string("login ") + (gameAccount ? "true" : "false"));
  session_.clear();
  answerLater("login", [this](const Answer& a) {
    if (a.ok()) session_ = orDefault(a, "session", standInSession("uc", "uc001"));
    reportSinkOrNothing(reportOf("login", a, success_));
  });
}

void StandInUc::logout() {
  record("logout");
  session_.clear();
  answerAs("logout", "logout", success_);
}
void StandInUc::userCentre() { record("userCentre"); }
void StandInUc::createFloatButton() { record("createFloat"); }
void StandInUc::showFloatButton(int64_t x, int64_t y, bool) { record("showFloat " + std::to_string(x) + " " + std::to_string(y)); }
void StandInUc::hideFloatButton() { record("hideFloat"); }
void StandInUc::isVip() {
  record("isVip");
  answerAs("isVip", "vip", success_);
}
void StandInUc::vipInfo() {
  record("vipInfo");
  answerAs("vipInfo", "vipInfo", success_);
}
void StandInUc::exit() { record("exit"); }

void StandInUc::pay(bool, double amount, int64_t serverId, const std::string& roleId, const std::string&,
                    const std::string&, const std::string& customInfo) {
  record("pay " + number(amount) + " " + std::to_string(serverId) + " " + roleId + " " + customInfo);
  answerAs("pay", "pay", success_);
}

// --- D.Joy ---

StandInDjoy::StandInDjoy(Script script) : StandInStore("djoy", std::move(script)) {}

void StandInDjoy::start(const std::string& merchantId, const std::string& appId, const std::string& serverSeq,
                        const std::string&) {
  throwIfScripted("init");
  record("start " + merchantId + " " + appId + " " + serverSeq);
  startScriptedEvents();
}

void StandInDjoy::login() {
  record("login");
  answerLater("login", [this](const Answer& a) {
    auto level = rt::Object::create();
    level->set("success", rt::Value(a.ok()));
    if (a.ok()) {
      const std::string uid = orDefault(a, "uid", "dj001");
      level->set("memberId", rt::Value(uid));
      level->set("token", rt::Value(orDefault(a, "session", standInSession("djoy", uid))));
    }
    reportSinkOrNothing({"login", a.ok() ? 0 : a.code, jsonText(level), {}});
  });
}

void StandInDjoy::logout() {
  record("logout");
  answerLater("logout", [this](const Answer& a) { reportSinkOrNothing(reportOf("logout", a, 0)); });
}
void StandInDjoy::userCentre() { record("userCentre"); }

void StandInDjoy::pay(double money, const std::string&, const std::string& extra) {
  record("pay " + number(money) + " " + extra);
  answerLater("pay", [this](const Answer& a) {
    auto level = rt::Object::create();
    level->set("success", rt::Value(a.ok()));
    reportSinkOrNothing({"pay", a.ok() ? 0 : a.code, jsonText(level), {}});
  });
}
void StandInDjoy::pause() { record("pause"); }
void StandInDjoy::resume() { record("resume"); }

// --- QQ ---

StandInQQ::StandInQQ(Script script) : StandInStore("qq", std::move(script)) {}

void StandInQQ::start(const std::string& appId) {
  throwIfScripted("init");
  record("start " + appId);
  startScriptedEvents();
}

void StandInQQ::login() {
  record("login");
  answerLater("login", [this](const Answer& a) {
    auto reply = rt::Object::create();
    if (a.ok()) {
      const std::string uid = orDefault(a, "uid", "QQOPEN001");
      reply->set("ret", rt::Value(0));
      reply->set("openid", rt::Value(uid));
      reply->set("access_token", rt::Value(orDefault(a, "session", standInSession("qq", uid))));
      reply->set("pay_token", rt::Value(orDefault(a, "payToken", "pt-" + uid)));
      reply->set("pf", rt::Value(orDefault(a, "pf", "desktop_m_qq")));
      reply->set("pfkey", rt::Value(orDefault(a, "pfkey", "pfkey-" + uid)));
    } else {
      reply->set("ret", rt::Value(1));
      reply->set("sid", rt::Value(static_cast<double>(a.code)));
    }
    reportSinkOrNothing({"login", a.ok() ? 0 : a.code, jsonText(reply), {}});
  });
}

void StandInQQ::logout() { record("logout"); }
void StandInQQ::bindPayService() { record("bindPay"); }
void StandInQQ::setPayEnvironment(const std::string& environment) { record("environment " + environment); }
void StandInQQ::setOfferId(const std::string& offerId) { record("offerId " + offerId); }
void StandInQQ::setLogEnabled(bool on) { record(std::string("log ") + (on ? "true" : "false")); }

void StandInQQ::saveGameCoins(const SaveCoins& order) {
  last_ = order;
  record("saveGameCoins " + order.userId + " " + order.zoneId + " " + order.amount + " " + order.metadata);
  answerLater("pay", [this](const Answer& a) {
    auto reply = rt::Object::create();
    reply->set("resultCode", rt::Value(a.ok() ? 0.0 : static_cast<double>(a.code)));
    for (const char* field : {"payChannel", "payState", "provideState", "saveNum"})
      if (a.fields->has(field)) reply->set(field, a.value(field));
    reportSinkOrNothing({"pay", a.ok() ? 0 : a.code, jsonText(reply), {}});
  });
}

// --- Xiaomi ---

StandInMiui::StandInMiui(Script script) : StandInStore("miui", std::move(script)) {}

void StandInMiui::start(int64_t appId, const std::string&, const std::string& gameType, const std::string& payMode,
                        const std::string& orientation) {
  throwIfScripted("init");
  record("start " + std::to_string(appId) + " " + gameType + " " + payMode + " " + orientation);
  startScriptedEvents();
}

void StandInMiui::login() {
  record("login");
  answerLater("login", [this](const Answer& a) {
    const std::string uid = orDefault(a, "uid", "mi001");
    const std::string level = a.ok() ? "0:" + uid + ":" + orDefault(a, "session", standInSession("miui", uid))
                                     : std::to_string(a.code) + "::";
    reportSinkOrNothing({"login", a.ok() ? 0 : a.code, a.fields->has("level") ? a.text("level") : level, {}});
  });
}

void StandInMiui::logout() {
  record("logout");
  answerAs("logout", "logout", -104);
}

void StandInMiui::pay(const std::string& orderId, const std::string& userInfo, int64_t amount) {
  record("pay " + orderId + " " + userInfo + " " + std::to_string(amount));
  answerAs("pay", "pay", 0);
}

// --- LANBO ---

StandInLanbo::StandInLanbo(Script script) : StandInStore("lanbo", std::move(script)) {}

void StandInLanbo::create() {
  throwIfScripted("create");
  record("create");
  startScriptedEvents();
}

void StandInLanbo::login(const std::string&, const std::string& extendId, const std::string&, int64_t orientation) {
  record("login " + extendId + " " + std::to_string(orientation));
  answerLater("login", [this](const Answer& a) {
    StoreReport r = reportOf("login", a, 1);
    if (a.ok() && !a.fields->has("data")) r.data = rt::Value(standInSession("lanbo", orDefault(a, "uid", "lb001")));
    reportSinkOrNothing(r);
  });
}

void StandInLanbo::logout(const std::string&, const std::string& extendId, const std::string&) {
  record("logout " + extendId);
}

void StandInLanbo::pay(const Order& order) {
  last_ = order;
  record("pay " + order.gameOrder + " " + std::to_string(order.price) + " " + order.serverFlag);
  answerAs("pay", "pay", 1);
}

// --- Baidu ---

StandInBaidu::StandInBaidu(Script script) : StandInStore("baidu", std::move(script)) {
  if (this->script().flag("loggedIn", false)) {
    logined_ = true;
    uid_ = this->script().optionText("uid", "bd001");
    session_ = this->script().optionText("session", standInSession("baidu", uid_));
  }
}

void StandInBaidu::start(const std::string& appId, const std::string&, const std::string&) {
  throwIfScripted("init");
  record("start " + appId);
  startScriptedEvents();
}

void StandInBaidu::login() {
  record("login");
  answerLater("login", [this](const Answer& a) {
    logined_ = a.ok();
    uid_ = a.ok() ? orDefault(a, "uid", "bd001") : "";
    session_ = a.ok() ? orDefault(a, "session", standInSession("baidu", uid_)) : "";
    StoreReport r = reportOf("login", a, 0);
    r.level = a.ok() ? "1021" : (a.fields->has("level") ? a.text("level") : std::to_string(a.code));
    reportSinkOrNothing(r);
  });
}

void StandInBaidu::logout() {
  record("logout");
  answerLater("logout", [this](const Answer& a) {
    logined_ = false;
    reportSinkOrNothing(reportOf("logout", a, 0));
  });
}
void StandInBaidu::accountManager() { record("accountManager"); }

void StandInBaidu::pay(int64_t ratio, const std::string&, const std::string& orderId, int64_t amount, const std::string&) {
  record("pay " + std::to_string(ratio) + " " + orderId + " " + std::to_string(amount));
  answerAs("pay", "pay", 0);
}

}  // namespace ane::sdk

namespace ane::sdk {

// --- PP ---

StandInPp::StandInPp(Script script) : StandInStore("pp", std::move(script)) {}

void StandInPp::start(const Settings& settings) {
  throwIfScripted("initSDK");
  record("start " + std::to_string(settings.rechargeAmount));
  startScriptedEvents();
}

void StandInPp::showLoginView() {
  record("loginView");
  answerLater("login", [this](const Answer& a) {
    if (!a.ok()) return;  // the player closed the view
    uid_ = orDefault(a, "uid", "pp001");
    name_ = orDefault(a, "name", "pp玩家");
    StoreReport r{"login", 0, "", rt::Value(orDefault(a, "session", standInSession("pp", uid_)))};
    reportSinkOrNothing(r);
  });
}

void StandInPp::showCentreView() { record("centreView"); }
void StandInPp::requestSecurityInfo() { record("securityInfo"); }

void StandInPp::exchangeGoods(double price, const std::string& billNumber, const std::string&, const std::string& roleId,
                              int64_t zone) {
  record("exchange " + number(price) + " " + billNumber + " " + roleId + " " + std::to_string(zone));
  answerAs("pay", "pay", 0);
}

void StandInPp::alipayResult(const std::string& address) { record("alipayResult " + address); }

// --- Tongbu ---

StandInTbt::StandInTbt(Script script) : StandInStore("tbt", std::move(script)) {
  if (this->script().flag("loggedIn", false)) {
    logined_ = true;
    uid_ = this->script().optionText("uid", "tb001");
    session_ = this->script().optionText("session", standInSession("tbt", uid_));
    nick_ = "同步玩家";
  }
}

void StandInTbt::start(int64_t appId, int64_t orientation, bool) {
  throwIfScripted("init");
  record("start " + std::to_string(appId) + " " + std::to_string(orientation));
  startScriptedEvents();
  answerAs("start", "init", 0);
}

void StandInTbt::setAutoRotation(bool on) { record(std::string("autoRotation ") + (on ? "true" : "false")); }
void StandInTbt::setDebugMode(int64_t flag) { record("debug " + std::to_string(flag)); }

void StandInTbt::signIn(const Answer& a) {
  logined_ = a.ok();
  uid_ = a.ok() ? (a.fields->has("uid") ? a.text("uid") : "tb001") : "";
  session_ = a.ok() ? (a.fields->has("session") ? a.text("session") : standInSession("tbt", uid_)) : "";
  nick_ = a.ok() ? "同步玩家" : "";
}

int64_t StandInTbt::login(int64_t flag) {
  throwIfScripted("login");
  record("login " + std::to_string(flag));
  answerLater("login", [this](const Answer& a) {
    signIn(a);
    if (a.ok()) reportSinkOrNothing(reportOf("login", a, 0));
  });
  return 0;
}

int64_t StandInTbt::logout(int64_t flag) {
  record("logout " + std::to_string(flag));
  logined_ = false;
  return 0;
}

int64_t StandInTbt::userCentre(int64_t flag) {
  record("userCentre " + std::to_string(flag));
  return 0;
}

int64_t StandInTbt::bbs(int64_t flag) {
  record("bbs " + std::to_string(flag));
  return 0;
}

int64_t StandInTbt::payCoins(const std::string& orderId, int64_t money, const std::string& description) {
  record("pay " + orderId + " " + std::to_string(money) + " " + description);
  answerLater("pay", [this](const Answer& a) {
    if (a.ok()) return reportSinkOrNothing(reportOf("buyOk", a, 0));
    if (a.outcome == Outcome::Cancel) return reportSinkOrNothing(reportOf("buyCancelled", a, 0));
    if (a.code == -1) {
      // Too few coins: the SDK opens its recharge page; leaving it ends the purchase.
      reportSinkOrNothing(reportOf("toRecharge", a, 0));
      return reportLater({"leave", 0, "0", {}}, 10);
    }
    StoreReport r = reportOf("buyFailed", a, 0);
    if (!a.fields->has("data")) {
      auto data = rt::Object::create();
      data->set("order", rt::Value(static_cast<double>(a.code)));
      r.data = rt::Value(data);
    }
    reportSinkOrNothing(r);
  });
  return 0;
}

// --- KuaiYong ---

StandInKy::StandInKy(Script script) : StandInStore("ky", std::move(script)) {}

void StandInKy::start() {
  throwIfScripted("start");
  record("start");
  startScriptedEvents();
}
void StandInKy::setFrame(int64_t value) { record("frame " + std::to_string(value)); }
void StandInKy::setUrlScheme(const std::string& scheme) { record("scheme " + scheme); }
void StandInKy::attachToNavigation() { record("attach"); }

void StandInKy::pay(const std::vector<std::pair<std::string, std::string>>& order) {
  std::string dealseq, fee;
  for (const auto& [key, value] : order) {
    if (key == "dealseq") dealseq = value;
    if (key == "fee") fee = value;
  }
  record("pay " + dealseq + " " + fee);
  answerLater("pay", [this](const Answer& a) {
    reportSinkOrNothing({"userBehavior", a.ok() ? 2 : a.code, std::to_string(a.ok() ? 2 : a.code), {}});
  });
}

void StandInKy::changeScreen() { record("changeScreen"); }

// --- union ---

StandInUnion::StandInUnion(std::string kind, Script script) : StandInStore("union", std::move(script)), kind_(std::move(kind)) {}

void StandInUnion::start(const std::string&, const std::string&, const std::string& channel) {
  throwIfScripted("init");
  record("start " + kind_ + " " + channel);
  startScriptedEvents();
}

void StandInUnion::login() {
  record("login");
  answerLater("login", [this](const Answer& a) {
    auto level = rt::Object::create();
    level->set("code", rt::Value(a.ok() ? 100.0 : static_cast<double>(a.code)));
    const std::string uid = orDefault(a, "uid", "hvt001");
    level->set("uid", rt::Value(a.ok() ? uid : ""));
    level->set("sid", rt::Value(a.ok() ? (a.fields->has("session") ? a.text("session") : standInSession("hvt", uid)) : ""));
    reportSinkOrNothing({"login", a.ok() ? 100 : a.code, jsonText(level), {}});
  });
}

void StandInUnion::logout() {
  record("logout");
  answerLater("logout", [this](const Answer& a) {
    auto level = rt::Object::create();
    level->set("code", rt::Value(a.ok() ? 100.0 : static_cast<double>(a.code)));
    level->set("msg", rt::Value(a.message.empty() ? std::string(a.ok() ? "已注销" : "注销失败") : a.message));
    reportSinkOrNothing({"logout", a.ok() ? 100 : a.code, jsonText(level), {}});
  });
}

void StandInUnion::userCentre() { record("userCentre"); }
void StandInUnion::bbs() { record("bbs"); }

void StandInUnion::pay(const PayInfo& info) {
  last_ = info;
  record("pay " + info.appOrderId + " " + std::to_string(info.price) + " " + std::to_string(info.productId));
  answerAs("pay", "pay", 100);
}

bool StandInUnion::payJson(const std::string& order) {
  lastJson_ = order;
  record("payJson");
  if (script().flag("refuseOrders", false)) return false;
  answerLater("pay", [this](const Answer& a) {
    const std::string code =
        a.fields->has("level") ? a.text("level") : a.ok() ? "payOrderSucceeded" : "payOrderFailed";
    reportSinkOrNothing({"note", a.ok() ? 0 : a.code, code, rt::Value(a.fields->clone())});
  });
  return true;
}

// --- eWan ---

StandInEwan::StandInEwan(Script script) : StandInStore("ewan", std::move(script)) {}

void StandInEwan::start(const std::string& appId, const std::string&, int64_t debugMode, const std::string& packetId) {
  throwIfScripted("init");
  record("start " + appId + " " + std::to_string(debugMode) + " " + packetId);
  startScriptedEvents();
  answerLater("start", [this](const Answer& a) {
    reportSinkOrNothing({"init", a.ok() ? ewan::kStartOk : a.code, "", rt::Value(a.message)});
  });
}

void StandInEwan::account(std::string_view operation, bool loginOperation) {
  answerLater(operation, [this, loginOperation](const Answer& a) {
    auto data = rt::Object::create();
    data->set("login", rt::Value(loginOperation));
    if (a.ok()) {
      const std::string uid = orDefault(a, "uid", "ew001");
      data->set("openId", rt::Value(uid));
      data->set("token", rt::Value(orDefault(a, "session", standInSession("ewan", uid))));
      data->set("sign", rt::Value("sign-" + uid));
      data->set("timestamp", rt::Value(1700000000.0));
    }
    data->set("message", rt::Value(a.message));
    reportSinkOrNothing({"account", a.ok() ? 0 : a.code, "", rt::Value(data)});
  });
}

void StandInEwan::login() {
  record("login");
  account("login", true);
}

void StandInEwan::userCentre() {
  record("userCentre");
  account("userCentre", false);
}

void StandInEwan::logout() {
  record("logout");
  answerLater("logout", [this](const Answer& a) {
    reportSinkOrNothing({"logout", a.ok() ? ewan::kLoggedOut : a.code, "", rt::Value(a.message)});
  });
}

void StandInEwan::pay(int64_t price, const std::string& serverId, const std::string& productName, const std::string&,
                      const std::string& customInfo) {
  record("pay " + std::to_string(price) + " " + serverId + " " + productName + " " + customInfo);
  answerLater("pay", [this](const Answer& a) {
    reportSinkOrNothing({"pay", a.ok() ? ewan::kPayOk : a.code, "", rt::Value(a.message)});
  });
}

void StandInEwan::collect(int64_t kind, const std::string& serverId, const std::string& roleName, const std::string& extension) {
  record("collect " + std::to_string(kind) + " " + serverId + " " + roleName + " " + extension);
}

void StandInEwan::askUserCentre() {
  record("hasUserCentre");
  const bool has = script().flag("hasUserCentre", true);
  reportLater({"hasUserCentre", 0, "", rt::Value(has)});
}

void StandInEwan::toast(const std::string& text) { record("toast " + text); }
void StandInEwan::sdkLog(const std::string& tag, const std::string&) { record("sdkLog " + tag); }

// --- ChangWan ---

StandInChangWan::StandInChangWan(Script script) : StandInStore("changwan", std::move(script)) {}

void StandInChangWan::status(std::string code, std::string level, double delayMs) {
  reportLater({"status", 0, std::move(code), rt::Value(std::move(level))}, delayMs);
}

void StandInChangWan::start(const std::string& appId, const std::string&, int64_t debugMode, int64_t pageId) {
  throwIfScripted("init");
  record("start " + appId + " " + std::to_string(debugMode) + " " + std::to_string(pageId));
  startScriptedEvents();
  answerLater("start", [this](const Answer& a) { status(a.ok() ? "200" : std::to_string(a.code), ""); });
}

void StandInChangWan::loginView() {
  record("loginView");
  answerLater("login", [this](const Answer& a) {
    if (!a.ok()) return status(a.outcome == Outcome::Cancel ? "103" : std::to_string(a.code), "");
    const std::string uid = orDefault(a, "uid", "cw001");
    status("201", uid + ";" + orDefault(a, "session", standInSession("changwan", uid)));
  });
}

void StandInChangWan::platformView() { record("platformView"); }

void StandInChangWan::payCentre(int64_t serverId, const std::string& customInfo, int64_t charge, const std::string&) {
  record("payCentre " + std::to_string(serverId) + " " + customInfo + " " + std::to_string(charge));
  answerLater("pay", [this, customInfo](const Answer& a) {
    if (a.ok()) status("202", customInfo);
  });
}

void StandInChangWan::release() { record("release"); }

void StandInChangWan::collect(int64_t kind, int64_t serverId, const std::string& roleName, const std::string& roleLevel,
                              const std::string&) {
  record("collect " + std::to_string(kind) + " " + std::to_string(serverId) + " " + roleName + " " + roleLevel);
}

}  // namespace ane::sdk
