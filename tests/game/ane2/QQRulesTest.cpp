/*
 * Feeds literal codes and JSON replies to the QQ rule functions and compares what comes back, with
 * no SDK and no event loop involved. Three groups are covered: error code to text, login reply to
 * an account answer, and pay reply to log lines plus a flag that asks for a query. The channel,
 * state and delivery lookups answer an empty text for a code they do not know, and the pay reply
 * passes that empty text on into its log line.
 */
#include "game/ane/tables/QQRules.h"

#include <gtest/gtest.h>

namespace ane::tables {
namespace {

using Lines = std::vector<std::string>;

TEST(QQErrors, TellingRowsAndEveryGroupHaveTexts) {
  struct Case {
    int64_t code;
    const char* text;
  };
  const Case cases[] = {{1002, "请先登录"},       {1025, "请重新登录"},      {1026, "初始化失败"},
                        {-9, "网络无连接"},      {-11, "unknown host 异常"}, {-51, "unknown host 异常"},
                        {110000, "用户未登录"},  {100035, "用户未登录"},     {100014, "access token过期"},
                        {100030, "用户未授权"},  {-800, "直接退出"},         {-900, "进行过选择好友退出"},
                        {-999, "请求超时"},
                        {-2, "IOException occured, check your network!  一般为网络不通，或连接不到服务器"}};
  for (const Case& c : cases) EXPECT_EQ(errorId(c.code), c.text) << c.code;
  // The total catches a row that is added, lost or doubled even when its code is not listed in
  // this test.
  EXPECT_EQ(errorRowCount(), 93u);
  for (int64_t code = 100000; code <= 100035; ++code) EXPECT_NE(errorId(code), "") << code;
  for (int64_t code : {1000, 1034, -56, 1, 2, 110004}) EXPECT_NE(errorId(code), "") << code;
  // These codes sit in gaps or just past the end of a run: 100036 follows the last code of the
  // loop above, and 110005 follows 110004. An unknown code gives an empty text, not a general
  // message.
  for (int64_t code : {0, 1007, 1008, 1017, 1029, 1030, -1, -13, 3, 110005, 99999, 100036}) EXPECT_EQ(errorId(code), "") << code;
}

TEST(QQLogin, NeedsRetZeroAnOpenIdAndAToken) {
  const QQLogin ok = qqLogin(R"({"ret":0,"openid":"OP1","access_token":"AT","pay_token":"PT","pf":"p","pfkey":"k"})");
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.openid, "OP1");
  const QQLogin failed = qqLogin(R"({"ret":1,"sid":1026})");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.errorCode, 1026);
  // A reply with ret 0 and an openid still fails when the access token is absent.
  EXPECT_FALSE(qqLogin(R"({"ret":0,"openid":"OP1"})").ok);
  EXPECT_FALSE(qqLogin("nonsense").ok);
  // Text that cannot be parsed leaves errorCode at 0, so a zero code alone does not mean success;
  // ok has to be read first.
  EXPECT_EQ(qqLogin("nonsense").errorCode, 0);
}

TEST(QQPayReply, LogsThePresentFieldsInOrderAndQueriesOnSuccess) {
  const QQPayOutcome paid = qqPayReply(R"({"saveNum":60,"provideState":0,"payState":0,"payChannel":8,"resultCode":0})");
  EXPECT_TRUE(paid.query);
  // The line order is the rule's own, not the reply's: saveNum comes first in the JSON and is
  // logged last.
  EXPECT_EQ(paid.lines, (Lines{"[安卓QQPay]支付流程成功", "[安卓QQPay]支付渠道 : 微信支付渠道", "[安卓QQPay]支付状态 : 支付成功",
                               "[安卓QQPay]发货状态 : 发货成功", "[安卓QQPay]下单成功时购买的数量 : 60"}));
  const QQPayOutcome cancelled = qqPayReply(R"({"resultCode":2,"payState":1})");
  EXPECT_FALSE(cancelled.query);
  EXPECT_EQ(cancelled.lines, (Lines{"[安卓QQPay]用户取消", "[安卓QQPay]支付状态 : 用户取消"}));
  EXPECT_EQ(qqPayReply(R"({"resultCode":3})").lines, (Lines{"[安卓QQPay]参数错误"}));
  // A field that is present with an unknown value keeps its line, with nothing after the colon. An
  // absent field, such as payState here, gives no line.
  EXPECT_EQ(qqPayReply(R"({"resultCode":-1,"payChannel":6})").lines, (Lines{"[安卓QQPay]支付流程失败", "[安卓QQPay]支付渠道 : "}));
  EXPECT_TRUE(qqPayReply(R"({"resultCode":9})").lines.empty());
  EXPECT_FALSE(qqPayReply("").query);
}

TEST(QQPayReply, ChannelStateAndDeliveryTexts) {
  EXPECT_EQ(payChannelId(2), "银行卡快捷支付");
  EXPECT_EQ(payChannelId(3), "银行卡快捷支付");
  EXPECT_EQ(payChannelId(11), "Q币渠道");
  EXPECT_EQ(payChannelId(6), "");
  EXPECT_EQ(payStateId(-1), "支付状态");
  EXPECT_EQ(payStateId(3), "");
  EXPECT_EQ(provideStateId(-1), "无法知道是否发货成功，如：财付通、手机充值卡渠道");
  EXPECT_EQ(provideStateId(1), "");
}

}  // namespace
}  // namespace ane::tables
