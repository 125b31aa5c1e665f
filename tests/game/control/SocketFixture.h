#pragma once
// The connection's test bench: a manual-clock loop, a stage carrying the kit (for the failure alerts), the
// player and settings models, the scripted game server on loopback and a ControlSocket pointed at it.
// Loopback I/O is driven by a bounded number of loop turns and server polls; time moves only by advance().

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlSocket.h"
#include "game/model/info_user.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "game/net/task.h"
#include "lib/net/SocketBata.h"
#include "tests/support/FrameTest.h"
#include "tests/support/GameServer.h"
#include "ui/kit/Alert.h"
#include "ui/kit/AlertSkin.h"
#include "ui/kit/MuroSkin.h"

namespace game::control::testing {

using game::net::testing::GameServer;

// What became of one request.
struct Outcome {
  int replies = 0;
  int failures = 0;
  uint32_t id = 0;
  std::vector<uint8_t> body;
  bool written = false;  // as the last failure told
  int ended() const { return replies + failures; }
};

class SocketFixture : public frame::testing::FrameTest {
 protected:
  SocketFixture() {
    stage = rt::Stage::create(loop(), 640, 960);
    root = rt::Sprite::create();
    stage->addChild(root);
    frame::g::bridge().setSwfRoot(rt::Value(root));
    EXPECT_TRUE(ui::MuroSkin::init(root).ok());
    port = server.listen();
    frame::g::bridge().setObjByName("allInfo", rt::Value(allInfo));  // the header's user id is read from it
    sys.setServerIp("127.0.0.1");
    sys.setServerPort(port);
    frame::g::event().addEventBridge(rt::Value(owner), keys::kOpenWaiting, rt::makeFunction([this](rt::Args args) {
      ++overlayOpens;
      overlayText = args.empty() ? "" : args[0].toString();
      overlayShown = true;
    })).release();
    frame::g::event().addEventBridge(rt::Value(owner), keys::kCloseWaiting,
                                     rt::makeFunction([this] { overlayShown = false; })).release();
    frame::g::event().addEventBridge(rt::Value(owner), keys::kBrowser,
                                     rt::makeFunction([this](rt::Args args) { browserVerbs.push_back(args[0].toString()); })).release();
    ControlSocket::Hooks hooks;
    hooks.startText = [](std::string_view code) { return std::string(code); };
    hooks.languageText = [](std::string_view id) { return std::string(id); };
    hooks.socketIdError = [this] { ++idErrors; };
    hooks.makeSocket = [this] {
      lastSocket = lib::SocketBata::create();
      return lastSocket;
    };
    socket = ControlSocket::create(loop(), info, sys, hooks);
  }
  ~SocketFixture() override {
    socket->destroy();
    socket.reset();
    runUntilIdle(5);
    ui::MuroSkin::resetForTesting();
  }

  // A record that outlives the test body: the connection may end requests while it is torn down.
  Outcome& outcome() { return outcomes_.emplace_back(); }

  // Pushes a request whose outcome lands in `out`.
  void push(std::shared_ptr<net::SocketRequest> rq, Outcome& out, SendFlags flags = {}) {
    SocketPacket record(std::move(rq));
    record.onReply = [&out](uint32_t id, std::shared_ptr<lib::CustomByteArray> body) {
      ++out.replies;
      out.id = id;
      out.body = body->bytes();
    };
    record.onFail = [&out](bool written) {
      ++out.failures;
      out.written = written;
    };
    record.flags = flags;
    socket->push(std::move(record));
  }

  // Turns the loop and polls the server until `done` holds (at most `rounds` turns). After the first
  // turns each poll may wait a millisecond, for the resolver's thread and the kernel.
  bool drive(const std::function<bool()>& done, int rounds = 400) {
    for (int k = 0; k < rounds; ++k) {
      if (done()) return true;
      loop().runFrame();
      server.pump(k < 20 ? 0 : 1);
    }
    return done();
  }
  // A few turns for anything that would still happen without moving time.
  void settle(int rounds = 20) {
    drive([] { return false; }, rounds);
  }
  // Moves the clock by `ms` and lets the loop see it.
  void later(double ms) {
    advance(ms);
    settle(3);
  }

  // The topmost framework alert on the root, or null.
  std::shared_ptr<ui::Alert> alertShown() const {
    for (int i = root->numChildren() - 1; i >= 0; --i)
      if (auto a = std::dynamic_pointer_cast<ui::Alert>(root->getChildAt(i))) return a;
    return nullptr;
  }
  std::string alertTitle() const {
    auto a = alertShown();
    return a ? a->config.titleText().toString() : "";
  }
  void press(bool yes) {
    auto a = alertShown();
    ASSERT_NE(a, nullptr);
    auto skin = std::dynamic_pointer_cast<ui::AlertSkin>(a->skin());
    ASSERT_NE(skin, nullptr);
    (yes ? skin->btYes() : skin->btExit())->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  }
  int logCount(std::string_view info) const {
    int n = 0;
    for (const auto& e : frame::g::log().entries()) n += e->info == info ? 1 : 0;
    return n;
  }

  static std::shared_ptr<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ> recharge() {
    return std::make_shared<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ>();
  }
  static std::shared_ptr<net::CS_PACK_NEW_MESSAGE_RQ> news() { return std::make_shared<net::CS_PACK_NEW_MESSAGE_RQ>(); }
  void answerRecharge(uint32_t money = 5) {
    server.on<net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ, net::SC_PACK_PLAYER_RECHARGE_MONEY_RS>(
        [money](const auto&, auto& rs) { rs.miCurMoney = money; });
  }
  void answerNews(uint32_t count = 3) {
    server.on<net::CS_PACK_NEW_MESSAGE_RQ, net::SC_PACK_NEW_MESSAGE_RS>(
        [count](const auto&, auto& rs) { rs.miMessage = count; });
  }

  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> root;
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  std::shared_ptr<rt::Object> allSys = rt::Object::create();
  model::InfoModel info{allInfo, "allInfo", ""};
  model::SystemModel sys{allSys, "allSys", ""};
  GameServer server;
  uint16_t port = 0;
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  int overlayOpens = 0;
  bool overlayShown = false;
  std::string overlayText;
  std::vector<std::string> browserVerbs;
  int idErrors = 0;
  std::shared_ptr<ControlSocket> socket;
  std::shared_ptr<lib::SocketBata> lastSocket;  // the connection the socket made last

 private:
  std::deque<Outcome> outcomes_;
};

}  // namespace game::control::testing
