/*
 * Checks the union channel's rules on plain values: reading login and logout answers, building
 * payment records, writing the iOS order and deciding which payment notes lead to a query. Login
 * and logout succeed on code 100 alone, and text that is no JSON object counts as a failure. A
 * price goes into a record or an order exactly as it is given, so the caller must already hold it
 * in hundredths.
 */
#include "game/ane/tables/UnionRules.h"

#include <gtest/gtest.h>

#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace ane::tables {
namespace {

TEST(UnionLogin, ReadsTheAnswerAndTakesTheUidWhenTheSessionIsEmpty) {
  struct Case {
    const char* answer;
    bool ok;
    const char* uid;
    const char* session;
  };
  // The code may be a number or a string. An empty or missing sid is replaced by the uid, so u7
  // becomes its own session. A failed answer, such as 101, still reports the uid and sid it
  // carried, and code 100 with an empty uid is a failure. A caller must therefore test ok before
  // using the fields.
  const Case cases[] = {
      {R"({"code":100,"uid":"u7","sid":"s9"})", true, "u7", "s9"},
      {R"({"code":100,"uid":"u7","sid":""})", true, "u7", "u7"},
      {R"({"code":"100","uid":"u7"})", true, "u7", "u7"},
      {R"({"code":101,"uid":"u7","sid":"s9"})", false, "u7", "s9"},
      {R"({"code":100,"uid":""})", false, "", ""},
      {"not json", false, "", ""},
      {"[100]", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const UnionLogin l = unionLogin(c.answer);
    EXPECT_EQ(l.ok, c.ok);
    EXPECT_EQ(l.uid, c.uid);
    EXPECT_EQ(l.session, c.session);
  }
}

TEST(UnionLogout, SucceedsOnlyOnCode100) {
  EXPECT_TRUE(unionLogout(R"({"code":100,"msg":"bye"})").ok);
  EXPECT_EQ(unionLogout(R"({"code":100,"msg":"bye"})").msg, "bye");
  EXPECT_FALSE(unionLogout(R"({"code":7,"msg":"no"})").ok);
  EXPECT_FALSE(unionLogout("").ok);
}

TEST(UnionPay, HandsThePriceInHundredthsAndTheRecordOfEachEdition) {
  // 6 yuan comes from the top-up screen as 600 and stays 600.
  const UnionPayRecord login = hvtPayRecord("1001", 600, 12, "月卡");
  EXPECT_EQ(login.price, 600);
  EXPECT_EQ(login.appOrderId, "1001");
  EXPECT_EQ(login.productId, 12);
  EXPECT_EQ(login.privateInfo, "月卡");
  // This edition logs in through the SDK itself, so its record names no player; name and id keep
  // their empty values.
  EXPECT_EQ(login.userName, "");
  EXPECT_EQ(login.userId, 0);
  const UnionPayRecord payOnly = hvtanePayRecord(77, "阿飞", "1001", 600, 12, "月卡");
  EXPECT_EQ(payOnly.price, 600);
  EXPECT_EQ(payOnly.userName, "阿飞");
  EXPECT_EQ(payOnly.userId, 77);
  // The payment-only record is given the player but no server, so the server name stays empty.
  EXPECT_EQ(payOnly.serverName, "");
}

TEST(UnionPay, WritesTheIosOrderWithItsMemberNames) {
  auto parsed = rt::jsonParse(iosUnionOrder("1001", 12, 600, "阿飞", 77, "月卡"));
  ASSERT_TRUE(parsed.ok());
  const rt::Object* o = parsed.value().asObject();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->get("ProductID"), rt::Value(12));
  EXPECT_EQ(o->get("Price"), rt::Value(600));
  EXPECT_EQ(o->get("AppOrderID"), rt::Value("1001"));
  // The order's member is spelled ServerNam, and the next check makes sure that ServerName is not
  // written beside it. Changing the key in the writer breaks both lines.
  EXPECT_EQ(o->get("ServerNam"), rt::Value(""));
  EXPECT_FALSE(o->has("ServerName"));
  EXPECT_EQ(o->get("UserName"), rt::Value("阿飞"));
  EXPECT_EQ(o->get("UserID"), rt::Value(77));
  EXPECT_EQ(o->get("PrivateInfo"), rt::Value("月卡"));
}

TEST(UnionNotes, TheSuccessAndUnnamedCodesAskTheServer) {
  EXPECT_TRUE(unionNoteQueries(UnionNote::OrderSucceeded));
  // A note that fits none of the named kinds asks as well, so a payment with an unclear result is
  // still looked up.
  EXPECT_TRUE(unionNoteQueries(UnionNote::Other));
  for (UnionNote n : {UnionNote::WaitingForPay, UnionNote::OrderFailed, UnionNote::OtherFailure}) EXPECT_FALSE(unionNoteQueries(n));
}

}  // namespace
}  // namespace ane::tables
