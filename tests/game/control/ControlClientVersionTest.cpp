// The client-version check: each kind of reply, the update alert and its download button, and the whole
// round through the connection to the scripted server.

#include <gtest/gtest.h>

#include "game/control/ControlClientVersion.h"
#include "game/model/system_edition.h"
#include "game/net/mirror/MessageMirror.h"
#include "tests/game/control/SocketFixture.h"

namespace game::control {
namespace {

using ControlClientVersionTest = testing::SocketFixture;
using game::net::testing::GameServer;

// Builds the body as the server would send it: the reply is written little endian into a fresh
// byte array, and a failed write is reported as a test failure.
std::shared_ptr<lib::CustomByteArray> replyBody(uint32_t result, std::string newVer, std::string url, std::string gfile) {
  net::SC_PACK_CLIENT_UPDATE_CFG_RS rs;
  rs.miResult = result;
  rs.mstrNewVer = std::move(newVer);
  rs.mstrUpdateUrl = std::move(url);
  rs.mstrGfileVer = std::move(gfile);
  auto body = lib::CustomByteArray::create();
  body->setEndian(rt::Endian::Little);
  EXPECT_TRUE(net::mirror::writeReply(rs, *body).ok());
  // Back to the start, so that the check reads the reply from its first byte and not from where
  // the writing ended.
  body->setPosition(0);
  return body;
}

TEST_F(ControlClientVersionTest, RepliesDecideWhetherTheStartUpGoesOn) {
  expectErrorLine("获取版本号没有得到，包ID没有对应上");
  struct Case {
    const char* name;
    uint32_t id;
    uint32_t result;
    const char* server;
    const char* client;
    bool goesOn;
    bool updateAlert;
    // The expected s_gv, not the value sent: every reply carries "7", but it is kept only when the
    // result is 0 and the id is 231.
    const char* gfile;
  };
  const Case cases[] = {
      {"newer patch", 231, 0, "1.2.37", "1.2.36", false, true, "7"},
      {"same", 231, 0, "1.2.36", "1.2.36", true, false, "7"},
      {"two parts against three", 231, 0, "1.3", "1.2.36", false, true, "7"},
      {"fourth part ignored", 231, 0, "2.0.0.1", "2.0.0", true, false, "7"},
      {"older server", 231, 0, "1.2.36", "1.2.37", true, false, "7"},
      {"server error", 231, 0x80004E22u, "9.9.9", "1.2.36", true, false, ""},
      {"wrong id", 500, 0, "9.9.9", "1.2.36", true, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys.setClientVer(c.client);
    std::vector<uint32_t> errors;
    int idErrorsSeen = 0, callbacks = 0;
    ControlClientVersion::Hooks hooks;
    hooks.socketError = [&](uint32_t r) { errors.push_back(r); };
    hooks.socketIdError = [&] { ++idErrorsSeen; };
    auto check = ControlClientVersion::create(sys, hooks);
    check->start([&] { ++callbacks; });
    check->onReply(c.id, replyBody(c.result, c.server, "https://example.com/app", "7"));
    // The repeated reply shows which effects are limited: the start callback runs at most once,
    // while the error hooks run for each reply, hence the expected counts of 2 below.
    check->onReply(c.id, replyBody(c.result, c.server, "https://example.com/app", "7"));
    EXPECT_EQ(callbacks, c.goesOn ? 1 : 0) << "at most once";
    EXPECT_EQ(alertTitle() == "0029", c.updateAlert);
    EXPECT_EQ(check->s_gv, c.gfile);
    EXPECT_EQ(errors.size(), c.result != 0 ? 2u : 0u);
    // EXPECT_EQ does not end the test, so the empty case is excluded before errors[0] is read.
    if (c.result != 0 && !errors.empty()) {
      EXPECT_EQ(errors[0], c.result);
    }
    EXPECT_EQ(idErrorsSeen, c.id != 231 ? 2 : 0);
    while (auto a = alertShown()) ui::MuroSkin::destroyComponent(a);
  }
}

TEST_F(ControlClientVersionTest, TheUpdateButtonOpensOnlyWebAddressesAndStaysStopped) {
  expectErrorLine("下载地址不是网址,不打开");
  for (const char* url : {"https://example.com/app.apk", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    sys.setClientVer("1.2.36");
    std::vector<std::string> opened;
    ControlClientVersion::Hooks hooks;
    hooks.openBrowser = [&](const std::string& u) {
      opened.push_back(u);
      return rt::okStatus();
    };
    auto check = ControlClientVersion::create(sys, hooks);
    // Reaching this callback is itself the failure, as 1.2.37 is newer than 1.2.36.
    check->start([] { FAIL() << "a newer client stops the start-up"; });
    check->onReply(231, replyBody(0, "1.2.37", url, "3"));
    ASSERT_EQ(alertTitle(), "0029");
    // The alert must be back after the press whether or not the address was opened, so the player
    // cannot get past it.
    press(true);
    EXPECT_EQ(alertTitle(), "0029") << "shown again at once";
    EXPECT_EQ(opened.size(), std::string_view(url).starts_with("https") ? 1u : 0u);
    while (auto a = alertShown()) ui::MuroSkin::destroyComponent(a);
  }
}

// The connection hands a reply of another id to the check: the login window's alert once, the start-up goes
// on without a data-pack version, and nothing is sent again.
TEST_F(ControlClientVersionTest, AReplyOfAnotherIdThroughTheConnectionEndsTheCheckOnce) {
  expectErrorLine("获取版本号没有得到，包ID没有对应上500!=231");
  // A raw frame is used because a typed reply would carry its own id; here the id is 500 with four
  // zero bytes as the body.
  server.onRaw(net::CS_PACK_CLIENT_UPDATE_CFG_RQ::ID, [this](const auto&) { return server.frameOf(500, {0, 0, 0, 0}); });
  int idErrorsSeen = 0, callbacks = 0;
  ControlClientVersion::Hooks hooks;
  hooks.startText = [](std::string_view code) { return std::string(code); };
  hooks.socketIdError = [&] { ++idErrorsSeen; };
  // createControlClientVersion is given no sys, so the shared state is registered under kAllSys
  // before the call.
  frame::g::bridge().setObjByName(keys::kAllSys, rt::Value(allSys));
  auto check = createControlClientVersion(socket, hooks);
  check->start([&] { ++callbacks; });
  ASSERT_TRUE(drive([&] { return callbacks > 0; }));
  // Keeps running well past the callback, so that a late second callback or a resent request would
  // show in the counts.
  later(60000);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(idErrorsSeen, 1);
  EXPECT_EQ(check->s_gv, "");
  EXPECT_EQ(server.received().size(), 1u);
  EXPECT_EQ(alertShown(), nullptr) << "no retry alert of the connection";
}

TEST_F(ControlClientVersionTest, ThroughTheConnectionAndItsFailureAlerts) {
  sys.setClientVer("1.2.36");
  auto platform = sys.platform();
  platform.setPlatformID(9);
  server.on<net::CS_PACK_CLIENT_UPDATE_CFG_RQ, net::SC_PACK_CLIENT_UPDATE_CFG_RS>([](const auto& rq, auto& rs) {
    // Echoing the client's own version makes both equal, so the start-up goes on.
    rs.mstrNewVer = rq.mstrVer;
    rs.mstrGfileVer = "15";
  });
  ControlClientVersion::Hooks hooks;
  hooks.startText = [](std::string_view code) { return std::string(code); };
  frame::g::bridge().setObjByName(keys::kAllSys, rt::Value(allSys));
  auto check = createControlClientVersion(socket, hooks);
  int callbacks = 0;
  check->start([&] { ++callbacks; });
  ASSERT_TRUE(drive([&] { return callbacks > 0; }));
  EXPECT_EQ(check->s_gv, "15");
  ASSERT_EQ(server.received().size(), 1u);
  // Little-endian layout: platform id 9 as two bytes, the string length 6 as two bytes, then the
  // six characters of "1.2.36".
  EXPECT_EQ(server.received()[0].body, (std::vector<uint8_t>{9, 0, 6, 0, '1', '.', '2', '.', '3', '6'}));

  // A server that cannot be reached: the connection's alert, then on giving up the check's own.
  sys.setServerPort(GameServer().listen());
  // The temporary GameServer is gone once its statement ends, so its port no longer answers.
  // Starting the same check again allows one more callback.
  check->start([&] { ++callbacks; });
  ASSERT_TRUE(drive([&] { return alertShown() != nullptr; }));
  EXPECT_EQ(alertTitle(), "0020");
  press(false);
  EXPECT_EQ(alertTitle(), "0044");
  EXPECT_EQ(alertShown()->config.titleName().toString(), "Server Error");
  // The working port must be back before the press, because the press sends the request again.
  sys.setServerPort(port);
  press(true);  // "0039" sends again
  // The first round already left callbacks at 1, so the wait is for the second.
  ASSERT_TRUE(drive([&] { return callbacks > 1; }));
  EXPECT_EQ(callbacks, 2);
}

}  // namespace
}  // namespace game::control
