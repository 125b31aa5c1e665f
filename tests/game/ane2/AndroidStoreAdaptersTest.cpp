// The Android store adapters over their scripted SDKs: what each SDK answer leads to (saved account, login
// window, alerts, the top-up question), the continuation of the gating 91 adapter, and the pay keys that
// refuse a run without their order.

#include <gtest/gtest.h>

#include "game/ane/andstore/ANE_AND_91.h"
#include "game/ane/andstore/ANE_AND_Baidu.h"
#include "game/ane/andstore/ANE_AND_DJOY.h"
#include "game/ane/andstore/ANE_AND_LANBO.h"
#include "game/ane/andstore/ANE_AND_MIUI.h"
#include "game/ane/andstore/ANE_AND_MyApp.h"
#include "game/ane/andstore/ANE_AND_UC.h"
#include "game/ane/sdk/StandInStores.h"
#include "tests/game/ane2/StoreFixture.h"

// fontconfig keeps its caches for the life of the process; the alerts' text reaches it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace ane {
namespace {

using testing::Answer;
using testing::Script;

class AndroidStoreTest : public testing::StoreTest {};

TEST_F(AndroidStoreTest, Nd91ContinuesOnceWhetherTheSdkStartsFailsThrowsOrNeverAnswers) {
  struct Case {
    const char* name;
    Script script;
    double waitMs;
    bool keys;
  };
  const Case cases[] = {
      {"started", Script(), 500, true},
      {"start report -12", Script().then("start", Answer::failure(-12)), 500, false},
      {"start report -3", Script().then("start", Answer::failure(-3)), 500, false},
      {"start throws", Script().setOption("startThrows", true), 500, false},
      {"never answers", Script().then("start", Answer::never()), ANE_AND_91::kStartWaitMs + 100, false},
  };
  expectErrorLine("[安卓91]连接SDK错误 : name:Error errorID:3500");
  expectErrorLine("[安卓91]SDK启动超时,继续启动");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startOver();
    const int before = continued();
    auto sdk = std::make_shared<sdk::StandInNd91>(c.script);
    auto a = start(std::make_shared<ANE_AND_91>(sdk, 101, "", 0));
    settle(c.waitMs);
    settle(ANE_AND_91::kStartWaitMs);  // nothing more comes later
    EXPECT_EQ(continued() - before, 1);
    EXPECT_EQ(a->registered("平台.91.异步购买"), c.keys);
    EXPECT_EQ(a->registered("平台.91.登录"), c.keys);
  }
}

TEST_F(AndroidStoreTest, Nd91ASecondStartReportOpensTheLoginAgainButContinuesAndRegistersNothing) {
  auto sdk = std::make_shared<sdk::StandInNd91>();
  auto a = start(std::make_shared<ANE_AND_91>(sdk, 101, "", 0));
  settle();
  ASSERT_EQ(continued(), 1);
  sdk->clearCalls();
  auto fields = rt::Object::create();
  fields->set("code", rt::Value(0));
  sdk->raise("init", fields);
  settle();
  EXPECT_EQ(continued(), 1);
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"toolbar 1", "login 0"}));
  EXPECT_EQ(handlers("平台.91.显示工具"), 1u) << "the keys stand once";
}

TEST_F(AndroidStoreTest, Nd91StoresTheUinAndSessionAndAsksTheServerForEveryPaymentThatMayHaveTakenMoney) {
  auto sdk = std::make_shared<sdk::StandInNd91>(
      Script()
          .then("login", Answer::success().with("uid", "91777").with("session", "nd-session-xyz"))
          .set("pay", {Answer::success(), Answer::failure(-18004), Answer::failure(-6004), Answer::failure(-4004),
                       Answer::failure(-99)}));
  secret("nd-session-xyz");
  start(std::make_shared<ANE_AND_91>(sdk, 101, "", 0));
  settle();
  EXPECT_EQ(userName(), "91777");
  EXPECT_EQ(password(), "nd-session-xyz");
  EXPECT_EQ(runs(keys::kLoginDone), 0u) << "a store account carries no type";
  const size_t wants[] = {1, 0, 1, 1, 0};
  for (size_t want : wants) {
    clearRuns();
    auto serial = run("平台.91.异步购买", 12, "月卡", 6, 1, "100017");
    ASSERT_EQ(serial.size(), 1u);
    EXPECT_EQ(serial[0].toString().size(), 36u);
    settle();
    EXPECT_EQ(queries(), want);
  }
}

TEST_F(AndroidStoreTest, Nd91ALoginWithoutAUserEmptiesTheAccountAndABarePayKeyPaysNothing) {
  addAccount(3, "old");
  auto sdk = std::make_shared<sdk::StandInNd91>(Script().then("login", Answer::success().with("notLogined", true)));
  start(std::make_shared<ANE_AND_91>(sdk, 101, "", 0));
  settle();
  EXPECT_EQ(accounts(), 0u);
  sdk->clearCalls();
  expectErrorLine("[安卓91]异步购买缺少参数");
  EXPECT_EQ(run("平台.91.异步购买")[0].toString(), "");
  EXPECT_TRUE(sdk->calls().empty());
}

TEST_F(AndroidStoreTest, Nd91BackKeyOpensTheSdkExitPageAndOnlyItsExitReportQuits) {
  auto sdk = std::make_shared<sdk::StandInNd91>(Script().set("exitPage", {Answer::cancel(), Answer::success()}));
  start(std::make_shared<ANE_AND_91>(sdk, 101, "", 0));
  settle();
  sdk->clearCalls();
  rt::BackKey::raise(loop());
  settle();
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"exitPage"}));
  EXPECT_FALSE(app::exitPromptOpen()) << "the common prompt stays away";
  EXPECT_FALSE(logged("[安卓91]退出应用"));
  rt::BackKey::raise(loop());
  settle();
  EXPECT_TRUE(logged("[安卓91]退出应用"));
}

TEST_F(AndroidStoreTest, UcKeepsNothingWhenTheLoginScreenIsClosedAndForgetsTheAccountOnTheSdksLogout) {
  auto sdk = std::make_shared<sdk::StandInUc>(
      0, Script().set("login", {Answer::failure(-600), Answer::success().with("session", "uc-sid-123")}));
  secret("uc-sid-123");
  auto a = start(std::make_shared<ANE_AND_UC>(sdk, 1, 2, 3, "s1"));
  EXPECT_EQ(continued(), 1) << "the start-up goes on at once";
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 0u);
  run("平台.uc.登录");
  settle();
  EXPECT_EQ(userName(), "uc-sid-123");
  EXPECT_EQ(password(), "uc-sid-123");
  EXPECT_TRUE(a->isLogined());
  sdk->raise("logout");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
  EXPECT_FALSE(a->isLogined());
}

TEST_F(AndroidStoreTest, UcMemberQueriesAnswerAtOnceAndLeavingThroughThePromptClosesTheSdk) {
  auto sdk = std::make_shared<sdk::StandInUc>(0);
  start(std::make_shared<ANE_AND_UC>(sdk, 1, 2, 3, "s1"));
  settle();
  EXPECT_EQ(run("平台.uc.isVip").at(0), rt::Value(false));
  EXPECT_TRUE(run("平台.uc.VipInfo").at(0).isNull());
  run("平台.uc.支付", 6, "77", "阿飞", "12", "100017");
  settle();
  EXPECT_EQ(queries(), 1u);
  sdk->clearCalls();
  for (auto& exit : ANE_RUN::exitMethod())
    if (exit) exit();
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"exit"}));
}

TEST_F(AndroidStoreTest, DjoyAsksAtHandOverAndOnSuccessAndItsLogoutOpensNoWindow) {
  auto sdk = std::make_shared<sdk::StandInDjoy>(Script().then("login", Answer::success().with("uid", "m9").with("session", "dj-token-9")));
  secret("dj-token-9");
  start(std::make_shared<ANE_AND_DJOY>(sdk, "m", "a", "s", ""));
  settle();
  EXPECT_EQ(userName(), "m9");
  EXPECT_EQ(password(), "dj-token-9");
  run("平台.djoy.支付", "100017", "6", "月卡", "阿飞", "100017,12");
  EXPECT_EQ(queries(), 1u);
  settle();
  EXPECT_EQ(queries(), 2u);
  run("平台.djoy.注销");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 0u);
}

TEST_F(AndroidStoreTest, QQStoresTheWholeReplyBindsPaymentOnceAndHandsTheOrderOverInTheEditionsEnvironment) {
  auto sdk = std::make_shared<sdk::StandInQQ>(Script().set(
      "login", {Answer::success().with("uid", "OPENID7").with("session", "qq-access-7").with("payToken", "qq-pay-7")}));
  secret("qq-access-7");
  secret("qq-pay-7");
  addAccount(4);
  auto a = start(std::make_shared<ANE_AND_MyApp>(sdk, "1101234567", "sandbox"));
  settle();
  EXPECT_EQ(userName(), "OPENID7");
  const std::string reply = password();
  EXPECT_NE(reply.find("\"access_token\":\"qq-access-7\""), std::string::npos) << "the reply as received";
  run("平台.QQPay.登录");
  settle();
  EXPECT_EQ(password(), reply);
  int binds = 0;
  for (const auto& call : sdk->calls()) binds += call == "bindPay";
  EXPECT_EQ(binds, 1);
  EXPECT_TRUE(a->isBind());

  run("平台.QQPay.支付", 77, "阿飞", "100017", 6, 12, "月卡", 60);
  const auto& order = sdk->lastOrder();
  EXPECT_EQ(order.metadata, "100017");
  EXPECT_EQ(order.amount, "60") << "the game money, not the price";
  EXPECT_EQ(order.userId, "OPENID7");
  EXPECT_EQ(order.userKey, "qq-pay-7");
  EXPECT_EQ(order.zoneId, "0") << "a new platform login starts without a zone";
  bool sandbox = false;
  for (const auto& call : sdk->calls()) sandbox = sandbox || call == "environment sandbox";
  EXPECT_TRUE(sandbox);
  settle();
  EXPECT_EQ(queries(), 1u);
}

TEST_F(AndroidStoreTest, QQPaysInReleaseUnlessTheEditionSaysOtherwiseAndOnlyResultZeroAsks) {
  auto sdk = std::make_shared<sdk::StandInQQ>(Script().set("pay", {Answer::failure(2), Answer::failure(-1)}));
  start(std::make_shared<ANE_AND_MyApp>(sdk, "1101234567"));
  settle();
  run("平台.QQPay.支付", 77, "阿飞", "100017", 6, 12, "月卡", 60);
  run("平台.QQPay.支付", 77, "阿飞", "100018", 6, 12, "月卡", 60);
  settle();
  EXPECT_EQ(queries(), 0u);
  EXPECT_TRUE(logged("[安卓QQPay]用户取消"));
  EXPECT_TRUE(logged("[安卓QQPay]支付流程失败"));
  EXPECT_EQ(std::count(sdk->calls().begin(), sdk->calls().end(), "environment release"), 2);
  expectErrorLine("[安卓QQPay]支付缺少参数");
  sdk->clearCalls();
  run("平台.QQPay.支付");
  EXPECT_TRUE(sdk->calls().empty());
}

TEST_F(AndroidStoreTest, QQAFailedLoginEmptiesTheAccountAndShowsTheCodesText) {
  struct Case {
    int64_t sid;
    const char* text;
  };
  const Case cases[] = {{1026, "初始化失败"}, {-999, "请求超时"}, {424242, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sid);
    addAccount(1, "old");
    auto sdk = std::make_shared<sdk::StandInQQ>(Script().then("login", Answer::failure(c.sid)));
    start(std::make_shared<ANE_AND_MyApp>(sdk, "1101234567"));
    settle();
    EXPECT_EQ(accounts(), 0u);
    ASSERT_NE(alertShown(), nullptr);
    EXPECT_EQ(alertShown()->config.titleText().toString(), "登陆失败");
    EXPECT_EQ(alertText(), c.text);
    closeAlert();
  }
}

TEST_F(AndroidStoreTest, MiuiStoresTheLevelsUserAndSessionAndCountsOnlyTheSdksLogout) {
  auto sdk = std::make_shared<sdk::StandInMiui>(Script()
                                                    .then("login", Answer::success().with("level", "0:mi42:mi-sess-42:x:y"))
                                                    .set("logout", {Answer::failure(-102), Answer::success()}));
  secret("mi-sess-42");
  start(std::make_shared<ANE_AND_MIUI>(sdk));
  settle();
  EXPECT_EQ(userName(), "mi42");
  EXPECT_EQ(password(), "mi-sess-42");
  run("平台.miui.注销");
  settle();
  EXPECT_EQ(accounts(), 1u) << "-102 is no logout";
  run("平台.miui.注销");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
}

TEST_F(AndroidStoreTest, LanboWaitsForTheLoginWindowAndAnExpiredTokenLogsThePlayerBackIn) {
  auto sdk = std::make_shared<sdk::StandInLanbo>(
      Script()
          .then("login", Answer::success().with("data", "lanbo-token-1"))
          .set("pay", {Answer::failure(0).with("data", "error_balance"), Answer::failure(0).with("data", "error_token_expire")}));
  secret("lanbo-token-1");
  start(std::make_shared<ANE_AND_LANBO>(sdk, "CID", "", "ext", "", true));
  settle();
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"create"})) << "no login before the window asks";
  run("平台.lanbo.登录");
  settle();
  EXPECT_EQ(userName(), "lanbo-token-1");
  EXPECT_EQ(password(), "lanbo-token-1");
  run("平台.lanbo.支付", 600, 1, "100017", "月卡", "gy");
  settle();
  EXPECT_EQ(sdk->lastOrder().serverFlag, "0");
  EXPECT_EQ(accounts(), 1u) << "another refusal only logs";
  EXPECT_EQ(alertShown(), nullptr);
  run("平台.lanbo.支付", 600, 1, "100018", "月卡", "gy");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
  EXPECT_EQ(sdk->calls().back(), "logout ext");
  EXPECT_EQ(alertText(), "令牌过期,正在重新登录,完成后请重试,谢谢!");
  closeAlert();
  EXPECT_EQ(alertShown(), nullptr);
}

TEST_F(AndroidStoreTest, LanboForgetsTheAccountWhenTheSdkLogsThePlayerOut) {
  auto sdk = std::make_shared<sdk::StandInLanbo>();
  start(std::make_shared<ANE_AND_LANBO>(sdk, "CID", "", "ext", "", true));
  run("平台.lanbo.登录");
  settle();
  ASSERT_EQ(accounts(), 1u);
  sdk->raise("logout");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
}

TEST_F(AndroidStoreTest, BaiduStoresAUserTheSdkStillHoldsWithoutALoginScreen) {
  auto held = std::make_shared<sdk::StandInBaidu>(
      Script().setOption("loggedIn", true).setOption("uid", "bd9").setOption("session", "bd-sess-9"));
  secret("bd-sess-9");
  start(std::make_shared<ANE_AND_Baidu>(held, "1", "", ""));
  EXPECT_EQ(userName(), "bd9");
  EXPECT_EQ(password(), "bd-sess-9");
  for (const auto& call : held->calls()) EXPECT_NE(call, "login");
}

TEST_F(AndroidStoreTest, BaiduEmptiesTheAccountOnAFailedLoginAndAsksOnEveryPaymentReport) {
  auto sdk = std::make_shared<sdk::StandInBaidu>(
      Script().set("login", {Answer::failure(0).with("level", "1022"), Answer::success()}).set("pay", {Answer::failure(-5)}));
  start(std::make_shared<ANE_AND_Baidu>(sdk, "1", "", ""));
  settle();
  EXPECT_EQ(accounts(), 0u);
  run("平台.百度.登录");
  settle();
  EXPECT_EQ(userName(), "bd001");
  run("平台.百度.支付", "100017", "月卡", 6);
  settle();
  EXPECT_EQ(queries(), 1u) << "whatever the level";
  auto fields = rt::Object::create();
  fields->set("level", rt::Value("0"));
  sdk->raise("payQuery", fields);
  settle();
  EXPECT_EQ(queries(), 2u);
}

}  // namespace
}  // namespace ane
