#include "frame/data/DataManage.h"

#include <gtest/gtest.h>

#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/data/ClientToClient.h"
#include "frame/bridge/ObjBridge.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

class DataManageTest : public testing::FrameTest {
 protected:
  static std::string frameOf(const rt::Value& v) {
    const auto body = rt::amf3Encode(v);
    std::string out(4, '\0');
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>(n >> (24 - 8 * i));
    return out + std::string(body.begin(), body.end());
  }
  // Reads one framed message from the monitor's side, or undefined when none came.
  static rt::Value readMessage(rt::testing::LoopbackPeer& peer) {
    const std::string head = peer.receive(4);
    if (head.size() < 4) return rt::Value();
    const uint32_t n = (uint32_t{uint8_t(head[0])} << 24) | (uint32_t{uint8_t(head[1])} << 16) |
                       (uint32_t{uint8_t(head[2])} << 8) | uint32_t{uint8_t(head[3])};
    const std::string body = peer.receive(n);
    auto v = rt::amf3Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    return v.ok() ? *v : rt::Value();
  }
  static rt::Value request(uint32_t cmd) { return rt::Object::create({{"cmd", cmd}, {"info", rt::Object::create()}}); }
};

TEST_F(DataManageTest, OnlyWhileDebuggingAndOnlyToLoopback) {
  rt::testing::LoopbackListener listener;
  g::dataManage().connect("127.0.0.1", listener.port());
  EXPECT_EQ(g::dataManage().connectLength(), 0u);
  g::setDebug(true);
  g::dataManage().connect("10.1.2.3", listener.port());
  EXPECT_EQ(g::dataManage().connectLength(), 0u);
  EXPECT_TRUE(DataManage::isLoopbackAddress("127.0.0.1"));
  EXPECT_FALSE(DataManage::isLoopbackAddress("192.168.0.1"));
}

TEST_F(DataManageTest, AnnouncesItselfThenAnswersLogAndObjectRequests) {
  g::setDebug(true);
  g::bridge().setObjByName("allDisplay", rt::Object::create({{"layer", 1}}));
  rt::testing::LoopbackListener listener;
  g::dataManage().connect("127.0.0.1", listener.port());
  rt::testing::LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(peer.accepted());
  const rt::Value hello = readMessage(peer);
  ASSERT_TRUE(hello.isObject());
  EXPECT_EQ(hello.asObject()->get("cmd").toInt32(), 1);
  EXPECT_EQ(hello.asObject()->get("info").asObject()->get("ver").toString(), "1.0.6");
  EXPECT_EQ(g::dataManage().connectLength(), 1u);

  // Two requests in one piece: both answered, in order; the second GetLog has nothing new.
  ASSERT_TRUE(peer.send(frameOf(request(2)) + frameOf(request(2)) + frameOf(request(6))));
  const rt::Value logs = readMessage(peer);
  EXPECT_EQ(logs.asObject()->get("cmd").toInt32(), 2);
  EXPECT_GE(logs.asObject()->get("info").asObject()->get("log").asArray()->size(), 1u);
  const rt::Value objects = readMessage(peer);
  EXPECT_EQ(objects.asObject()->get("cmd").toInt32(), 6) << "no answer to an empty GetLog";
  const rt::Value link = objects.asObject()->get("info").asObject()->get("bridge").asObject()->get("link");
  EXPECT_TRUE(link.asObject()->has("allDisplay"));

  // A request split over two arrivals is handled once whole; GetSysLog always answers.
  const std::string split = frameOf(request(4));
  ASSERT_TRUE(peer.send(split.substr(0, 3)));
  rt::testing::drain(loop(), 3);
  ASSERT_TRUE(peer.send(split.substr(3) + frameOf(request(4))));
  EXPECT_EQ(readMessage(peer).asObject()->get("cmd").toInt32(), 4);
  EXPECT_EQ(readMessage(peer).asObject()->get("cmd").toInt32(), 4);

  peer.close();
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [] { return g::dataManage().connectLength() == 0; }));
}

TEST(ClientToClient, RecordsCarryACopyAndReachTheHandlerOfTheirId) {
  ClientToClient link;
  auto info = rt::Object::create({{"gold", 5}});
  rt::Value record = link.sendToAPI("trade", info);
  info->set("gold", 6);  // after sending: not in the record
  ASSERT_NE(record.asObject(), nullptr);
  EXPECT_EQ(record.asObject()->get("ID").toString(), "trade");
  EXPECT_EQ(record.asObject()->get("info").asObject()->get("gold").toInt32(), 5);

  EXPECT_FALSE(link.readToAPI("trade", record.asObject()->get("info")));
  EXPECT_EQ(link.lastOf("trade").asObject()->get("gold").toInt32(), 5);
  int got = 0;
  link.onAPI("trade", rt::makeFunction([&](rt::Value in) { got = in.asObject()->get("gold").toInt32(); }));
  EXPECT_TRUE(link.readToAPI("trade", info));
  EXPECT_EQ(got, 6);
  link.onAPI("trade", rt::Function());
  EXPECT_FALSE(link.readToAPI("trade", info));
}

}  // namespace
}  // namespace frame
