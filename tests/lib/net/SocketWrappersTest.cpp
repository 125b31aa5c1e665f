/*
 * Checks length-prefixed framing on plain buffers, then two socket wrappers over a loopback
 * connection. A frame is a four-byte length followed by that many bytes. The socket tests call
 * connect, build the peer on the same listener, and pump the loop until the link is up before any
 * bytes are exchanged. ForeverSocket gathers received bytes across packets, and takeFrames cuts
 * the whole frames out of them.
 */
#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "lib/net/ForeverSocket.h"
#include "lib/data/HeadEasy.h"
#include "lib/net/SocketBata.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

using rt::testing::LoopbackListener;
using rt::testing::LoopbackPeer;
using rt::testing::pumpUntil;

// The byte order does not change the bytes stored here. It matters later, when a length is read
// from the buffer.
std::shared_ptr<CustomByteArray> bytesOf(std::initializer_list<uint8_t> bytes,
                                         rt::Endian endian = rt::Endian::Big) {
  auto b = CustomByteArray::create();
  b->setEndian(endian);
  b->writeBytes(std::vector<uint8_t>(bytes));
  return b;
}

std::vector<uint8_t> contentOf(const CustomByteArray& b) { return {b.data().begin(), b.data().end()}; }

// The header is big-endian even for a little-endian payload. The result is positioned at its end,
// 4 + 3 = 7, while the source is left at 0.
TEST(HeadEasy, AddHeadWritesTheLengthBigEndianWhateverTheOrder) {
  auto info = bytesOf({1, 2, 3}, rt::Endian::Little);
  auto framed = HeadEasy::addHead(*info);
  EXPECT_EQ(contentOf(*framed), (std::vector<uint8_t>{0, 0, 0, 3, 1, 2, 3}));
  EXPECT_EQ(framed->position(), 7u);
  EXPECT_EQ(framed->endian(), rt::Endian::Big);
  EXPECT_EQ(info->position(), 0u);
}

TEST(HeadEasy, DelHeadTakesWholeFramesOnly) {
  auto buffer = bytesOf({0, 0, 0, 3, 1, 2});
  // The header promises 3 bytes and 2 are there, so the result is null and the buffer keeps its
  // content for a later try.
  EXPECT_EQ(HeadEasy::delHead(*buffer), nullptr);
  EXPECT_EQ(contentOf(*buffer), (std::vector<uint8_t>{0, 0, 0, 3, 1, 2}));
  // Moves to the end so that the next write appends instead of overwriting bytes still waiting.
  buffer->setPosition(buffer->length());
  buffer->writeBytes(std::vector<uint8_t>{3, 0, 0, 0, 0});
  auto first = HeadEasy::delHead(*buffer);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(contentOf(*first), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(first->position(), 0u);
  EXPECT_EQ(contentOf(*buffer), (std::vector<uint8_t>{0, 0, 0, 0}));
  // The position is left at the end of the remaining bytes, ready for more received data to be
  // appended.
  EXPECT_EQ(buffer->position(), 4u);
  auto empty = HeadEasy::delHead(*buffer);
  // A zero length gives an empty frame, not null. Null means that no whole frame is available yet.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->length(), 0u);
  EXPECT_EQ(buffer->length(), 0u);
  EXPECT_EQ(HeadEasy::delHead(*buffer), nullptr);
}

TEST(HeadEasy, DelHeadsTakesEveryWholeFrameAndKeepsTheRest) {
  // 128 KiB of empty frames, then two frames and the start of a third.
  std::vector<uint8_t> received(128 * 1024, 0);
  received.insert(received.end(), {0, 0, 0, 1, 7, 0, 0, 0, 2, 8, 9, 0, 0, 0, 3, 1});
  auto buffer = CustomByteArray::create();
  buffer->writeBytes(received);
  auto frames = HeadEasy::delHeads(*buffer);
  // 128 KiB of zeros is 32768 headers of length 0, so index 32 * 1024 is the first frame with
  // content.
  ASSERT_EQ(frames.size(), 32 * 1024 + 2u);
  EXPECT_EQ(frames[0]->length(), 0u);
  EXPECT_EQ(contentOf(*frames[32 * 1024]), (std::vector<uint8_t>{7}));
  EXPECT_EQ(contentOf(*frames.back()), (std::vector<uint8_t>{8, 9}));
  EXPECT_EQ(frames.back()->position(), 0u);
  EXPECT_EQ(contentOf(*buffer), (std::vector<uint8_t>{0, 0, 0, 3, 1}));
  EXPECT_EQ(buffer->position(), 5u);
  // A second call with nothing new returns no frames and leaves the partial one untouched.
  EXPECT_TRUE(HeadEasy::delHeads(*buffer).empty());
  EXPECT_EQ(contentOf(*buffer), (std::vector<uint8_t>{0, 0, 0, 3, 1}));

  // Frames before an oversized length are still taken; the oversized one is reported.
  bool tooLarge = false;
  auto oversized = bytesOf({0, 0, 0, 1, 5, 0x7F, 0, 0, 0});
  auto before = HeadEasy::delHeads(*oversized, &tooLarge);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_TRUE(tooLarge);
}

// The length is read in the buffer's own order, so 3, 0, 0, 0 means 3 here, and the payload takes
// over that order.
TEST(HeadEasy, LittleEndianLengthAndOversizedFrames) {
  auto little = bytesOf({3, 0, 0, 0, 1, 2, 3}, rt::Endian::Little);
  auto payload = HeadEasy::delHead(*little);
  ASSERT_NE(payload, nullptr);
  EXPECT_EQ(contentOf(*payload), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(payload->endian(), rt::Endian::Little);

  bool tooLarge = false;
  auto huge = bytesOf({0x01, 0x00, 0x00, 0x01, 9});  // 16 MiB + 1
  EXPECT_EQ(HeadEasy::delHead(*huge, &tooLarge), nullptr);
  EXPECT_TRUE(tooLarge);
  auto bound = bytesOf({0x01, 0x00, 0x00, 0x00, 9});  // exactly 16 MiB: waits for the rest
  EXPECT_EQ(HeadEasy::delHead(*bound, &tooLarge), nullptr);
  // The flag was still true from the call before, so delHead must reset it itself. The limit is
  // inclusive: a length of exactly 16 MiB is incomplete, not too large.
  EXPECT_FALSE(tooLarge);
}

class SocketTest : public frame::testing::FrameTest {
 protected:
  LoopbackListener listener;
};

TEST_F(SocketTest, SocketBataTypedWritesAreByteExactAndShortReadsConsumeNothing) {
  auto socket = SocketBata::create();
  bool up = false;
  socket->handlers.onConnect = [&] { up = true; };
  socket->connect("127.0.0.1", listener.port());
  LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return up; }));

  // Expected sizes on the wire are 1 + 2 + 4 + 8 + 4 + 2 + 2 = 23 bytes. A string has a 16-bit
  // length in front by default, or an 8-bit one when 8 is passed.
  socket->_w_Uint8(0xFE);
  socket->_w_Int16(-2);
  socket->_w_Uint32(0x01020304);
  socket->_w_Int64("-1");
  socket->_w_String("ab");
  socket->_w_String("c", false, 8);
  // Affects later writes only: 0x0102 goes out as 02 01, while the values already written stay
  // big-endian.
  socket->setEndian(rt::Endian::Little);
  socket->_w_Uint16(0x0102);
  socket->flush();
  // The explicit size keeps the zero byte from ending the string. The literal is split because a,
  // b and c are hex digits and would otherwise join the escape before them.
  const std::string want("\xFE\xFF\xFE\x01\x02\x03\x04\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x02" "ab\x01" "c\x02\x01", 23);
  EXPECT_EQ(peer.receive(want.size()), want);

  socket->setEndian(rt::Endian::Big);
  ASSERT_TRUE(peer.send(std::string("\x00\x00\x01", 3)));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket->bytesAvailable() == 3; }));
  // Three of four bytes have arrived. The failed read takes none of them, so it can be repeated
  // once the fourth is in and then gives 0x00000102.
  EXPECT_THROW(socket->_r_Uint32(), rt::RangeError);
  EXPECT_EQ(socket->bytesAvailable(), 3u);
  ASSERT_TRUE(peer.send(std::string("\x02\x00\x03xyz", 6)));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket->bytesAvailable() == 9; }));
  EXPECT_EQ(socket->_r_Uint32(), 0x102u);
  EXPECT_EQ(socket->_r_String(), "xyz");
}

TEST_F(SocketTest, SocketBataCarriesObjects) {
  auto socket = SocketBata::create("127.0.0.1", listener.port());
  LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket->connected(); }));
  auto record = rt::Object::create({{"cmd", 2}, {"info", "hi"}});
  socket->_w_Object(record);
  // The extra byte shows that reading the object stops exactly at its end.
  socket->_w_Uint8(7);
  socket->flush();
  // Encodes the same record separately to learn how many bytes to wait for. The peer then echoes
  // them back unchanged.
  CustomByteArray expected;
  expected.writeObject(record);
  const std::string sent = peer.receive(expected.length() + 1);
  ASSERT_TRUE(peer.send(sent));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket->bytesAvailable() == sent.size(); }));
  rt::Value back = socket->_r_Object();
  ASSERT_TRUE(back.isObject());
  EXPECT_EQ(back.asObject()->get("info"), rt::Value("hi"));
  EXPECT_EQ(socket->_r_Uint8(), 7u);
}

struct Events {
  int connects = 0, closes = 0, data = 0;
};

// The callbacks keep a reference to e, so the counters must outlive the link. The tests declare
// them before it for that reason.
std::shared_ptr<ForeverSocket> watched(Events& e) {
  auto link = ForeverSocket::create();
  link->onConnectMethod = rt::makeFunction([&e](ForeverSocket&) { ++e.connects; });
  link->onCloseMethod = rt::makeFunction([&e](ForeverSocket&) { ++e.closes; });
  link->onDataMethod = rt::makeFunction([&e](ForeverSocket&) { ++e.data; });
  return link;
}

TEST_F(SocketTest, ForeverSocketRefusesBadAddressesAndDropsEarlyFlushes) {
  Events e;
  auto link = watched(e);
  link->connect("", 80);
  link->connect("127.0.0.1", 0);
  EXPECT_EQ(logInfos(), (std::vector<std::string>{"ForeverSocket 配置IP错误", "ForeverSocket 配置IP错误"}));
  EXPECT_EQ(frame::g::log().entries().back()->type, "Socket数据层");
  EXPECT_EQ(link->socket, nullptr);
  // With pushLog off the refusal still happens but adds no log line, so the count stays at 2.
  link->pushLog = false;
  link->connect("", 0);
  EXPECT_EQ(logInfos().size(), 2u);

  link->pushLog = true;
  link->connect("127.0.0.1", listener.port());
  EXPECT_TRUE(logInfos().back().starts_with("ForeverSocket 已经启动 : 2014年03月09日"));
  auto bytes = bytesOf({1, 2, 3});
  // The loop has not run since connect, so the link is not up yet. The bytes are dropped, not
  // queued, and dataSend stays 0.
  link->flush(*bytes);
  EXPECT_EQ(link->dataSend, 0u);
  EXPECT_EQ(e.connects + e.closes, 0);
}

TEST_F(SocketTest, ForeverSocketReassemblesSplitFramesAndReportsThePeerClosing) {
  Events e;
  auto link = watched(e);
  link->connect("127.0.0.1", listener.port());
  LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.connects == 1; }));
  EXPECT_EQ(link->ip, "127.0.0.1");

  auto body = bytesOf({9, 8});
  link->flush(*HeadEasy::addHead(*body));
  EXPECT_EQ(link->dataSend, 6u);
  EXPECT_EQ(peer.receive(6), std::string("\0\0\0\2\x09\x08", 6));

  // Sends a header of 3 with just one payload byte. The next send brings the other two and a
  // complete empty frame.
  ASSERT_TRUE(peer.send(std::string("\0\0\0\3\1", 5)));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return link->dataReceive == 5; }));
  EXPECT_TRUE(takeFrames(*link).empty());
  ASSERT_TRUE(peer.send(std::string("\2\3\0\0\0\0", 6)));
  // dataReceive is a running total, 5 + 6 = 11, and taking frames does not lower it.
  ASSERT_TRUE(pumpUntil(loop(), [&] { return link->dataReceive == 11; }));
  auto frames = takeFrames(*link);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(contentOf(*frames[0]), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(frames[1]->length(), 0u);
  // Each send is awaited before the next, so there are at least two data callbacks, but a send may
  // arrive in several pieces.
  EXPECT_GE(e.data, 2);

  peer.close();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.closes == 1; }));
  EXPECT_EQ(link->socket, nullptr);
  EXPECT_TRUE(logged("ForeverSocket 已经关闭 : [Event type=\"close\" bubbles=false cancelable=false eventPhase=2]"));
}

TEST_F(SocketTest, ForeverSocketWaitsForPackageHeadSize) {
  Events e;
  auto link = watched(e);
  // Holds back the data callback until at least 4 bytes are waiting, so "ab" alone does not
  // trigger it.
  link->packageHeadSize = 4;
  link->setIsBigEndian(false);
  link->connect("127.0.0.1", listener.port());
  LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.connects == 1; }));
  ASSERT_TRUE(peer.send("ab"));
  // Lets the first two bytes arrive, so that the zero below is not just a matter of checking too
  // early.
  rt::testing::drain(loop(), 20);
  EXPECT_EQ(e.data, 0);
  ASSERT_TRUE(peer.send("cd"));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.data == 1; }));
  EXPECT_EQ(link->byte->endian(), rt::Endian::Little);
  EXPECT_EQ(link->byte->readUTFBytes(4), "abcd");
}

// The nine bytes are a good frame holding 7 and a header of 0x7FFFFFFF. takeFrames still returns
// the good frame, then closes the link and fires the close callback before returning.
TEST_F(SocketTest, OversizedFrameClosesTheConnection) {
  Events e;
  auto link = watched(e);
  link->connect("127.0.0.1", listener.port());
  LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.connects == 1; }));
  ASSERT_TRUE(peer.send(std::string("\0\0\0\1\7\x7F\xFF\xFF\xFF", 9)));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return link->dataReceive == 9; }));
  auto frames = takeFrames(*link);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(e.closes, 1);
  EXPECT_EQ(link->socket, nullptr);
  EXPECT_TRUE(peer.waitForClose());
}

TEST_F(SocketTest, RefusedConnectionEndsInCloseAndReconnectFromTheCallbackWorks) {
  Events e;
  auto link = watched(e);
  const uint16_t refused = rt::testing::refusedPort();
  int attempts = 0;
  // Replaces the counter set by watched. Reconnecting on the first close alone lets the later
  // close() end the link for good.
  link->onCloseMethod = rt::makeFunction([&](ForeverSocket& s) {
    ++e.closes;
    if (++attempts == 1) s.connect("127.0.0.1", listener.port());
  });
  link->connect("127.0.0.1", refused);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.closes == 1; }));
  bool sawIoError = false;
  for (const auto& line : logInfos()) sawIoError |= line.starts_with("ForeverSocket IO错误 : [IOErrorEvent");
  EXPECT_TRUE(sawIoError);
  LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return e.connects == 1; }));
  // The socket opened inside the close callback must survive the rest of the close handling.
  // Clearing the field after the callback would lose it.
  EXPECT_NE(link->socket, nullptr);
  link->close();
  // close() runs the callback before it returns, so no pumping is needed to see the second close.
  EXPECT_EQ(e.closes, 2);
  EXPECT_TRUE(peer.waitForClose());
}

}  // namespace
}  // namespace lib
