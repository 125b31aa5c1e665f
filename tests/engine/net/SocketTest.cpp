/*
 * Drives the client socket against a real peer on the loopback interface, all from the test
 * thread. The socket makes progress only while frames run, so each test alternates between an
 * action and pumping the loop until a condition holds. Handlers turn callbacks into short strings
 * in one list, which shows their order, their number and the absence of unwanted ones. Time-outs
 * follow the loop's clock, which moves only when a test advances it.
 */
#include "engine/net/Socket.h"

#include <gtest/gtest.h>

#include "engine/value/Errors.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

using testing::LoopbackListener;
using testing::LoopbackPeer;
using testing::drain;
using testing::pumpUntil;

// Builds a string from numeric bytes. Zeros are kept, where a plain C literal would end at the
// first one, and values above 127 wrap to the matching char.
std::string bytes(std::initializer_list<int> list) {
  std::string out;
  for (const int b : list) out.push_back(static_cast<char>(b));
  return out;
}

class SocketTest : public rt::testing::LoopTest {
 protected:
  SocketTest() : socket_(std::make_unique<Socket>(loop())) { socket_->setHandlers(recording()); }

  // Returns a new set of handlers that write to the fixture. A test can replace single handlers in
  // it before installing it.
  SocketHandlers recording() {
    SocketHandlers on;
    on.onConnect = [this] { events_.push_back("connect"); };
    on.onClose = [this] { events_.push_back("close"); };
    on.onData = [this](size_t available) { events_.push_back("data " + std::to_string(available)); };
    on.onError = [this](const SocketError& e) {
      // Only the time-out kind gets its own name; the other kinds are recorded as "error", and the
      // message is kept for failure output.
      events_.push_back(e.kind == SocketErrorKind::Timeout ? "timeout" : "error");
      lastError_ = e.message;
    };
    return on;
  }

  // Connects to the listener and accepts the connection on the peer side.
  std::unique_ptr<LoopbackPeer> connectPeer() {
    socket_->connect("127.0.0.1", listener_.port());
    // The client can be connected before the peer accepts, because the kernel completes the
    // handshake for a listening socket.
    EXPECT_TRUE(pumpUntil(loop(), [&] { return socket_->connected(); })) << lastError_;
    auto peer = std::make_unique<LoopbackPeer>(listener_, loop());
    EXPECT_TRUE(peer->accepted());
    return peer;
  }
  // Counts from the start of the test, so the "connect" of connectPeer() is included.
  bool waitForEvents(size_t count) {
    return pumpUntil(loop(), [&] { return events_.size() >= count; });
  }

  LoopbackListener listener_;
  std::vector<std::string> events_;
  std::string lastError_;
  // Declared last and so destroyed first, while the list and the message its handlers write to
  // still exist.
  std::unique_ptr<Socket> socket_;
};

TEST_F(SocketTest, ConnectReportsBothEnds) {
  EXPECT_FALSE(socket_->connected());
  auto peer = connectPeer();
  EXPECT_EQ(events_, (std::vector<std::string>{"connect"}));
  EXPECT_EQ(socket_->remoteAddress(), "127.0.0.1");
  EXPECT_EQ(socket_->remotePort(), listener_.port());
  EXPECT_EQ(socket_->localAddress(), "127.0.0.1");
  EXPECT_NE(socket_->localPort(), 0);
  socket_->close();
  EXPECT_FALSE(socket_->connected());
  EXPECT_EQ(socket_->remotePort(), 0);
  // Waiting here also runs frames, so a close event would have shown up before the check below.
  EXPECT_TRUE(peer->waitForClose());
  EXPECT_EQ(events_, (std::vector<std::string>{"connect"}));  // close() sends no event
}

TEST_F(SocketTest, WritesWaitForFlush) {
  auto peer = connectPeer();
  socket_->writeUTFBytes("abc");
  // Twenty frames give unflushed bytes ample chance to leave; they must stay counted as pending.
  drain(loop(), 20);
  EXPECT_EQ(peer->receivedSoFar(), "");
  EXPECT_EQ(socket_->bytesPending(), 3u);
  socket_->flush();
  EXPECT_EQ(peer->receive(3), "abc");
  EXPECT_TRUE(pumpUntil(loop(), [&] { return socket_->bytesPending() == 0; }));
}

TEST_F(SocketTest, TypedWritesFollowTheByteOrder) {
  struct Case {
    const char* name;
    std::function<void(Socket&)> write;
    std::string big;
    std::string little;
  };
  // Expected bytes for both orders. -2 is FE as a byte and FF FF FF FE as an int; 1.5 is
  // 0x3FC00000 as a float. The UTF prefix counts encoded bytes, not characters ("hé" takes 3), and
  // only that prefix changes with the order.
  const Case cases[] = {
      {"byte", [](Socket& s) { s.writeByte(-2); }, bytes({0xFE}), bytes({0xFE})},
      {"boolean", [](Socket& s) { s.writeBoolean(true); }, bytes({1}), bytes({1})},
      {"short", [](Socket& s) { s.writeShort(0x1234); }, bytes({0x12, 0x34}), bytes({0x34, 0x12})},
      {"int", [](Socket& s) { s.writeInt(-2); }, bytes({0xFF, 0xFF, 0xFF, 0xFE}), bytes({0xFE, 0xFF, 0xFF, 0xFF})},
      {"unsigned int", [](Socket& s) { s.writeUnsignedInt(0x01020304); }, bytes({1, 2, 3, 4}), bytes({4, 3, 2, 1})},
      {"float", [](Socket& s) { s.writeFloat(1.5); }, bytes({0x3F, 0xC0, 0, 0}), bytes({0, 0, 0xC0, 0x3F})},
      {"double", [](Socket& s) { s.writeDouble(-2.0); }, bytes({0xC0, 0, 0, 0, 0, 0, 0, 0}),
       bytes({0, 0, 0, 0, 0, 0, 0, 0xC0})},
      {"UTF", [](Socket& s) { s.writeUTF("hé"); }, bytes({0, 3, 'h', 0xC3, 0xA9}), bytes({3, 0, 'h', 0xC3, 0xA9})},
  };
  auto peer = connectPeer();
  for (const Endian endian : {Endian::Big, Endian::Little}) {
    // The order is switched on a live connection and applies to the writes that follow.
    socket_->setEndian(endian);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + endianText(endian));
      c.write(*socket_);
      socket_->flush();
      const std::string& want = endian == Endian::Big ? c.big : c.little;
      // Takes exactly the expected number of bytes; a surplus would stay behind and make the next
      // case fail.
      EXPECT_EQ(peer->receive(want.size()), want);
    }
  }
}

TEST_F(SocketTest, TypedReadsFollowTheByteOrder) {
  auto peer = connectPeer();
  EXPECT_EQ(socket_->endian(), Endian::Big);
  // 17 bytes: two shorts, an int, a float, a string of 2 prefix and 2 text bytes, and one byte.
  // The same bits FF FE would be 65534 unsigned but read as -2 here, and 0x80 reads as -128.
  peer->send(bytes({0x12, 0x34, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0xC0, 0, 0, 0, 2, 'o', 'k', 0x80}));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket_->bytesAvailable() == 17; }));
  EXPECT_EQ(socket_->readUnsignedShort(), 0x1234u);
  EXPECT_EQ(socket_->readShort(), -2);
  EXPECT_EQ(socket_->readUnsignedInt(), 0xFFFFFFFEu);
  EXPECT_EQ(socket_->readFloat(), 1.5);
  EXPECT_EQ(socket_->readUTF(), "ok");
  EXPECT_EQ(socket_->readByte(), -128);

  socket_->setEndian(Endian::Little);
  // 14 bytes with the lowest byte first: a short, an int, and a double whose bits are
  // 0x3FF0000000000000, which is 1.0.
  peer->send(bytes({0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket_->bytesAvailable() == 14; }));
  EXPECT_EQ(socket_->readUnsignedShort(), 0x1234u);
  EXPECT_EQ(socket_->readInt(), -2);
  EXPECT_EQ(socket_->readDouble(), 1.0);
}

TEST_F(SocketTest, ReadPastTheAvailableBytesThrowsAndConsumesNothing) {
  auto peer = connectPeer();
  peer->send(bytes({0, 0, 0}));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket_->bytesAvailable() == 3; }));
  EXPECT_EQ(events_.back(), "data 3");
  // An int needs four bytes and three are there. The failed read must leave them in place.
  EXPECT_THROW(socket_->readInt(), RangeError);
  EXPECT_EQ(socket_->bytesAvailable(), 3u);
  peer->send(bytes({7, 9}));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket_->bytesAvailable() == 5; }));
  EXPECT_EQ(events_.back(), "data 5");  // the count is of all unread bytes
  // The three zeros kept from before and the 7 form the int; the remaining 9 is the tab character
  // read next.
  EXPECT_EQ(socket_->readInt(), 7);
  EXPECT_EQ(socket_->readUTFBytes(1), "\t");
  EXPECT_THROW(socket_->readByte(), RangeError);
}

TEST_F(SocketTest, LargeTransfersArriveWholeBothWays) {
  auto peer = connectPeer();
  std::string payload(3 * 1024 * 1024 + 17, '\0');
  // i * 31 alone repeats every 256 bytes. Adding i >> 12 shifts the pattern in each 4096-byte
  // block, so swapped or repeated blocks are noticed: byte 0 is 0, byte 4096 is 1.
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 31 + (i >> 12));

  socket_->writeBytes(std::span(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
  socket_->flush();
  EXPECT_EQ(peer->receive(payload.size()), payload);

  // Read as it arrives, in small chunks, so the input buffer is compacted on the way.
  std::string got;
  peer->send(payload.substr(0, payload.size() / 2));
  peer->send(payload.substr(payload.size() / 2));
  // Reading goes on during the pump, and the condition adds what was taken to what is still
  // buffered. With 3145745 bytes in chunks of 1000, the last 745 are left for the read below.
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    while (socket_->bytesAvailable() >= 1000) {
      ByteArray chunk;
      socket_->readBytes(chunk, 0, 1000);
      got.append(chunk.bytes().begin(), chunk.bytes().end());
    }
    return got.size() + socket_->bytesAvailable() == payload.size();
  }));
  ByteArray rest;
  if (socket_->bytesAvailable() > 0) socket_->readBytes(rest);
  got.append(rest.bytes().begin(), rest.bytes().end());
  // Compared as a bool, so a mismatch does not print megabytes.
  EXPECT_TRUE(got == payload);
}

TEST_F(SocketTest, PeerCloseIsOneCloseEventAndKeepsReceivedBytes) {
  auto peer = connectPeer();
  peer->send("ab");
  peer->close();
  // Waits for the close to be the latest event; the two bytes are deliberately still unread then.
  ASSERT_TRUE(pumpUntil(loop(), [&] { return !events_.empty() && events_.back() == "close"; }));
  EXPECT_FALSE(socket_->connected());
  EXPECT_EQ(socket_->readUTFBytes(2), "ab");
  drain(loop(), 10);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "close"), 1);
  // After the peer has closed, buffered input can still be read, but writing and flushing throw.
  EXPECT_THROW(socket_->writeByte(1), SocketIoError);
  EXPECT_THROW(socket_->flush(), SocketIoError);
}

TEST_F(SocketTest, PeerResetIsOneIoError) {
  auto peer = connectPeer();
  peer->reset();
  // Two events in all: the "connect" from connectPeer() and the error. The frames after it would
  // reveal a second error or an added close.
  ASSERT_TRUE(waitForEvents(2));
  drain(loop(), 10);
  EXPECT_EQ(events_, (std::vector<std::string>{"connect", "error"}));
  EXPECT_FALSE(socket_->connected());
}

TEST_F(SocketTest, RefusedConnectIsOneErrorAndLeavesTheSocketClosed) {
  socket_->connect("127.0.0.1", testing::refusedPort());
  // The attempt is still open when connect() returns, so a refusal arrives through the handler and
  // not from the call.
  EXPECT_TRUE(socket_->connecting());
  ASSERT_TRUE(waitForEvents(1));
  drain(loop(), 10);
  EXPECT_EQ(events_, (std::vector<std::string>{"error"}));
  EXPECT_FALSE(socket_->connected());
  EXPECT_FALSE(socket_->connecting());
}

TEST_F(SocketTest, ConnectTimeOutFollowsTheLoopClock) {
  testing::FullBacklogListener stuck;
  socket_->setTimeout(5000);
  socket_->connect("127.0.0.1", stuck.port());
  // Frames alone do not move the clock, so these twenty use up none of the 5000 ms.
  drain(loop(), 20);
  advance(4999);
  loop().runFrame();
  EXPECT_TRUE(events_.empty());
  // The last millisecond reaches the limit: nothing at 4999, one time-out at 5000.
  advance(1);
  loop().runFrame();
  EXPECT_EQ(events_, (std::vector<std::string>{"timeout"}));
  EXPECT_FALSE(socket_->connecting());
  drain(loop(), 10);
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(SocketTest, CloseInsideAHandlerStopsLaterEvents) {
  auto peer = connectPeer();
  SocketHandlers on = recording();
  // Copied before the handler is replaced, so the new one can record first and then close.
  auto record = on.onData;
  on.onData = [&](size_t available) {
    record(available);
    socket_->close();
  };
  socket_->setHandlers(std::move(on));
  peer->send("x");
  ASSERT_TRUE(waitForEvents(2));
  // Neither these bytes nor the peer's close may be reported, as the socket was closed in its own
  // data handler.
  peer->send("more");
  peer->close();
  drain(loop(), 20);
  EXPECT_EQ(events_, (std::vector<std::string>{"connect", "data 1"}));
}

TEST_F(SocketTest, DestroyingTheSocketInsideAHandlerIsSafe) {
  auto peer = connectPeer();
  SocketHandlers on;
  // Destroys the socket while it is still calling this handler, so it must not touch its own state
  // afterwards.
  on.onData = [&](size_t) { socket_.reset(); };
  on.onClose = [&] { events_.push_back("close"); };
  socket_->setHandlers(std::move(on));
  peer->send("x");
  ASSERT_TRUE(pumpUntil(loop(), [&] { return socket_ == nullptr; }));
  // The peer sees the end of the connection, so destruction closed the descriptor; the socket's
  // own close event stays silent.
  EXPECT_TRUE(peer->waitForClose());
  drain(loop(), 10);
  EXPECT_EQ(events_, (std::vector<std::string>{"connect"}));
}

TEST_F(SocketTest, DestroyingAConnectingSocketCancelsIt) {
  socket_->connect("127.0.0.1", listener_.port());
  socket_.reset();
  drain(loop(), 20);
  // Passes the default time-out as well, so neither a late connect nor a time-out of the destroyed
  // socket goes unnoticed.
  advance(Socket::kDefaultTimeoutMs);
  loop().runFrame();
  EXPECT_TRUE(events_.empty());
}

TEST_F(SocketTest, ConnectsAgainAfterCloseAndIdleFrames) {
  auto first = connectPeer();
  socket_->close();
  drain(loop(), 5);  // nothing to do: the poller runs out of work
  // The same socket object is used again after its poller went idle, so connecting must start the
  // polling anew.
  auto second = connectPeer();
  EXPECT_EQ(events_, (std::vector<std::string>{"connect", "connect"}));
  second->send("z");
  ASSERT_TRUE(waitForEvents(3));
  EXPECT_EQ(socket_->readUTFBytes(1), "z");
}

TEST_F(SocketTest, ReconnectOnlyReportsTheNewConnection) {
  testing::FullBacklogListener stuck;
  socket_->connect("127.0.0.1", stuck.port());
  drain(loop(), 5);
  auto peer = connectPeer();  // replaces the pending attempt
  // The abandoned attempt would time out by now; only the new connection may have reported
  // anything.
  advance(Socket::kDefaultTimeoutMs);
  drain(loop(), 5);
  EXPECT_EQ(events_, (std::vector<std::string>{"connect"}));
  EXPECT_TRUE(socket_->connected());
}

}  // namespace
}  // namespace rt
