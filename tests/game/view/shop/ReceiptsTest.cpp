// Store receipt notices over a loopback web server: kept per transaction, re-sent three times 10 s apart,
// finished in the store only for the transaction answered and only once the game server credits it.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/app/NetworkWait.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_purchase.h"
#include "game/view/shop/BuyRmbPanel.h"
#include "lib/http/HTTPBase.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/game/view/components/ComponentFixture.h"

extern "C" const char* __lsan_default_suppressions();

namespace view::shop::testing {
namespace {

using rt::testing::TestHttpServer;

class ReceiptsTest : public view::testing::ComponentFixture {
 protected:
  ReceiptsTest()
      : server_([this](const TestHttpServer::Request& r, TestHttpServer::Connection& c) {
          std::string answer = "0";
          {
            std::lock_guard lock(mutex_);
            if (r.target.rfind("/goods", 0) == 0) answer = goodsXml;
            seen_.push_back(r);
            for (const auto& [receipt, a] : answers)
              if (r.body.find("receipt=" + receipt) != std::string::npos) answer = a;
          }
          c.respond(200, answer);
        }) {
    vars["appPayCallbackUrl"] = server_.url("/app");
    vars["googlePayCallbackUrl"] = server_.url("/google");
    vars["payReceiptSalt"] = "00112233445566778899aabbccddeeff";
    vars["changeWindowShop"] = "banner_shop_1.png";  // the shop hub's billboard
    auto& events = frame::g::event();
    for (const char* key : {"平台.app.购买消耗产品成功", "平台.app.清理订单", "Varnel.AppBilling.清理订单",
                            "交易.查询结果", "PartyTrack.Payment"}) {
      std::string k = key;
      events.addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) -> rt::Value {
        calls.push_back(k + (a.empty() ? "" : " " + a[0].toString()));
        return rt::Value();
      })).release();
    }
    auto s = view::services().settings();
    model::UserAccount a;
    a.setZoneId(7);
    s.userAccountList().addItem(a);
    s.webMessage().setWeb_url(server_.url("/goods"));
    s.webMessage().setPt("google");
    s.webMessage().setPaypt("google");
    s.webMessage().setOs("android");
    switchTo("view_buyRmbPanel");
    settle();
  }
  ~ReceiptsTest() override {
    server_.stop();
    while (auto r = lib::HTTPBase::getHttp("")) lib::HTTPBase::destroyHttp(r);
  }
  size_t sent(const std::string& path) {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& r : seen_) n += r.target == path;
    return n;
  }
  std::vector<TestHttpServer::Request> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  void answer(const std::string& receipt, const std::string& a) {
    std::lock_guard lock(mutex_);
    answers[receipt] = a;
  }
  bool pump(const std::function<bool()>& done) { return rt::testing::pumpUntil(loop(), done); }
  // A Google Play purchase as the billing adapter keeps it, and its hand-over to the screen.
  static void pending(const std::string& id, const std::string& product, const std::string& receipt) {
    model::GoogleTransactionInfo p;
    p.setTransactionId(id);
    p.setProductId(product);
    p.setPrice(4.99);
    p.setQuantity(1);
    p.setTransactionReceipt(receipt);
    p.setSignature("sig");
    view::services().settings().GoogleTransaction().addItem(p);
  }
  static void google(const std::string& id) {
    auto handler = frame::g::bridge().getObjByName("平台.googlePlay.回调函数", false);
    ASSERT_TRUE(handler.asFunction());
    handler.asFunction()->call(rt::Value(id));
  }
  std::vector<std::string> googleForms() {
    std::vector<std::string> out;
    for (const auto& r : seen())
      if (r.target.rfind("/google", 0) == 0) out.push_back(r.body);
    return out;
  }
  void app(const std::string& id, const std::string& receipt) {
    auto handler = frame::g::bridge().getObjByName("平台.app.回调函数", false);
    ASSERT_TRUE(handler.asFunction());
    handler.asFunction()->call(rt::Value(id), rt::Value(receipt));
  }

  std::map<std::string, std::string> answers;
  std::string goodsXml =
      "<list><goods><goodsId>7</goodsId><goodsName>Pack</goodsName><gameMoney>60</gameMoney><money>4.99</money></goods>"
      "</list>";
  std::vector<std::string> calls;
  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::mutex mutex_;
  std::vector<TestHttpServer::Request> seen_;
  TestHttpServer server_;
};

TEST_F(ReceiptsTest, TwoPurchasesInFlightAreFinishedEachByItsOwnAnswer) {
  answer("RA", "0");
  answer("RB", "1");
  app("A", "RA");
  app("B", "RB");
  ASSERT_TRUE(pump([&] { return sent("/app") == 2 && !calls.empty(); }));
  ASSERT_TRUE(pump([] { return !rt::awaitingNetwork(); }));
  // B is booked: the result query runs, but the store keeps B until the credit arrives.
  EXPECT_EQ(calls, (std::vector<std::string>{"交易.查询结果"}));
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GGTIP0009"}));
  frame::g::event().runEventBridge("数据.充值总元宝变化");
  EXPECT_EQ(calls.back(), "平台.app.购买消耗产品成功 B");
  // A is re-sent three times, 10 s after each answer, and then left for a later re-submission.
  for (size_t n = 3; n <= 5; ++n) {
    advanceWithFrames(9900);
    EXPECT_EQ(sent("/app"), n - 1);
    advanceWithFrames(200);
    ASSERT_TRUE(pump([&] { return sent("/app") == n; })) << n;
    // The next re-send counts from this answer: let it land before the clock moves on.
    ASSERT_TRUE(pump([] { return !rt::awaitingNetwork(); })) << n;
    runUntilIdle();
  }
  advanceWithFrames(20000);
  EXPECT_EQ(sent("/app"), 5u);
  EXPECT_EQ(calls.size(), 2u);  // nothing finished A
  for (const auto& r : seen()) {
    if (r.body.find("receipt=RA") != std::string::npos) {
      EXPECT_NE(r.body.find("gid=7"), std::string::npos);
    }
  }
}

TEST_F(ReceiptsTest, BookedBeforeCleansWithoutToastOrQuery) {
  answer("RC", "2");
  app("C", "RC");
  ASSERT_TRUE(pump([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"平台.app.清理订单 C"}));
  EXPECT_TRUE(recorder->toasts.empty());
}

TEST_F(ReceiptsTest, GoogleFormComesFromThePendingRecordAndIsSigned) {
  pending("G1", "7", "RG");
  answer("RG", "1");
  google("G1");
  ASSERT_TRUE(pump([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"交易.查询结果", "PartyTrack.Payment 7"}));
  // The form of the receipt's request (the goods list the screen asked for may arrive after it).
  std::string form;
  for (const auto& r : seen())
    if (r.target.rfind("/google", 0) == 0) form = r.body;
  EXPECT_NE(form.find("goodsid=7"), std::string::npos) << form;
  EXPECT_NE(form.find("gold=60"), std::string::npos) << form;
  EXPECT_NE(form.find("price=499"), std::string::npos) << form;
  EXPECT_NE(form.find("sign="), std::string::npos) << form;
  frame::g::event().runEventBridge("数据.充值总元宝变化");
  EXPECT_EQ(calls.back(), "Varnel.AppBilling.清理订单 G1");
}

// The billing adapter hands over its purchase record rather than the bare id.
TEST_F(ReceiptsTest, TheBillingAdaptersRecordNamesItsTransaction) {
  pending("G4", "7", "RJ");
  answer("RJ", "1");
  auto record = rt::Object::create();
  record->set("transactionId", "G4");
  frame::g::bridge().getObjByName("平台.googlePlay.回调函数", false).asFunction()->call(rt::Value(record));
  ASSERT_TRUE(pump([&] { return googleForms().size() == 1; }));
  EXPECT_NE(googleForms()[0].find("receipt=RJ"), std::string::npos) << googleForms()[0];
}

TEST_F(ReceiptsTest, AGooglePurchaseHandedOverBeforeTheGoodsListWaitsForItsIngots) {
  pending("G2", "7", "RH");
  answer("RH", "1");
  // A new activation asks for the list again and starts it empty: the purchase comes back meanwhile.
  switchTo("view_myShopPanel");
  settle();
  switchTo("view_buyRmbPanel");
  google("G2");
  EXPECT_TRUE(googleForms().empty());
  ASSERT_TRUE(pump([&] { return googleForms().size() == 1; }));
  EXPECT_NE(googleForms()[0].find("gold=60"), std::string::npos) << googleForms()[0];
  ASSERT_TRUE(pump([&] { return !calls.empty(); }));

  // A product the list does not sell waits for a list that does, and nothing goes out with 0 ingots.
  pending("G3", "8", "RI");
  answer("RI", "1");
  google("G3");
  advanceWithFrames(1000);
  ASSERT_TRUE(pump([] { return !rt::awaitingNetwork(); }));
  EXPECT_EQ(googleForms().size(), 1u);
  {
    std::lock_guard lock(mutex_);
    goodsXml = "<list><goods><goodsId>8</goodsId><goodsName>Big</goodsName><gameMoney>600</gameMoney>"
               "<money>49</money></goods></list>";
  }
  switchTo("view_myShopPanel");
  settle();
  switchTo("view_buyRmbPanel");
  ASSERT_TRUE(pump([&] { return googleForms().size() == 2; }));
  EXPECT_NE(googleForms()[1].find("gold=600"), std::string::npos) << googleForms()[1];
}

}  // namespace
}  // namespace view::shop::testing
