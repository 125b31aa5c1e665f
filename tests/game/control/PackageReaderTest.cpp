// Cutting received bytes into messages: exact bodies, surplus kept, impossible lengths reported, stale marks.

#include <gtest/gtest.h>

#include <vector>

#include "game/control/PackageReader.h"

namespace game::control {
namespace {

// Builds one whole message as it arrives on the wire: a 16-byte header made from the body's size,
// the id and three fixed tokens, then the body itself.
std::vector<uint8_t> message(uint16_t id, std::vector<uint8_t> body) {
  const auto head = encodePackageHead(body.size(), id, 0x11223344, 0x5566, 0x778899AA);
  std::vector<uint8_t> out(head.begin(), head.end());
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(PackageReader, TakesExactBodiesAndKeepsTheSurplus) {
  PackageReader r;
  auto bytes = message(2, {1, 2, 3});
  auto second = message(4, {});
  bytes.insert(bytes.end(), second.begin(), second.end());
  // This byte also lets message 4 out: a bare header is handed over only once something follows
  // it. It then stays behind as the single buffered byte.
  bytes.push_back(0x20);  // the first byte of a third
  r.append(bytes);
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  EXPECT_EQ(r.head().id, 2);
  // The total counts the header too: 16 + 3 body bytes = 19.
  EXPECT_EQ(r.head().total, 19);
  EXPECT_EQ(r.head().addressToken, 0x11223344u);
  EXPECT_EQ(r.head().portToken, 0x5566);
  EXPECT_EQ(r.head().userId, 0x778899AAu);
  EXPECT_EQ(std::vector<uint8_t>(r.body().begin(), r.body().end()), (std::vector<uint8_t>{1, 2, 3}));
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  EXPECT_EQ(r.head().id, 4);
  EXPECT_TRUE(r.body().empty()) << "a bare header followed by more bytes is a whole message";
  EXPECT_EQ(r.next(), PackageReader::Status::NeedMore);
  EXPECT_EQ(r.buffered(), 1u);
  EXPECT_EQ(r.declared(), 0u);
}

TEST(PackageReader, ABareHeaderWaitsForTheByteAfterIt) {
  PackageReader r;
  r.append(message(4, {}));
  EXPECT_EQ(r.next(), PackageReader::Status::NeedMore) << "16 bytes are not yet a message";
  EXPECT_EQ(r.buffered(), 16u);
  // The first of these 17 bytes releases the waiting header, and none of them may be taken as its
  // body.
  r.append(message(6, {7}));
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  EXPECT_EQ(r.head().id, 4);
  EXPECT_TRUE(r.body().empty());
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  EXPECT_EQ(r.head().id, 6);
  EXPECT_EQ(r.body()[0], 7);
}

TEST(PackageReader, LengthsThatCannotBeAMessage) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    PackageReader::Status want;
  };
  // Twenty bytes hold a full header, so the length itself is judged: 15 is one less than the
  // header alone.
  std::vector<uint8_t> below(20, 0);
  below[0] = 15;
  std::vector<uint8_t> above(20, 0);
  // With both low bytes set the length reads 65535, far beyond the 20 bytes present, yet still
  // possible, so the reader waits.
  above[0] = 0xFF;
  above[1] = 0xFF;
  // Zeros give both answers: 16 of them are a complete header with an impossible length, while 15
  // are too few to judge.
  const Case cases[] = {
      {"zero", std::vector<uint8_t>(16, 0), PackageReader::Status::Corrupt},
      {"below the header", below, PackageReader::Status::Corrupt},
      {"more than arrived", above, PackageReader::Status::NeedMore},
      {"short header", std::vector<uint8_t>(15, 0), PackageReader::Status::NeedMore},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PackageReader r;
    r.append(c.bytes);
    EXPECT_EQ(r.next(), c.want);
    EXPECT_EQ(r.buffered(), c.bytes.size()) << "nothing is consumed";
  }
}

TEST(PackageReader, StaleMarksHoldAcrossPartsAndCompaction) {
  PackageReader r;
  const auto early = message(6, std::vector<uint8_t>(5000, 9));
  // The header and the first 84 body bytes come before the mark, the other 4916 after it.
  r.append(std::span<const uint8_t>(early.data(), 100));
  r.markStale();  // the rest of that message arrives later but it began before the mark
  r.append(std::span<const uint8_t>(early.data() + 100, early.size() - 100));
  const auto late = message(6, {1});
  r.append(late);
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  EXPECT_TRUE(r.stale());
  r.append(message(6, {2}));  // compacts the 5,000 bytes taken
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  // The mark must follow the bytes when they move: left 100 bytes in, it would cover this message
  // once that sits at the front.
  EXPECT_FALSE(r.stale());
  EXPECT_EQ(r.body()[0], 1);
  ASSERT_EQ(r.next(), PackageReader::Status::Message);
  EXPECT_EQ(r.body()[0], 2);
}

}  // namespace
}  // namespace game::control
