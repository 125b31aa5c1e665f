/*
 * Drives DataControl over a loopback connection, with the test playing the remote end. A key has
 * to be set before a link can be made; then a message is encoded as AMF3, enciphered and sent
 * behind a 26-byte header, and the same steps are undone on arrival. The event loop must be pumped
 * for anything to arrive, so the tests wait on conditions instead of expecting results at once.
 * The last test calls the cipher functions directly, without a socket.
 */
#include "frame/data/DataControl.h"

#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"
#include "engine/value/Amf3.h"
#include "engine/value/Object.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FrameTest.h"

namespace frame {
namespace {

class DataControlTest : public testing::FrameTest {
 protected:
  DataControl& control() { return g::dataControl(); }
  static uint32_t u32(const std::string& s, size_t at) {
    // Big-endian. Each char goes through uint8_t first, since a negative one would otherwise
    // spread its sign over the higher bytes.
    return (uint32_t{uint8_t(s[at])} << 24) | (uint32_t{uint8_t(s[at + 1])} << 16) | (uint32_t{uint8_t(s[at + 2])} << 8) |
           uint32_t{uint8_t(s[at + 3])};
  }
};

TEST_F(DataControlTest, RefusesToLinkWithoutAKey) {
  rt::testing::LoopbackListener listener;
  control().linkSocketToApi("7", "127.0.0.1", listener.port());
  EXPECT_EQ(control().getSocketForID("7"), nullptr);
  EXPECT_TRUE(logged("DataControl 没有设置密钥,不能建立连接"));
  EXPECT_FALSE(control().setKey("not hex"));
}

TEST_F(DataControlTest, PacketsTravelEncipheredAndAreReassembledAcrossReads) {
  ASSERT_TRUE(control().setKey("0123456789abcdef"));
  rt::testing::LoopbackListener listener;
  std::vector<rt::Value> received;
  control().onMessage = [&](const std::string& id, const rt::Value& info) {
    EXPECT_EQ(id, "7");
    received.push_back(info);
  };
  control().linkSocketToApi("7", "127.0.0.1", listener.port());
  rt::testing::LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(peer.accepted());
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return control().getSocketForID("7")->connected(); }));

  const rt::Value message = rt::Object::create({{"cmd", 3}, {"text", "中文"}});
  control().sendOut("7", message);
  // Two leading bytes, the plain length at 2, the enciphered length at 6, and from 10 the 16-byte
  // MD5 of the enciphered body.
  const std::string head = peer.receive(26);
  ASSERT_EQ(head.size(), 26u);
  EXPECT_EQ(head.substr(0, 2), std::string("\x00\x01", 2));
  const uint32_t plain = u32(head, 2), length = u32(head, 6);
  EXPECT_EQ(plain, rt::amf3Encode(message).size());
  // Rounded up to whole blocks of 8 bytes: a plain length of 13 would give 16.
  EXPECT_EQ(length, (plain + 7) / 8 * 8);
  const std::string body = peer.receive(length);
  const auto digest = rt::md5(std::string_view(body));
  EXPECT_EQ(head.substr(10, 16), std::string(digest.begin(), digest.end()));

  // The same packet back, split inside its header, then two packets in one piece.
  const std::string packet = head + body;
  ASSERT_TRUE(peer.send(packet.substr(0, 10)));
  // Lets the first piece be read alone; sent back to back, the two could arrive as one.
  rt::testing::drain(loop(), 3);
  ASSERT_TRUE(peer.send(packet.substr(10)));
  ASSERT_TRUE(peer.send(packet + packet));
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return received.size() == 3; }));
  EXPECT_EQ(received[0].asObject()->get("text").toString(), "中文");

  // A damaged digest is dropped without a word.
  std::string damaged = packet;
  // Byte 12 lies in the digest, so both lengths stay right and the reader can step over the packet
  // to the good one after it.
  damaged[12] ^= 0x55;
  ASSERT_TRUE(peer.send(damaged + packet));
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return received.size() == 4; }));
}

TEST_F(DataControlTest, AnAnnouncedBodyOverTheBoundClosesTheLink) {
  ASSERT_TRUE(control().setKey("0123456789abcdef"));
  rt::testing::LoopbackListener listener;
  control().linkSocketToApi("1", "127.0.0.1", listener.port());
  rt::testing::LoopbackPeer peer(listener, loop());
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return control().getSocketForID("1")->connected(); }));
  std::string head(26, '\0');
  head[1] = 2;
  // The highest byte of the enciphered length, making it 0x7F000000. No body follows, so the link
  // has to close on the header alone.
  head[6] = 0x7F;  // about 2 GB announced
  ASSERT_TRUE(peer.send(head));
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return !control().getSocketForID("1")->connected(); }));
  EXPECT_TRUE(logged("Socket ← 接收数据,长度不对,废弃包!"));
}

TEST(DataEncryption, BlocksAreCompletedAndUnknownCiphersLeaveBytesAlone) {
  std::vector<uint8_t> key = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<uint8_t> data(13, 0x41);
  ASSERT_TRUE(DataEncryption::Encryption("DES", data, key));
  EXPECT_EQ(data.size(), 16u);
  ASSERT_TRUE(DataEncryption::Decryption("DES", data, key));
  // Decryption leaves the data at 16 bytes, so only the first 13 are compared; the plain length in
  // a packet header tells a receiver where to stop.
  EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 13), std::vector<uint8_t>(13, 0x41));
  std::vector<uint8_t> same = {1, 2, 3};
  rt::CapturedLog log;
  DataEncryption::Encryption("RC4", same, key);
  EXPECT_EQ(same, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(log.contains("没有这种加密方式."));
}

}  // namespace
}  // namespace frame
