// The push, install-tracking and offer-wall adapters and the partner tracker over their stand-ins: what
// each reports, that keys and identifiers stay out of the log and the partner's report, and the order of
// the partner's reports around level 40.

#include <gtest/gtest.h>

#include "game/ane/ANE_AND_IGetui.h"
#include "game/ane/ANE_AND_PartyTrack.h"
#include "game/ane/ANE_ANE_Tapjoy.h"
#include "game/ane/ChangBa.h"
#include "game/ane/sdk/StandInOfferWall.h"
#include "game/ane/sdk/StandInPush.h"
#include "game/ane/sdk/StandInTracking.h"
#include "tests/game/ane/AneFixture.h"

namespace ane {
namespace {

using sdk::Script;
using testing::AneTest;

rt::Value scriptedError(const char* name) {
  return rt::Value(rt::Object::create({{"name", name}, {"id", 5}, {"message", "down"}}));
}

class ServiceAdaptersTest : public AneTest {
 protected:
  // The partner tracker with a recording sender; replies come when the test says.
  std::shared_ptr<ChangBa> changBa(std::string origin = "https://partner.example.com",
                                   std::string identifiers = "account,macaddress") {
    auto tracker = std::make_shared<ChangBa>(
        ChangBa::settingsOf(origin, identifiers),
        [this](const std::string& url, std::function<void(const std::string&)> reply, std::function<void()> error) {
          // The three lists grow together, so replies[i] and errors[i] belong to the request in
          // sent[i].
          sent.push_back(url);
          replies.push_back(std::move(reply));
          errors.push_back(std::move(error));
        },
        [] { return std::vector<std::string>{"a0:b1:c2:d3:e4:f5", "00-11-22-33-44-55"}; });
    tracker->init(nullptr);
    return tracker;
  }
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    // Cuts from behind "event=" to the first '&', so "?event=register&account=x" gives "register".
    // Without an '&' the length becomes huge and substr stops at the end of the URL.
    for (const auto& url : sent) out.push_back(url.substr(url.find("event=") + 6, url.find('&') - url.find("event=") - 6));
    return out;
  }
  void level(int32_t v) { app::AllData::getInstance().info().user().setLevel(v); }

  std::vector<std::string> sent;
  std::vector<std::function<void(const std::string&)>> replies;
  std::vector<std::function<void()>> errors;
};

TEST_F(ServiceAdaptersTest, TheTrackerSendsEventsAndPaymentsAndNeverLogsItsKey) {
  auto tracking = std::make_shared<sdk::StandInTracking>();
  auto adapter = std::make_shared<ANE_AND_PartyTrack>(tracking, 4100, "0123456789abcdef0123456789abcdef");
  // Makes the fixture's TearDown fail the test if a log line contains the key.
  secret("0123456789abcdef0123456789abcdef");
  adapter->init(nullptr);
  frame::g::event().runEventBridge("PartyTrack.EventID", 17);
  frame::g::event().runEventBridge("PartyTrack.Payment", "gem_100", 1, "KRW", 1.1);
  EXPECT_EQ(tracking->calls(), (std::vector<std::string>{"start 4100 key", "event 17", "payment gem_100 1 KRW 1.1"}));
  EXPECT_TRUE(logged("调用ANE, id = 17"));
  EXPECT_TRUE(logged("ANE[TStore]订单号gem_100[TStore]商品数量1[TStore]商品货币代码KRW[TStore]单价1.1"));
}

TEST_F(ServiceAdaptersTest, AFailedStartIsLoggedAndLeavesNoKeys) {
  expectErrorLine("[PartyTrack]name:TrackError errorID:5 message:down");
  expectErrorLine("[个推]name:PushError errorID:5 message:down");
  expectErrorLine("[Tapjoy]name:WallError errorID:5 message:down");
  auto tracking = std::make_shared<sdk::StandInTracking>(Script().setOption("startError", scriptedError("TrackError")));
  auto track = std::make_shared<ANE_AND_PartyTrack>(tracking, 1, "");
  track->init(nullptr);
  // An empty result means that nobody answers the key, so a failed start has registered nothing.
  EXPECT_TRUE(frame::g::event().runEventBridge("PartyTrack.EventID", 2).empty());
  auto push = std::make_shared<ANE_AND_IGetui>(
      std::make_shared<sdk::StandInPush>(Script().setOption("startError", scriptedError("PushError"))));
  push->init(nullptr);
  EXPECT_FALSE(push->isSuper());
  ANE_ANE_Tapjoy wall(std::make_shared<sdk::StandInOfferWall>(Script().setOption("startError", scriptedError("WallError"))),
                      "id", "key");
  wall.init(nullptr);
  EXPECT_FALSE(wall.connected());
}

TEST_F(ServiceAdaptersTest, PushEventsAreLoggedAndTheOfferWallConnects) {
  Script s;
  s.event({"getCid", 100, rt::Object::create({{"text", "cid-42"}})});
  s.event({"getMsg", 200, rt::Object::create({{"text", "hello"}})});
  s.event({"bindCell", 300, rt::Object::create({{"text", "cell"}})});
  auto push = std::make_shared<ANE_AND_IGetui>(std::make_shared<sdk::StandInPush>(s));
  push->init(nullptr);
  EXPECT_TRUE(push->isSuper());
  // The events are due 100, 200 and 300 ms after the start, so 400 ms covers all three.
  advanceWithFrames(400);
  EXPECT_TRUE(logged("[个推]ClientId : cid-42"));
  EXPECT_TRUE(logged("[个推]获取透传消息 : hello"));
  EXPECT_TRUE(logged("[个推]bindCell : cell"));

  auto service = std::make_shared<sdk::StandInOfferWall>();
  ANE_ANE_Tapjoy wall(service, "2f6a1c1e-0000-4000-8000-000000000000", "ABCDEFGHIJ0123456789");
  secret("ABCDEFGHIJ0123456789");
  wall.init(nullptr);
  EXPECT_TRUE(wall.connected());
}

TEST_F(ServiceAdaptersTest, RegisterAlwaysGoesBeforeTheFirstLevelReport) {
  auto tracker = changBa();
  level(39);
  level(41);
  EXPECT_TRUE(sent.empty()) << "a level that skips 40 sends nothing";
  // Reaching exactly 40 sends the register first; the level report waits until that request is
  // answered.
  level(40);
  EXPECT_EQ(events(), (std::vector<std::string>{"register"}));
  EXPECT_TRUE(tracker->isLvUP());
  // Answers sent[0], the register, and thereby releases the waiting levelreach.
  replies[0]("ok");
  EXPECT_EQ(events(), (std::vector<std::string>{"register", "levelreach"}));
  replies[1]("ok");
  EXPECT_FALSE(tracker->pending());
  // The level has to leave 40 and come back to count as reached again. That report becomes sent[2]
  // and is left unanswered.
  level(41);
  level(40);
  EXPECT_EQ(events(), (std::vector<std::string>{"register", "levelreach", "levelreach"})) << "later: only levelreach";
  // A new role while the level report has begun and the level is 40: register, then another levelreach.
  frame::g::event().runEventBridge("平台.changba.注册成功");
  // Index 3 is the new register, after register 0, levelreach 1 and levelreach 2.
  errors[3]();  // a failed register still leads on
  EXPECT_EQ(events(), (std::vector<std::string>{"register", "levelreach", "levelreach", "register", "levelreach"}));
  EXPECT_TRUE(logged("[唱吧]注册返回失败"));
}

TEST_F(ServiceAdaptersTest, TheReportCarriesOnlyAllowedIdentifiersToAPlainHttpOrigin) {
  sys().setMAC("0xa0b1c2d3e4f5");
  struct Case {
    const char* origin;
    const char* identifiers;
    const char* want;  // "" nothing sent
  };
  // In the first row the origin's closing slash is not doubled, the account is the MAC as it was
  // set, and the two addresses lose their separators and become a percent-encoded JSON array. An
  // origin with another scheme, a path and query, a user part or no text at all sends nothing.
  const Case cases[] = {
      {"https://partner.example.com/", "account,macaddress",
       "https://partner.example.com/games/vorlen.php?event=register&account=0xa0b1c2d3e4f5"
       "&macaddress=%5B%22a0b1c2d3e4f5%22%2C%22001122334455%22%5D"},
      {"http://10.0.0.2:8080", "account", "http://10.0.0.2:8080/games/vorlen.php?event=register&account=0xa0b1c2d3e4f5"},
      {"https://partner.example.com", "", "https://partner.example.com/games/vorlen.php?event=register"},
      {"ftp://partner.example.com", "account", ""},
      {"https://partner.example.com/other?x=", "account", ""},
      {"https://user@partner.example.com", "account", ""},
      {"", "account", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.origin);
    sent.clear();
    // The tracker lives for one case only. One still listening from an earlier case would add its
    // own URL to sent.
    auto tracker = changBa(c.origin, c.identifiers);
    frame::g::event().runEventBridge("平台.changba.注册成功");
    // Tests the first character of want, which is the terminating zero for "".
    if (*c.want) EXPECT_EQ(sent, (std::vector<std::string>{c.want}));
    else EXPECT_TRUE(sent.empty());
  }
  // An allowed identifier stays in the report even when its value is empty, so the URL ends in
  // "account=".
  sys().setMAC("");
  sent.clear();
  auto tracker = changBa("https://partner.example.com", "account");
  frame::g::event().runEventBridge("平台.changba.注册成功");
  EXPECT_EQ(sent, (std::vector<std::string>{"https://partner.example.com/games/vorlen.php?event=register&account="}))
      << "an empty account without a valid MAC";
}

}  // namespace
}  // namespace ane
