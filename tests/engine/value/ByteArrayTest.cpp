/*
 * Checks a growable byte buffer with one position that typed reads and writes share and move
 * forward. Writes at or past the end grow the buffer, while reads that need more than remains
 * throw RangeError and leave the position alone. The byte order set on the buffer applies to
 * multi-byte numbers and to the count in front of writeUTF texts. Most tests write or load bytes,
 * move the position by hand, and then compare both the contents and the position, since a wrong
 * position would spoil the next call.
 */
#include "engine/value/ByteArray.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/value/Errors.h"

namespace rt {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes contents(const ByteArray& b) { return Bytes(b.data().begin(), b.data().end()); }

TEST(ByteArray, TypedWritesStoreBytesInTheByteOrder) {
  struct Case {
    const char* name;
    Endian endian;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*write)(ByteArray&);
    Bytes want;
  };
  // 300 is 0x12C, so its low byte 0x2C is stored. 1.5 as a float is 0x3FC00000, written from its
  // low end in little endian. writeUTF puts a two-byte count of bytes, not characters, in front:
  // U+4E2D takes three bytes, so little endian gives 3, 0. In latin1 U+00E9 fits as 0xE9, but
  // U+4E2D has no place and becomes '?'.
  const Case cases[] = {
      {"u8 of 300 keeps low bits", Endian::Big, [](ByteArray& b) { b.writeByte(300); }, {0x2C}},
      {"i16 of -1", Endian::Big, [](ByteArray& b) { b.writeShort(-1); }, {0xFF, 0xFF}},
      {"i16 big", Endian::Big, [](ByteArray& b) { b.writeShort(0x1234); }, {0x12, 0x34}},
      {"i16 little", Endian::Little, [](ByteArray& b) { b.writeShort(0x1234); }, {0x34, 0x12}},
      {"i32 big", Endian::Big, [](ByteArray& b) { b.writeInt(0x01020304); }, {1, 2, 3, 4}},
      {"u32 little", Endian::Little, [](ByteArray& b) { b.writeUnsignedInt(0xA1B2C3D4u); }, {0xD4, 0xC3, 0xB2, 0xA1}},
      {"float 1.5 little", Endian::Little, [](ByteArray& b) { b.writeFloat(1.5); }, {0x00, 0x00, 0xC0, 0x3F}},
      {"double 1 big", Endian::Big, [](ByteArray& b) { b.writeDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
      {"bool", Endian::Big, [](ByteArray& b) { b.writeBoolean(true); b.writeBoolean(false); }, {1, 0}},
      {"utf empty", Endian::Big, [](ByteArray& b) { b.writeUTF(""); }, {0, 0}},
      {"utf U+4E2D little", Endian::Little, [](ByteArray& b) { b.writeUTF("\xE4\xB8\xAD"); }, {3, 0, 0xE4, 0xB8, 0xAD}},
      {"utf bytes have no prefix", Endian::Big, [](ByteArray& b) { b.writeUTFBytes("ab"); }, {'a', 'b'}},
      {"latin1", Endian::Big, [](ByteArray& b) { b.writeMultiByte("\xC3\xA9z\xE4\xB8\xAD", "iso-8859-1"); }, {0xE9, 'z', '?'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ByteArray b;
    b.setEndian(c.endian);
    c.write(b);
    EXPECT_EQ(contents(b), c.want);
    EXPECT_EQ(b.position(), c.want.size());
  }
}

TEST(ByteArray, TypedReadsRoundTripAndSignExtend) {
  for (Endian endian : {Endian::Big, Endian::Little}) {
    SCOPED_TRACE(endianText(endian));
    ByteArray b;
    b.setEndian(endian);
    b.writeByte(-2);
    // 200 and 65000 do not fit the signed types of their width. The same bits are stored, and the
    // unsigned reads below get the numbers back; signed reads would see -56 and -536.
    b.writeByte(200);
    b.writeShort(-3);
    b.writeShort(65000);
    b.writeInt(-70000);
    b.writeUnsignedInt(4000000000u);
    b.writeFloat(0.1);
    b.writeDouble(-0.1);
    b.writeUTF("h\xC3\xA9llo");
    // Reading starts where writing stopped unless the position is moved back, and the reads must
    // then follow the order and widths of the writes.
    b.setPosition(0);
    EXPECT_EQ(b.readByte(), -2);
    EXPECT_EQ(b.readUnsignedByte(), 200u);
    EXPECT_EQ(b.readShort(), -3);
    EXPECT_EQ(b.readUnsignedShort(), 65000u);
    EXPECT_EQ(b.readInt(), -70000);
    EXPECT_EQ(b.readUnsignedInt(), 4000000000u);
    // The write narrows 0.1 to a float, so what comes back is that float widened, which differs
    // from the double 0.1.
    EXPECT_EQ(b.readFloat(), static_cast<double>(0.1f));
    EXPECT_EQ(b.readDouble(), -0.1);
    EXPECT_EQ(b.readUTF(), "h\xC3\xA9llo");
    EXPECT_EQ(b.bytesAvailable(), 0u);
  }
}

// A failed read must leave the position as it was, so that a caller can retry once more bytes have
// arrived.
TEST(ByteArray, ReadPastTheEndThrowsAndMovesNothing) {
  auto b = ByteArray::create(Bytes{0x01});
  EXPECT_THROW(b->readUnsignedShort(), RangeError);
  EXPECT_EQ(b->position(), 0u);
  EXPECT_THROW(b->readDouble(), RangeError);
  EXPECT_THROW(b->readUTFBytes(2), RangeError);

  // A count that promises more than remains leaves the count unread.
  auto s = ByteArray::create(Bytes{0x00, 0x05, 'a', 'b'});
  EXPECT_THROW(s->readUTF(), RangeError);
  EXPECT_EQ(s->position(), 0u);

  // Setting a position beyond the end is allowed. The bytes available must then be 0 and not 1 -
  // 10, which would wrap round in unsigned arithmetic.
  b->setPosition(10);  // past the end
  EXPECT_EQ(b->bytesAvailable(), 0u);
  EXPECT_THROW(b->readBoolean(), RangeError);
  try {
    b->readInt();
  } catch (const RangeError& e) {
    EXPECT_NE(std::string(e.what()).find("position 10"), std::string::npos) << e.what();
  }
}

TEST(ByteArray, WritePastTheEndPadsWithZeros) {
  ByteArray b;
  // Moving the position does not grow the buffer by itself; the write at 3 fills places 0 to 2
  // with zeros and then stores 7.
  b.setPosition(3);
  b.writeByte(7);
  EXPECT_EQ(contents(b), (Bytes{0, 0, 0, 7}));
  b.setPosition(1);
  b.writeShort(0x0102);  // overwrites in place
  EXPECT_EQ(contents(b), (Bytes{0, 1, 2, 7}));
}

// Cutting to 2 pulls the position back from 4 to 2. Growing to 4 again adds zeros, so the old 3
// and 4 must not reappear, and the position stays at 2.
TEST(ByteArray, SetLengthTruncatesOrZeroExtendsAndClampsPosition) {
  auto b = ByteArray::create(Bytes{1, 2, 3, 4});
  b->setPosition(4);
  b->setLength(2);
  EXPECT_EQ(contents(*b), (Bytes{1, 2}));
  EXPECT_EQ(b->position(), 2u);
  b->setLength(4);
  EXPECT_EQ(contents(*b), (Bytes{1, 2, 0, 0}));
  EXPECT_EQ(b->position(), 2u);
  b->setEndian(Endian::Little);
  b->setLength(4096);
  // clear() resets length and position but keeps the byte order and the memory; releaseMemory()
  // below gives the memory up as well.
  b->clear();
  EXPECT_EQ(b->length(), 0u);
  EXPECT_EQ(b->position(), 0u);
  EXPECT_EQ(b->endian(), Endian::Little);
  EXPECT_GE(b->capacity(), 4096u) << "the next writes reuse the memory";
  b->writeInt(7);
  b->releaseMemory();
  EXPECT_EQ(b->length(), 0u);
  EXPECT_LT(b->capacity(), 4096u);
}

// The count is in bytes, and all of them are consumed even when the text ends early. Of these 8,
// the first three are the BOM, "hi" is the text, and the zero hides "xy", yet the position ends at
// 8.
TEST(ByteArray, UtfBytesDropBomAndStopAtZeroButConsumeAll) {
  auto b = ByteArray::create(Bytes{0xEF, 0xBB, 0xBF, 'h', 'i', 0, 'x', 'y'});
  EXPECT_EQ(b->readUTFBytes(8), "hi");
  EXPECT_EQ(b->position(), 8u);
  b->setPosition(3);
  EXPECT_EQ(b->readMultiByte(2, "UTF-8"), "hi");
  auto latin = ByteArray::create(Bytes{0xE9, 'a'});
  // The literal is split because a hex escape takes every hex digit that follows, and 'a' is one.
  EXPECT_EQ(latin->readMultiByte(2, "iso-8859-1"), "\xC3\xA9" "a");
}

TEST(ByteArray, ReadBytesMovesIntoTargetAtOffsetWithoutMovingTarget) {
  auto src = ByteArray::create(Bytes{1, 2, 3, 4, 5});
  src->setPosition(1);
  ByteArray target;
  target.writeByte(9);
  // The offset is a place in the target. It holds one byte, so place 1 is filled with zero before
  // 2 and 3 land at 2 and 3. Only the source's position moves, from 1 to 3.
  src->readBytes(target, 2, 2);
  EXPECT_EQ(contents(target), (Bytes{9, 0, 2, 3}));
  EXPECT_EQ(target.position(), 1u);
  EXPECT_EQ(src->position(), 3u);
  src->readBytes(target);  // count 0: the rest, at offset 0
  // Two bytes were left, so 4 and 5 replace the first two places and the rest of the target stays.
  EXPECT_EQ(contents(target), (Bytes{4, 5, 2, 3}));
  EXPECT_EQ(src->bytesAvailable(), 0u);
  EXPECT_THROW(src->readBytes(target, 0, 1), RangeError);
}

// The offset counts from the start of the source, whose position is at its end here and has no
// effect. Without a count the rest is taken. An offset equal to the length is valid and gives
// nothing, while 5, or 2 plus a count of 3, goes past 4 and throws before anything is written.
TEST(ByteArray, WriteBytesTakesFromOffsetWhateverTheSourcePosition) {
  auto src = ByteArray::create(Bytes{1, 2, 3, 4});
  src->setPosition(4);
  ByteArray out;
  out.writeBytes(*src, 1, 2);
  out.writeBytes(*src, 3);
  out.writeBytes(*src, 4);  // nothing from the end
  EXPECT_EQ(contents(out), (Bytes{2, 3, 4}));
  EXPECT_THROW(out.writeBytes(*src, 5), RangeError);
  EXPECT_THROW(out.writeBytes(*src, 2, 3), RangeError);
  EXPECT_EQ(contents(out), (Bytes{2, 3, 4}));
  // Appending a buffer to itself.
  out.writeBytes(out);
  EXPECT_EQ(contents(out), (Bytes{2, 3, 4, 2, 3, 4}));
}

// The count has 16 bits, so 65535 bytes is the most it can state. The longer text is refused
// before the count is written, and the longest allowed one takes 65535 + 2 = 65537 bytes.
TEST(ByteArray, WriteUtfRefusesTextsOverTheCountLimit) {
  ByteArray b;
  EXPECT_THROW(b.writeUTF(std::string(65536, 'a')), RangeError);
  EXPECT_EQ(b.length(), 0u);
  b.writeUTF(std::string(65535, 'a'));
  EXPECT_EQ(b.length(), 65537u);
}

TEST(ByteArray, IndexedAccessAndEndianTexts) {
  ByteArray b;
  b.set(2, 0xAB);
  EXPECT_EQ(b.length(), 3u);
  EXPECT_EQ(b.get(2), 0xAB);
  // Past the end the result is -1, which no stored byte can be mistaken for.
  EXPECT_EQ(b.get(3), -1);
  EXPECT_EQ(endianFromText("littleEndian"), Endian::Little);
  EXPECT_EQ(endianFromText("bigEndian"), Endian::Big);
  EXPECT_STREQ(endianText(Endian::Little), "littleEndian");
  EXPECT_EQ(ByteArray().endian(), Endian::Big);
}

}  // namespace
}  // namespace rt
