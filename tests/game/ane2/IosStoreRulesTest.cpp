/*
 * Tests the rules behind Tongbu's failure texts, KuaiYong's orders and PP's return address. For
 * KuaiYong, kyOrderMap() makes the pairs and kySign() hashes them with the key, so a change to one
 * pair or to the way its number is written changes the signature. The other rules stand alone,
 * each turning one report into a text or a yes or no.
 */
#include "game/ane/tables/IosStoreRules.h"

#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"

namespace ane::tables {
namespace {

TEST(TongbuPurchaseFailure, NamesEachCodeAndCountsAMissingFieldAsZero) {
  struct Case {
    std::optional<int64_t> order;
    const char* line;
  };
  // A missing number gives the same text as 0, while 7 and -1 have no text of their own and are
  // printed.
  const Case cases[] = {{0, "[苹果TBT]购买失败:余额不足"},      {1, "[苹果TBT]购买失败:服务器错误"},
                        {2, "[苹果TBT]购买失败:订单号为空"},  {3, "[苹果TBT]购买失败:其他错误"},
                        {7, "[苹果TBT]购买失败:未知ID 7"},    {-1, "[苹果TBT]购买失败:未知ID -1"},
                        {std::nullopt, "[苹果TBT]购买失败:余额不足"}};
  for (const Case& c : cases) EXPECT_EQ(tbtPurchaseFailure(c.order), c.line);
}

TEST(KuaiYongOrder, WritesTheFeeInItsShortestForm) {
  EXPECT_EQ(kyFee(6), "6");
  EXPECT_EQ(kyFee(0.5), "0.5");
  // 30.1 has no exact binary form, so printing it at full precision would add digits to the fee.
  EXPECT_EQ(kyFee(30.1), "30.1");
  EXPECT_EQ(kyFee(0), "0");
}

TEST(KuaiYongOrder, SignsThePairsInKeyOrderWithTheEmptyServerAndTheKeyAppended) {
  const OrderMap map = kyOrderMap({.price = 6, .billNumber = "1001", .billTitle = "12", .roleId = "77", .gameId = "g9"});
  ASSERT_EQ(map.size(), 9u);
  EXPECT_EQ(map[4], (std::pair<std::string, std::string>{"gamesvr", ""}));
  const std::string joined =
      "d=iPhone/iPad&dealseq=1001&fee=6&game=g9&gamesvr=&paytype=alipaywap&subject=12&uid=77&v=1.3";
  EXPECT_EQ(kySign(map, "KEY"), rt::md5Hex(joined + "KEY"));
  // A "sign" already in the map takes no part, and the pairs may come in any order.
  OrderMap shuffled(map.rbegin(), map.rend());
  shuffled.emplace_back("sign", "old");
  EXPECT_EQ(kySign(shuffled, "KEY"), rt::md5Hex(joined + "KEY"));
}

// An empty key gives no value at all, rather than a hash over the pairs alone.
TEST(KuaiYongOrder, MakesNoSignatureWithoutTheKey) { EXPECT_EQ(kySign(kyOrderMap({}), ""), std::nullopt); }

TEST(KuaiYongBehaviour, OnlyTheCardSuccessAsksNothing) {
  EXPECT_FALSE(kyBehaviourQueries(1));
  for (int64_t b : {0, 2, 3, 5, -1}) EXPECT_TRUE(kyBehaviourQueries(b)) << b;
}

TEST(PpInvocation, AcceptsOnlyTheExpectedSchemeFromTheExpectedSource) {
  const std::vector<std::string> sources = {"com.alipay.iphoneclient"};
  struct Case {
    const char* address;
    const char* source;
    bool accepted;
  };
  const Case cases[] = {
      {"gamepp://safepay/?result=1", "com.alipay.iphoneclient", true},
      {"GamePP://safepay/", "com.alipay.iphoneclient", true},
      {"gamepp://safepay/", "com.other.app", false},
      {"evil://gamepp://", "com.alipay.iphoneclient", false},
      {"gamepp:/x", "com.alipay.iphoneclient", false},
      {"gamepp://", "com.alipay.iphoneclient", false},
      {"", "com.alipay.iphoneclient", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ppInvocationAccepted(c.address, c.source, "gamepp", sources), c.accepted) << c.address << " " << c.source;
  // An empty scheme or an empty source list accepts nothing, instead of lifting the check.
  EXPECT_FALSE(ppInvocationAccepted("gamepp://x", "com.alipay.iphoneclient", "", sources));
  EXPECT_FALSE(ppInvocationAccepted("gamepp://x", "com.alipay.iphoneclient", "gamepp", {}));
}

}  // namespace
}  // namespace ane::tables
