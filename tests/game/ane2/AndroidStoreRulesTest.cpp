/*
 * Checks the functions that turn an Android store SDK's raw report into a step for the adapter
 * and, for 91 and UC, into log lines. Each test passes codes or texts straight in and compares the
 * returned value, so no SDK or adapter takes part. 91, Djoy and MIUI reports arrive as text that
 * has to be read first, while UC gives a number with a value beside it.
 */
#include "game/ane/tables/AndroidStoreRules.h"

#include <gtest/gtest.h>

#include "engine/value/Json.h"

namespace ane::tables {
namespace {

using Lines = std::vector<std::string>;

// Query is expected for 0, -6004 and -4004, since a sent SMS or a submitted order may still be
// charged after the report. The text abc is not read as 0: it ends in the failure line, printed as
// it came.
TEST(Nd91Reports, PayResultsQueryOnlyWhenMoneyMayHaveMoved) {
  struct Case {
    const char* level;
    NdStep step;
    const char* line;
  };
  const Case cases[] = {
      {"0", NdStep::Query, "[安卓91]购买成功"},
      {"-18004", NdStep::None, "[安卓91]取消购买"},
      {"-6004", NdStep::Query, "[安卓91]直购支付，短信已经发送"},
      {"-4004", NdStep::Query, "[安卓91]订单已提交"},
      {"-12", NdStep::None, "[安卓91]购买失败 : -12"},
      {"abc", NdStep::None, "[安卓91]购买失败 : abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const NdOutcome o = ndReport(NdKind::Pay, "pay", c.level);
    EXPECT_EQ(o.step, c.step);
    EXPECT_EQ(o.lines, (Lines{"[安卓91]异步购买", c.line}));
  }
}

TEST(Nd91Reports, StartAndLoginCodes) {
  struct Case {
    NdKind kind;
    const char* level;
    NdStep step;
    Lines lines;
  };
  // The meaning of -12 depends on the kind: it fails a start, cancels a login, and in the payment
  // table above is an ordinary failure. Cancelled and failed logins both clear the account and
  // differ only in their log line.
  const Case cases[] = {
      {NdKind::Start, "0", NdStep::Started, {"[安卓91]正常初始化"}},
      {NdKind::Start, "-12", NdStep::StartFailed, {"[安卓91]关闭应用(传入的Activity已关闭，其他的自己处理)"}},
      {NdKind::Start, "-3", NdStep::StartFailed, {"[安卓91]初始化错误 : -3"}},
      {NdKind::Login, "0", NdStep::ReadAccount, {"[安卓91]账号登陆", "[安卓91]登录成功"}},
      {NdKind::Login, "-12", NdStep::ClearAccount, {"[安卓91]账号登陆", "[安卓91]取消登录"}},
      {NdKind::Login, "-5", NdStep::ClearAccount, {"[安卓91]账号登陆", "[安卓91]登录错误 : -5"}},
      {NdKind::ExitConfirmed, "", NdStep::Exit, {"[安卓91]退出应用"}},
      {NdKind::PauseClosed, "x", NdStep::None, {"[安卓91]关闭暂停页"}},
      {NdKind::Other, "3", NdStep::None, {"[安卓91]未知回调 codeodd level3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    const NdOutcome o = ndReport(c.kind, "odd", c.level);
    EXPECT_EQ(o.step, c.step);
    EXPECT_EQ(o.lines, c.lines);
  }
}

TEST(UcReports, CodesOfEachKind) {
  struct Case {
    UcKind kind;
    int64_t code;
    UcStep step;
    Lines lines;
  };
  // The d that ends some lines is the data value passed below. Unknown codes differ by kind: Pay 9
  // and FloatButton 3 log nothing, while UPoint 42 is written out with its code and message.
  const Case cases[] = {
      {UcKind::Start, 0, UcStep::Started, {"[安卓UC]SDK初始化成功"}},
      {UcKind::Start, -1, UcStep::None, {"[安卓UC]SDK初始化失败 : d"}},
      {UcKind::Login, 0, UcStep::LoggedIn, {"[安卓UC]登录成功"}},
      {UcKind::Login, -600, UcStep::None, {"[安卓UC]退出登录界面"}},
      {UcKind::Login, -3, UcStep::LoginFailed, {"[安卓UC]登录失败 : d"}},
      {UcKind::Logout, 5, UcStep::LoggedOut, {"[安卓UC]用户退出当前账号了"}},
      {UcKind::FloatButton, -700, UcStep::None, {"[安卓UC]打开SDK界面了。。。"}},
      {UcKind::FloatButton, 3, UcStep::None, {}},
      {UcKind::Pay, -500, UcStep::None, {"[安卓UC]退出充值界面，返回游戏画面。。。"}},
      {UcKind::Pay, -2, UcStep::None, {"[安卓UC]充值下单失败！"}},
      {UcKind::Pay, 9, UcStep::None, {}},
      {UcKind::UPoint, -10, UcStep::None, {"[安卓UC]尚未初始化"}},
      {UcKind::UPoint, 42, UcStep::None, {"[安卓UC]未知错误 code : 42, msg=d"}},
      {UcKind::MemberCheck, -400, UcStep::None, {"[安卓UC]获取当前用户是否 UC 会员身份出错 : d"}},
      {UcKind::Other, 0, UcStep::None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const UcOutcome o = ucReport(c.kind, c.code, rt::Value("d"));
    EXPECT_EQ(o.step, c.step);
    EXPECT_EQ(o.lines, c.lines);
  }
}

TEST(UcReports, ReadsThePaymentAndMemberRecords) {
  auto pay = rt::jsonParse(R"({"orderId":"o1","orderAmount":6,"payWay":3,"payWayName":"支付宝"})");
  const UcOutcome paid = ucReport(UcKind::Pay, 0, pay.value());
  EXPECT_EQ(paid.step, UcStep::Query);
  EXPECT_EQ(paid.lines, (Lines{"[安卓UC]充值下单成功 : orderId=o1, orderAmount=6, payWay=3, payWayName=支付宝"}));
  auto record = rt::jsonParse(
      R"({"status":1,"grade":2,"validFrom":"a","validTo":"b","previlegeList":[{"enjoy":1,"pId":7},{"enjoy":0,"pId":8}]})");
  // The list is read from the key previlegeList, spelled that way in the record, though the line
  // prints PrivilegeList. Each entry ends with its own semicolon, the last one too.
  EXPECT_EQ(ucReport(UcKind::MemberRecord, 0, record.value()).lines,
            (Lines{"[安卓UC]当前用户的 UC 会员信息 : status=1, grade=2, validFrom=a, validTo=b, "
                   "PrivilegeList={enjoy=1, pId=7;enjoy=0, pId=8;}"}));
  EXPECT_EQ(ucReport(UcKind::MemberCheck, 0, rt::Value(true)).lines, (Lines{"[安卓UC]当前用户是否 UC 会员 : true"}));
  EXPECT_EQ(dataText(rt::Value()), "");
}

TEST(DjoyReports, NeedSuccessTrueAndAWholeAccount) {
  EXPECT_TRUE(djoyLogin(R"({"success":true,"memberId":"m1","token":"t1"})").ok);
  EXPECT_EQ(djoyLogin(R"({"success":true,"memberId":"m1","token":"t1"})").token, "t1");
  // success has to be the JSON value true: the text "true" here and the number 1 below are
  // refused. A missing token also fails the login, and text that is not JSON gives a plain
  // refusal.
  for (const char* level : {R"({"success":"true","memberId":"m1","token":"t1"})", R"({"success":false})",
                            R"({"success":true,"memberId":"m1"})", "garbage", ""})
    EXPECT_FALSE(djoyLogin(level).ok) << level;
  EXPECT_TRUE(djoyPaid(R"({"success":true})"));
  EXPECT_FALSE(djoyPaid(R"({"success":1})"));
  EXPECT_FALSE(djoyPaid("{"));
}

TEST(MiuiLogin, SplitsCodeUserAndSessionAndIgnoresTheRest) {
  struct Case {
    const char* level;
    bool ok;
    const char* uid;
    const char* session;
  };
  // The first part must be 0 and two more must follow; parts after the third are dropped. The x
  // row guards against a lenient number conversion, which would read x as 0 and accept the login.
  const Case cases[] = {{"0:u1:s1", true, "u1", "s1"}, {"0:u1:s1:extra:more", true, "u1", "s1"},
                        {"1:u1:s1", false, "", ""},   {"0:u1", false, "", ""},
                        {"x:u1:s1", false, "", ""},   {"", false, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const MiuiLogin l = miuiLogin(c.level);
    EXPECT_EQ(l.ok, c.ok);
    EXPECT_EQ(l.uid, c.uid);
    EXPECT_EQ(l.session, c.session);
  }
}

TEST(LanboPay, OnlyAnExpiredTokenLogsThePlayerOut) {
  EXPECT_EQ(lanboPay(1, "whatever"), LanboPayStep::Query);
  EXPECT_EQ(lanboPay(0, "error_token_expire"), LanboPayStep::Relogin);
  EXPECT_EQ(lanboPay(-3, "error_token_expire"), LanboPayStep::Relogin);
  EXPECT_EQ(lanboPay(0, "error_balance"), LanboPayStep::LogOnly);
  // Code 1 decides before the message does, so the order is still asked after even when the text
  // names an expired token.
  EXPECT_EQ(lanboPay(1, "error_token_expire"), LanboPayStep::Query);
}

TEST(BaiduStart, StoresAHeldUserOnlyWithASession) {
  EXPECT_EQ(baiduStart(true, "u1", "s1"), BaiduStart::AutoLogin);
  EXPECT_EQ(baiduStart(true, "u1", ""), BaiduStart::OpenLogin);
  EXPECT_EQ(baiduStart(true, "", "s1"), BaiduStart::OpenLogin);
  EXPECT_EQ(baiduStart(false, "u1", "s1"), BaiduStart::OpenLogin);
}

}  // namespace
}  // namespace ane::tables
