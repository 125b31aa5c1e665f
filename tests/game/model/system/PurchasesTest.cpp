// Pending store purchases: recording, settling and re-submission, and a crash after the store consumed
// a Google Play purchase.

#include <gtest/gtest.h>

#include "game/model/system/AppStorePurchases.h"
#include "game/model/system/GooglePlayPurchases.h"
#include "tests/game/model/system/SystemFixture.h"

namespace model {
namespace {

class PurchasesTest : public testing::SystemFixture {
 protected:
  static GooglePurchase paid(std::string id) {
    GooglePurchase p;
    p.productId = "gold_60";
    p.transactionId = std::move(id);
    p.transactionReceipt = "receipt";
    p.signature = "sig";
    p.originalMessage = "msg";
    return p;
  }
};

TEST_F(PurchasesTest, AGooglePurchaseIsOnDiskBeforeTheStoreConsumesIt) {
  {
    auto settings = openStore();
    SystemModel s(settings->tree(), "allSys", "");
    GooglePlayPurchases ledger(s, [&] { return settings->save(); });
    ASSERT_TRUE(ledger.recordPaid(paid("GPA.1"), nullptr, 7, 12, 1000).ok());
    // The store consumes the purchase now, and the process dies before the next save: whatever the
    // live tree holds after this point never reaches the disk.
    s.GoogleTransaction().delAll();
  }
  auto again = openStore();
  SystemModel s(again->tree(), "allSys", "");
  auto records = s.GoogleTransaction().getAll();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].transactionId(), "GPA.1");
  EXPECT_EQ(records[0].transactionReceipt(), "receipt");
  EXPECT_FALSE(records[0].getObject()->has("price"));
  EXPECT_EQ(records[0].price(), 0);
  EXPECT_EQ(records[0].priceString(), "");
}

TEST_F(PurchasesTest, AFailedSaveIsReportedSoThePurchaseIsNotConsumed) {
  GooglePlayPurchases ledger(sys, [] { return rt::unavailable("disk full"); });
  auto record = ledger.recordPaid(paid("GPA.2"), nullptr, 7, 12, 1000);
  EXPECT_FALSE(record.ok());
  EXPECT_EQ(sys.GoogleTransaction().getAll().size(), 1u);  // kept in memory for the next save
}

TEST_F(PurchasesTest, GoogleClearDropsTheFirstOfTwoAndResubmissionMatchesThePlayer) {
  int saves = 0;
  GooglePlayPurchases ledger(sys, [&] {
    ++saves;
    return rt::okStatus();
  });
  ASSERT_TRUE(ledger.recordPaid(paid("same"), nullptr, 7, 12, 1).ok());
  ASSERT_TRUE(ledger.recordPaid(paid("same"), nullptr, 7, 12, 2).ok());
  ASSERT_TRUE(ledger.recordPaid(paid("other"), nullptr, 8, 3, 3).ok());
  ASSERT_TRUE(ledger.clearOrder("same").ok());
  EXPECT_EQ(saves, 4);
  ASSERT_TRUE(ledger.clearOrder("unknown").ok());
  EXPECT_EQ(saves, 5);  // saved all the same
  auto left = sys.GoogleTransaction().getAll();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].date(), 2);
}

TEST_F(PurchasesTest, AppStoreRecordsAreUniqueByIdentifierAndNeedAReceipt) {
  int saves = 0;
  AppStorePurchases ledger(sys, [&] {
    ++saves;
    return rt::okStatus();
  });
  AppStoreTransaction tx{.identifier = "t1", .productIdentifier = "gold_60", .receipt = "rcpt"};
  auto first = ledger.recordPaid(tx, 7, 12).value();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->base64(), "cmNwdA==");
  first->setSendTimes(3);
  ASSERT_TRUE(ledger.recordPaid({.identifier = "t2", .receipt = "r2"}, 8, 3).ok());
  ASSERT_TRUE(ledger.recordPaid(tx, 7, 12).ok());  // recorded again: moves to the end, starts over

  auto all = sys.AppTransaction().getAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].identifier(), "t1");
  EXPECT_FALSE(all[1].getObject()->has("sendTimes"));
  EXPECT_EQ(all[1].sendTimes(), 0u);
  EXPECT_TRUE(all[1].getObject()->has("sendTimes"));

  EXPECT_FALSE(ledger.recordPaid({.identifier = "t3"}, 7, 12).value().has_value());
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(sys.AppTransaction().getAll().size(), 2u);
}

}  // namespace
}  // namespace model
