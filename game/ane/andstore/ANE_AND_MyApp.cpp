#include "game/ane/andstore/ANE_AND_MyApp.h"

#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/QQRules.h"
#include "game/app/AllData.h"
#include "game/model/system_account.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kQQ, verb); }

std::string field(const rt::Value& o, std::string_view name) {
  const rt::Object* obj = o.asObject();
  const rt::Value v = obj ? obj->get(name) : rt::Value();
  return v.isNullish() ? "" : v.toString();
}

}  // namespace

ANE_AND_MyApp::ANE_AND_MyApp(std::shared_ptr<sdk::QQSdk> sdk, std::string appID, std::string payEnvironment)
    : StoreAdapter("ANE_AND_MyApp", "[安卓QQPay]"),
      ane_(std::move(sdk)),
      appID_(std::move(appID)),
      environment_(payEnvironment.empty() ? kReleaseEnvironment : std::move(payEnvironment)) {}

void ANE_AND_MyApp::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  using Self = ANE_AND_MyApp;
  try {
    log_.user("初始化SDK");
    listenReports(*ane_, &Self::onReport);
    ane_->start(appID_);
    bridge<Self>(key(keys::verb::kLogin), [](Self& s, rt::Args) {
      s.log_.user("用户登录");
      s.ane_->login();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kLogout), [](Self& s, rt::Args) {
      s.log_.user("注销");
      s.ane_->logout();
      s.clearAccount();
      s.openLoginWindow();
      return rt::Value();
    });
    bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
      s.pay(a);
      return rt::Value();
    });
    log_.user("用户登录");
    ane_->login();
  } catch (const std::exception& e) {
    log_.caught("SDK 错误 ", e);
  }
  ANE_RUN::andExitListener();
}

void ANE_AND_MyApp::onReport(const sdk::StoreReport& r) {
  if (r.kind == "login") onLoginFinish(r.level);
  else if (r.kind == "pay") paylistener(r.level);
  else if (r.kind == "error") log_.user("Error : " + r.level);
}

void ANE_AND_MyApp::onLoginFinish(const std::string& text) {
  auto parsed = rt::jsonParse(text);
  qqInfo_ = parsed.ok() ? parsed.value() : rt::Value();
  // The tokens go before the reply reaches the log.
  for (const char* secret : {"access_token", "pay_token", "pfkey"}) neverLog(field(qqInfo_, secret));
  neverLog(text);
  log_.user("登录回调 : " + text);
  const tables::QQLogin login = tables::qqLogin(text);
  if (login.ok) {
    log_.user("登录成功 userId : " + login.openid);
    storeAccount(login.openid, text);
    if (!isBind_) {
      try {
        ane_->bindPayService();
      } catch (const std::exception&) {
        // Binding again at the next login would not help: the service binds only once.
      }
      isBind_ = true;
      log_.user("绑定bindUnipayService");
    }
    return;
  }
  const std::string reason = tables::errorId(login.errorCode);
  log_.user("登陆失败 : " + reason);
  clearAccount();
  ANE_RUN::alert("登陆失败", reason);
}

void ANE_AND_MyApp::pay(rt::Args a) {
  if (a.size() < 7 || textArg(a, 2).empty()) {
    log_.error("支付缺少参数");
    return;
  }
  const std::string orderId = textArg(a, 2);
  log_.user("传送支付");
  log_.user("支付ID:" + std::to_string(intArg(a, 0)) + " orderID:" + orderId + " price:" + std::to_string(intArg(a, 3)) +
            " productID:" + std::to_string(intArg(a, 4)) + " privateInfo:" + textArg(a, 5) +
            " gameMoney:" + std::to_string(intArg(a, 6)));
  if (field(qqInfo_, "openid").empty()) {
    log_.error("支付前未登录");
    return;
  }
  ane_->setPayEnvironment(environment_);
  ane_->setOfferId(appID_);
  ane_->setLogEnabled(true);
  sdk::QQSdk::SaveCoins order;
  order.userId = field(qqInfo_, "openid");
  order.userKey = field(qqInfo_, "pay_token");
  order.sessionId = "openid";
  order.sessionType = "kp_actoken";
  const auto all = app::AllData::getInstance().sys().userAccountList().getAll();
  order.zoneId = std::to_string(all.empty() ? 0 : all[0].zoneId());
  order.pf = field(qqInfo_, "pf");
  order.pfKey = field(qqInfo_, "pfkey");
  order.accountType = "common";
  order.amount = std::to_string(intArg(a, 6));
  order.amountChangeable = false;
  order.metadata = orderId;
  ane_->saveGameCoins(order);
}

void ANE_AND_MyApp::paylistener(const std::string& text) {
  log_.user("paylistener : " + text);
  const tables::QQPayOutcome o = tables::qqPayReply(text);
  bool asked = false;
  for (const auto& line : o.lines) {
    log_.user(line.substr(log_.tag().size()));
    if (o.query && !asked) {
      asked = true;
      askTopUp();
    }
  }
}

}  // namespace ane
