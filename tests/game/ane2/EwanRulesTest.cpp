/*
 * Checks the rules that turn ChangWan and Ewan reports into steps. A ChangWan code fills an
 * outcome of separate flags, so one code can ask for several things at once; its text argument is
 * an order number for 202 but an account pair for 201. An Ewan account report gives a single step,
 * chosen from whether a login is under way, whether it succeeded, and the code.
 */
#include "game/ane/tables/EwanRules.h"

#include <gtest/gtest.h>

namespace ane::tables {
namespace {

TEST(ChangWanStatus, EachCodeLeadsToItsSteps) {
  struct Case {
    const char* code;
    const char* line;
    const char* alert;  // "" for none
    bool started, query, clear, openLogin;
  };
  // 102, 103 and 104 all clear the account, but only 104 also opens the login window.
  const Case cases[] = {
      {"200", "[安卓畅玩]初始化成功", "", true, false, false, false},
      {"202", "[安卓畅玩]使用充值订单返回,使用订单号 : 1001", "", false, true, false, false},
      {"100", "[安卓畅玩]网络异常", "网络异常", false, false, false, false},
      {"101", "[安卓畅玩]服务器繁忙", "服务器繁忙", false, false, false, false},
      {"102", "[安卓畅玩]授权失败", "授权失败", false, false, true, false},
      {"103", "[安卓畅玩]用户取消登录", "", false, false, true, false},
      {"104", "[安卓畅玩]用户退出登录", "", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const ChangWanOutcome o = changWanStatus(c.code, "1001");
    ASSERT_FALSE(o.lines.empty());
    EXPECT_EQ(o.lines.front(), c.line);
    EXPECT_EQ(o.alert.value_or(""), c.alert);
    EXPECT_EQ(o.started, c.started);
    EXPECT_EQ(o.query, c.query);
    EXPECT_EQ(o.clearAccount, c.clear);
    EXPECT_EQ(o.openLoginWindow, c.openLogin);
    EXPECT_FALSE(o.storeLogin);
  }
  const ChangWanOutcome other = changWanStatus("999", "");
  EXPECT_TRUE(other.lines.empty());
  EXPECT_FALSE(other.query || other.clearAccount || other.started || other.alert);
}

TEST(ChangWanStatus, ALoginStoresTheOpenIdAndTokenWithoutLoggingTheToken) {
  const ChangWanOutcome o = changWanStatus("201", "open7;tok-secret");
  EXPECT_TRUE(o.storeLogin);
  EXPECT_EQ(o.openId, "open7");
  EXPECT_EQ(o.token, "tok-secret");
  for (const auto& line : o.lines) EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
  // Both halves around the semicolon must be non-empty. Half a login is not merely skipped: it
  // also clears the account.
  for (const char* level : {"open7", "open7;", ";tok", ""}) {
    SCOPED_TRACE(level);
    const ChangWanOutcome half = changWanStatus("201", level);
    EXPECT_FALSE(half.storeLogin);
    EXPECT_TRUE(half.clearAccount);
  }
}

TEST(EwanDebugMode, ZeroMeansDebug) {
  EXPECT_EQ(ewanDebugMode(true), 0);
  EXPECT_EQ(ewanDebugMode(false), 1);
}

TEST(EwanAccount, FailuresOutsideALoginActOnSwitchAndLogout) {
  EXPECT_EQ(ewanAccount(true, true, EwanCode::Other), EwanAccountStep::Store);
  EXPECT_EQ(ewanAccount(false, true, EwanCode::Other), EwanAccountStep::Store);
  // During a login a failure is LoginFailed even with the LoggedOut code; outside a login the same
  // code gives LoggedOut.
  EXPECT_EQ(ewanAccount(true, false, EwanCode::LoggedOut), EwanAccountStep::LoginFailed);
  EXPECT_EQ(ewanAccount(false, false, EwanCode::Switched), EwanAccountStep::Switched);
  EXPECT_EQ(ewanAccount(false, false, EwanCode::LoggedOut), EwanAccountStep::LoggedOut);
  EXPECT_EQ(ewanAccount(false, false, EwanCode::PayOk), EwanAccountStep::Nothing);
}

}  // namespace
}  // namespace ane::tables
