/*
 * Stateless translation of what the sharing and Facebook extensions hand over into plain values. A
 * share outcome passes through two steps: umResponseCode takes the number out of the JSON text and
 * umShareAnswer turns it into a success, an alert or nothing.
 */
#include "game/ane/tables/SocialRules.h"

#include "engine/base/Numbers.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"

namespace ane::tables {

ShareAnswer umShareAnswer(int64_t code) {
  auto failed = [](const char* text) { return ShareAnswer{ShareAnswer::Kind::Alert, "分享失败", text}; };
  switch (code) {
    case 200:
      return {ShareAnswer::Kind::Success, "", ""};
    case 505:
      return failed("用户被封禁");
    case 510:
      return failed("发送失败（由于内容不符合要求或者其他原因）");
    case 5007:
      return failed("发送内容为空");
    case 5016:
      return failed("分享内容重复");
    case 5020:
      return failed("授权之后没有得到用户uid");
    case 5027:
      return failed("token过期");
    case 5050:
      return failed("网络错误");
    case 100031:
      return failed("QQ空间应用没有在QQ互联平台上申请上传图片到相册的权限");
    default:  // 5051, 5052 and every code not named
      // The default members make this Kind::Nothing with empty texts, so an unlisted code raises
      // no alert.
      return {};
  }
}

std::optional<int64_t> umResponseCode(std::string_view level) {
  auto parsed = rt::jsonParse(level);
  if (!parsed.ok()) return std::nullopt;
  const rt::Object* o = parsed.value().asObject();
  if (!o) return std::nullopt;
  const rt::Value code = o->get("UMSResponseCode");
  // Text passes as well as a number, so 200 and "200" are both converted; a missing, null or
  // boolean field ends here as none.
  if (!code.isNumber() && !code.isString()) return std::nullopt;
  return rt::wholeNumberOf<int64_t>(code.toNumber());
}

AndShareResult andShareResult(int64_t status) {
  if (status == 100) return AndShareResult::Success;
  if (status == 1) return AndShareResult::Cancelled;
  return AndShareResult::Failed;
}

std::string umTargets() { return std::string("sina,") + "tencent," + "qzone,"; }

FacebookAccount facebookAccount(std::string_view id, std::string_view name, std::string_view accessToken) {
  // For id "42" and no token, the user name is "facebook_42" and the password "42".
  return {"facebook_" + std::string(id), std::string(accessToken.empty() ? id : accessToken), std::string(name),
          std::string(kFacebookType)};
}

}  // namespace ane::tables
