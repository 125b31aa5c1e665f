#pragma once
// The AMF3 decoder (Amf3.h tells the coding and what the decoder refuses): one value from the front of the
// input, or values one after another, each read with reference tables of its own.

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
  uint8_t readU8() {
    need(1);
    return data_[pos_++];
  }
  // Inlined by force: every value, member name and reference starts with one.
  [[gnu::always_inline]] uint32_t readU29() {
    // Most headers, lengths and references fit in one byte.
    if (pos_ < data_.size() && !(data_[pos_] & 0x80)) return data_[pos_++];
    return readLongU29();
  }
  int32_t readI32();  // big-endian
  uint32_t readU32();  // big-endian
  double readDouble();  // big-endian
  std::string_view readBytes(size_t count);
  // A string with the AMF3 string reference table.
  std::string readString();
  // One full value (nested in the current read, sharing its tables).
  Value readValue() { return readMarker(readU8()); }

 private:
  struct Traits;
  // Every failure leaves through here: what was made so far is held, so it can be taken apart.
  [[noreturn]] void raise(Status status);
  [[noreturn]] void fail(std::string_view what);
  void need(size_t count) {
    if (count > data_.size() - pos_) truncated(count);
  }
  [[noreturn]] void truncated(size_t count);
  uint32_t readLongU29();
  [[noreturn]] void badReference(const char* table, uint32_t index, size_t size);
  std::string_view readStringView();
  std::string_view readInlineString(uint32_t length);
  void checkCount(uint64_t count, size_t bytesEach, const char* what) {
    // Each element takes at least bytesEach bytes, so a larger count cannot be honest.
    if (count * bytesEach > data_.size() - pos_) tooMany(count, what);
  }
  [[noreturn]] void tooMany(uint64_t count, const char* what);
  // Accounts for text copied out of the input; fails past the budget.
  void spend(size_t bytes) {
    copied_ += bytes;
    if (copied_ > copyBudget_) overspent();
  }
  [[noreturn]] void overspent();
  Value readMarker(uint8_t marker);
  // Builds a value that nests nothing (a scalar or a string) in place at the end of out; false, having
  // read nothing, for any other.
  template <typename Values>
  bool readScalarInto(Values& out);
  Value readXml(bool document);
  Value readDate();
  Value readArray();
  Value readObject();
  Value readByteArray();
  Value readVector(uint8_t marker);
  Value readDictionary();
  Value objectRef(uint32_t index);
  // Enters a value read whole into the object table: containers by address (the graph holds them), the
  // rest held here.
  template <typename T>
  void made(const std::shared_ptr<T>& container);
  void madeHeld(Value value);
  // Keeps a value the graph lets go of before the read ends (a member given twice), as the table may
  // still name it.
  void hold(Value&& value) {
    if (value.isReference()) held_.push_back(std::move(value));
  }
  void holdEverything();
  // Sets a member off its shape's order, charging the text it copies.
  void setMember(Object& object, std::string_view key, Value value);
  void releasePartialGraph();

  std::span<const uint8_t> data_;
  Amf3ReadOptions options_;
  size_t pos_ = 0;
  size_t depth_ = 0;
  size_t copied_ = 0;
  // In a slabbed read, the depth of the shallowest array met so far: each element of an array no deeper is
  // a row, cut from slabs of its own.
  size_t rowDepth_ = SIZE_MAX;
  bool startsRows();
  size_t copyBudget_;
  std::vector<std::string_view> strings_;
  // The object table. A container the graph holds is entered by address only, so the table costs no
  // reference count, neither while the graph is built nor when the read ends; whatever the graph might
  // let go of before then is held in held_.
  struct Made {
    void* address = nullptr;
    uint32_t held = kNotHeld;
    Value::Kind kind = Value::Kind::Undefined;
  };
  static constexpr uint32_t kNotHeld = ~uint32_t{0};
  std::vector<Made> objects_;
  std::vector<Value> held_;
  // Everything made is held from here on: inside an external reader (which may drop what it read), and
  // after a failure (an external reader may go on past one).
  size_t holding_ = 0;
  bool holdingAll_ = false;
  // Dynamic member names of the objects being read, as the input spells them, innermost last.
  std::vector<std::string_view> keys_;
  // Each in a block of its own: an object being read keeps its traits while nested reads add more.
  std::vector<std::unique_ptr<Traits>> traits_;
};

}  // namespace rt
