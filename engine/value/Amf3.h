#pragma once
// AMF3, the platform's object coding: Values to bytes and back, for byte arrays (readObject/writeObject),
// stored files and local stores. Every marker is handled: undefined, null, booleans, integers, doubles,
// strings, XMLDocument, dates, arrays (dense and associative), objects (sealed and dynamic traits, class
// aliases as Object::className), XML, byte arrays, typed vectors (as an Array with its vector kind) and
// dictionaries. Strings, objects and traits are written once and referenced after.
//
// Output is deterministic: one Value graph always gives the same bytes. Anonymous objects are written with
// dynamic traits, typed ones (non-empty className) with sealed traits in member order; whole numbers in the
// 29-bit range are written as integers whatever their kind, everything else numeric as a double.
//
// Decoding never trusts the input: truncated or malformed data, unknown markers, bad references, counts
// larger than the remaining bytes could hold, nesting deeper than the limit and string references that
// would copy more than 64 times the input (plus 1 MiB) all give DataLoss naming the offset.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Value.h"

namespace rt {

class Amf3Reader;
class Object;

// Reads the body of an externalizable object of a registered class alias with the reader's primitives.
using Amf3ExternalReader = std::function<Value(Amf3Reader& reader, const std::string& className)>;

struct Amf3ReadOptions {
  // Nesting of arrays, objects, vectors and dictionaries allowed before the data counts as hostile.
  size_t maxDepth = 1024;
  // Externalizable class aliases that can be read; any other externalizable object is an error.
  std::unordered_map<std::string, Amf3ExternalReader> externals;
};

// Decodes one AMF3 value from the front of data; bytes after it are ignored.
Result<Value> amf3Decode(std::span<const uint8_t> data, const Amf3ReadOptions& options = {});
// Encodes one value. Throws RangeError for a string, array or byte array above the 29-bit length limit or
// a graph nested deeper than 1024 levels.
std::vector<uint8_t> amf3Encode(const Value& value);

// Reads AMF3 values one after another from a span that outlives the reader. Each read() starts fresh
// reference tables, as each readObject() call does on the platform.
class Amf3Reader {
 public:
  explicit Amf3Reader(std::span<const uint8_t> data, const Amf3ReadOptions& options = {});
  ~Amf3Reader();
  Amf3Reader(const Amf3Reader&) = delete;
  Amf3Reader& operator=(const Amf3Reader&) = delete;

  Result<Value> read();
  // Offset of the next unread byte.
  size_t offset() const { return pos_; }
  size_t remaining() const { return data_.size() - pos_; }
  bool atEnd() const { return pos_ == data_.size(); }

  // Primitives for externalizable readers; a failure ends the surrounding read() with DataLoss.
  uint8_t readU8();
  uint32_t readU29();
  int32_t readI32();  // big-endian
  uint32_t readU32();  // big-endian
  double readDouble();  // big-endian
  std::string_view readBytes(size_t count);
  // A string with the AMF3 string reference table.
  std::string readString();
  // One full value (nested in the current read, sharing its tables).
  Value readValue();

 private:
  struct Traits;
  [[noreturn]] void fail(std::string_view what) const;
  void need(size_t count) const;
  std::string_view readStringView();
  void checkCount(uint64_t count, size_t bytesEach, const char* what) const;
  // Accounts for text copied from the tables; fails past the budget.
  void spend(size_t bytes);
  Value readMarker(uint8_t marker);
  Value readXml(bool document);
  Value readDate();
  Value readArray();
  Value readObject();
  Value readByteArray();
  Value readVector(uint8_t marker);
  Value readDictionary();
  const Value& objectRef(uint32_t index) const;
  void releasePartialGraph();

  std::span<const uint8_t> data_;
  Amf3ReadOptions options_;
  size_t pos_ = 0;
  size_t depth_ = 0;
  size_t copied_ = 0;
  size_t copyBudget_;
  std::vector<std::string_view> strings_;
  std::vector<Value> objects_;
  std::vector<Traits> traits_;
  // Members of the last dynamic object read at each depth: the room the next one there starts with.
  std::vector<size_t> lastCounts_;
};

// Builds the bytes of AMF3 values. Each write() starts fresh reference tables, as each writeObject() call
// does on the platform.
class Amf3Writer {
 public:
  Amf3Writer();
  ~Amf3Writer();
  Amf3Writer(const Amf3Writer&) = delete;
  Amf3Writer& operator=(const Amf3Writer&) = delete;

  void write(const Value& value);
  const std::vector<uint8_t>& bytes() const { return out_; }
  std::vector<uint8_t> take() { return std::move(out_); }

 private:
  struct Tables;
  void writeValue(const Value& value);
  void writeU29(uint32_t value);
  void writeDouble(double value);
  void writeInlineLength(size_t length);
  void writeString(std::string_view s);
  // True when the reference was written; otherwise the pointer is added to the table.
  bool writeObjectRef(const void* identity);
  void writeObject(const Object& object);

  std::vector<uint8_t> out_;
  std::unique_ptr<Tables> tables_;
  size_t depth_ = 0;
};

}  // namespace rt
