// The contract every adapter keeps: the start-up's continuation runs once whatever answers first, the key
// scheme, and the log path that never shows a secret.

#include <gtest/gtest.h>

#include "game/ane/StartGate.h"
#include "tests/game/ane/AneFixture.h"

namespace ane {
namespace {

using testing::AneTest;

// Checks StartGate, the key helpers and the log masking without any SDK. A gate holds one
// continuation, which either pass() or the limit set with bound() releases, and the manual clock
// decides which comes first. The log test registers secrets and reads the written lines back.
class ContractTest : public AneTest {};

TEST_F(ContractTest, TheGateRunsTheContinuationOnceWhateverComesFirst) {
  struct Case {
    const char* name;
    bool passEarly;      // the SDK answers before the limit
    double runMs;        // time that passes afterwards
    int timeouts;        // how often the limit's own step ran
  };
  const Case cases[] = {
      {"answer first, then the time passes", true, 70000, 0},
      {"the limit first, then a late answer", false, 70000, 1},
      {"nothing before the limit", false, 59000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int continued = 0, timeouts = 0;
    StartGate gate;
    gate.hold([&] { ++continued; });
    // The limit is 60000 ms: 70000 ms of passing time goes beyond it, 59000 ms does not.
    gate.bound("AppBilling强行绕过", 60000, [&] { ++timeouts; });
    if (c.passEarly) {
      EXPECT_TRUE(gate.pass());
    }
    advanceWithFrames(c.runMs);
    EXPECT_EQ(timeouts, c.timeouts);
    // In the third case the gate is still waiting, so the answer is given here; after that the
    // closing checks hold for all three cases.
    if (c.runMs < 60000) {
      EXPECT_EQ(continued, 0);
      EXPECT_TRUE(gate.pass());
    }
    EXPECT_FALSE(gate.pass()) << "a late answer continues nothing";
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(gate.held());
  }
}

TEST_F(ContractTest, AGateWithoutContinuationOrGoneBeforeItsLimitCallsNothing) {
  StartGate none;
  none.hold(nullptr);
  EXPECT_FALSE(none.pass());
  int continued = 0;
  {
    StartGate gone;
    gone.hold([&] { ++continued; });
    // The gate ends with this block while its limit is 1000 ms away. The 2000 ms below would show
    // a timer that outlived it.
    gone.bound("limit", 1000);
  }
  advanceWithFrames(2000);
  EXPECT_EQ(continued, 0);
}

TEST_F(ContractTest, KeysFollowTheScheme) {
  EXPECT_EQ(keys::platformKey(keys::store::kUC, keys::verb::kPay), "平台.uc.支付");
  EXPECT_EQ(keys::capabilityKey(keys::store::kUnion, keys::verb::kLogout), "平台.hvt.isSuper.注销");
  EXPECT_EQ(keys::storeWordOf("平台.Facebook.登录"), "Facebook");
  // A key outside the platform scheme yields an empty store word.
  EXPECT_EQ(keys::storeWordOf("快用"), "");
  EXPECT_TRUE(keys::registers(keys::store::kTStore, keys::verb::kPay));
  EXPECT_TRUE(keys::registers(keys::store::k91, keys::verb::kAsyncBuy));
  EXPECT_FALSE(keys::registers(keys::store::kKuaiYong, keys::verb::kLogout)) << "run by the login window, answered by nobody";
  EXPECT_FALSE(keys::registers(keys::store::kEWan, keys::verb::kForum));
}

TEST_F(ContractTest, KeysNobodyRegistersDoNothing) {
  for (const char* key : {"平台.ky.注销", "平台.Naver.支付"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(frame::g::event().runEventBridge(key).empty());
  }
}

TEST_F(ContractTest, NamedSecretsNeverReachALogLine) {
  const AdapterLog log("[AppStore]");
  neverLog("tok");  // too short to mask safely: ids of three characters stay readable
  neverLog("SESSION-123456");
  // This secret contains the one before it. Masking the shorter one first would leave "-LONGER"
  // readable, but the expected line shows a single mask.
  neverLog("SESSION-123456-LONGER");
  secret("SESSION-123456");
  log.user("登录成功 uid:42 session:SESSION-123456-LONGER tok");
  // hidden() gives only the length, here 11 characters, and an empty text stays empty.
  log.user("HTTP认证 " + hidden("RECEIPT-XYZ"));
  EXPECT_TRUE(logged("[AppStore]登录成功 uid:42 session:*** tok"));
  EXPECT_TRUE(logged("[AppStore]HTTP认证 <11位>"));
  EXPECT_EQ(hidden(""), "");
}

}  // namespace
}  // namespace ane
