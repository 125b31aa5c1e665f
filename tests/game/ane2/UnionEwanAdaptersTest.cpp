// The union channel and eWan adapters over their scripted SDKs: logins and logouts by their answers'
// codes, the feature queries, the payment records in hundredths, the iOS order's refusal, and the eWan
// SDKs' start, guard, account callbacks and status codes.

#include <gtest/gtest.h>

#include "engine/value/Json.h"
#include "game/ane/ewan/EwanAdapters.h"
#include "game/ane/sdk/StandInStores.h"
#include "game/ane/union/UnionAdapters.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "tests/game/ane2/StoreFixture.h"

namespace ane {
namespace {

using testing::Answer;
using testing::Script;

class UnionEwanTest : public testing::StoreTest {};

TEST_F(UnionEwanTest, UnionLoginTakesTheUidForAnEmptySessionAndAFailedLogoutKeepsThePlayer) {
  // Answers are used up in call order: the first login succeeds with an empty session and the
  // second fails with 101, while the first logout fails and the second succeeds.
  auto sdk = std::make_shared<sdk::StandInUnion>(
      "android", Script()
                     .set("login", {Answer::success().with("uid", "hv9").with("session", ""), Answer::failure(101)})
                     .set("logout", {Answer::failure(1), Answer::success()}));
  start(std::make_shared<ANE_AND_HVT>(sdk, UnionSettings{"1", "", "ch"}));
  // Counted before settle(), so the start-up goes on without waiting for the login's answer.
  EXPECT_EQ(continued(), 1);
  settle();
  EXPECT_EQ(userName(), "hv9");
  EXPECT_EQ(password(), "hv9");
  run("平台.hvt.注销");
  settle();
  // A refused logout changes nothing: the account stays and no login window opens. Only the
  // second, successful logout does both.
  EXPECT_EQ(accounts(), 1u);
  EXPECT_EQ(loginWindows(), 0u);
  run("平台.hvt.注销");
  settle();
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
  // Puts an account back so that the failed login has something to empty; without it the zero
  // below would prove nothing.
  addAccount(1, "x");
  run("平台.hvt.登录");
  settle();
  EXPECT_EQ(accounts(), 0u) << "a failed login empties it";
  EXPECT_TRUE(logged("[安卓HVT]登陆失败/取消/未知"));
}

TEST_F(UnionEwanTest, UnionFeatureQueriesAnswerAndPaymentsReachTheSdkInHundredths) {
  auto sdk = std::make_shared<sdk::StandInUnion>("android", Script().setOption("hasBBS", true).set("pay", {Answer::failure(3)}));
  start(std::make_shared<ANE_AND_HVT>(sdk, UnionSettings{"1", "", "ch"}));
  EXPECT_EQ(run("平台.hvt.isSuper.BBS").at(0), rt::Value(true));
  EXPECT_EQ(run("平台.hvt.isSuper.用户中心").at(0), rt::Value(true));
  // The arguments are order id, price, product id and product name. The price is already in
  // hundredths, so 600 must reach the SDK as 600 and not be multiplied again.
  run("平台.hvt.支付", "100017", 600, 12, "月卡");
  EXPECT_EQ(sdk->lastPay().price, 600);
  EXPECT_EQ(sdk->lastPay().productId, 12);
  // This key is given no player, so the record's user id stays 0. The payment-only edition below
  // takes the id and name as its first two arguments.
  EXPECT_EQ(sdk->lastPay().userId, 0);
  settle();
  EXPECT_EQ(queries(), 0u) << "only code 100 asks";

  auto payOnly = std::make_shared<sdk::StandInUnion>("androidPayOnly");
  addAccount(3, "kept");
  const std::string kept = userName();
  start(std::make_shared<ANE_AND_Hvtane>(payOnly, UnionSettings{"1", "", "ch"}), false);
  EXPECT_EQ(userName(), kept) << "a payment-only edition leaves the account alone";
  run("平台.andHvtane.支付", 77, "阿飞", "100018", 600, 12, "月卡");
  EXPECT_EQ(payOnly->lastPay().price, 600);
  EXPECT_EQ(payOnly->lastPay().userName, "阿飞");
  settle();
  // The count runs over both adapters. It was 0 after the failed payment above, so this one query
  // belongs to the payment-only edition.
  EXPECT_EQ(queries(), 1u);
}

TEST_F(UnionEwanTest, UnionIosOrderCarriesThePlayerAndARefusalShowsTheAlertWithoutAQuestion) {
  // The order takes its player from the shared model, not from the key's arguments, so id and name
  // must be set before the pay key runs.
  auto user = app::AllData::getInstance().info().user();
  user.setId(77);
  user.setName("阿飞");
  auto sdk = std::make_shared<sdk::StandInUnion>("ios", Script().set("pay", {Answer::success().with("level", "waitingForPay"),
                                                                             Answer::failure(0).with("level", "whatever")}));
  start(std::make_shared<ANE_IOS_Hvtane>(sdk, UnionSettings{"1", "", "ch"}), false);
  // Here the product id comes before the price, the reverse of the Android keys: 12 is the product
  // and 600 the price.
  run("平台.hvtane.支付", "1001", 12, 600, "月卡");
  auto order = rt::jsonParse(sdk->lastJson());
  ASSERT_TRUE(order.ok());
  EXPECT_EQ(order.value().asObject()->get("Price"), rt::Value(600));
  EXPECT_EQ(order.value().asObject()->get("UserID"), rt::Value(77));
  EXPECT_EQ(order.value().asObject()->get("UserName"), rt::Value("阿飞"));
  // Read before settle(): an accepted order asks the server at once, ahead of the SDK's later
  // note.
  EXPECT_EQ(queries(), 1u) << "the accepted order";
  settle();
  EXPECT_EQ(queries(), 1u) << "waiting for payment asks nothing";
  run("平台.hvtane.支付", "1002", 12, 6, "月卡");
  settle();
  // The second order adds two: one when it is accepted and one for the note with the unknown
  // level, so 1 becomes 3.
  EXPECT_EQ(queries(), 3u) << "a code it does not know asks too";
  sdk->script().setOption("refuseOrders", true);
  expectErrorLine("[HVTSDK]支付申请失败");
  run("平台.hvtane.支付", "1003", 12, 6, "月卡");
  // A refused order stops before the question that an accepted one asks at once, so the count
  // stays at 3 and only the alert appears.
  EXPECT_EQ(queries(), 3u);
  EXPECT_EQ(alertText(), "支付申请失败,请重试!");
  closeAlert();
}

TEST_F(UnionEwanTest, EwanGoesOnFirstAndWithoutAStartHasNoKeys) {
  expectErrorLine("[安卓益玩] 初始化失败");
  // The SDK's start fails, but the continuation below has already run by then, so a broken SDK
  // does not hold up the game's start.
  auto sdk = std::make_shared<sdk::StandInEwan>(Script().then("start", Answer::failure(9)));
  auto a = start(std::make_shared<ANE_AND_EWAN_WanDJ>(sdk, "1", "", "2", false));
  EXPECT_EQ(continued(), 1);
  // The constructor's last argument and debugMode() run opposite ways: false gives 1 here, and
  // true gives 0 in the next test.
  EXPECT_EQ(a->debugMode(), 1);
  settle();
  EXPECT_FALSE(a->initSuccess());
  // An empty result means that no handler was reached, which differs from a handler that answers
  // false. The keys exist only after a successful start.
  EXPECT_TRUE(run("平台.益玩.登录").empty());
  EXPECT_TRUE(run("平台.益玩.isSuper.用户中心").empty());
}

TEST_F(UnionEwanTest, EwanLogsInAnswersItsFeaturesAndActsOnAnAccountSwitchInTheUserCentre) {
  auto sdk = std::make_shared<sdk::StandInEwan>(
      Script()
          .setOption("hasUserCentre", true)
          .then("login", Answer::success().with("uid", "ew7").with("session", "ew-token-7"))
          .then("userCentre", Answer::failure(sdk::ewan::kSwitched, "switched"))
          .then("pay", Answer::success()));
  secret("ew-token-7");
  auto a = start(std::make_shared<ANE_AND_EWAN_WanDJ>(sdk, "1", "", "2", true));
  EXPECT_EQ(a->debugMode(), 0);
  settle();
  EXPECT_TRUE(a->initSuccess());
  EXPECT_EQ(userName(), "ew7");
  EXPECT_EQ(password(), "ew-token-7");
  // The login that follows the start stores the account without running the login-done key.
  EXPECT_EQ(runs(keys::kLoginDone), 0u);
  EXPECT_EQ(run("平台.益玩.isSuper.用户中心").at(0), rt::Value(true));
  // The key is registered and answers false, because only the user centre was switched on in the
  // script.
  EXPECT_EQ(run("平台.益玩.isSuper.注销").at(0), rt::Value(false));
  run("平台.益玩.支付", 6, "12", "100017");
  settle();
  EXPECT_EQ(queries(), 1u);
  // The recorded call reads price 6, zone 0, then 12 and 100017. The zone is not among the key's
  // arguments; the adapter adds it. The whole list is searched, so calls around the payment do not
  // matter.
  EXPECT_NE(std::find(sdk->calls().begin(), sdk->calls().end(), "pay 6 0 12 100017"), sdk->calls().end())
      << "the zone of the first account";
  expectErrorLine("[安卓益玩]登入失败 用户中心回调");
  run("平台.益玩.账户");
  settle();
  // The switched code comes back as a failure of the user centre, yet it acts like a logout: the
  // accounts are emptied and the login window opens.
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(loginWindows(), 1u);
}

TEST_F(UnionEwanTest, ChangWanStatusCodesStoreAskAlertAndClear) {
  auto sdk = std::make_shared<sdk::StandInChangWan>(
      Script().then("login", Answer::success().with("uid", "cw3").with("session", "cw-token-3")).then("pay", Answer::success()));
  secret("cw-token-3");
  start(std::make_shared<ANE_AND_ChangWan>(sdk, "1", "", false));
  EXPECT_EQ(continued(), 1);
  settle();
  EXPECT_EQ(userName(), "cw3");
  EXPECT_EQ(password(), "cw-token-3");
  run("平台.畅玩.支付", "100017", "6");
  // Opening the pay centre asks before any answer has arrived, and the SDK's success asks again,
  // so one payment makes two queries.
  EXPECT_EQ(queries(), 1u) << "when the pay centre opens";
  settle();
  EXPECT_EQ(queries(), 2u) << "and on status 202";
  // Raises the SDK's status event with the code as text in level and an empty data field, then
  // lets time pass so that the adapter can act on it.
  auto status = [&](const char* code) {
    auto fields = rt::Object::create();
    fields->set("level", rt::Value(code));
    fields->set("data", rt::Value(""));
    sdk->raise("status", fields);
    settle();
  };
  status("101");
  EXPECT_EQ(alertText(), "服务器繁忙");
  // A busy server alerts but keeps the player, whereas the failed authorisation in the next step
  // alerts and also empties the accounts.
  EXPECT_EQ(accounts(), 1u);
  closeAlert();
  status("102");
  EXPECT_EQ(alertText(), "授权失败");
  EXPECT_EQ(accounts(), 0u);
  closeAlert();
  status("104");
  // The count covers the whole test, so the codes 101, 102 and 104 have opened one login window
  // between them, and 104 shows no alert.
  EXPECT_EQ(loginWindows(), 1u);
  EXPECT_EQ(alertShown(), nullptr);
}

}  // namespace
}  // namespace ane
