/*
 * Implements the block, text and object transfers of a growable byte buffer with one shared
 * read/write position. Block reads go through take(), which checks the remaining bytes before it
 * moves the position; block writes go through reserve(), which grows the content first and then
 * advances. Both return raw pointers into the vector, so a pointer is good only until the content
 * is next resized. Text is held as UTF-8 strings, with conversion only for the Latin-1 names. The
 * byte order touches the length prefix of readUTF() and writeUTF(), not the text bytes.
 */
#include "engine/value/ByteArray.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/value/Amf3.h"
#include "engine/value/Errors.h"
#include "engine/value/Value.h"

namespace rt {

namespace {

constexpr uint8_t kBom[] = {0xEF, 0xBB, 0xBF};

bool startsWithBom(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && std::equal(std::begin(kBom), std::end(kBom), bytes.begin());
}

// Folds only A-Z, so the result doesn't depend on the locale; bytes of 0x80 and up must match
// exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The ASCII names share the Latin-1 path, so bytes 0x80 to 0xFF are converted there too rather
// than rejected. A name that fails this test is handled as UTF-8 in both directions.
bool isLatin1(std::string_view charSet) {
  return equalsIgnoringCase(charSet, "iso-8859-1") || equalsIgnoringCase(charSet, "latin1") ||
         equalsIgnoringCase(charSet, "us-ascii") || equalsIgnoringCase(charSet, "ascii");
}

template <typename T>
T byteSwap(T value) {
  auto bits = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
  std::reverse(bits.begin(), bits.end());
  return std::bit_cast<T>(bits);
}

}  // namespace

const char* endianText(Endian endian) { return endian == Endian::Little ? "littleEndian" : "bigEndian"; }

Endian endianFromText(std::string_view text) { return text == "littleEndian" ? Endian::Little : Endian::Big; }

std::shared_ptr<ByteArray> ByteArray::create(std::span<const uint8_t> bytes) {
  auto out = create();
  out->bytes_.assign(bytes.begin(), bytes.end());
  return out;
}

std::shared_ptr<ByteArray> ByteArray::create(std::vector<uint8_t> bytes) {
  auto out = create();
  out->bytes_ = std::move(bytes);
  return out;
}

// Growing leaves a position within the content where it was. With length 10 and position 8,
// setLength(4) moves the position to 4.
void ByteArray::setLength(size_t length) {
  bytes_.resize(length, 0);
  position_ = std::min(position_, length);
}

void ByteArray::clear() {
  bytes_.clear();
  position_ = 0;
}

// shrink_to_fit() is a request the library may decline, so capacity() need not be 0 afterwards.
void ByteArray::releaseMemory() {
  clear();
  bytes_.shrink_to_fit();
}

void ByteArray::assign(std::vector<uint8_t> bytes, size_t position) {
  bytes_ = std::move(bytes);
  position_ = position;
}

std::vector<uint8_t> ByteArray::takeBytes() {
  std::vector<uint8_t> out = std::move(bytes_);
  // A moved-from vector has unspecified content; clear() makes it certainly empty. The byte order
  // stays as set.
  bytes_.clear();
  position_ = 0;
  return out;
}

// Leaves the position alone. Index 5 on 2 bytes of content makes the length 6, with bytes 2 to 4
// zero.
void ByteArray::set(size_t index, uint8_t byte) {
  if (index >= bytes_.size()) bytes_.resize(index + 1, 0);
  bytes_[index] = byte;
}

const uint8_t* ByteArray::take(size_t count) {
  // Comparing with the bytes left, rather than adding count to the position, can't overflow for a
  // huge count. The throw comes before the position changes, which is what lets failed reads move
  // nothing.
  if (count > bytesAvailable())
    throw RangeError(fmt::format("End of file was encountered: {} bytes wanted at position {} of length {}",
                                 count, position_, bytes_.size()));
  const uint8_t* at = bytes_.data() + position_;
  position_ += count;
  return at;
}

uint8_t* ByteArray::reserve(size_t count) {
  // Guards the sum on the following lines: a wrapped position_ + count would look small, skip the
  // resize and yield a pointer outside the buffer.
  if (count > SIZE_MAX - position_) throw RangeError("ByteArray write past the addressable size");
  // Grows only when the write runs past the end, so overwriting inside the content keeps its
  // length. With length 4, position 6 and count 2, the content becomes 8 bytes and the gap at 4
  // and 5 is zero.
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count, 0);
  uint8_t* at = bytes_.data() + position_;
  position_ += count;
  return at;
}

bool ByteArray::readBoolean() { return *take(1) != 0; }

std::string ByteArray::readUTF() {
  // Check the whole string before consuming the count, so a failed read moves nothing.
  const size_t start = position_;
  // Throws by itself, with the position unmoved, when fewer than two bytes remain. Once the count
  // has been checked below, readUTFBytes() can't run out of bytes.
  const size_t count = readUnsignedShort();
  if (count > bytesAvailable()) {
    position_ = start;
    throw RangeError(fmt::format("End of file was encountered: UTF text of {} bytes at position {} of length {}",
                                 count, start, bytes_.size()));
  }
  return readUTFBytes(count);
}

std::string ByteArray::readUTFBytes(size_t length) {
  // take() consumes the full length before any trimming. For EF BB BF 68 69 00 78 and length 7 the
  // result is "hi", yet the position moves by 7.
  std::span<const uint8_t> bytes(take(length), length);
  if (startsWithBom(bytes)) bytes = bytes.subspan(3);
  const auto zero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
  return std::string(bytes.begin(), zero);
}

std::string ByteArray::readMultiByte(size_t length, std::string_view charSet) {
  if (!isLatin1(charSet)) return readUTFBytes(length);
  const uint8_t* bytes = take(length);
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length && bytes[i] != 0; ++i) {
    const uint8_t b = bytes[i];
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      // Code points 0x80 to 0xFF need two bytes in UTF-8: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9
      // (0x80 | 0x29).
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

void ByteArray::readBytes(ByteArray& target, size_t offset, size_t length) {
  if (length == 0) length = bytesAvailable();
  const uint8_t* from = take(length);
  // Nothing was left to read. Returning here means target isn't lengthened, even when offset lies
  // past its end.
  if (length == 0) return;
  if (&target == this) {
    // Reading into oneself: copy out first, the target may reallocate.
    std::vector<uint8_t> copy(from, from + length);
    if (offset + length > bytes_.size()) bytes_.resize(offset + length, 0);
    std::memcpy(bytes_.data() + offset, copy.data(), length);
    return;
  }
  if (offset + length > target.bytes_.size()) target.bytes_.resize(offset + length, 0);
  std::memcpy(target.bytes_.data() + offset, from, length);
}

void ByteArray::readBytes(std::span<uint8_t> out) {
  const uint8_t* from = take(out.size());
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!out.empty()) std::memcpy(out.data(), from, out.size());
}

Value ByteArray::readObject() {
  if (bytesAvailable() == 0)
    throw RangeError(fmt::format("End of file was encountered: an object wanted at position {} of length {}",
                                 position_, bytes_.size()));
  Amf3Reader reader(data().subspan(position_));
  Result<Value> value = reader.read();
  if (!value.ok()) throw RangeError(fmt::format("readObject at position {}: {}", position_, value.status().message()));
  // The reader counts from the start of the subspan, so its offset is added to the position. This
  // happens only after the status check, so a failed decode leaves the position where it was.
  position_ += reader.offset();
  return std::move(value).value();
}

void ByteArray::writeObject(const Value& value) {
  // The value is encoded completely into the writer's own buffer and then copied in as one block,
  // so the array isn't touched until encoding has finished.
  Amf3Writer writer;
  writer.write(value);
  writeBytes(std::span<const uint8_t>(writer.bytes()));
}

void ByteArray::writeBoolean(bool value) { *reserve(1) = value ? 1 : 0; }

void ByteArray::writeUTF(std::string_view text) {
  // Checked before the count is written, so text that is too long leaves the content and position
  // unchanged.
  if (text.size() > 0xFFFF)
    throw RangeError(fmt::format("UTF text of {} bytes is longer than 65535", text.size()));
  writeShort(static_cast<int32_t>(text.size()));
  writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view text) {
  if (!text.empty()) std::memcpy(reserve(text.size()), text.data(), text.size());
}

void ByteArray::writeMultiByte(std::string_view text, std::string_view charSet) {
  if (!isLatin1(charSet)) return writeUTFBytes(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      i += 1;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
      // Joins the 5 and 6 payload bits of a two-byte sequence: C3 A9 gives 0xE9, written as one
      // byte. C4 80 gives 0x100, beyond the set, and becomes '?'.
      const uint32_t cp = ((b & 0x1Fu) << 6) | (static_cast<uint8_t>(text[i + 1]) & 0x3Fu);
      out += cp < 0x100 ? static_cast<char>(cp) : '?';
      i += 2;
    } else {
      // Outside the set: one '?' per character, skipping its continuation bytes.
      out += '?';
      i += 1;
      while (i < text.size() && (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80) ++i;
    }
  }
  writeUTFBytes(out);
}

void ByteArray::writeBytes(const ByteArray& source, size_t offset, size_t length) {
  const size_t size = source.bytes_.size();
  if (offset > size) throw RangeError(fmt::format("writeBytes offset {} past source length {}", offset, size));
  if (length == 0) length = size - offset;
  // Written as a subtraction because offset + length could overflow; offset <= size has already
  // been established.
  if (length > size - offset)
    throw RangeError(fmt::format("writeBytes of {} bytes at offset {} past source length {}", length, offset, size));
  if (length == 0) return;
  if (&source == this) {
    std::vector<uint8_t> copy(bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                              bytes_.begin() + static_cast<std::ptrdiff_t>(offset + length));
    writeBytes(std::span<const uint8_t>(copy));
    return;
  }
  writeBytes(std::span<const uint8_t>(source.bytes_.data() + offset, length));
}

void ByteArray::writeBytes(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  // The span may point into this buffer; reserve() may reallocate.
  const auto at = reinterpret_cast<uintptr_t>(bytes.data());
  const auto begin = reinterpret_cast<uintptr_t>(bytes_.data());
  // Compared as integers, since ordering pointers into unrelated buffers is unspecified. The copy
  // also avoids memcpy on overlapping ranges, which is undefined.
  if (at >= begin && at < begin + bytes_.size()) {
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    std::memcpy(reserve(copy.size()), copy.data(), copy.size());
    return;
  }
  std::memcpy(reserve(bytes.size()), bytes.data(), bytes.size());
}

// Covers the whole content whatever the position, and keeps zero bytes, where readUTFBytes() would
// stop at the first.
std::string ByteArray::toString() const {
  std::span<const uint8_t> bytes(bytes_);
  if (startsWithBom(bytes)) bytes = bytes.subspan(3);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace rt
