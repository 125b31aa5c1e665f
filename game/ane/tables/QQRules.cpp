/*
 * Reads the JSON replies of the QQ login and payment SDK and translates their numbers into log
 * texts. qqLogin accepts or refuses an account, and qqPayReply collects lines and decides whether
 * the top-up is queried. Error codes, channels, payment states and delivery states are separate
 * number ranges, so each has its own lookup, and an unknown number gives "".
 */
#include "game/ane/tables/QQRules.h"

#include <optional>

#include "engine/base/Numbers.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace ane::tables {
namespace {

struct ErrorRow {
  int64_t code;
  const char* text;
};

// Six groups: application operations, network and client errors, screens of the SDK, login state,
// authorisation, and leaving or timing out.
constexpr ErrorRow kErrors[] = {
    {1000, "系统错误"},
    {1001, "参数错误"},
    {1002, "请先登录"},
    {1003, "登录状态已失效"},
    {1004, "应用未注册"},
    {1005, "应用信息不匹配"},
    {1006, "没有访问权限"},
    {1009, "调用过于频繁"},
    {1010, "请求数据格式错误"},
    {1011, "请求地址不存在"},
    {1012, "服务器暂不可用"},
    {1013, "服务器繁忙"},
    {1014, "操作被拒绝"},
    {1015, "应用已下线"},
    {1016, "版本过低，请升级"},
    {1020, "支付服务未绑定"},
    {1021, "支付服务绑定失败"},
    {1022, "订单创建失败"},
    {1023, "订单不存在"},
    {1024, "重复的请求"},
    {1025, "请重新登录"},
    {1026, "初始化失败"},
    {1027, "尚未初始化"},
    {1028, "正在处理中，请稍候"},
    {1031, "账号已被冻结"},
    {1032, "账号异常"},
    {1033, "设备异常"},
    {1034, "未知错误"},
    {-2, "IOException occured, check your network!  一般为网络不通，或连接不到服务器"},
    {-3, "网络连接超时"},
    {-4, "网络读取超时"},
    {-5, "服务器返回数据错误"},
    {-6, "返回数据解析失败"},
    {-7, "请求被中断"},
    {-8, "请求参数错误"},
    {-9, "网络无连接"},
    {-10, "SSL证书错误"},
    {-11, "unknown host 异常"},
    {-12, "客户端异常"},
    {-22, "内存不足"},
    {-32, "存储空间不足"},
    {-41, "服务器返回错误码"},
    {-44, "客户端版本过低"},
    {-46, "重复操作"},
    {-51, "unknown host 异常"},
    {-55, "网络切换中断"},
    {-56, "连接被重置"},
    {1, "用户取消"},
    {2, "用户关闭界面"},
    {110000, "用户未登录"},
    {110001, "登录已过期"},
    {110002, "登录状态异常"},
    {110003, "账号在别处登录"},
    {110004, "登录信息校验失败"},
    {100000, "缺少参数"},
    {100001, "参数无效"},
    {100002, "缺少应用标识"},
    {100003, "应用标识无效"},
    {100004, "缺少应用密钥"},
    {100005, "应用密钥无效"},
    {100006, "缺少回调地址"},
    {100007, "回调地址无效"},
    {100008, "应用不存在"},
    {100009, "应用密钥错误"},
    {100010, "回调地址与注册的不符"},
    {100011, "应用未上线"},
    {100012, "授权方式不支持"},
    {100013, "access token无效"},
    {100014, "access token过期"},
    {100015, "access token已废除"},
    {100016, "access token验证失败"},
    {100017, "获取应用信息失败"},
    {100018, "获取用户信息失败"},
    {100019, "授权码无效"},
    {100020, "授权码已使用"},
    {100021, "授权码过期"},
    {100022, "授权码错误"},
    {100023, "刷新令牌无效"},
    {100024, "刷新令牌过期"},
    {100025, "授权请求被拒绝"},
    {100026, "授权服务繁忙"},
    {100027, "授权服务出错"},
    {100028, "授权参数错误"},
    {100029, "授权范围无效"},
    {100030, "用户未授权"},
    {100031, "应用无此权限"},
    {100032, "调用次数超过限制"},
    {100033, "签名无效"},
    {100034, "请求已过期"},
    {100035, "用户未登录"},
    {-800, "直接退出"},
    {-900, "进行过选择好友退出"},
    {-999, "请求超时"},
};
// Adding or removing a row stops the build until the number here is changed too, which guards
// against an accidental edit of the table.
static_assert(sizeof kErrors / sizeof kErrors[0] == 93, "the QQ error table has 93 rows");

// Takes a number or a numeric string, so a reply may carry 0 or "0". A missing field or one of
// another type gives none, which callers can tell apart from a real 0.
std::optional<int64_t> integer(const rt::Object& o, std::string_view key) {
  const rt::Value* v = o.find(key);
  if (!v || (!v->isNumber() && !v->isString())) return std::nullopt;
  return rt::wholeNumberOf<int64_t>(v->toNumber());
}

}  // namespace

QQLogin qqLogin(std::string_view reply) {
  QQLogin out;
  auto parsed = rt::jsonParse(reply);
  // The object belongs to `parsed`, which therefore has to stay in scope while `o` is read.
  const rt::Object* o = parsed.ok() ? parsed.value().asObject() : nullptr;
  if (!o) return out;
  out.errorCode = integer(*o, "sid").value_or(0);
  const rt::Value openid = o->get("openid");
  const rt::Value token = o->get("access_token");
  // An absent "ret" does not equal 0, so a reply without it is refused. The token must be present
  // and not empty, but only the openid is handed on.
  if (integer(*o, "ret") == 0 && openid.isString() && !openid.asString()->empty() && token.isString() &&
      !token.asString()->empty()) {
    out.ok = true;
    out.openid = *openid.asString();
  }
  return out;
}

// Returns the first row with the code. The numbers are not those of the payment states: 2 here is
// a closed screen, while payStateId(2) is a payment error.
std::string errorId(int64_t code) {
  for (const ErrorRow& row : kErrors)
    if (row.code == code) return row.text;
  return "";
}

size_t errorRowCount() { return sizeof kErrors / sizeof kErrors[0]; }

std::string payChannelId(int64_t channel) {
  switch (channel) {
    // Not a channel but a note: the real one is reported only when the payment succeeded.
    case -1: return "只有支付成功时才返回相应的支付渠道";
    case 0: return "Q点渠道";
    case 1: return "财付通";
    case 2:
    // Channels 2 and 3 share one text; 6 has none and falls to the default.
    case 3: return "银行卡快捷支付";
    case 4: return "Q卡渠道";
    case 5: return "手机充值卡渠道";
    case 7: return "元宝渠道";
    case 8: return "微信支付渠道";
    case 9: return "话费渠道";
    case 10: return "金券渠道";
    case 11: return "Q币渠道";
    default: return "";
  }
}

std::string payStateId(int64_t state) {
  switch (state) {
    case -1: return "支付状态";
    case 0: return "支付成功";
    case 1: return "用户取消";
    case 2: return "支付出错";
    default: return "";
  }
}

std::string provideStateId(int64_t state) {
  if (state == -1) return "无法知道是否发货成功，如：财付通、手机充值卡渠道";
  if (state == 0) return "发货成功";
  return "";
}

// Each field is read on its own, so a partial reply still gives the lines it can, in this fixed
// order. {"resultCode":0,"payChannel":8} gives the success line, then the channel line ending in
// "微信支付渠道", and sets query. A reply that is no JSON object gives no lines and no query.
QQPayOutcome qqPayReply(std::string_view reply) {
  QQPayOutcome out;
  auto parsed = rt::jsonParse(reply);
  const rt::Object* o = parsed.ok() ? parsed.value().asObject() : nullptr;
  if (!o) return out;
  if (auto code = integer(*o, "resultCode")) {
    if (*code == -1) out.lines.push_back("[安卓QQPay]支付流程失败");
    if (*code == 0) {
      out.lines.push_back("[安卓QQPay]支付流程成功");
      // Only resultCode sets this; payState and provideState add log lines and do not affect the
      // query.
      out.query = true;
    }
    if (*code == 2) out.lines.push_back("[安卓QQPay]用户取消");
    if (*code == 3) out.lines.push_back("[安卓QQPay]参数错误");
  }
  // An unknown channel still writes its line, with nothing after the colon.
  if (auto channel = integer(*o, "payChannel")) out.lines.push_back("[安卓QQPay]支付渠道 : " + payChannelId(*channel));
  if (auto state = integer(*o, "payState")) out.lines.push_back("[安卓QQPay]支付状态 : " + payStateId(*state));
  if (auto state = integer(*o, "provideState")) out.lines.push_back("[安卓QQPay]发货状态 : " + provideStateId(*state));
  if (auto count = integer(*o, "saveNum")) out.lines.push_back("[安卓QQPay]下单成功时购买的数量 : " + std::to_string(*count));
  return out;
}

}  // namespace ane::tables
