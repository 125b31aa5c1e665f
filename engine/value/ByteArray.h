#pragma once
// rt::ByteArray: the platform's growable byte array: bytes, a read/write position, a length and a byte
// order (big-endian unless switched). Reads take bytes at the position and advance it; a read that needs
// more bytes than remain throws rt::RangeError and moves nothing. Writes overwrite at the position and
// lengthen the content when they run past the end. Always held by std::shared_ptr; framework buffers
// (CustomByteArray) derive from it.
//
// EXAMPLE:
//   auto body = rt::ByteArray::create();
//   body->setEndian(rt::Endian::Little);
//   body->writeUTF("hello");      // 05 00 68 65 6C 6C 6F
//   body->setPosition(0);
//   std::string s = body->readUTF();

#include <cstdint>
#include <type_traits>
#include <cstring>
#include <bit>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Value;

enum class Endian : uint8_t { Big, Little };

// "bigEndian" or "littleEndian", the platform's texts.
const char* endianText(Endian endian);
// Little for "littleEndian", Big for anything else.
Endian endianFromText(std::string_view text);

class ByteArray {
 public:
  static std::shared_ptr<ByteArray> create() { return std::make_shared<ByteArray>(); }
  // Holding a copy of the bytes, position 0.
  static std::shared_ptr<ByteArray> create(std::span<const uint8_t> bytes);
  static std::shared_ptr<ByteArray> create(std::vector<uint8_t> bytes);

  ByteArray() = default;
  ByteArray(const ByteArray&) = default;
  ByteArray& operator=(const ByteArray&) = default;
  virtual ~ByteArray() = default;

  size_t length() const { return bytes_.size(); }
  // Truncates or pads with zero bytes; a position past the new end moves to the end.
  void setLength(size_t length);
  size_t position() const { return position_; }
  // May stand past the end: reads there fail, a write there pads the gap with zero bytes.
  void setPosition(size_t position) { position_ = position; }
  // Bytes between the position and the end (0 when the position stands past the end).
  size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }
  Endian endian() const { return endian_; }
  void setEndian(Endian endian) { endian_ = endian; }
  // The AMF version of readObject/writeObject; only 3 is written and read.
  uint32_t objectEncoding() const { return 3; }

  // Empties the content and sets the position to 0 (byte order kept). The memory is kept for the next
  // writes, unlike the platform's clear; releaseMemory gives it back.
  void clear();
  // clear, and the memory given back (a buffer that held one large message and lives on).
  void releaseMemory();
  size_t capacity() const { return bytes_.capacity(); }
  // Replaces the content (for codecs that transform it whole) and sets the position.
  void assign(std::vector<uint8_t> bytes, size_t position = 0);
  // Gives up the content, leaving this empty at position 0.
  std::vector<uint8_t> takeBytes();

  std::span<const uint8_t> data() const { return bytes_; }
  std::span<uint8_t> data() { return bytes_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // Indexed access as ba[i]: a byte past the end reads as -1 here (undefined on the platform) and a write
  // past the end lengthens the content with zero bytes.
  int get(size_t index) const { return index < bytes_.size() ? bytes_[index] : -1; }
  void set(size_t index, uint8_t byte);

  // Typed reads in the byte order. Each throws RangeError when fewer bytes remain than it needs.
  bool readBoolean();
  int32_t readByte() { return static_cast<int8_t>(readScalar<uint8_t>()); }
  uint32_t readUnsignedByte() { return readScalar<uint8_t>(); }
  int32_t readShort() { return readScalar<int16_t>(); }
  uint32_t readUnsignedShort() { return readScalar<uint16_t>(); }
  int32_t readInt() { return readScalar<int32_t>(); }
  uint32_t readUnsignedInt() { return readScalar<uint32_t>(); }
  double readFloat() { return readScalar<float>(); }
  double readDouble() { return readScalar<double>(); }
  // An unsigned 16-bit byte count, then that many bytes of UTF-8.
  std::string readUTF();
  // That many bytes of UTF-8. A leading byte-order mark is dropped and the text ends at the first zero
  // byte, as on the platform; all `length` bytes are consumed either way.
  std::string readUTFBytes(size_t length);
  // That many bytes in the named character set: "utf-8" (any case), "iso-8859-1"/"latin1" or "us-ascii";
  // other names read as UTF-8.
  std::string readMultiByte(size_t length, std::string_view charSet);
  // Moves `length` bytes (0: all remaining) from the position into target at `offset`, lengthening
  // target as needed; target's position does not change.
  void readBytes(ByteArray& target, size_t offset = 0, size_t length = 0);
  // Copies exactly out.size() bytes from the position.
  void readBytes(std::span<uint8_t> out);
  // One AMF3 value at the position; throws RangeError (position unchanged) when the data is truncated or
  // malformed.
  Value readObject();

  // Typed writes in the byte order; integers keep their low bits.
  void writeBoolean(bool value);
  void writeByte(int32_t value) { writeScalar(static_cast<uint8_t>(value)); }
  void writeShort(int32_t value) { writeScalar(static_cast<uint16_t>(value)); }
  void writeInt(int32_t value) { writeScalar(static_cast<uint32_t>(value)); }
  void writeUnsignedInt(uint32_t value) { writeScalar(value); }
  // Narrowed to the nearest single-precision value.
  void writeFloat(double value) { writeScalar(static_cast<float>(value)); }
  void writeDouble(double value) { writeScalar(value); }
  // An unsigned 16-bit byte count, then the UTF-8 bytes; throws RangeError above 65,535 bytes.
  void writeUTF(std::string_view text);
  void writeUTFBytes(std::string_view text);
  // The text in the named character set (see readMultiByte).
  void writeMultiByte(std::string_view text, std::string_view charSet);
  // Writes `length` bytes (0: all from offset to the end) of source from `offset`, whatever source's
  // position; throws RangeError when offset + length runs past the source's end.
  void writeBytes(const ByteArray& source, size_t offset = 0, size_t length = 0);
  void writeBytes(std::span<const uint8_t> bytes);
  // One AMF3 value at the position.
  void writeObject(const Value& value);

  // The content decoded as UTF-8 text (byte-order mark dropped), as the platform's toString().
  std::string toString() const;

  // A copy with the same bytes, position and byte order.
  std::shared_ptr<ByteArray> clone() const { return std::make_shared<ByteArray>(*this); }

 private:
  // Bytes at the position, checked for count; advances the position.
  const uint8_t* take(size_t count);
  // Room for count bytes at the position (padding a gap); advances the position.
  uint8_t* reserve(size_t count);
  // Typed reads and writes are inline: the byte formats of the client are built from millions of them.
  template <typename T>
  static T toOrder(T value, Endian endian) {
    if constexpr (sizeof(T) == 1) {
      return value;
    } else {
      const bool hostLittle = std::endian::native == std::endian::little;
      if ((endian == Endian::Little) == hostLittle) return value;
      using U = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
      U bits = std::bit_cast<U>(value);
      if constexpr (sizeof(T) == 2) bits = __builtin_bswap16(bits);
      else if constexpr (sizeof(T) == 4) bits = __builtin_bswap32(bits);
      else bits = __builtin_bswap64(bits);
      return std::bit_cast<T>(bits);
    }
  }
  template <typename T>
  T readScalar() {
    T value;
    if (position_ <= bytes_.size() && bytes_.size() - position_ >= sizeof(T)) {
      std::memcpy(&value, bytes_.data() + position_, sizeof(T));
      position_ += sizeof(T);
    } else {
      std::memcpy(&value, take(sizeof(T)), sizeof(T));  // raises RangeError
    }
    return toOrder(value, endian_);
  }
  // GCC 12 reports impossible overflows once vector::insert is inlined into long runs of writes (clang has
  // no such warning).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
  template <typename T>
  void writeScalar(T value) {
    value = toOrder(value, endian_);
    if (position_ + sizeof(T) <= bytes_.size()) {
      std::memcpy(bytes_.data() + position_, &value, sizeof(T));
    } else if (position_ == bytes_.size()) {
      // Appending, the usual case when a message is built: inline, and the vector grows geometrically.
      const auto* raw = reinterpret_cast<const uint8_t*>(&value);
      bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    } else {
      std::memcpy(reserve(sizeof(T)), &value, sizeof(T));
      return;
    }
    position_ += sizeof(T);
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  Endian endian_ = Endian::Big;
};

}  // namespace rt
