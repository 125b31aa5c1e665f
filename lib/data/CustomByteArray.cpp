/*
 * Writes and reads 64-bit integers as decimal text, strings and byte blocks behind a length count,
 * and hexadecimal text. A 64-bit value is split into two 32-bit words whose order follows
 * endian(), so both sides must use the same byte order. Counted data passes through writeCount()
 * and readCount(), after countLimit() has decided whether its size fits. A reader must pass the
 * len, and for strings the sign, that the writer used, because neither is stored.
 */
#include "lib/data/CustomByteArray.h"

#include <fmt/format.h>

#include <limits>

#include "engine/crypto/Hex.h"
#include "engine/value/Errors.h"
#include "lib/util/BigInt.h"

namespace lib {
namespace {

const BigInt& two32() {
  static const BigInt v("4294967296");
  return v;
}

uint32_t wordOf(const BigInt& v) { return static_cast<uint32_t>(v.toNumber()); }

// floor(v / 2^32), clamped to [lo, hi].
BigInt highWord(const BigInt& v, const BigInt& lo, const BigInt& hi) {
  // The result is dereferenced unchecked because the divisor is a fixed nonzero number. For v = -5
  // the quotient is 0 with a remainder, so the step below makes it -1.
  BigInt q = *BigInt::divide(v, two32());
  // divide truncates; floor for negative values with a remainder.
  if (!v.sign() && !BigInt::mod(v, two32())->isZero()) q = BigInt::minus(q, 1);
  if (BigInt::compare(q, lo) < 0) return lo;
  if (BigInt::compare(q, hi) > 0) return hi;
  return q;
}

}  // namespace

void CustomByteArray::_w_Int64(std::string_view text) {
  const BigInt v(text);
  uint32_t high = 0, low = 0;
  // From 0 to 4294967295 the value fits the low word and high stays 0.
  if (v.sign() && BigInt::compare(v, two32()) < 0) {
    low = wordOf(v);
  } else {
    const BigInt h = highWord(v, BigInt("-2147483648"), BigInt("2147483647"));
    high = static_cast<uint32_t>(static_cast<int32_t>(h.toNumber()));
    // With h floored, the difference is the non-negative low word: -5 has h = -1 and low =
    // 4294967291, its two's complement form. For 2^63, h is held at 2147483647 and low comes out
    // as 0.
    low = wordOf(*BigInt::mod(BigInt::minus(v, BigInt::multiply(h, two32())), two32()));
  }
  // The word order has to match the byte order inside each word, so that the eight bytes form one
  // 64-bit integer in either endianness.
  if (endian() == rt::Endian::Big) {
    writeUnsignedInt(high);
    writeUnsignedInt(low);
  } else {
    writeUnsignedInt(low);
    writeUnsignedInt(high);
  }
}

void CustomByteArray::_w_Uint64(std::string_view text) {
  const BigInt v(text);
  uint32_t high = 0, low = 0;
  if (BigInt::compare(v, two32()) < 0) {
    low = wordOf(*BigInt::mod(v, two32()));
  } else {
    const BigInt h = highWord(v, BigInt(0), BigInt("4294967295"));
    high = wordOf(h);
    // 4294967297 gives high 1 and low 1; for 2^64, h is held at 4294967295 and low comes out as 0.
    low = wordOf(*BigInt::mod(BigInt::minus(v, BigInt::multiply(h, two32())), two32()));
  }
  if (endian() == rt::Endian::Big) {
    writeUnsignedInt(high);
    writeUnsignedInt(low);
  } else {
    writeUnsignedInt(low);
    writeUnsignedInt(high);
  }
}

std::string CustomByteArray::_r_Int64() {
  uint32_t first = readUnsignedInt();
  uint32_t second = readUnsignedInt();
  // The word read first is the high one only in big-endian order, mirroring the writers.
  const uint32_t high = endian() == rt::Endian::Big ? first : second;
  const uint32_t low = endian() == rt::Endian::Big ? second : first;
  // The cast to signed turns the joined bits back into a negative number: high 4294967295 with low
  // 4294967291 reads as -5.
  const int64_t v = static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
  return std::to_string(v);
}

std::string CustomByteArray::_r_Uint64() {
  uint32_t first = readUnsignedInt();
  uint32_t second = readUnsignedInt();
  const uint32_t high = endian() == rt::Endian::Big ? first : second;
  const uint32_t low = endian() == rt::Endian::Big ? second : first;
  // high is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return std::to_string((static_cast<uint64_t>(high) << 32) | low);
}

// The sign does not change the bytes written; it matters only to countLimit() and readCount(). The
// callers check the range first, because the casts here would silently cut a larger count.
void CustomByteArray::writeCount(uint64_t count, bool sign, int len) {
  switch (len) {
    case 8: writeByte(static_cast<int32_t>(count)); break;
    case 16: writeShort(static_cast<int32_t>(count)); break;
    case 32: writeUnsignedInt(static_cast<uint32_t>(count)); break;
    default: break;
  }
  (void)sign;
}

// The sign decides how the top bit is read: the byte 0xC8 is -56 when signed and 200 when
// unsigned. An unsupported width reads nothing and gives -1.
int64_t CustomByteArray::readCount(bool sign, int len) {
  switch (len) {
    case 8: return sign ? readByte() : static_cast<int64_t>(readUnsignedByte());
    case 16: return sign ? readShort() : static_cast<int64_t>(readUnsignedShort());
    case 32: return sign ? readInt() : static_cast<int64_t>(readUnsignedInt());
    default: return -1;
  }
}

namespace {

uint64_t countLimit(bool sign, int len) {
  switch (len) {
    case 8: return sign ? 127 : 255;
    case 16: return sign ? 32767 : 65535;
    case 32: return sign ? 2147483647u : 4294967295u;
    // Another width writes no count, so there is no limit to exceed.
    default: return std::numeric_limits<uint64_t>::max();
  }
}

}  // namespace

void CustomByteArray::_w_String(std::string_view value, bool sign, int len) {
  // The size is in bytes, not characters, so multi-byte UTF-8 text reaches the limit sooner.
  if (value.size() > countLimit(sign, len))
    throw rt::RangeError(fmt::format("a text of {} bytes does not fit a {}-bit count", value.size(), len));
  writeCount(value.size(), sign, len);
  writeUTFBytes(value);
}

std::string CustomByteArray::_r_String(bool sign, int len) {
  // Text written with another width has no count to measure it by, so nothing is read.
  if (len != 8 && len != 16 && len != 32) return {};
  const int64_t count = readCount(sign, len);
  // Only a signed count can get here, such as the byte 0xFF, which reads as -1.
  if (count < 0) throw rt::RangeError("a negative text length is a read past the end");
  return readUTFBytes(static_cast<size_t>(count));
}

void CustomByteArray::_w_CByteArray(const rt::ByteArray& value, int len) {
  if (value.length() > countLimit(false, len))
    throw rt::RangeError(fmt::format("a block of {} bytes does not fit a {}-bit count", value.length(), len));
  writeCount(value.length(), false, len);
  writeBytes(value.data());
}

std::shared_ptr<CustomByteArray> CustomByteArray::_r_CByteArray(int len) {
  auto block = create();
  // The block takes over this buffer's byte order, so that reads from it decode the same way.
  block->setEndian(endian());
  if (len != 8 && len != 16 && len != 32) return block;
  const int64_t count = readCount(false, len);
  if (count > 0) {
    // Tested before the vector is sized, so a count larger than the remaining data never causes an
    // allocation.
    if (static_cast<uint64_t>(count) > bytesAvailable()) throw rt::RangeError("a byte block runs past the end");
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    readBytes(std::span<uint8_t>(bytes));
    block->writeBytes(bytes);
    // Writing left the position at the end; the caller expects to read from the start.
    block->setPosition(0);
  }
  return block;
}

bool CustomByteArray::setHex(std::string_view hex) {
  auto bytes = rt::hexDecode(hex);
  if (!bytes.ok()) return false;
  writeBytes(*bytes);
  return true;
}

std::string CustomByteArray::getHex() const { return rt::hexEncode(data()); }

}  // namespace lib
