#pragma once
// The AMF3 encoder (Amf3.h tells the coding and what its output is).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/value/Value.h"

namespace rt {

class Object;

// Encodes one value. Throws RangeError for a string, array or byte array above the 29-bit length limit or
// a graph nested deeper than 1024 levels.
std::vector<uint8_t> amf3Encode(const Value& value);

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
