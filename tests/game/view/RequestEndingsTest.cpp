// What a screen shows of a request's endings, over the real connection and the scripted server: every ending
// but success brings the player one alert. A reply cut off shows the connection's own words where the screen
// asked for its alert; a request that changes state and lost its answer says that its outcome is unknown, one
// of which nothing was sent that the connection failed.

#include <gtest/gtest.h>

// First: the fixture names the player models before the records' namespaces exist.
#include "tests/game/control/SocketFixture.h"

#include <functional>
#include <memory>

#include "game/net/card.h"
#include "game/net/guild.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewSprite.h"
#include "tests/support/RecordingServices.h"

namespace view::testing {
namespace {

using game::control::ControlSocket;
using game::net::testing::GameServer;

// A screen that asks for its guild's members or washes a card's points, and counts the undoings it heard.
class AskingScreen : public ViewSprite {
  RT_CLASS(AskingScreen, ViewSprite, "test.AskingScreen")

 public:
  static std::shared_ptr<AskingScreen> create() { return std::shared_ptr<AskingScreen>(new AskingScreen()); }
  int accepted = 0, failed = 0;

  void askMembers() {
    send(game::net::CS_PACK_MEMBER_GUILD_RQ{}, {.alertOnFailure = true},
         {.show = [this](game::net::SC_PACK_MEMBER_GUILD_RS&) { ++accepted; }, .failed = [this] { ++failed; }});
  }
  void wash(bool alertOnFailure) {
    send(game::net::CS_PACK_PLAYER_WASH_POINT_RQ{}, {.changesState = true, .alertOnFailure = alertOnFailure},
         {.show = [this](game::net::SC_PACK_PLAYER_WASH_POINT_RS&) { ++accepted; }, .failed = [this] { ++failed; }});
  }
};

class RequestEndingsTest : public game::control::testing::SocketFixture {
 protected:
  RequestEndingsTest() { view::installServices(recorder); }
  ~RequestEndingsTest() override { view::installServices(nullptr); }

  std::shared_ptr<RecordingServices> recorder = std::make_shared<RecordingServices>();
};

TEST_F(RequestEndingsTest, EveryEndingButSuccessShowsTheScreenOneAlert) {
  expectErrorLine("解二进制包readByte出错");
  const uint16_t members = game::net::CS_PACK_MEMBER_GUILD_RQ::ID, wash = game::net::CS_PACK_PLAYER_WASH_POINT_RQ::ID;
  struct Case {
    const char* name;
    std::function<void(AskingScreen&)> ask;
    std::function<void(GameServer&)> script;
    bool connectionAlert;  // the connection's retry alert stands, and the player gives up in it
    int unusable, unknown, refused;
    int connectFailed = 0;
  };
  const Case cases[] = {
      {"the members' list with a count one above its rows", [](AskingScreen& s) { s.askMembers(); },
       [&](GameServer& g) { g.onRaw(members, [&g](const auto&) { return g.frameOf(147, {0, 0, 0, 0, 1}); }); },
       false, 1, 0, 0},
      {"the members' list refused", [](AskingScreen& s) { s.askMembers(); },
       [&](GameServer& g) { g.onRaw(members, [&g](const auto&) { return g.frameOf(147, {3, 0, 0, 0x80}); }); },
       false, 0, 0, 1},
      {"the members' list never answered", [](AskingScreen& s) { s.askMembers(); },
       [](GameServer& g) { g.silent = true; }, true, 0, 0, 0},
      {"a wash whose success is cut off", [](AskingScreen& s) { s.wash(false); },
       [&](GameServer& g) { g.onRaw(wash, [&g, wash](const auto&) { return g.frameOf(static_cast<uint16_t>(wash + 1), {0, 0, 0, 0}); }); },
       false, 0, 1, 0},
      {"a wash never answered", [](AskingScreen& s) { s.wash(false); }, [](GameServer& g) { g.silent = true; },
       false, 0, 1, 0},
      // The connection's retry alert is not asked for: it would not say so, and a second prompt would follow.
      {"a wash never answered, where the screen asked for the connection's alert", [](AskingScreen& s) { s.wash(true); },
       [](GameServer& g) { g.silent = true; }, false, 0, 1, 0},
      // Nothing went out: the connection failed, and no outcome is in doubt.
      {"a wash whose connection is refused", [](AskingScreen& s) { s.wash(true); },
       [this](GameServer&) { sys.setServerPort(1); }, false, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.silent = false;
    server.forget(members);
    server.forget(wash);
    sys.setServerPort(port);
    c.script(server);
    const int connectFailedBefore = recorder->connectFailures;
    const int unusableBefore = recorder->unusableAlerts, unknownBefore = recorder->outcomesUnknown;
    const size_t refusedBefore = recorder->socketErrors.size();
    auto screen = AskingScreen::create();
    root->addChild(screen);
    c.ask(*screen);
    drive([&] { return screen->failed + screen->accepted > 0 || alertShown(); });
    if (!alertShown() && screen->failed == 0) {
      later(ControlSocket::kReplyTimeoutMs);
      drive([&] { return screen->failed > 0 || alertShown(); });
    }
    EXPECT_EQ(alertShown() != nullptr, c.connectionAlert);
    if (c.connectionAlert && alertShown()) press(false);
    settle();
    EXPECT_EQ(screen->failed, 1) << "the screen stands again";
    EXPECT_EQ(screen->accepted, 0);
    EXPECT_EQ(recorder->unusableAlerts - unusableBefore, c.unusable);
    EXPECT_EQ(recorder->outcomesUnknown - unknownBefore, c.unknown);
    EXPECT_EQ(recorder->connectFailures - connectFailedBefore, c.connectFailed);
    EXPECT_EQ(static_cast<int>(recorder->socketErrors.size() - refusedBefore), c.refused);
    EXPECT_EQ(recorder->socketIdErrors, 0);
    EXPECT_EQ(alertShown(), nullptr);
    root->removeChild(screen);
    socket->noRunClose();
  }
}

}  // namespace
}  // namespace view::testing
