// The App Store adapter over its stand-in store: what each scripted store answer leads to (records kept,
// receipts handed over, transactions finished), the booking that alone finishes a paid transaction, and
// the re-submission of unbooked purchases after a login, also in a later run.

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "game/ane/ANE_IOS_APP.h"
#include "game/ane/sdk/StandInAppStore.h"
#include "tests/game/ane/AneFixture.h"

namespace ane {
namespace {

using sdk::Answer;
using sdk::Script;
using testing::AneTest;

class ANE_IOS_APPTest : public AneTest {
 protected:
  std::shared_ptr<ANE_IOS_APP> start(Script script = {}) {
    store = std::make_shared<sdk::StandInAppStore>(std::move(script), dir() / "sdk" / "appStore.json");
    adapter = std::make_shared<ANE_IOS_APP>(store);
    adapter->init([this] { ++continued; });
    return adapter;
  }
  // The screen's receipt handler: what it was given, and the record as stored at that moment.
  rt::Function handler() {
    return rt::makeFunction([this](rt::Args a) {
      handed.emplace_back(a[0].toString(), a[1].toString());
      recordsWhenHanded.push_back(records().size());
      return rt::Value();
    });
  }
  void publishHandler() { frame::g::bridge().setObjByName(keys::kAppReceiptHandler, rt::Value(handler())); }
  void buy(const std::string& product = "gold_60") {
    frame::g::event().runEventBridge("平台.app.购买消耗产品", product, rt::Value(handler()));
  }
  std::vector<model::TransactionInfo> records() { return sys().AppTransaction().getAll(); }
  bool finishedAtStore(const std::string& id) {
    const auto& c = store->calls();
    return std::find(c.begin(), c.end(), "finish " + id) != c.end();
  }
  void addRecord(const std::string& id, uint32_t sent, uint32_t account = 7, uint32_t role = 12) {
    model::TransactionInfo r;
    r.setIdentifier(id);
    r.setBase64(rt::base64Encode(std::string_view("rcpt-" + id)));
    r.setAccountId(account);
    r.setGameUserId(role);
    r.setSendTimes(sent);
    sys().AppTransaction().addItem(r);
  }

  std::shared_ptr<sdk::StandInAppStore> store;
  std::shared_ptr<ANE_IOS_APP> adapter;
  int continued = 0;
  std::vector<std::pair<std::string, std::string>> handed;
  std::vector<size_t> recordsWhenHanded;
};

TEST_F(ANE_IOS_APPTest, ContinuesTheStartUpOnceWhateverTheStoreDoes) {
  struct Case {
    const char* name;
    Script script;
    bool keys;
    const char* errorLine;
  };
  Script unsupported, broken;
  unsupported.setOption("supported", false);
  broken.setOption("startError", rt::Value(rt::Object::create({{"name", "ANEError"}, {"id", 3}, {"message", "m"}})));
  const Case cases[] = {
      {"supported", Script(), true, nullptr},
      {"not supported", unsupported, false, "[AppStore]SDK 不被支持"},
      {"an error while starting", broken, false, "[AppStore]SDK 错误 name:ANEError errorID:3 message:m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    continued = 0;
    if (c.errorLine) expectErrorLine(c.errorLine);
    start(c.script);
    EXPECT_EQ(continued, 1) << "inside init";
    advanceWithFrames(120000);
    EXPECT_EQ(continued, 1);
    const bool answered = !frame::g::event().runEventBridge("平台.app.购买消耗产品", "gold_60").empty();
    EXPECT_EQ(answered, c.keys);
    if (c.errorLine) {
      EXPECT_TRUE(logged(c.errorLine));
    }
  }
}

TEST_F(ANE_IOS_APPTest, EachStoreAnswerLeadsToItsRecordsHandOverAndFinish) {
  struct Case {
    const char* name;
    Script script;
    size_t records;    // kept in the settings
    size_t handedOver;  // calls of the screen's handler
    bool finished;     // the purchase's transaction finished at the store
    bool overlayLeft;  // the waiting overlay still shown at the end
  };
  auto paid = Answer::success();
  paid.with("identifier", "T1").with("receipt", "RECEIPT-ONE");
  auto noReceipt = Answer::success();
  noReceipt.with("identifier", "T2").with("noReceipt", true);
  const Case cases[] = {
      {"paid", Script().set("purchase", {paid}), 1, 1, false, true},
      {"paid without a receipt", Script().set("purchase", {noReceipt}), 0, 1, false, true},
      {"details refused", Script().set("products", {Answer::failure(1)}), 0, 0, false, false},
      {"cancelled", Script().set("purchase", {Answer::cancel(2).with("identifier", "T3")}), 0, 0, true, false},
      {"failed", Script().set("purchase", {Answer::failure(5, "declined").with("identifier", "T4")}), 0, 0, true, false},
      {"the store never answers", Script().set("purchase", {Answer::never()}), 0, 0, false, true},
  };
  secret("RECEIPT-ONE");
  secret(rt::base64Encode(std::string_view("RECEIPT-ONE")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir() / "sdk");
    sys().AppTransaction().delAll();
    clearRuns();
    handed.clear();
    recordsWhenHanded.clear();
    start(c.script);
    buy();
    runUntilIdle();
    EXPECT_EQ(records().size(), c.records);
    ASSERT_EQ(handed.size(), c.handedOver);
    if (c.handedOver) {
      EXPECT_EQ(recordsWhenHanded[0], c.records) << "recorded and saved before it is handed over";
      EXPECT_EQ(handed[0].second, c.records ? rt::base64Encode(std::string_view("RECEIPT-ONE")) : "");
    }
    EXPECT_EQ(runs(keys::kSaveSettings), c.records + (c.finished ? 1 : 0)) << "a finish report saves too";
    const bool finished = std::any_of(store->calls().begin(), store->calls().end(),
                                      [](const std::string& call) { return call.rfind("finish", 0) == 0; });
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(runs(keys::kCloseWaiting) == 0, c.overlayLeft);
  }
}

TEST_F(ANE_IOS_APPTest, OnlyTheBookingFinishesAPaidTransactionAndDropsItsRecord) {
  Script s;
  s.set("purchase", {Answer::success().with("identifier", "T1").with("receipt", "R-1-SECRET"),
                     Answer::cancel(2).with("identifier", "T2")});
  secret("R-1-SECRET");
  start(s);
  buy();
  runUntilIdle();
  ASSERT_EQ(records().size(), 1u);
  // A later purchase is cancelled: the paid one stays unfinished and recorded.
  buy();
  runUntilIdle();
  EXPECT_TRUE(finishedAtStore("T2"));
  EXPECT_FALSE(finishedAtStore("T1"));
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].identifier(), "T1");

  frame::g::event().runEventBridge("平台.app.购买消耗产品成功", "T1");
  EXPECT_EQ(records().size(), 1u) << "dropped only on the store's finish report";
  runUntilIdle();
  EXPECT_TRUE(finishedAtStore("T1"));
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(store->unfinished(), 0u);
}

TEST_F(ANE_IOS_APPTest, AFinishReportOfAnUnknownTransactionStillSavesAndSearches) {
  start();
  login(7, 12);
  addRecord("K1", 0);
  publishHandler();
  clearRuns();
  frame::g::event().runEventBridge("平台.app.清理订单", "unknown");
  runUntilIdle();
  EXPECT_EQ(runs(keys::kSaveSettings), 1u);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].first, "K1");
}

TEST_F(ANE_IOS_APPTest, ResubmissionPicksByCountAndNeedsBothIdsToChange) {
  start();
  publishHandler();
  struct Case {
    const char* name;
    uint32_t first, second;
    const char* sent;
    uint32_t sentTimes;
  };
  const Case cases[] = {{"3 and 1", 3, 1, "B", 2}, {"11 and 12", 11, 12, "A", 12}, {"0 and 0", 0, 0, "A", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys().AppTransaction().delAll();
    handed.clear();
    addRecord("A", c.first);
    addRecord("B", c.second);
    addRecord("X", 0, 8, 3);  // another player's
    login(0, 0);
    login(7, 12);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].first, c.sent);
    for (const auto& r : records())
      if (r.identifier() == c.sent) {
        EXPECT_EQ(r.sendTimes(), c.sentTimes);
      }
  }
  handed.clear();
  login(7, 13);  // the role changes straight to another while the account stays: no search
  login(7, 12);
  EXPECT_TRUE(handed.empty());
  login(7, 0);
  login(7, 12);  // through a logout the pair is forgotten, so the next login searches
  EXPECT_EQ(handed.size(), 1u);
}

TEST_F(ANE_IOS_APPTest, WithoutTheScreensHandlerTheCountStaysUntilTheScreenIsBuilt) {
  start();
  addRecord("A", 4);
  login(7, 12);
  advanceWithFrames(3000);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(records()[0].sendTimes(), 4u);
  publishHandler();
  advanceWithFrames(1100);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(records()[0].sendTimes(), 5u);
  advanceWithFrames(5000);
  EXPECT_EQ(handed.size(), 1u) << "the wait ends with the send";
}

TEST_F(ANE_IOS_APPTest, APurchaseLeftByAKilledRunGoesOutAfterTheNextLogin) {
  // Run 1: paid, recorded, handed over; the web server never answered and the run was killed.
  secret("R-KILLED-1");
  secret("R-KILLED-2");
  start(Script().set("purchase", {Answer::success().with("identifier", "T1").with("receipt", "R-KILLED-1")}));
  login(7, 12);
  buy();
  runUntilIdle();
  ASSERT_EQ(records().size(), 1u);
  // A second paid transaction reached the store but not the game before the kill.
  store->addPaid("gold_60", "T2", "R-KILLED-2");
  adapter.reset();
  store.reset();

  // Run 2 on the same settings and store: a fresh adapter, login, the screen's handler published.
  login(0, 0);
  handed.clear();
  start();
  EXPECT_EQ(store->unfinished(), 2u);
  publishHandler();
  login(7, 12);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].first, "T1");
  EXPECT_EQ(records().size(), 2u) << "the one the game never saw is recorded for this player";
  // Booked: finished, dropped, and the next one goes out.
  frame::g::event().runEventBridge("平台.app.购买消耗产品成功", "T1");
  runUntilIdle();
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].first, "T2");
  EXPECT_EQ(handed[1].second, rt::base64Encode(std::string_view("R-KILLED-2")));
  frame::g::event().runEventBridge("平台.app.清理订单", "T2");
  runUntilIdle();
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(store->unfinished(), 0u);
}

}  // namespace
}  // namespace ane
