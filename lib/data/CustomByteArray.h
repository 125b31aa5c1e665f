#pragma once
// The byte buffer every byte format of the client is written and read with: the runtime's byte array plus
// the typed _w_/_r_ family whose widths, prefixes and 64-bit text rules are part of the wire and file
// formats. Big-endian when made; message bodies switch to little-endian.

#include <memory>
#include <string>
#include <string_view>

#include "engine/value/ByteArray.h"
#include "engine/value/Value.h"

namespace lib {

class CustomByteArray : public rt::ByteArray {
 public:
  static std::shared_ptr<CustomByteArray> create() { return std::make_shared<CustomByteArray>(); }

  CustomByteArray() { setEndian(rt::Endian::Big); }

  void _w_Int8(int32_t v) { writeByte(v); }
  void _w_Uint8(uint32_t v) { writeByte(static_cast<int32_t>(v)); }
  void _w_Int16(int32_t v) { writeShort(v); }
  void _w_Uint16(uint32_t v) { writeShort(static_cast<int32_t>(v)); }
  void _w_Int32(int32_t v) { writeInt(v); }
  void _w_Uint32(uint32_t v) { writeUnsignedInt(v); }
  // Signed 64-bit from a number text; out-of-range values saturate the high word only.
  void _w_Int64(std::string_view text);
  void _w_Uint64(std::string_view text);
  void _w_Number32(double v) { writeFloat(v); }
  void _w_Number64(double v) { writeDouble(v); }
  // UTF-8 with a byte-count prefix of `len` bits (8, 16, 32; signed when `sign`); another width writes no
  // count. A text longer than its count can express is refused with rt::RangeError, writing nothing.
  void _w_String(std::string_view value = "", bool sign = false, int len = 16);
  // The whole of `value` behind an unsigned count of `len` bits; another width writes no count.
  void _w_CByteArray(const rt::ByteArray& value, int len = 16);
  // One AMF3 value.
  void _w_Object(const rt::Value& value) { writeObject(value); }
  // Decodes hexadecimal text and writes the bytes; returns false (writing nothing) for text that is not hex.
  bool setHex(std::string_view hex);

  int32_t _r_Int8() { return readByte(); }
  uint32_t _r_Uint8() { return readUnsignedByte(); }
  int32_t _r_Int16() { return readShort(); }
  uint32_t _r_Uint16() { return readUnsignedShort(); }
  int32_t _r_Int32() { return readInt(); }
  uint32_t _r_Uint32() { return readUnsignedInt(); }
  std::string _r_Int64();
  std::string _r_Uint64();
  double _r_Number32() { return readFloat(); }
  double _r_Number64() { return readDouble(); }
  std::string _r_String(bool sign = false, int len = 16);
  std::shared_ptr<CustomByteArray> _r_CByteArray(int len = 16);
  rt::Value _r_Object() { return readObject(); }
  // Every byte, first to last, two lower-case digits each; the position does not move.
  std::string getHex() const;

 private:
  void writeCount(uint64_t count, bool sign, int len);
  int64_t readCount(bool sign, int len);
};

}  // namespace lib
