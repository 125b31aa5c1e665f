// The login's road over the real connection and the scripted server: a step whose answer never comes or
// never decodes ends in one alert the player sees, over the login window, and nothing is asked again
// without the player.

#include <memory>
#include <string>
#include <vector>

#include "game/app/Prompts.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/LoginManager.h"
#include "game/net/card.h"
#include "game/net/login.h"
#include "tests/game/control/SocketFixture.h"

// fontconfig keeps its caches until exit (the alerts lay out text).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace handle {
namespace {

using namespace game::net;

class LoginRoadServerTest : public game::control::testing::SocketFixture {
 protected:
  LoginRoadServerTest() {
    handlers_ = LoginHandlers::create({}, {.alert = [this](const app::PromptOptions& dialog) { roadAlerts.push_back(dialog); }});
    server.on<CS_PACK_PLAYER_ENTER_GAME_RQ, SC_PACK_PLAYER_ENTER_GAME_RS>([](const auto&, auto& rs) {
      rs.moPlayerInfo->mstrPlayerName = "p";
      rs.moPlayerInfo->miLv = 3;
    });
  }

  // Enters the game and then asks for the bag, as the login window does.
  void enterThenAskTheBag() {
    LoginManager::enterGame(
        [this] {
          ++entered;
          LoginManager::getGoodsList([this] { ++bags; }, [this] { ++bagFailures; });
        },
        [this] { ++enterFailures; });
  }
  void countLoginWindows() {
    frame::g::event().addEventBridge(rt::Value(owner), "场景.弹出窗口", rt::makeFunction([this](rt::Args args) {
      loginWindows += args[0].toString() == "view_loginview" ? 1 : 0;
    })).release();
  }
  int requestsOf(uint16_t id) const {
    int n = 0;
    for (const auto& f : server.received()) n += f.id == id ? 1 : 0;
    return n;
  }

  std::vector<app::PromptOptions> roadAlerts;
  int entered = 0, enterFailures = 0, bags = 0, bagFailures = 0, loginWindows = 0;

 private:
  std::shared_ptr<LoginHandlers> handlers_;
};

TEST_F(LoginRoadServerTest, ABagThatNeverComesEndsInTheConnectionsAlertAfterTheRetries) {
  countLoginWindows();
  // No answer to the bag, ever.
  enterThenAskTheBag();
  ASSERT_TRUE(drive([&] { return requestsOf(CS_PACK_PLAYER_PROPS_LIST_RQ::ID) == 1; }));
  EXPECT_EQ(entered, 1);
  // Each time-out sends it again on a fresh connection, twice; the third gives up with the alert.
  for (int sent = 1; sent < 3; ++sent) {
    later(15000);
    ASSERT_TRUE(drive([&] { return requestsOf(CS_PACK_PLAYER_PROPS_LIST_RQ::ID) == sent + 1; })) << sent;
  }
  later(15000);
  ASSERT_TRUE(drive([&] { return alertShown() != nullptr; }));
  EXPECT_EQ(alertTitle(), "0020");
  EXPECT_EQ(requestsOf(CS_PACK_PLAYER_PROPS_LIST_RQ::ID), 3) << "the first send and its two re-sends";
  // The alert waits for the player: nothing more is sent, nothing more is heard.
  later(60000);
  later(60000);
  EXPECT_EQ(requestsOf(CS_PACK_PLAYER_PROPS_LIST_RQ::ID), 3);
  EXPECT_EQ(bags + bagFailures, 0);
  // Giving up ends the guild-lottery cool-downs queued behind it too, a fetch failed for good: the login
  // window's alert.
  press(false);
  settle();
  EXPECT_EQ(bagFailures, 1);
  EXPECT_NE(alertTitle(), "0020");
  EXPECT_EQ(loginWindows, 1);
  later(60000);
  EXPECT_EQ(requestsOf(CS_PACK_PLAYER_PROPS_LIST_RQ::ID), 3);
  EXPECT_EQ(requestsOf(CS_PACK_PLAYER_ENTER_GAME_RQ::ID), 1);
  EXPECT_TRUE(roadAlerts.empty()) << "the road adds no alert of its own";
}

// The connection hands a reply of another id to the entry's handler: the login window with its alert, once;
// neither callback runs, nothing is sent again and no retry alert follows.
TEST_F(LoginRoadServerTest, AnEntryAnsweredWithAnotherIdReopensTheLoginWindowOnce) {
  expectErrorLine("Socket 8!=6");
  countLoginWindows();
  server.forget(CS_PACK_PLAYER_ENTER_GAME_RQ::ID);
  server.onRaw(CS_PACK_PLAYER_ENTER_GAME_RQ::ID, [this](const auto&) { return server.frameOf(8, {0, 0, 0, 0}); });
  enterThenAskTheBag();
  ASSERT_TRUE(drive([&] { return loginWindows > 0; }));
  later(15000);
  later(60000);
  EXPECT_EQ(loginWindows, 1);
  EXPECT_EQ(entered + enterFailures, 0);
  EXPECT_EQ(requestsOf(CS_PACK_PLAYER_ENTER_GAME_RQ::ID), 1);
  int alerts = 0;
  for (int i = 0; i < root->numChildren(); ++i) alerts += std::dynamic_pointer_cast<ui::Alert>(root->getChildAt(i)) ? 1 : 0;
  EXPECT_EQ(alerts, 1) << "the login window's";
  EXPECT_TRUE(roadAlerts.empty());
}

TEST_F(LoginRoadServerTest, AnAnswerThatNeverDecodesEndsInOneAlertWithoutAskingAgain) {
  expectErrorLine("解二进制包readByte出错");
  // The bag's list claims more items than the message carries, as a list cut at the wire's limits would.
  const auto whole = server.replyOf<SC_PACK_PLAYER_PROPS_LIST_RS>([](auto& rs) {
    for (uint32_t id : {1u, 2u, 3u}) {
      auto item = std::make_shared<Stru_PROPS_INST_INFO>();
      item->miPropsID = id;
      rs.moProps->push_back(item);
    }
  });
  ASSERT_GT(whole.size(), 16u + 8u);
  std::vector<uint8_t> body(whole.begin() + 16, whole.end() - 8);
  server.onRaw(CS_PACK_PLAYER_PROPS_LIST_RQ::ID,
               [this, body](const auto&) { return server.frameOf(SC_PACK_PLAYER_PROPS_LIST_RS::ID, body); });
  enterThenAskTheBag();
  ASSERT_TRUE(drive([&] { return bagFailures > 0; }));
  later(60000);
  EXPECT_EQ(bagFailures, 1);
  EXPECT_EQ(bags, 0);
  ASSERT_EQ(roadAlerts.size(), 1u);
  EXPECT_TRUE(roadAlerts.front().exit.has_value());
  EXPECT_EQ(alertShown(), nullptr);
  EXPECT_EQ(requestsOf(CS_PACK_PLAYER_PROPS_LIST_RQ::ID), 1);
}

}  // namespace
}  // namespace handle
