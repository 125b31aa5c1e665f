/*
 * Calls the share and Facebook rules directly and compares their plain results. For a share, one
 * function takes the response code out of the outcome text and another turns that code into
 * success, an alert or nothing. The rest covers the Android status, the list of iOS targets, and
 * the account built from a Facebook profile.
 */
#include "game/ane/tables/SocialRules.h"

#include <gtest/gtest.h>

namespace ane::tables {
namespace {

TEST(ShareResponse, EachCodeGivesItsAlertOrNothing) {
  struct Case {
    int64_t code;
    ShareAnswer::Kind kind;
    const char* text;
  };
  using K = ShareAnswer::Kind;
  const Case cases[] = {
      {200, K::Success, ""},
      {505, K::Alert, "用户被封禁"},
      {510, K::Alert, "发送失败（由于内容不符合要求或者其他原因）"},
      {5007, K::Alert, "发送内容为空"},
      {5016, K::Alert, "分享内容重复"},
      {5020, K::Alert, "授权之后没有得到用户uid"},
      {5027, K::Alert, "token过期"},
      {5050, K::Alert, "网络错误"},
      {100031, K::Alert, "QQ空间应用没有在QQ互联平台上申请上传图片到相册的权限"},
      {5051, K::Nothing, ""},
      {5052, K::Nothing, ""},
      {0, K::Nothing, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const ShareAnswer a = umShareAnswer(c.code);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.text, c.text);
    // Only an alert carries a title; for success and for the silent codes both title and text stay
    // empty.
    EXPECT_EQ(a.title, c.kind == K::Alert ? "分享失败" : "");
  }
}

TEST(ShareResponse, ReadsTheCodeFromTheOutcomeText) {
  EXPECT_EQ(umResponseCode(R"({"UMSResponseCode":200,"data":{}})"), 200);
  // The code is accepted as a number or as a string of digits.
  EXPECT_EQ(umResponseCode(R"({"UMSResponseCode":"5027"})"), 5027);
  // Valid JSON that is not an object has no code either. The empty optional keeps "no code found"
  // apart from a real code 0.
  EXPECT_EQ(umResponseCode("[200]"), std::nullopt);
  EXPECT_EQ(umResponseCode("{}"), std::nullopt);
  EXPECT_EQ(umResponseCode("broken"), std::nullopt);
}

TEST(ShareResponse, AndroidStatusAndIosTargets) {
  EXPECT_EQ(andShareResult(100), AndShareResult::Success);
  EXPECT_EQ(andShareResult(1), AndShareResult::Cancelled);
  EXPECT_EQ(andShareResult(0), AndShareResult::Failed);
  // The comma after the last target belongs to the expected text.
  EXPECT_EQ(umTargets(), "sina,tencent,qzone,");
}

TEST(FacebookAccount, TheTokenIsTheProofAndTheIdOnlyWithoutOne) {
  const FacebookAccount withToken = facebookAccount("4711", "Ann", "EAAB-token");
  EXPECT_EQ(withToken.userName, "facebook_4711");
  EXPECT_EQ(withToken.password, "EAAB-token");
  EXPECT_EQ(withToken.playerName, "Ann");
  EXPECT_EQ(withToken.type, "平台.Facebook.登录");
  EXPECT_EQ(facebookAccount("4711", "Ann", "").password, "4711");
}

}  // namespace
}  // namespace ane::tables
