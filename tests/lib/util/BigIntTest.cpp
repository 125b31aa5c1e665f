/*
 * Checks big-integer parsing, printing and arithmetic against decimal texts, then a checksum and a
 * text-repair helper. The arithmetic calls accept numbers or strings, and strings go through the
 * same prefix rules as the parsing table, so "010" means 8 in a comparison too.
 */
#include "lib/util/BigInt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lib/util/SmallCodecs.h"

namespace lib {
namespace {

// Gives an absent result, as from dividing by zero, a text of its own so that it can be compared
// like a number.
std::string text(const std::optional<BigInt>& v) { return v ? v->toString() : "null"; }

TEST(BigInt, ParsingAndPrinting) {
  struct Case {
    const char* in;
    // A prefix picks the base: 0x hexadecimal, 0b binary, a plain leading 0 octal. Parsing stops
    // at the first character that is no digit of that base, so "09" gives 0 and "12abc" gives 12;
    // a leading space stops it at once.
    const char* want;
  } cases[] = {{"0xFFFFFFFFFFFF", "281474976710655"}, {"0x0000FF", "255"}, {"12abc", "12"}, {" 5", "0"},
               {"1,000", "1"},  {"09", "0"},   {"010", "8"},      {"0x", "0"},        {"-0x1F", "-31"},
               {"", "0"},       {"-0", "0"},   {"0b101", "5"},    {"+42", "42"},      {"18446744073709551615", "18446744073709551615"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(BigInt(c.in).toString(), c.want);
  }
  // A sign with nothing after it throws, whereas the empty text parses as 0.
  EXPECT_THROW(BigInt("-"), std::invalid_argument);
  EXPECT_THROW(BigInt::plus("+", 1), std::invalid_argument);
  EXPECT_EQ(BigInt(3000000000.5).toString(), "3000000000");
  EXPECT_EQ(BigInt(-3.7).toString(), "-3");
  EXPECT_EQ(BigInt(1e21).toString(), "1000000000000000000000");
  EXPECT_EQ(BigInt(NAN).toString(), "0");
  EXPECT_EQ(BigInt(255).toStringBase(16), "ff");
  EXPECT_EQ(BigInt(5).toStringBase(2), "101");
  EXPECT_EQ(BigInt(4096).toStringBase(8), "10000");
  EXPECT_EQ(BigInt(-10).toStringBase(10), "-10");
  // 2^53 + 1 has no exact double; it rounds to the even neighbour 2^53.
  EXPECT_EQ(BigInt("9007199254740993").toNumber(), 9007199254740992.0);
}

TEST(BigInt, Arithmetic) {
  EXPECT_EQ(BigInt::plus(5, -3).toString(), "2");
  EXPECT_EQ(BigInt::plus(-5, -3).toString(), "-8");
  EXPECT_EQ(BigInt::minus(-5, -3).toString(), "-2");
  EXPECT_EQ(BigInt::minus(0, 7).toString(), "-7");
  EXPECT_EQ(BigInt::multiply(65535, 65535).toString(), "4294836225");
  EXPECT_EQ(BigInt::multiply("4294967296", -1).toString(), "-4294967296");
  EXPECT_EQ(BigInt::multiply(0, -5).toString(), "0");
  // Division truncates toward zero, but mod takes the sign of the divisor. The two do not
  // recombine: -3 * 2 + 1 is -5, not -7.
  EXPECT_EQ(text(BigInt::divide(-7, 2)), "-3");
  EXPECT_EQ(text(BigInt::mod(-7, 2)), "1");
  EXPECT_EQ(text(BigInt::mod(7, -2)), "-1");
  EXPECT_EQ(text(BigInt::mod(-6, 3)), "0");
  EXPECT_EQ(text(BigInt::mod(-3, 5)), "2");
  EXPECT_EQ(text(BigInt::divide(1, 0)), "null");
  EXPECT_EQ(text(BigInt::divide(1, "0")), "null");
  EXPECT_EQ(text(BigInt::divide("123456789012345678901234567890", "9876543210987")), "12499999886094578");
  EXPECT_EQ(text(BigInt::mod("123456789012345678901234567890", "9876543210987")), "1249943839404");
  EXPECT_EQ(BigInt::compare("-0", 0), 0);
  EXPECT_EQ(BigInt::compare("010", 8), 0);
  EXPECT_EQ(BigInt::compare("010", 10), -1);
  EXPECT_EQ(BigInt::compare(-5, -3), -1);
}

TEST(SmallCodecs, Crc32Ranges) {
  const std::string digits = "123456789";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(digits.data()), digits.size());
  EXPECT_EQ(CRC32::getCRC32(bytes), 0xCBF43926u);
  const std::string ten = "0123456789";
  const std::span<const uint8_t> t(reinterpret_cast<const uint8_t*>(ten.data()), ten.size());
  // The arguments are offset and length: 3, 4 covers "3456". Length 0 means up to the end, so
  // offset 8 covers "89". An offset past the data or a negative length gives 0.
  EXPECT_EQ(CRC32::getCRC32(t, 3, 4), CRC32::getCRC32(t.subspan(3, 4)));
  EXPECT_EQ(CRC32::getCRC32(t, 8, 0), CRC32::getCRC32(t.subspan(8)));
  EXPECT_EQ(CRC32::getCRC32(t, 12), 0u);
  EXPECT_EQ(CRC32::getCRC32(t, 0, -1), 0u);
}

TEST(SmallCodecs, Gb2312Repair) {
  // The two characters carry the GB2312 bytes D6 D0, which together encode U+4E2D.
  EXPECT_EQ(EncodeCode::EncodeUtf8("\u00D6\u00D0"), "\u4E2D");
  EXPECT_EQ(EncodeCode::EncodeUtf8("abc"), "abc");
}

}  // namespace
}  // namespace lib
