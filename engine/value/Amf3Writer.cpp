/*
 * Turns a graph of Values into AMF3 bytes by walking it depth first and appending to one output
 * buffer. The value writer picks a marker from the value's kind and recurses into containers,
 * while the integer, string and reference helpers lay down the parts beneath it. Strings, objects
 * and traits go through tables that live for a single top-level write, so a repeat becomes an
 * index. Those indexes are implied by the order of first appearance, so entries must be added in
 * exactly the order the bytes introduce them.
 */
#include "engine/value/Amf3Writer.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/value/Amf3Format.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {

using namespace amf3;

namespace {

// Bounds the recursion of writeValue: 1024 nested containers pass, the next one throws. The error
// text spells the number out, so change both together.
constexpr size_t kMaxWriteDepth = 1024;

}  // namespace

struct Amf3Writer::Tables {
  // Keys are views, not copies, so each string written must stay in place until the write ends.
  std::unordered_map<std::string_view, uint32_t> strings;
  std::unordered_map<const void*, uint32_t> objects;
  // Keyed by a text built from the traits' contents, so separate objects with equal class and
  // member names share one index.
  std::unordered_map<std::string, uint32_t> traits;
  uint32_t objectCount = 0;
  const Object* lastTyped = nullptr;  // the graph outlives the write
  uint32_t lastTypedTraits = 0;
  // Dictionary entries listed during the write: the string table points into their keys.
  std::vector<std::vector<std::pair<Value, Value>>> listed;
};

Amf3Writer::Amf3Writer() = default;
Amf3Writer::~Amf3Writer() = default;

// Output is appended, so successive writes leave their values back to back. The depth is reset
// because a write that threw leaves it raised.
void Amf3Writer::write(const Value& value) {
  tables_ = std::make_unique<Tables>();
  depth_ = 0;
  writeValue(value);
  tables_.reset();
}

// Seven bits per byte, high bits first, with the top bit meaning that more follows: 300 becomes
// 0x82 0x2C. A fourth byte carries eight full bits, hence the shifts by 22, 15 and 8 in the last
// branch.
void Amf3Writer::writeU29(uint32_t v) {
  if (v < 0x80) {
    out_.push_back(static_cast<uint8_t>(v));
  } else if (v < 0x4000) {
    out_.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
    out_.push_back(static_cast<uint8_t>(v & 0x7F));
  } else if (v < 0x200000) {
    out_.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
    out_.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
    out_.push_back(static_cast<uint8_t>(v & 0x7F));
  } else {
    out_.push_back(static_cast<uint8_t>((v >> 22) | 0x80));
    out_.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
    out_.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
    out_.push_back(static_cast<uint8_t>(v & 0xFF));
  }
}

void Amf3Writer::writeDouble(double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
  const size_t at = out_.size();
  out_.resize(at + 8);
  std::memcpy(out_.data() + at, &bits, 8);
}

// The low bit set says the content follows here, where a reference leaves it clear: length 5 goes
// out as 0x0B, a reference to index 5 as 0x0A.
void Amf3Writer::writeInlineLength(size_t length) {
  if (length > (kU29Max >> 1)) throw RangeError(fmt::format("AMF3 length {} above the 28-bit limit", length));
  writeU29(static_cast<uint32_t>(length << 1) | 1);
}

void Amf3Writer::writeString(std::string_view s) {
  // The empty string is always written inline and takes no table slot, so it must not shift the
  // indexes of later strings.
  if (s.empty()) {
    out_.push_back(0x01);
    return;
  }
  // The size is taken before the insertion, so the first string gets index 0.
  auto [it, added] = tables_->strings.try_emplace(s, static_cast<uint32_t>(tables_->strings.size()));
  if (!added) {
    writeU29(it->second << 1);
    return;
  }
  writeInlineLength(s.size());
  out_.insert(out_.end(), s.begin(), s.end());
}

bool Amf3Writer::writeObjectRef(const void* identity) {
  // Entered before the contents are written, so a container that contains itself meets its own
  // entry and ends as a reference instead of recursing.
  auto [it, added] = tables_->objects.try_emplace(identity, tables_->objectCount);
  if (!added) {
    writeU29(it->second << 1);
    return true;
  }
  ++tables_->objectCount;
  return false;
}

namespace {

// A whole number that the integer marker can carry (not -0).
bool fitsInteger(double d, int32_t* out) {
  // Written as a negated range test so that NaN fails it too, before the cast that could not
  // represent it.
  if (!(d >= kIntMin && d <= kIntMax)) return false;
  const auto i = static_cast<int32_t>(d);
  if (i != d || (i == 0 && std::signbit(d))) return false;
  *out = i;
  return true;
}

}  // namespace

void Amf3Writer::writeObject(const Object& object) {
  const bool typed = !object.className().empty();
  // Rows of one shape come in runs: reuse the last typed object's traits without building a key.
  if (typed && tables_->lastTyped && tables_->lastTyped->sameShape(object)) {
    writeU29((tables_->lastTypedTraits << 2) | 1);
    for (const auto& [name, v] : object.entries()) writeValue(v);
    return;
  }
  // Anonymous objects: dynamic traits with no sealed members. Typed ones: every member sealed, in order.
  std::string key;
  key.reserve(64);
  key += typed ? 'S' : 'D';
  key += object.className();
  if (typed)
    for (const auto& [name, v] : object.entries()) {
      // The separator keeps name boundaries apart: members "ab", "c" and "a", "bc" must not give
      // the same key.
      key += '\0';
      key += name;
    }
  auto [it, added] = tables_->traits.try_emplace(key, static_cast<uint32_t>(tables_->traits.size()));
  if (!added) {
    writeU29((it->second << 2) | 1);
  } else if (typed) {
    const size_t sealed = object.size();
    if (sealed > (kU29Max >> 4)) throw RangeError("AMF3 object with too many members");
    // The low four bits 0011 mean inline object, inline traits, not externalizable, not dynamic;
    // two members give 0x23.
    writeU29(static_cast<uint32_t>(sealed << 4) | 0x03);
    writeString(object.className());
    for (const auto& [name, v] : object.entries()) writeString(name);
  } else {
    out_.push_back(0x0B);  // inline traits, dynamic, no sealed members
    out_.push_back(0x01);  // empty class name
  }
  if (typed) {
    // Noted before the member values are written: nested objects may add traits, and a rehash
    // would invalidate the iterator.
    tables_->lastTyped = &object;
    tables_->lastTypedTraits = it->second;
    for (const auto& [name, v] : object.entries()) writeValue(v);
  } else {
    for (const auto& [name, v] : object.entries()) {
      if (name.empty()) continue;  // the empty name ends the dynamic members
      writeString(name);
      writeValue(v);
    }
    out_.push_back(0x01);
  }
}

void Amf3Writer::writeValue(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Undefined:
    // Functions and natives have no form here, so they decay to undefined and null.
    case Value::Kind::Function: out_.push_back(kUndefined); return;
    case Value::Kind::Null:
    case Value::Kind::Native: out_.push_back(kNull); return;
    case Value::Kind::Boolean: out_.push_back(value.toBoolean() ? kTrue : kFalse); return;
    case Value::Kind::Int:
    case Value::Kind::Uint:
    case Value::Kind::Number: {
      // A double holds every 32-bit integer exactly, so one path serves all three kinds; those
      // outside the integer marker's range go out as doubles.
      const double d = value.toNumber();
      int32_t i;
      if (fitsInteger(d, &i)) {
        out_.push_back(kInteger);
        // Masking keeps the low 29 bits of the two's complement form, so -1 becomes FF FF FF FF.
        writeU29(static_cast<uint32_t>(i) & kU29Max);
      } else {
        out_.push_back(kDouble);
        writeDouble(d);
      }
      return;
    }
    case Value::Kind::String:
      out_.push_back(kString);
      writeString(*value.asString());
      return;
    case Value::Kind::Xml: {
      const Xml* x = value.asXml();
      out_.push_back(x->isDocument() ? kXmlDocument : kXml);
      if (writeObjectRef(x)) return;
      writeInlineLength(x->text().size());
      out_.insert(out_.end(), x->text().begin(), x->text().end());
      return;
    }
    case Value::Kind::Date: {
      const Date* d = value.asDate();
      out_.push_back(kDate);
      if (writeObjectRef(d)) return;
      out_.push_back(0x01);
      writeDouble(d->time());
      return;
    }
    case Value::Kind::ByteArray: {
      const ByteArray* b = value.asByteArray();
      out_.push_back(kByteArray);
      if (writeObjectRef(b)) return;
      writeInlineLength(b->length());
      out_.insert(out_.end(), b->data().begin(), b->data().end());
      return;
    }
    case Value::Kind::Object:
    case Value::Kind::Array:
    case Value::Kind::Dictionary: break;
  }

  // Kinds that returned above cost no depth. The breaks below leave just the inner switch, so
  // references also reach the decrement at the end.
  if (++depth_ > kMaxWriteDepth) throw RangeError("AMF3 value nested deeper than 1024 levels");
  if (const Object* o = value.asObject()) {
    out_.push_back(kObject);
    if (!writeObjectRef(o)) writeObject(*o);
  } else if (const Array* a = value.asArray()) {
    switch (a->vectorKind()) {
      case Array::VectorKind::None:
        out_.push_back(kArray);
        if (writeObjectRef(a)) break;
        // Freed places are not counted in size(), and items() closes them up before the loop, so
        // the count matches the elements written.
        writeInlineLength(a->size());
        if (const Object* assoc = a->associative())
          for (const auto& [k, v] : assoc->entries()) {
            // An empty key would be written as 0x01, the very byte that ends the keyed part.
            if (k.empty()) continue;
            writeString(k);
            writeValue(v);
          }
        out_.push_back(0x01);
        for (const auto& v : a->items()) writeValue(v);
        break;
      case Array::VectorKind::Int:
      case Array::VectorKind::Uint:
      case Array::VectorKind::Double: {
        const auto kind = a->vectorKind();
        out_.push_back(kind == Array::VectorKind::Int ? kVectorInt : kind == Array::VectorKind::Uint ? kVectorUint : kVectorDouble);
        if (writeObjectRef(a)) break;
        writeInlineLength(a->size());
        out_.push_back(a->vectorFixed() ? 1 : 0);
        for (const auto& v : a->items()) {
          if (kind == Array::VectorKind::Double) {
            writeDouble(v.toNumber());
            continue;
          }
          const uint32_t bits = kind == Array::VectorKind::Int ? static_cast<uint32_t>(v.toInt32()) : v.toUint32();
          const uint32_t big = std::endian::native == std::endian::little ? __builtin_bswap32(bits) : bits;
          const size_t at = out_.size();
          out_.resize(at + 4);
          std::memcpy(out_.data() + at, &big, 4);
        }
        break;
      }
      case Array::VectorKind::Object:
        out_.push_back(kVectorObject);
        if (writeObjectRef(a)) break;
        writeInlineLength(a->size());
        out_.push_back(a->vectorFixed() ? 1 : 0);
        writeString(a->vectorTypeName());
        for (const auto& v : a->items()) writeValue(v);
        break;
    }
  } else if (const Dictionary* d = value.asDictionary()) {
    out_.push_back(kDictionary);
    if (!writeObjectRef(d)) {
      const auto& entries = tables_->listed.emplace_back(d->entries());
      writeInlineLength(entries.size());
      out_.push_back(d->weakKeys() ? 1 : 0);
      // A nested dictionary may make the outer list reallocate, but moving an inner vector keeps
      // its buffer, so this loop's iterators and the string views stay valid.
      for (const auto& [k, v] : entries) {
        writeValue(k);
        writeValue(v);
      }
    }
  }
  --depth_;
}

std::vector<uint8_t> amf3Encode(const Value& value) {
  Amf3Writer writer;
  writer.write(value);
  return writer.take();
}

}  // namespace rt
