/*
 * Checks the bytes a CustomByteArray writes, as hex text, against fixed strings, then reads bytes
 * back. Reads start at the array's position, so the tests rewind to 0 first. Refused input has to
 * throw. A last test turns dotted addresses into 32-bit integers and back.
 */
#include "lib/data/CustomByteArray.h"

#include <gtest/gtest.h>

#include "engine/value/Errors.h"

namespace lib {
namespace {

std::string hexOf(void (*write)(CustomByteArray&), rt::Endian endian) {
  CustomByteArray b;
  b.setEndian(endian);
  write(b);
  return b.getHex();
}

// The values sit at the edges of two 32-bit halves. Signed 2^63 gives a high word capped at
// 7fffffff over a low word of 0, not the largest integer; unsigned -1 fills just the low word. In
// little order the low word comes first with its bytes reversed, so 2^32 becomes 00000000
// 01000000.
TEST(CustomByteArray, SixtyFourBitTexts) {
  struct Case {
    const char* name;
    bool isSigned;
    const char* text;
    const char* big;
    const char* little;
  } cases[] = {
      {"int -1", true, "-1", "ffffffffffffffff", "ffffffffffffffff"},
      {"int max", true, "9223372036854775807", "7fffffffffffffff", "ffffffffffffff7f"},
      {"int min", true, "-9223372036854775808", "8000000000000000", "0000000000000080"},
      {"int 2^63 saturates high word", true, "9223372036854775808", "7fffffff00000000", "00000000ffffff7f"},
      {"uint 2^32", false, "4294967296", "0000000100000000", "0000000001000000"},
      {"uint -1", false, "-1", "00000000ffffffff", "ffffffff00000000"},
      {"uint empty", false, "", "0000000000000000", "0000000000000000"},
      {"uint junk", false, "abc", "0000000000000000", "0000000000000000"},
      {"uint 2^64", false, "18446744073709551616", "ffffffff00000000", "00000000ffffffff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto endian : {rt::Endian::Big, rt::Endian::Little}) {
      CustomByteArray b;
      b.setEndian(endian);
      if (c.isSigned) b._w_Int64(c.text);
      else b._w_Uint64(c.text);
      EXPECT_EQ(b.getHex(), endian == rt::Endian::Big ? c.big : c.little);
    }
  }
  CustomByteArray ff;
  ff.setHex("ffffffffffffffff");
  ff.setPosition(0);
  EXPECT_EQ(ff._r_Int64(), "-1");
  ff.setPosition(0);
  EXPECT_EQ(ff._r_Uint64(), "18446744073709551615");
  // A lone minus sign throws and stores nothing, unlike the unsigned junk text, which is written
  // as 0.
  CustomByteArray sign;
  EXPECT_THROW(sign._w_Int64("-"), std::invalid_argument);
  EXPECT_EQ(sign.length(), 0u);
}

// The prefix counts UTF-8 bytes, not characters: U+4E2D is one character but three bytes, hence
// 0300. The last argument is the prefix width in bits, 16 when left out; with 24 the text goes out
// without a prefix.
TEST(CustomByteArray, StringPrefixes) {
  EXPECT_EQ(hexOf([](CustomByteArray& b) { b._w_String(""); }, rt::Endian::Big), "0000");
  EXPECT_EQ(hexOf([](CustomByteArray& b) { b._w_String("\u4E2D"); }, rt::Endian::Little), "0300e4b8ad");
  EXPECT_EQ(hexOf([](CustomByteArray& b) { b._w_String("abc", true, 8); }, rt::Endian::Big), "03616263");
  EXPECT_EQ(hexOf([](CustomByteArray& b) { b._w_String("abc", false, 32); }, rt::Endian::Big), "00000003616263");
  EXPECT_EQ(hexOf([](CustomByteArray& b) { b._w_String("abc", false, 24); }, rt::Endian::Big), "616263");

  CustomByteArray b;
  // Width 24 yields an empty text and consumes nothing, so the 8-bit read still finds the prefix
  // 03 at position 0.
  b.setHex("0361626300");
  b.setPosition(0);
  EXPECT_EQ(b._r_String(false, 24), "");
  EXPECT_EQ(b.position(), 0u);
  EXPECT_EQ(b._r_String(true, 8), "abc");

  CustomByteArray tooLong;
  // An 8-bit prefix can hold at most 255, one less than this length.
  EXPECT_THROW(tooLong._w_String(std::string(256, 'x'), false, 8), rt::RangeError);
  EXPECT_EQ(tooLong.length(), 0u) << "a refused text writes nothing";
  CustomByteArray negative;
  negative.setHex("ff");
  negative.setPosition(0);
  EXPECT_THROW(negative._r_String(true, 8), rt::RangeError);
}

TEST(CustomByteArray, BlocksNumbersAndShortReads) {
  CustomByteArray b;
  b.setHex("0000ab");
  b.setPosition(0);
  auto empty = b._r_CByteArray();
  EXPECT_EQ(empty->length(), 0u);
  EXPECT_EQ(b._r_Uint8(), 0xABu) << "the bytes after an empty block stay unread";

  CustomByteArray source;
  source.setHex("010203");
  CustomByteArray out;
  // The block's length prefix follows the array's byte order, and the block read back inherits
  // that order with its position at 0.
  out.setEndian(rt::Endian::Little);
  out._w_CByteArray(source);
  EXPECT_EQ(out.getHex(), "0300010203");
  out.setPosition(0);
  auto back = out._r_CByteArray();
  EXPECT_EQ(back->getHex(), "010203");
  EXPECT_EQ(back->position(), 0u);
  EXPECT_EQ(back->endian(), rt::Endian::Little);

  // 1.5 is 3fc00000 as a 32-bit float. 300 is 0x12c, of which the low byte 2c is kept.
  EXPECT_EQ(hexOf([](CustomByteArray& c) { c._w_Number32(1.5); }, rt::Endian::Little), "0000c03f");
  EXPECT_EQ(hexOf([](CustomByteArray& c) { c._w_Uint8(300); }, rt::Endian::Big), "2c");
  EXPECT_EQ(hexOf([](CustomByteArray& c) { c._w_Int16(-1); }, rt::Endian::Big), "ffff");

  CustomByteArray one;
  one.setHex("01");
  one.setPosition(0);
  EXPECT_THROW(one._r_Uint16(), rt::RangeError);
}

}  // namespace
}  // namespace lib

#include "lib/data/IpTransform.h"

namespace lib {
namespace {

// A part that is no number counts as 0 and a fifth part is ignored, but fewer than four parts
// throw. 300 becomes 300 - 256 = 44.
TEST(IpTransform, DottedTextAndIntegerInEitherOrder) {
  EXPECT_EQ(IpTransform::ipToUint("1.2.3.4"), 0x01020304u);
  EXPECT_EQ(IpTransform::ipToUint("1.2.3.4", "littleEndian"), 0x04030201u);
  EXPECT_EQ(IpTransform::ipToUint("300.0.0.1") >> 24, 44u) << "each part keeps its low 8 bits";
  EXPECT_EQ(IpTransform::ipToUint("x.2.3.4.5"), 0x00020304u);
  EXPECT_THROW(IpTransform::ipToUint("1.2.3"), rt::RangeError);
  EXPECT_EQ(IpTransform::uintToIp(0x7F000001u), "127.0.0.1");
  EXPECT_EQ(IpTransform::uintToIp(0x7F000001u, "littleEndian"), "1.0.0.127");
}

}  // namespace
}  // namespace lib
