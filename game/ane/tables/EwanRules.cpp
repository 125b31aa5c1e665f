/*
 * Maps the two eWan SDKs' callbacks to plain results that an adapter can carry out. changWanStatus
 * sets flags that may combine, such as an alert together with clearing the account, while
 * ewanAccount picks exactly one step. Neither keeps state between calls.
 */
#include "game/ane/tables/EwanRules.h"

namespace ane::tables {

ChangWanOutcome changWanStatus(std::string_view code, std::string_view level) {
  ChangWanOutcome out;
  if (code == "200") {
    out.lines = {"[安卓畅玩]初始化成功"};
    out.started = true;
  } else if (code == "201") {
    // "abc;t1;more" gives openId "abc" and token "t1"; without a second semicolon the token runs
    // to the end. With no semicolon at all both stay empty and the login is refused below.
    const size_t semi = level.find(';');
    if (semi != std::string_view::npos) {
      out.openId = level.substr(0, semi);
      const std::string_view rest = level.substr(semi + 1);
      out.token = rest.substr(0, rest.find(';'));
    }
    if (out.openId.empty() || out.token.empty()) {
      // A login without both halves is no proof the server could check.
      out.lines = {"[安卓畅玩]登录返回不全"};
      out.clearAccount = true;
    } else {
      out.lines = {"[安卓畅玩]登录成功", "[安卓畅玩]openId : " + out.openId};
      out.storeLogin = true;
    }
  } else if (code == "202") {
    out.lines = {"[安卓畅玩]使用充值订单返回,使用订单号 : " + std::string(level)};
    out.query = true;
  } else if (code == "100") {
    out.lines = {"[安卓畅玩]网络异常"};
    out.alert = "网络异常";
  } else if (code == "101") {
    out.lines = {"[安卓畅玩]服务器繁忙"};
    out.alert = "服务器繁忙";
  } else if (code == "102") {
    out.lines = {"[安卓畅玩]授权失败"};
    out.alert = "授权失败";
    out.clearAccount = true;
  } else if (code == "103") {
    out.lines = {"[安卓畅玩]用户取消登录"};
    out.clearAccount = true;
  } else if (code == "104") {
    out.lines = {"[安卓畅玩]用户退出登录"};
    out.clearAccount = true;
    out.openLoginWindow = true;
  }
  // A code outside the list comes back with no lines and no flag set.
  return out;
}

// The order decides: success wins over the code, and a failed login is LoginFailed even when the
// code is Switched or LoggedOut. Those two count only for failures outside a login operation.
EwanAccountStep ewanAccount(bool loginOperation, bool success, EwanCode code) {
  if (success) return EwanAccountStep::Store;
  if (loginOperation) return EwanAccountStep::LoginFailed;
  if (code == EwanCode::Switched) return EwanAccountStep::Switched;
  if (code == EwanCode::LoggedOut) return EwanAccountStep::LoggedOut;
  return EwanAccountStep::Nothing;
}

}  // namespace ane::tables
