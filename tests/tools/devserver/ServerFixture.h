#pragma once
// What the feature tests of the development server share: the sample player as the content ships it, and one
// request asked of a server in-process, framed as the client frames it and read back as its reply type.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "tests/support/GameServer.h"
#include "lib/data/CustomByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Resolver.h"

namespace devserver::testing {

// A sample player of the content, "player.json" (the level-12 sample) or "newcomer.json".
inline DevServer::Player samplePlayerOf(const std::string& file) {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/content/player/" + file);
  std::stringstream s;
  s << in.rdbuf();
  auto player = DevServer::Player::fromJson(s.str());
  EXPECT_TRUE(player.ok());
  return player.ok() ? std::move(player).value() : DevServer::Player{};
}
inline DevServer::Player samplePlayer() { return samplePlayerOf("player.json"); }

// The reply to `request`; a missing reply, another id or a body that does not read whole fails the test.
template <typename RS, typename RQ>
RS ask(DevServer& server, const RQ& request) {
  RQ copy = request;
  auto body = copy.getByte();
  RS rs;
  EXPECT_TRUE(body.ok());
  if (!body.ok()) return rs;
  const auto framed =
      game::net::testing::encodeFrame({static_cast<uint16_t>(RQ::ID), 0, 0, 20001, body.value()->bytes()});
  const auto out = server.handle(1, framed);
  size_t used = 0;
  auto frame = game::net::testing::decodeFrame(out, used);
  EXPECT_TRUE(frame.has_value());
  if (!frame) return rs;
  EXPECT_EQ(frame->id, RS::ID);
  auto in = lib::CustomByteArray::create();
  in->writeBytes(std::span<const uint8_t>(frame->body));
  in->setPosition(0);
  rs.readByte(*in);
  EXPECT_TRUE(rs.decodedWhole()) << "reply " << RS::ID;
  return rs;
}

// A fresh server on the sample player for each test.
class ServerTest : public ::testing::Test {
 protected:
  static DevServer::Player sample() { return samplePlayer(); }
  template <typename RS, typename RQ>
  RS ask(const RQ& request) {
    return testing::ask<RS>(server_, request);
  }

  DevServer server_{samplePlayer()};
};

// The same with the content's tables, which the answers judge and pay by (readFightTables).
class TablesServerTest : public ServerTest {
 protected:
  TablesServerTest() {
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    auto tables = readFightTables(std::string(root ? root : ".") + "/content/tables");
    EXPECT_TRUE(tables.ok());
    if (tables.ok()) server_.setTables(tables.value());
  }
};

}  // namespace devserver::testing
