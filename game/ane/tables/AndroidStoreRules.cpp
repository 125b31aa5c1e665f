/*
 * Turns what the Android store SDKs report into a step for the adapter to take plus the log lines
 * to write, without calling an SDK or keeping state. ndReport and ucReport choose by kind first
 * and by code second, because one number can mean different things under two kinds. The DJOY,
 * Xiaomi, LANBO and Baidu functions answer narrower questions: whether a login or payment went
 * through, and what to do next. Text that does not parse as expected is not taken for a success.
 */
#include "game/ane/tables/AndroidStoreRules.h"

#include <charconv>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace ane::tables {

// Numbers and booleans go through toString; only objects and arrays are written as JSON. A value
// that cannot be written as JSON gives "", so a log line still comes out, just without its detail.
std::string dataText(const rt::Value& data) {
  if (data.isNullish()) return "";
  if (data.isString()) return std::string(*data.asString());
  if (data.isObject() || data.isArray()) {
    auto text = rt::jsonStringify(data);
    return text.ok() ? text.value() : "";
  }
  return data.toString();
}

std::optional<int64_t> levelCode(std::string_view level) {
  int64_t v = 0;
  auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), v);
  // The whole text has to be consumed: "-12" gives -12, while "12a", "" and a number too large for
  // 64 bits give none.
  if (error != std::errc() || end != level.data() + level.size() || level.empty()) return std::nullopt;
  return v;
}

NdOutcome ndReport(NdKind kind, std::string_view kindText, std::string_view level) {
  // An absent code equals no number, so a level such as "abc" passes every comparison below and
  // reaches the last return of its kind, which prints the raw text held in codeText.
  const std::optional<int64_t> code = levelCode(level);
  const std::string codeText = code ? std::to_string(*code) : std::string(level);
  switch (kind) {
    case NdKind::Start:
      if (code == 0) return {NdStep::Started, {"[安卓91]正常初始化"}};
      if (code == -12) return {NdStep::StartFailed, {"[安卓91]关闭应用(传入的Activity已关闭，其他的自己处理)"}};
      return {NdStep::StartFailed, {"[安卓91]初始化错误 : " + codeText}};
    case NdKind::PauseClosed:
      return {NdStep::None, {"[安卓91]关闭暂停页"}};
    case NdKind::ExitConfirmed:
      return {NdStep::Exit, {"[安卓91]退出应用"}};
    case NdKind::Login:
      if (code == 0) return {NdStep::ReadAccount, {"[安卓91]账号登陆", "[安卓91]登录成功"}};
      if (code == -12) return {NdStep::ClearAccount, {"[安卓91]账号登陆", "[安卓91]取消登录"}};
      return {NdStep::ClearAccount, {"[安卓91]账号登陆", "[安卓91]登录错误 : " + codeText}};
    case NdKind::Pay:
      // Query is also the step for -6004 and -4004, where the text message or the order has gone
      // out but payment is not yet confirmed. A cancelled purchase (-18004) and any other code ask
      // nothing.
      if (code == 0) return {NdStep::Query, {"[安卓91]异步购买", "[安卓91]购买成功"}};
      if (code == -18004) return {NdStep::None, {"[安卓91]异步购买", "[安卓91]取消购买"}};
      if (code == -6004) return {NdStep::Query, {"[安卓91]异步购买", "[安卓91]直购支付，短信已经发送"}};
      if (code == -4004) return {NdStep::Query, {"[安卓91]异步购买", "[安卓91]订单已提交"}};
      return {NdStep::None, {"[安卓91]异步购买", "[安卓91]购买失败 : " + codeText}};
    case NdKind::Other:
      break;
  }
  return {NdStep::None, {"[安卓91]未知回调 code" + std::string(kindText) + " level" + std::string(level)}};
}

namespace {

// Data that is no object and a key that is missing or null both read as "", so callers can build
// their lines without checking the payload first.
std::string field(const rt::Value& data, std::string_view key) {
  const rt::Object* o = data.asObject();
  if (!o) return "";
  const rt::Value v = o->get(key);
  return v.isNullish() ? "" : v.toString();
}

// Writes one line whatever the payload holds: without a privilege list the braces stay empty, and
// each entry adds a piece such as "enjoy=1, pId=3;".
std::string memberRecord(const rt::Value& data) {
  std::string line = "[安卓UC]当前用户的 UC 会员信息 : status=" + field(data, "status") + ", grade=" +
                     field(data, "grade") + ", validFrom=" + field(data, "validFrom") + ", validTo=" +
                     field(data, "validTo") + ", PrivilegeList={";
  if (const rt::Object* o = data.asObject())
    if (const rt::Array* list = o->get("previlegeList").asArray())
      for (const rt::Value& entry : list->items())
        line += "enjoy=" + field(entry, "enjoy") + ", pId=" + field(entry, "pId") + ";";
  return line + "}";
}

}  // namespace

// A break means the code is not known for that kind, and the result is then empty: no step and no
// lines. Start, Login and UPoint have a catch-all return instead, and Logout ignores its code
// altogether.
UcOutcome ucReport(UcKind kind, int64_t code, const rt::Value& data) {
  const std::string text = dataText(data);
  switch (kind) {
    case UcKind::Start:
      if (code == 0) return {UcStep::Started, {"[安卓UC]SDK初始化成功"}};
      return {UcStep::None, {"[安卓UC]SDK初始化失败 : " + text}};
    case UcKind::Login:
      if (code == 0) return {UcStep::LoggedIn, {"[安卓UC]登录成功"}};
      if (code == -600) return {UcStep::None, {"[安卓UC]退出登录界面"}};
      return {UcStep::LoginFailed, {"[安卓UC]登录失败 : " + text}};
    case UcKind::Logout:
      return {UcStep::LoggedOut, {"[安卓UC]用户退出当前账号了"}};
    case UcKind::FloatButton:
      if (code == -700) return {UcStep::None, {"[安卓UC]打开SDK界面了。。。"}};
      // -701 is told apart by kind: here it means the SDK screen closed, under UPoint it means a
      // finished top-up.
      if (code == -701) return {UcStep::None, {"[安卓UC]SDK界面关闭了，返回游戏画面。。。"}};
      break;
    case UcKind::UserCentreLeft:
      if (code == 0) return {UcStep::None, {"[安卓UC]退出九游社区，返回游戏画面"}};
      break;
    case UcKind::SdkLeft:
      if (code == 0) return {UcStep::None, {"[安卓UC]退出SDK界面，返回游戏画面"}};
      break;
    case UcKind::Pay:
      // The only payment code that leads to Query; leaving the top-up screen (-500) and a failed
      // order (-2) are just logged.
      if (code == 0)
        return {UcStep::Query,
                {"[安卓UC]充值下单成功 : orderId=" + field(data, "orderId") + ", orderAmount=" +
                 field(data, "orderAmount") + ", payWay=" + field(data, "payWay") + ", payWayName=" +
                 field(data, "payWayName")}};
      if (code == -500) return {UcStep::None, {"[安卓UC]退出充值界面，返回游戏画面。。。"}};
      if (code == -2) return {UcStep::None, {"[安卓UC]充值下单失败！"}};
      break;
    case UcKind::UPoint:
      if (code == -701) return {UcStep::None, {"[安卓UC]U点充值已完成"}};
      if (code == -10) return {UcStep::None, {"[安卓UC]尚未初始化"}};
      if (code == -11) return {UcStep::None, {"[安卓UC]尚未登录"}};
      return {UcStep::None, {"[安卓UC]未知错误 code : " + std::to_string(code) + ", msg=" + text}};
    case UcKind::MemberCheck:
      if (code == 0) return {UcStep::None, {std::string("[安卓UC]当前用户是否 UC 会员 : ") + (data.toBoolean() ? "true" : "false")}};
      if (code == -400) return {UcStep::None, {"[安卓UC]获取当前用户是否 UC 会员身份出错 : " + text}};
      break;
    case UcKind::MemberRecord:
      if (code == 0) return {UcStep::None, {memberRecord(data)}};
      if (code == -400) return {UcStep::None, {"[安卓UC]获取当前用户的 UC 会员信息出错 : " + text}};
      break;
    case UcKind::Other:
      break;
  }
  return {};
}

namespace {

// The returned pointer looks into `keep`, so the caller has to hold that value for as long as it
// uses the object. Text that is not JSON, or JSON that is no object, gives nullptr.
const rt::Object* jsonObject(std::string_view text, rt::Value& keep) {
  auto parsed = rt::jsonParse(text);
  if (!parsed.ok()) return nullptr;
  keep = parsed.value();
  return keep.asObject();
}

}  // namespace

DjoyLogin djoyLogin(std::string_view level) {
  rt::Value keep;
  const rt::Object* o = jsonObject(level, keep);
  if (!o || o->get("success") != rt::Value(true)) return {};
  DjoyLogin out{true, field(keep, "memberId"), field(keep, "token")};
  // A success flag alone is not enough: ok drops back to false when either half of the account is
  // empty, though the half that was read stays filled in.
  out.ok = !out.memberId.empty() && !out.token.empty();
  return out;
}

bool djoyPaid(std::string_view level) {
  rt::Value keep;
  const rt::Object* o = jsonObject(level, keep);
  return o && o->get("success") == rt::Value(true);
}

MiuiLogin miuiLogin(std::string_view level) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Stops after three parts, and each part ends at its colon, so "0:77:abc:x" gives "0", "77" and
  // "abc", and the rest is dropped. "0:77" ends the loop with two parts and is refused below.
  while (parts.size() < 3) {
    const size_t colon = level.find(':', start);
    parts.push_back(level.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  MiuiLogin out;
  // The size test has to come first, as parts[1] and parts[2] are read afterwards. A first part
  // that is no integer differs from 0 and is refused as well.
  if (parts.size() < 3 || levelCode(parts[0]) != 0) return out;
  out.uid = parts[1];
  out.session = parts[2];
  out.ok = !out.uid.empty();
  return out;
}

LanboPayStep lanboPay(int64_t code, std::string_view data) {
  // Success is decided before the data is looked at, so the expiry text matters only for a refused
  // payment, and only when it matches exactly.
  if (code == kLanboSuccess) return LanboPayStep::Query;
  return data == kLanboTokenExpired ? LanboPayStep::Relogin : LanboPayStep::LogOnly;
}

BaiduStart baiduStart(bool sdkLoggedIn, std::string_view uid, std::string_view session) {
  return sdkLoggedIn && !uid.empty() && !session.empty() ? BaiduStart::AutoLogin : BaiduStart::OpenLogin;
}

}  // namespace ane::tables
