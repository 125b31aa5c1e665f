#include "game/ane/andstore/ANE_AND_UC.h"

#include "engine/value/Json.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/app/AllData.h"
#include "game/model/system_root.h"

namespace ane {
namespace {

std::string key(std::string_view verb) { return keys::platformKey(keys::store::kUC, verb); }

tables::UcKind kindOf(std::string_view kind) {
  using K = tables::UcKind;
  if (kind == "init") return K::Start;
  if (kind == "login") return K::Login;
  if (kind == "logout") return K::Logout;
  if (kind == "float") return K::FloatButton;
  if (kind == "userCentreLeft") return K::UserCentreLeft;
  if (kind == "sdkLeft") return K::SdkLeft;
  if (kind == "pay") return K::Pay;
  if (kind == "uPoint") return K::UPoint;
  if (kind == "vip") return K::MemberCheck;
  if (kind == "vipInfo") return K::MemberRecord;
  return K::Other;
}

}  // namespace

ANE_AND_UC::ANE_AND_UC(std::shared_ptr<sdk::UcSdk> sdk, int64_t cpid, int64_t gameid, int64_t serverid,
                       std::string servername)
    : StoreAdapter("ANE_AND_UC", "[安卓UC]"),
      ucsdk_(std::move(sdk)),
      cpid_(cpid),
      gameid_(gameid),
      serverid_(serverid),
      servername_(std::move(servername)) {}

void ANE_AND_UC::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  clearAccount();
  try {
    log_.user("初始化");
    if (!attached_) {
      attached_ = true;
      std::weak_ptr<StoreAdapter> weak = weak_from_this();
      listenReports(*ucsdk_, &ANE_AND_UC::onCallback);
    }
    log_.user("init");
    ucsdk_->setLogLevel(2);
    ucsdk_->setOrientation(0);
    ucsdk_->start(app::AllData::getInstance().sys().Debug(), 2, gameid_, cpid_, serverid_, servername_, true, true);
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
  ANE_RUN::andExitListener();
  std::weak_ptr<StoreAdapter> weak = weak_from_this();
  ANE_RUN::exitMethod().push_back([weak] {
    if (auto s = weak.lock()) static_cast<ANE_AND_UC&>(*s).ucsdk_->exit();
  });
}

void ANE_AND_UC::forget() {
  isLogined_ = false;
  sid_.clear();
}

void ANE_AND_UC::login() {
  log_.user("弹出登录界面");
  forget();
  ucsdk_->login(false, "");
}

void ANE_AND_UC::showFloat(rt::Args a) {
  log_.user("显示悬浮按钮");
  ucsdk_->showFloatButton(intArg(a, 0), intArg(a, 1), true);
}

void ANE_AND_UC::payDo(rt::Args a) {
  if (a.size() < 5 || textArg(a, 4).empty()) {
    log_.error("支付缺少参数");
    return;
  }
  log_.user("支付");
  ucsdk_->pay(true, numberArg(a, 0), serverid_, textArg(a, 1), textArg(a, 2), textArg(a, 3), textArg(a, 4));
}

void ANE_AND_UC::onCallback(const sdk::StoreReport& r) {
  // A login's session may stand in its data too: it is named before anything is logged.
  if (r.kind == "login" && r.code == 0) neverLog(ucsdk_->sessionId());
  const std::string data = tables::dataText(r.data);
  log_.user("onCallback : " + r.kind + " " + std::to_string(r.code));
  log_.user("event : " + r.kind + ", code=" + std::to_string(r.code) + ", data=" + data);
  const tables::UcOutcome o = tables::ucReport(kindOf(r.kind), r.code, r.data);
  for (const auto& line : o.lines) log_.user(line.substr(log_.tag().size()));
  using Self = ANE_AND_UC;
  auto none = [](std::function<void(Self&)> run) {
    return std::function<rt::Value(Self&, rt::Args)>([run](Self& s, rt::Args) {
      run(s);
      return rt::Value();
    });
  };
  switch (o.step) {
    case tables::UcStep::None:
      break;
    case tables::UcStep::Started:
      isInitSucceeded_ = true;
      bridge<Self>(key(keys::verb::kLogin), none([](Self& s) { s.login(); }));
      bridge<Self>(key(keys::verb::kLogout), none([](Self& s) {
                     s.forget();
                     s.ucsdk_->logout();
                   }));
      bridge<Self>(key(keys::verb::kUserCenter), none([](Self& s) {
                     s.log_.user("用户中心");
                     s.ucsdk_->userCentre();
                   }));
      bridge<Self>(key(keys::verb::kIsVip), [](Self& s, rt::Args) {
        s.log_.user("查看是否为VIP");
        s.ucsdk_->isVip();
        return rt::Value(false);
      });
      bridge<Self>(key(keys::verb::kVipInfo), [](Self& s, rt::Args) {
        s.log_.user("VIP信息");
        s.ucsdk_->vipInfo();
        return rt::Value(nullptr);
      });
      bridge<Self>(key(keys::verb::kShowFloat), [](Self& s, rt::Args a) {
        s.showFloat(a);
        return rt::Value();
      });
      bridge<Self>(key(keys::verb::kHideFloat), none([](Self& s) {
                     s.log_.user("隐藏悬浮按钮");
                     s.ucsdk_->hideFloatButton();
                   }));
      bridge<Self>(key(keys::verb::kPay), [](Self& s, rt::Args a) {
        s.payDo(a);
        return rt::Value();
      });
      ucsdk_->createFloatButton();
      login();
      break;
    case tables::UcStep::LoggedIn: {
      sid_ = ucsdk_->sessionId();
      neverLog(sid_);
      isLogined_ = !sid_.empty();
      showFloat({});
      if (isLogined_) storeAccount(sid_, sid_);
      else clearAccount();
      break;
    }
    case tables::UcStep::LoginFailed:
      forget();
      clearAccount();
      break;
    case tables::UcStep::LoggedOut:
      forget();
      clearAccount();
      openLoginWindow();
      break;
    case tables::UcStep::Query:
      askTopUp();
      break;
  }
}

}  // namespace ane
