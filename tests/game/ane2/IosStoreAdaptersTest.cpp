// The iOS store adapters over their scripted SDKs: the gating 91 and Tongbu adapters continue the start-up
// once whatever their SDK does, PP's user changes and returns from the payment app, UC's one question per
// payment, Tongbu's recharge page and KuaiYong's order and signature.

#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"
#include "game/ane/iosstore/ANE_IOS_91.h"
#include "game/ane/iosstore/ANE_IOS_KY_1_3_9.h"
#include "game/ane/iosstore/ANE_IOS_PP.h"
#include "game/ane/iosstore/ANE_IOS_TBT.h"
#include "game/ane/iosstore/ANE_IOS_UC.h"
#include "game/ane/sdk/StandInStores.h"
#include "tests/game/ane2/StoreFixture.h"

namespace ane {
namespace {

using testing::Answer;
using testing::Script;

class IosStoreTest : public testing::StoreTest {
 protected:
  // The SDK is kept in a field as well as handed to the adapter, so a test can raise events and
  // read calls after the start. A second call replaces it, and the field then points at the newest
  // SDK only.
  std::shared_ptr<ANE_IOS_91> nd91(Script script) {
    nd91Sdk_ = std::make_shared<sdk::StandInNd91>(std::move(script));
    return start(std::make_shared<ANE_IOS_91>(nd91Sdk_, 101, "", 0, false, 1, true));
  }
  std::shared_ptr<ANE_IOS_TBT> tbt(Script script) {
    tbtSdk_ = std::make_shared<sdk::StandInTbt>(std::move(script));
    return start(std::make_shared<ANE_IOS_TBT>(tbtSdk_, 7, false, 1, true));
  }
  std::shared_ptr<sdk::StandInNd91> nd91Sdk_;
  std::shared_ptr<sdk::StandInTbt> tbtSdk_;
};

TEST_F(IosStoreTest, GatingAdaptersContinueOnceOnStartFailureErrorAndSilence) {
  struct Case {
    const char* name;
    bool tongbu;
    Script script;
    bool keys;
    bool alert;
    // False for an SDK that stays silent, where only the end of the waiting time lets the start-up
    // go on.
    bool answers = true;
  };
  // A failed start still continues the start-up but leaves the store's key unregistered. Of these
  // rows, only Tongbu's throw also shows an alert.
  const Case cases[] = {
      {"91 started", false, Script(), true, false},
      {"91 throws", false, Script().setOption("startThrows", true), false, false},
      {"91 reports a failure", false, Script().then("start", Answer::failure(-1)), false, false},
      {"91 never answers", false, Script().then("start", Answer::never()), false, false, false},
      {"Tongbu started", true, Script(), true, false},
      {"Tongbu throws", true, Script().setOption("startThrows", true), false, true},
      {"Tongbu never answers", true, Script().then("start", Answer::never()), false, false, false},
  };
  expectErrorLine("连接91SDK错误");
  expectErrorLine("SDK 错误 name:Error");
  expectErrorLine("SDK初始化失败");
  expectErrorLine("SDK启动超时,继续启动");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // continued() counts across all rows, so each row looks at the difference.
    const int before = continued();
    std::shared_ptr<StoreAdapter> a = c.tongbu ? std::static_pointer_cast<StoreAdapter>(tbt(c.script))
                                               : std::static_pointer_cast<StoreAdapter>(nd91(c.script));
    settle();
    EXPECT_EQ(continued() - before, c.answers ? 1 : 0) << "an answer continues at once";
    // Runs through the full waiting time. For a silent SDK the difference now goes from 0 to 1;
    // for one that answered it has to stay at 1, so the timeout must not continue the start-up
    // again.
    settle(ANE_IOS_91::kStartWaitMs);
    EXPECT_EQ(continued() - before, 1);
    EXPECT_EQ(a->registered(c.tongbu ? "平台.tbt.支付" : "平台.91.异步购买"), c.keys);
    if (c.alert) {
      EXPECT_EQ(alertText(), "同步推SDK初始化失败,请联系客服");
      closeAlert();
      EXPECT_EQ(alertShown(), nullptr) << "the player can close it";
    }
  }
}

TEST_F(IosStoreTest, Nd91ASecondStartFinishedChangesNothing) {
  auto a = nd91(Script());
  settle();
  ASSERT_EQ(continued(), 1);
  // The first start has already made its own calls; clearing them lets the empty list below prove
  // that the repeated event led to no other.
  nd91Sdk_->clearCalls();
  expectErrorLine("[苹果91]SDK提示 : SDK已经初始化一遍了");
  nd91Sdk_->raise("init");
  settle();
  EXPECT_EQ(continued(), 1);
  EXPECT_TRUE(nd91Sdk_->calls().empty()) << "no second login";
  EXPECT_TRUE(logged("[苹果91]SDK提示 : SDK已经初始化一遍了"));
}

TEST_F(IosStoreTest, Nd91LoginCancelReopensTheWindowAndEveryPurchaseResultAsks) {
  // Logins take the answers in order: the one the adapter makes by itself fails with -12, and the
  // one run by key below succeeds. The purchase fails with -18004, a code for which the Android 91
  // rule asks nothing, while this adapter asks anyway.
  nd91(Script().set("login", {Answer::failure(-12), Answer::success().with("uid", "9001").with("session", "i91-sess")})
           .then("pay", Answer::failure(-18004)));
  secret("i91-sess");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
  run("平台.91.登录");
  settle();
  EXPECT_EQ(userName(), "9001");
  EXPECT_EQ(password(), "i91-sess");
  EXPECT_TRUE(run("统计.充值请求").empty()) << "nobody answers the statistics key";
  run("平台.91.异步购买", 12, "月卡", 6, 1, "100017");
  settle();
  EXPECT_EQ(queries(), 1u) << "whatever the result";
}

TEST_F(IosStoreTest, PpKicksAChangedUserStoresNoUserZeroAndAlwaysPaysInZoneZero) {
  // Three logins follow: p1 is stored, p2 is a different user and so opens the login window before
  // being stored, and uid 0 counts as no user and empties the account.
  auto sdk = std::make_shared<sdk::StandInPp>(Script().set(
      "login", {Answer::success().with("uid", "p1").with("session", "pp-tok-1"),
                Answer::success().with("uid", "p2").with("session", "pp-tok-2"), Answer::success().with("uid", "0")}));
  secret("pp-tok-1");
  secret("pp-tok-2");
  start(std::make_shared<ANE_IOS_PP>(sdk, ANE_IOS_PP::Settings{}));
  EXPECT_EQ(continued(), 1);
  run("平台.pp.登录");
  settle();
  EXPECT_EQ(userName(), "p1");
  EXPECT_EQ(password(), "pp-tok-1");
  run("平台.pp.登录");
  settle();
  EXPECT_EQ(loginWindows(), 1u) << "another user is kicked first";
  EXPECT_EQ(userName(), "p2");
  run("平台.pp.登录");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_TRUE(logged("[PP]登录失败, 无currentUserId"));
  clearRuns();
  sdk->clearCalls();
  // The zone given is 5, yet the call and the log line below both carry 0. The SDK is called
  // during the key's own run, before settle().
  run("平台.pp.支付", 6, "100017", "月卡", "77", 5);
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"exchange 6 100017 77 0"}));
  EXPECT_TRUE(logged("[PP]购买 价格: 6 订单号:100017 名称:月卡 角色ID:77 分区:0"));
  settle();
  EXPECT_EQ(queries(), 1u);
}

TEST_F(IosStoreTest, PpHandsOnlyTheExpectedReturnAddressToTheSdk) {
  auto sdk = std::make_shared<sdk::StandInPp>();
  start(std::make_shared<ANE_IOS_PP>(sdk, ANE_IOS_PP::Settings{"", "", "gamepp", {"com.alipay.iphoneclient"}}));
  expectErrorLine("[PP]拒绝外部调用");
  // Scheme and source must both match: the second address comes from another app, and the third
  // has another scheme. The address travels in level and the source app in data.
  for (const auto& [address, source] : std::vector<std::pair<std::string, std::string>>{
           {"gamepp://safepay/?x=1", "com.alipay.iphoneclient"},
           {"gamepp://safepay/?x=2", "com.evil.app"},
           {"other://safepay/", "com.alipay.iphoneclient"}}) {
    auto fields = rt::Object::create();
    fields->set("level", rt::Value(address));
    fields->set("data", rt::Value(source));
    sdk->raise("invoke", fields);
  }
  settle();
  EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"start 10", "alipayResult gamepp://safepay/?x=1"}));
}

TEST_F(IosStoreTest, PpWithoutSupportHasNoKeys) {
  auto a = start(std::make_shared<ANE_IOS_PP>(std::make_shared<sdk::StandInPp>(Script().setOption("supported", false)),
                                              ANE_IOS_PP::Settings{}));
  // Without support the start-up goes on just the same, but no key is registered, so the payment
  // request below is answered by nobody.
  EXPECT_EQ(continued(), 1);
  EXPECT_FALSE(a->registered("平台.pp.登录"));
  EXPECT_TRUE(run("平台.pp.支付", 6, "100017", "月卡", "77", 5).empty());
}

TEST_F(IosStoreTest, UcAsksOncePerPaymentWhicheverEndComesFirst) {
  struct Case {
    const char* name;
    Answer pay;
  };
  const Case cases[] = {{"paid, then the page is left", Answer::success()}, {"failed, then the page is left", Answer::failure(0)}};
  // One adapter serves both rows, so a paying flag left over from the first payment would spoil
  // the second.
  auto sdk = std::make_shared<sdk::StandInUc>(1);
  auto a = start(std::make_shared<ANE_IOS_UC>(sdk, ANE_IOS_UC::Settings{1, 2, 3}));
  settle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearRuns();
    sdk->script().set("pay", {c.pay});
    run("平台.uc.支付", 6, "77", "阿飞", "12", "100017");
    EXPECT_TRUE(a->paying()) << "set before the SDK is asked";
    settle();
    // The payment's result has already arrived, so this is the second end of the same payment, and
    // the total has to stay at one query.
    sdk->raise("payPageLeft");
    settle();
    EXPECT_EQ(queries(), 1u);
    EXPECT_FALSE(a->paying());
  }
}

TEST_F(IosStoreTest, UcLoginFailureAndLogoutEmptyTheAccount) {
  // The successful login gives a session and no uid, so the session is what gets stored as the
  // user name.
  auto sdk = std::make_shared<sdk::StandInUc>(1, Script().set("login", {Answer::success().with("session", "iuc-s1"), Answer::failure(0)}));
  secret("iuc-s1");
  start(std::make_shared<ANE_IOS_UC>(sdk, ANE_IOS_UC::Settings{}));
  settle();
  EXPECT_EQ(userName(), "iuc-s1");
  sdk->raise("logout");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
  // The logout has emptied the accounts, so one is added back; without it the last check would
  // pass even if a failed login cleared nothing.
  addAccount(2, "x");
  run("平台.uc.登录");
  settle();
  EXPECT_EQ(accounts(), 0u);
}

TEST_F(IosStoreTest, TongbuRechargePageAsksWhenThePlayerLeavesOnceAndFailuresOnlyLog) {
  // The answer -1 has led to one query by the end of the first settle(), while 7 leads only to a
  // log line, so the count stays at 1 through both payments.
  tbt(Script().set("pay", {Answer::failure(-1), Answer::failure(7)}));
  settle();
  ASSERT_EQ(userName(), "tb001");
  run("平台.tbt.支付", "100017", 600, "12");
  settle();
  EXPECT_EQ(queries(), 1u);
  tbtSdk_->raise("leave");
  settle();
  EXPECT_EQ(queries(), 1u) << "the flag went with the first leave";
  run("平台.tbt.支付", "100018", 600, "12");
  settle();
  EXPECT_EQ(queries(), 1u);
  EXPECT_TRUE(logged("[苹果TBT]购买失败:未知ID 7"));
}

TEST_F(IosStoreTest, TongbuReadsAHeldUserAndStoresNothingWithoutASession) {
  tbt(Script().setOption("loggedIn", true).setOption("uid", "tb5").setOption("session", "tb-sess-5"));
  secret("tb-sess-5");
  settle();
  EXPECT_EQ(userName(), "tb5");
  EXPECT_EQ(password(), "tb-sess-5");
  // rfind with position 0 can match only at the start of the text, so this tests for a prefix.
  for (const auto& call : tbtSdk_->calls()) EXPECT_NE(call.rfind("login", 0), 0u) << "no login screen for a held user";
  expectErrorLine("[苹果TBT]获取用户数据 uid 或 session 为空");
  tbtSdk_->script().set("login", {Answer::success().with("uid", "tb6").with("session", "")});
  run("平台.tbt.登录");
  settle();
  EXPECT_EQ(userName(), "tb5") << "kept as it was";
}

TEST_F(IosStoreTest, KuaiYongSignsOnlyWithAKeyAsksAtOnceAndSkipsTheQueryAfterACardSuccess) {
  auto sdk = std::make_shared<sdk::StandInKy>(Script().set("pay", {Answer::success(), Answer::failure(1)}));
  start(std::make_shared<ANE_IOS_KY_1_3_9>(sdk, "kyscheme", "g9", ""));
  EXPECT_EQ(continued(), 1);
  run("平台.ky.支付", 6, "100017", "12", "77");
  // Read before settle(), so this query comes from the hand-over itself and waits for no SDK
  // answer. The first payment makes two queries and the second only this one: 2 + 1 = 3.
  EXPECT_EQ(queries(), 1u) << "at the hand-over";
  settle();
  EXPECT_EQ(queries(), 2u) << "user behaviour 2 (view closed)";
  run("平台.ky.支付", 0.5, "100018", "12", "77");
  settle();
  EXPECT_EQ(queries(), 3u) << "behaviour 1 asks nothing after the hand-over";
  EXPECT_EQ(sdk->calls().back(), "changeScreen");
  sdk->clearCalls();
  run("平台.ky.支付");  // the login window's KuaiYong icon: no payment, and no error line
  EXPECT_TRUE(sdk->calls().empty());
  // The log is read before the next step, which causes an error line on purpose: a run with no
  // arguments is ignored, while one with an empty order number is reported.
  for (const auto& e : frame::g::log().entries()) EXPECT_NE(e->type, frame::LogType::_ErrorLog) << e->info;
  expectErrorLine("[苹果快用]产生交易缺少参数");
  run("平台.ky.支付", 6, "", "12", "77");  // an order without its number
  EXPECT_TRUE(sdk->calls().empty());
  EXPECT_TRUE(run("平台.ky.注销").empty());
}

TEST_F(IosStoreTest, KuaiYongSignatureWithAnEditionKeyStaysOutOfTheLog) {
  const std::string key = "abcdefghijklmnopqrstuvwxyz012345";
  secret(key);
  // Written out by hand with the pairs in key order, the empty gamesvr kept, and the key joined
  // directly after v=1.3 without a separator.
  const std::string sign = rt::md5Hex(std::string_view(
      "d=iPhone/iPad&dealseq=100017&fee=6&game=g9&gamesvr=&paytype=alipaywap&subject=12&uid=77&v=1.3" + key));
  secret(sign);
  auto sdk = std::make_shared<sdk::StandInKy>();
  start(std::make_shared<ANE_IOS_KY_1_3_9>(sdk, "kyscheme", "g9", key));
  run("平台.ky.支付", 6, "100017", "12", "77");
  EXPECT_TRUE(logged("[苹果快用]产生交易 : 订单号 100017 d : iPhone/iPad fee : 6 subject : 12"));
}

}  // namespace
}  // namespace ane
