// The Google Play adapter over its stand-in billing service: the bounded wait of the start-up, what each
// scripted answer leads to, consumption only after the web server's booking, and the re-submission after
// a login, also of purchases a killed run left at the store.

#include <gtest/gtest.h>

#include "game/ane/ANE_Distriqt_AppBilling.h"
#include "game/ane/sdk/StandInBilling.h"
#include "tests/game/ane/AneFixture.h"

namespace ane {
namespace {

using sdk::Answer;
using sdk::Script;
using testing::AneTest;

// Runs the adapter against a scripted store on a clock the tests advance, and judges it by the
// records in the settings, the purchases given to the screen's handler and the store's list of
// calls. Each start builds a new store object and adapter over the same file under dir(), so a
// second start in one test acts as a later run of the game. A purchase is recorded, saved and
// handed over; the kBillingClean bridge call then plays the web server's booking, which leads to
// the consume call.
class ANE_Distriqt_AppBillingTest : public AneTest {
 protected:
  std::shared_ptr<ANE_Distriqt_AppBilling> start(Script script = {}) {
    billing = std::make_shared<sdk::StandInBilling>(std::move(script), dir() / "sdk" / "billing.json");
    adapter = std::make_shared<ANE_Distriqt_AppBilling>(billing, "PUBLIC-KEY");
    adapter->init([this] { ++continued; });
    return adapter;
  }
  rt::Function handler() {
    return rt::makeFunction([this](rt::Args a) {
      const rt::Object* o = a.empty() ? nullptr : a[0].asObject();
      handed.push_back(o ? o->get("transactionId").toString() : "?");
      // Taken inside the call, because only the count at this moment can show that the record was
      // there before the hand-over.
      recordsWhenHanded.push_back(records().size());
      return rt::Value();
    });
  }
  void publishHandler() { frame::g::bridge().setObjByName(keys::kGoogleReceiptHandler, rt::Value(handler())); }
  void buy(const std::string& product = "gem_100") {
    frame::g::event().runEventBridge(keys::kBillingPay, product, rt::Value(handler()));
  }
  std::vector<model::GoogleTransactionInfo> records() { return sys().GoogleTransaction().getAll(); }
  size_t called(std::string_view prefix) const {
    // rfind with position 0 matches only at the start, so "purchase" also counts "purchase
    // gem_100".
    return std::count_if(billing->calls().begin(), billing->calls().end(),
                         [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  // The default ids 7 and 12 are the pair the tests log in with, so a record belongs to that
  // player unless other ids are given.
  void addRecord(const std::string& id, uint32_t sent, uint32_t account = 7, uint32_t role = 12) {
    model::GoogleTransactionInfo r;
    r.setTransactionId(id);
    r.setAccountId(account);
    r.setGameUserId(role);
    r.setSendTimes(sent);
    sys().GoogleTransaction().addItem(r);
  }

  std::shared_ptr<sdk::StandInBilling> billing;
  std::shared_ptr<ANE_Distriqt_AppBilling> adapter;
  int continued = 0;
  std::vector<std::string> handed;
  std::vector<size_t> recordsWhenHanded;
};

TEST_F(ANE_Distriqt_AppBillingTest, TheStartUpGoesOnOnceAtTheSetUpsAnswerOrAfterAMinute) {
  struct Case {
    const char* name;
    Answer setup;
    double beforeMs;  // when the start-up went on
  };
  // The last case answers at 90 s, after the 60 s limit has already let the start-up go on; that
  // answer falls in the two minutes run below and must not continue it again.
  const Case cases[] = {
      {"set up", Answer::success({}, 300), 300},
      {"set-up failed", Answer::failure(3, "no service", 500), 500},
      {"never answers", Answer::never(), 60000},
      {"answers after the limit", Answer::success({}, 90000), 60000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    continued = 0;
    start(Script().set("setup", {c.setup}));
    EXPECT_EQ(billing->publicKey(), "PUBLIC-KEY");
    // Looks 100 ms to either side of the expected moment: for 300, nothing at 200 ms and one call
    // at 400 ms.
    advanceWithFrames(c.beforeMs - 100);
    EXPECT_EQ(continued, 0);
    advanceWithFrames(200);
    EXPECT_EQ(continued, 1);
    advanceWithFrames(120000);
    EXPECT_EQ(continued, 1);
  }
  EXPECT_TRUE(logged("[GooglePlay]setup 时间到,强行绕过"));

  expectErrorLine("[GooglePlay]SDK 错误 name:BillingError errorID:9 message:gone");
  continued = 0;
  Script broken;
  broken.setOption("startError", rt::Value(rt::Object::create({{"name", "BillingError"}, {"id", 9}, {"message", "gone"}})));
  start(broken);
  EXPECT_EQ(continued, 1) << "an error in init continues at once";
  // Runs past the 60 s limit to show that no wait is left behind to continue a second time.
  advanceWithFrames(61000);
  EXPECT_EQ(continued, 1);
}

TEST_F(ANE_Distriqt_AppBillingTest, EachAnswerLeadsToItsRecordsAndHandOvers) {
  struct Case {
    const char* name;
    Script script;
    size_t records;
    bool overlayClosed;
  };
  const Case cases[] = {
      {"one purchase", Script(), 1, false},
      {"two purchases in one answer", Script().set("purchase", {Answer::success().with("count", 2)}), 2, false},
      {"cancelled", Script().set("purchase", {Answer::cancel(1)}), 0, true},
      {"failed", Script().set("purchase", {Answer::failure(6, "error")}), 0, true},
      {"products failed", Script().set("products", {Answer::failure(0).with("data", "x")}), 0, true},
      {"product invalid", Script().set("products", {Answer::failure(4, "bad").with("invalid", true)}), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store keeps its purchases in this folder, so without the removal one case's purchases
    // would still be owned in the next.
    std::filesystem::remove_all(dir() / "sdk");
    sys().GoogleTransaction().delAll();
    handed.clear();
    recordsWhenHanded.clear();
    start(c.script);
    runUntilIdle();
    // Drops the runs counted during the set-up, so the save and overlay counts below belong to the
    // purchase alone.
    clearRuns();
    buy();
    runUntilIdle();
    ASSERT_EQ(records().size(), c.records);
    ASSERT_EQ(handed.size(), c.records) << "every purchase of the answer";
    for (size_t i = 0; i < handed.size(); ++i) {
      EXPECT_EQ(handed[i], records()[i].transactionId());
      // With two purchases the handler sees 1 record and then 2: each is recorded and handed over
      // before the next is recorded.
      EXPECT_EQ(recordsWhenHanded[i], i + 1) << "recorded and saved before it is handed over";
      EXPECT_EQ(records()[i].price(), 1.1);
      secret(records()[i].transactionReceipt());
      secret(records()[i].signature());
    }
    // One save for each purchase, so the answer with two saves twice and a refused purchase saves
    // nothing.
    EXPECT_EQ(runs(keys::kSaveSettings), c.records);
    EXPECT_EQ(called("consume"), 0u) << "nothing is used up before the web server booked it";
    EXPECT_EQ(runs(keys::kCloseWaiting) > 0, c.overlayClosed);
  }
}

TEST_F(ANE_Distriqt_AppBillingTest, APurchaseBeforeTheSetUpTriesItAgain) {
  start(Script().set("setup", {Answer::never(), Answer::success()}));
  // Passes the 60 s limit with the first set-up unanswered; the purchase below then uses the
  // script's second answer.
  advanceWithFrames(61000);
  EXPECT_FALSE(adapter->isSetup());
  buy();
  runUntilIdle();
  EXPECT_TRUE(adapter->isSetup());
  EXPECT_EQ(called("setup"), 2u);
  EXPECT_EQ(called("purchase gem_100"), 1u);
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(ANE_Distriqt_AppBillingTest, ASetUpFailureWhileAPurchaseWaitsBuysNothing) {
  start(Script().set("setup", {Answer::never(), Answer::failure(3)}));
  advanceWithFrames(61000);
  clearRuns();
  buy();
  runUntilIdle();
  EXPECT_EQ(runs(keys::kCloseWaiting), 1u);
  // The product that waited for the set-up is forgotten as well, not kept for a later one.
  EXPECT_EQ(adapter->productId(), "");
  EXPECT_EQ(called("products"), 0u);
  EXPECT_EQ(called("purchase"), 0u);
}

TEST_F(ANE_Distriqt_AppBillingTest, TheBookingConsumesAndDropsTheRecordAndAnUnknownIdOnlySaves) {
  start();
  runUntilIdle();
  buy();
  runUntilIdle();
  ASSERT_EQ(records().size(), 1u);
  const std::string id = records()[0].transactionId();
  EXPECT_EQ(billing->owned(), 1u);
  clearRuns();
  // An id without a record removes nothing but still saves once.
  frame::g::event().runEventBridge(keys::kBillingClean, "unknown");
  EXPECT_EQ(records().size(), 1u);
  EXPECT_EQ(runs(keys::kSaveSettings), 1u);
  frame::g::event().runEventBridge(keys::kBillingClean, id);
  runUntilIdle();
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(billing->owned(), 0u);
  EXPECT_EQ(called("consume " + id), 1u);
}

TEST_F(ANE_Distriqt_AppBillingTest, ResubmissionAfterALogin) {
  start();
  runUntilIdle();
  // A re-submission has no buy call to bring a handler along, so it needs the one published on the
  // bridge.
  publishHandler();
  // No record: the store is asked what it still owns, and nothing else happens.
  login(7, 12);
  runUntilIdle();
  EXPECT_EQ(called("restore"), 1u);
  EXPECT_TRUE(handed.empty());
  // Another player's records only: nothing goes out, and nothing is restored.
  login(0, 0);
  addRecord("X", 0, 8, 3);
  // X belongs to account 8, role 3. It is not sent, yet its presence is enough to keep the restore
  // count at 1.
  login(7, 12);
  runUntilIdle();
  EXPECT_EQ(called("restore"), 1u);
  EXPECT_TRUE(handed.empty());
  // Counts 5 and 2: the second goes, once; the first waits for the next login.
  login(0, 0);
  // X is still stored, so the records are now X, A and B; B has the lower send count and goes
  // first.
  addRecord("A", 5);
  addRecord("B", 2);
  login(7, 12);
  runUntilIdle();
  EXPECT_EQ(handed, (std::vector<std::string>{"B"}));
  frame::g::event().runEventBridge(keys::kBillingClean, "B");
  runUntilIdle();
  EXPECT_EQ(handed.size(), 1u) << "one record per login";
  login(0, 0);
  login(7, 12);
  // No runUntilIdle is needed here, as the login itself hands A over.
  EXPECT_EQ(handed, (std::vector<std::string>{"B", "A"}));
  // With B booked and dropped, X and A remain, so index 1 is A, whose count went from 5 to 6.
  EXPECT_EQ(records()[1].sendTimes(), 6u);
}

TEST_F(ANE_Distriqt_AppBillingTest, APurchaseLeftAtTheStoreByAKilledRunIsBookedAfterTheNextLogin) {
  // Run 1: paid at the store, the run killed before the game recorded it.
  start();
  runUntilIdle();
  // Puts the purchase into the store without telling the adapter, so no record of it exists in the
  // settings.
  const auto left = billing->addOwned("gem_100", "GPA.LEFT");
  secret(left.transactionReceipt);
  secret(left.signature);
  // Only the objects go; the store's file stays, and the next start reads the purchase from it.
  adapter.reset();
  billing.reset();

  // Run 2: the store still owns it; the login's restore records it for this player and sends it.
  start();
  runUntilIdle();
  publishHandler();
  login(7, 12);
  runUntilIdle();
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].transactionId(), "GPA.LEFT");
  // The record takes the account that is logged in when the restore finds the purchase.
  EXPECT_EQ(records()[0].accountId(), 7u);
  EXPECT_EQ(handed, (std::vector<std::string>{"GPA.LEFT"}));
  frame::g::event().runEventBridge(keys::kBillingClean, "GPA.LEFT");
  runUntilIdle();
  EXPECT_EQ(billing->owned(), 0u);
  EXPECT_TRUE(records().empty());
}

}  // namespace
}  // namespace ane
