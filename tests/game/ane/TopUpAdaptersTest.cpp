// The T store and SMS top-up adapters over their stand-ins: the T store's start-up wait in every case, its
// payment reports turned into the receipt verification, and the SMS payment with the carrier's answer,
// which counts only from the short code just used and only for a while.

#include <gtest/gtest.h>

#include "engine/display/MouseEvent.h"
#include "game/ane/ANE_AND_KeplowSMS.h"
#include "game/ane/ANE_AND_TStore.h"
#include "game/ane/sdk/StandInSms.h"
#include "game/ane/sdk/StandInTStore.h"
#include "tests/game/ane/AneFixture.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"


namespace ane {
namespace {

using sdk::Answer;
using sdk::Script;
using testing::AneTest;

class TopUpAdaptersTest : public AneTest {
 protected:
  void startTStore(Script script = {}) {
    tstore = std::make_shared<sdk::StandInTStore>(std::move(script));
    tstoreAdapter = std::make_shared<ANE_AND_TStore>(tstore, "APP-0001");
    tstoreAdapter->init([this] { ++continued; });
  }
  void startSms(Script script = {}) {
    sms = std::make_shared<sdk::StandInSms>(std::move(script));
    smsAdapter = std::make_shared<ANE_AND_KeplowSMS>(sms);
    smsAdapter->init([this] { ++continued; });
  }
  std::vector<std::string> alertTitles() const {
    std::vector<std::string> out;
    for (int i = 0; i < root()->numChildren(); ++i)
      if (auto a = std::dynamic_pointer_cast<ui::Alert>(root()->getChildAt(i)); a && !a->isDestroyed())
        out.push_back(a->config.titleText().toString() + "|" + a->config.contentText().toString());
    return out;
  }

  std::shared_ptr<sdk::StandInTStore> tstore;
  std::shared_ptr<ANE_AND_TStore> tstoreAdapter;
  std::shared_ptr<sdk::StandInSms> sms;
  std::shared_ptr<ANE_AND_KeplowSMS> smsAdapter;
  int continued = 0;
};

TEST_F(TopUpAdaptersTest, TheTStoreContinuesTheStartUpOnceInEveryCase) {
  struct Case {
    const char* name;
    Script script;
    double atMs;  // when the start-up went on (0: inside init)
  };
  Script broken;
  broken.setOption("startError", rt::Value(rt::Object::create({{"name", "IAPError"}, {"id", 2}, {"message", "x"}})));
  const Case cases[] = {
      {"started", Script().set("start", {Answer::success({}, 400)}), 400},
      {"the SDK reports a failed start", Script().set("start", {Answer::failure(9, "no network", 400)}), 400},
      {"the SDK never reports", Script().set("start", {Answer::never()}), 60000},
      {"the SDK cannot be started", broken, 0},
  };
  expectErrorLine("[TStore]name:IAPError errorID:2 message:x");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    continued = 0;
    startTStore(c.script);
    if (c.atMs > 0) {
      advanceWithFrames(c.atMs - 100);
      EXPECT_EQ(continued, 0);
    }
    advanceWithFrames(200);
    EXPECT_EQ(continued, 1);
    advanceWithFrames(70000);
    EXPECT_EQ(continued, 1);
  }
}

TEST_F(TopUpAdaptersTest, TStorePaymentReportsRunTheVerificationOnlyWhenPaid) {
  struct Case {
    const char* level;
    std::vector<std::string> verify;  // transaction id, app id, receipt; empty: not run
  };
  const Case cases[] = {
      {"0|T1|RECEIPT-ONE", {"T1", "APP-0001", "RECEIPT-ONE"}},
      {"0", {"", "APP-0001", ""}},
      {"|T1|RECEIPT-ONE", {}},
      {"2|", {}},
      {"0x|T1|R", {}},
  };
  secret("RECEIPT-ONE");
  std::vector<std::vector<std::string>> verified;
  frame::g::event()
      .addEventBridge(rt::Value(root()), "平台.TStore.购买验证", rt::makeFunction([&](rt::Args a) {
                        verified.push_back({a[0].toString(), a[1].toString(), a[2].toString()});
                        return rt::Value();
                      }))
      .release();
  startTStore();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    verified.clear();
    tstore->script().set("pay", {Answer::success().with("level", c.level)});
    frame::g::event().runEventBridge("平台.TStore.支付", "9001", "gem_100", "Gems");
    runUntilIdle();
    if (c.verify.empty()) EXPECT_TRUE(verified.empty());
    else EXPECT_EQ(verified, (std::vector<std::vector<std::string>>{c.verify}));
  }
  EXPECT_EQ(tstore->calls().back(), "pay APP-0001 gem_100 name: tid: bp:9001") << "the order rides in the merchant field";
  tstore->report("7", "a|b");
  runUntilIdle();
  EXPECT_TRUE(logged("[TStore]status code : 7 level:a|b"));
}

TEST_F(TopUpAdaptersTest, AnSmsPaymentSendsPollsAndListensOnce) {
  startSms(Script().set("send", {Answer::success(), Answer::cancel(0).with("noop", 1)}));
  EXPECT_EQ(continued, 1);
  sms->receive("8088", "[OK] early");  // before the first payment: not seen
  runUntilIdle();
  frame::g::event().runEventBridge("平台.KeplowSMS.支付", "8088", "GAME P 1 9001");
  EXPECT_EQ(runs(keys::kTopUpQueryTimer), 1u) << "the polling starts without waiting for the SMS";
  runUntilIdle();
  EXPECT_EQ(runs(keys::kCloseWaiting), 1u);
  EXPECT_TRUE(alertTitles().empty());
  sms->script().set("send", {Answer::failure(1, "user cancelled")});
  frame::g::event().runEventBridge("平台.KeplowSMS.支付", "8088", "GAME P 1 9002");
  runUntilIdle();
  EXPECT_EQ(alertTitles(), (std::vector<std::string>{"SMS Failure|Pay Failure, Details : user cancelled"}));
  EXPECT_EQ(std::count(sms->calls().begin(), sms->calls().end(), "listen"), 1);
  EXPECT_FALSE(logged("[KeplowSMS]收到 8088 的短信,内容:[OK] early"));
}

TEST_F(TopUpAdaptersTest, OnlyTheCarriersAnswerFromTheShortCodeJustUsedCounts) {
  struct Case {
    const char* name;
    const char* sender;
    const char* text;
    double afterMs;
    const char* alert;  // "" none
    size_t polls;       // result queries after the payment's own
    bool logged;
  };
  const Case cases[] = {
      {"paid", "8088", "[OK] cam on", 1000, "THÔNG BÁO|Giao dịch thành công, cảm ơn bạn", 1, true},
      {"not paid", "8088", "[NK] loi", 1000, "THÔNG BÁO|Giao dịch không thành công, cảm ơn bạn", 0, true},
      {"lower-case prefix", "8088", "[ok] cam on", 1000, "", 0, true},
      {"another sender", "0912345678", "[OK] your bank code 1234", 1000, "", 0, false},
      {"too late", "8088", "[OK] late", 16 * 60 * 1000, "", 0, false},
  };
  expectErrorLine("[KeplowSMS]可能是其他的短信 : [ok] cam on");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = root()->numChildren() - 1; i >= 0; --i)
      if (auto a = std::dynamic_pointer_cast<ui::Alert>(root()->getChildAt(i))) ui::MuroSkin::destroyComponent(a);
    startSms();
    frame::g::event().runEventBridge("平台.KeplowSMS.支付", "8088", "GAME P 1 9001");
    runUntilIdle();
    clearRuns();
    sms->receive(c.sender, c.text, c.afterMs);
    advanceWithFrames(c.afterMs + 100);
    if (*c.alert) EXPECT_EQ(alertTitles(), (std::vector<std::string>{c.alert}));
    else EXPECT_TRUE(alertTitles().empty());
    EXPECT_EQ(runs(keys::kTopUpQueryTimer), c.polls);
    const std::string line = std::string("[KeplowSMS]收到 ") + c.sender + " 的短信,内容:" + c.text;
    EXPECT_EQ(logged(line), c.logged);
  }
}

}  // namespace
}  // namespace ane
