// The Facebook and share adapters over their scripted SDKs: the Facebook account and its proof, a session
// that survived a restart, the logout that always ends the session, and the share completion slot.

#include <gtest/gtest.h>

#include "game/ane/sdk/StandInSocial.h"
#include "game/ane/social/SocialAdapters.h"
#include "tests/game/ane2/StoreFixture.h"

namespace ane {
namespace {

using testing::Answer;
using testing::Script;

class SocialTest : public testing::StoreTest {};

TEST_F(SocialTest, FacebookLoginStoresATypedAccountWhoseProofIsTheToken) {
  auto sdk = std::make_shared<sdk::StandInSocial>(
      Script().then("authenticate", Answer::success().with("uid", "4711").with("name", "Ann").with("token", "fb-token-4711")));
  secret("fb-token-4711");
  // The false hands init an empty continuation, so this adapter has no start-up step to call back.
  auto a = start(std::make_shared<ANE_MilkmanGames_GoViral>(sdk, "appid"), false);
  // userName() and password() read the first saved account, so the checks below fail if this older
  // one is still in front after the login.
  addAccount(5, "old");
  run("平台.Facebook.登录");
  // Read before settle(): the key only starts the request, and the scripted answer arrives once
  // time advances.
  EXPECT_EQ(a->facebookType(), "登陆中");
  settle();
  EXPECT_EQ(a->facebookType(), "登录");
  EXPECT_EQ(userName(), "facebook_4711");
  EXPECT_EQ(password(), "fb-token-4711") << "the id is public, the token is the proof";
  EXPECT_EQ(userType(), "平台.Facebook.登录");
  EXPECT_EQ(runs(keys::kLoginDone), 1u);
  EXPECT_FALSE(logged("[GoViral]Me: id:4711,name:Ann")) << "no profile field but the id in the log";
}

TEST_F(SocialTest, FacebookSessionKeptOverARestartIsAskedForItsProfileAtOnce) {
  // No answer for authenticate is scripted; the uid comes from the option, as it would from a
  // session that is already open.
  auto sdk = std::make_shared<sdk::StandInSocial>(Script().setOption("authenticated", true).setOption("uid", "99"));
  auto a = start(std::make_shared<ANE_MilkmanGames_GoViral>(sdk, "appid"), false);
  run("平台.Facebook.登录");
  settle();
  EXPECT_EQ(userName(), "facebook_99");
  // rfind with position 0 matches only at the start of the text, so this is a prefix test that
  // also catches a call recorded with arguments.
  for (const auto& call : sdk->calls()) EXPECT_EQ(call.rfind("authenticate", 0), std::string::npos);
}

TEST_F(SocialTest, FacebookLogoutAlwaysClearsAndEndsTheSession) {
  auto sdk = std::make_shared<sdk::StandInSocial>(Script().setOption("authenticated", true));
  auto a = start(std::make_shared<ANE_MilkmanGames_GoViral>(sdk, "appid"), false);
  addAccount(2, "facebook_1");
  // The SDK's session is open while the adapter's own state says logged out. A logout that trusted
  // this state would skip the SDK and leave the session alive.
  ASSERT_EQ(a->facebookType(), "未登录") << "a restart begins logged out";
  run("平台.Facebook.注销");
  EXPECT_EQ(accounts(), 0u);
  EXPECT_EQ(sdk->calls().back(), "logout") << "even from the state a restart begins in";
  settle();
  EXPECT_EQ(loginWindows(), 1u);
}

TEST_F(SocialTest, FacebookLoginFailureAlertsAndKeepsTheAccount) {
  auto sdk = std::make_shared<sdk::StandInSocial>(Script().then("authenticate", Answer::failure(1, "denied")));
  start(std::make_shared<ANE_MilkmanGames_GoViral>(sdk, "appid"), false);
  addAccount(2, "kept");
  run("平台.Facebook.登录");
  settle();
  EXPECT_EQ(userName(), "kept");
  EXPECT_EQ(alertText(), "Message : denied");
  closeAlert();
}

TEST_F(SocialTest, ShareCompletionIsReplacedByTheNextRequestAndCalledOnceOnSuccess) {
  // The first answer never arrives, which keeps the first share open while the second is
  // requested. The third answer serves the share made without a completion.
  auto sdk = std::make_shared<sdk::StandInShare>(Script().set("share", {Answer::never(), Answer::success(), Answer::success()}));
  start(std::make_shared<ANE_IOS_UM>(sdk, ""), false);
  // run() gives one value for each handler reached, so at(0) throws and fails the test if the key
  // has no handler.
  EXPECT_EQ(run("友盟.isSuper").at(0), rt::Value(true));
  int first = 0, second = 0;
  run("友盟.分享URL图片", "t", "http://x/p.png", rt::makeFunction([&](rt::Args) {
        ++first;
        return rt::Value();
      }));
  // Requested with no settle() in between, so it meets the first completion still waiting in the
  // slot and must replace it.
  run("友盟.分享文本", "t", rt::makeFunction([&](rt::Args) {
        ++second;
        return rt::Value();
      }));
  settle();
  // Shares without a completion. If the slot were not emptied after the earlier success, this one
  // would raise second to 2.
  run("友盟.分享文本", "t");
  settle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(sdk->calls().front(), "start sina,tencent,qzone,");
}

TEST_F(SocialTest, ShareFailureCodesAlertAndCallNothing) {
  struct Case {
    int64_t code;
    const char* text;
  };
  // 5027 alerts with its text, while 5051 and 5052 show nothing. alertText() gives an empty text
  // when no alert is open, so one comparison covers both outcomes.
  const Case cases[] = {{5027, "token过期"}, {5051, ""}, {5052, ""}};
  auto sdk = std::make_shared<sdk::StandInShare>();
  start(std::make_shared<ANE_IOS_UM>(sdk, ""), false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The adapter shares this SDK object, so a new script for each row is enough and the adapter
    // is started only once.
    sdk->script().set("share", {Answer::failure(c.code)});
    int called = 0;
    run("友盟.分享文本", "t", rt::makeFunction([&](rt::Args) {
          ++called;
          return rt::Value();
        }));
    settle();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(alertText(), c.text);
    // An alert left open would still be found by alertText() in the next round, and the 5027 text
    // would then fail the row for 5051.
    if (alertShown()) closeAlert();
  }
}

TEST_F(SocialTest, AndroidShareCallsTheCompletionOnlyOnSuccess) {
  auto sdk = std::make_shared<sdk::StandInOneKeyShare>(Script().set("share", {Answer::cancel(), Answer::success()}));
  start(std::make_shared<ANE_AND_Share>(sdk), false);
  int called = 0;
  auto done = rt::makeFunction([&](rt::Args) {
    ++called;
    return rt::Value();
  });
  // The same completion is passed to both requests: the first is answered by a cancel and leaves
  // the count at 0, the second by a success.
  run("友盟.分享本地图片", "t", "/p.png", done);
  settle();
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(logged("[Share]取消分享"));
  run("友盟.分享本地图片", "t", "/p.png", done);
  settle();
  EXPECT_EQ(called, 1);
  run("友盟.截图分享", "t", done);
  // Checked without settle(), because the key logs its line during the call itself.
  EXPECT_TRUE(logged("[Share]saveImgShare没实现!"));
}

}  // namespace
}  // namespace ane
