#include "engine/value/Amf3Reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/value/Amf3Format.h"
#include "engine/value/Amf3ReaderTraits.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "engine/value/Slabs.h"
#include "engine/value/Xml.h"

namespace rt {

using namespace amf3;

namespace {

// Text copied out of the string table (referenced strings, member names) may exceed the input by this much;
// honest tables of repeated texts stay far below, a reference bomb does not.
constexpr size_t kCopyBudgetBase = size_t{1} << 20;
// Inputs this large (tables, long lists) have their objects cut from slabs; small replies take the heap's.
constexpr size_t kSlabbedInput = size_t{64} << 10;
constexpr size_t kCopyBudgetFactor = 64;

// Thrown inside the decoder only and turned into a DataLoss Status by read(); it never leaves this file's
// public functions. Unwinding keeps the hot path free of error checks after every step.
struct DecodeFailure {
  Status status;
};

uint64_t loadBig64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return std::endian::native == std::endian::little ? __builtin_bswap64(v) : v;
}

uint32_t loadBig32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return std::endian::native == std::endian::little ? __builtin_bswap32(v) : v;
}

}  // namespace

Amf3Reader::Amf3Reader(std::span<const uint8_t> data, const Amf3ReadOptions& options)
    : data_(data), options_(options), copyBudget_(kCopyBudgetBase + kCopyBudgetFactor * data.size()) {}

Amf3Reader::~Amf3Reader() = default;

void Amf3Reader::raise(Status status) {
  holdEverything();
  throw DecodeFailure{std::move(status)};
}

void Amf3Reader::fail(std::string_view what) { raise(dataLoss("AMF3 {} at offset {}", what, pos_)); }

void Amf3Reader::truncated(size_t count) {
  raise(dataLoss("AMF3 data truncated: {} bytes needed at offset {}, {} left", count, pos_, data_.size() - pos_));
}

void Amf3Reader::overspent() { fail(fmt::format("references expand to more than {} bytes of text", copyBudget_)); }

void Amf3Reader::tooMany(uint64_t count, const char* what) {
  raise(dataLoss("AMF3 {} count {} exceeds the {} bytes left at offset {}", what, count, data_.size() - pos_, pos_));
}

void Amf3Reader::badReference(const char* table, uint32_t index, size_t size) {
  fail(fmt::format("{} reference {} of {}", table, index, size));
}

namespace {

template <typename T>
constexpr Value::Kind kindOfContainer() {
  if constexpr (std::is_same_v<T, Object>) return Value::Kind::Object;
  else if constexpr (std::is_same_v<T, Array>) return Value::Kind::Array;
  else return Value::Kind::Dictionary;
}

}  // namespace

template <typename T>
void Amf3Reader::made(const std::shared_ptr<T>& container) {
  // Filled in place: an entry built aside and copied in was read back whole right after its narrow
  // fields were written, which the processor cannot forward.
  Made& entry = objects_.emplace_back();
  entry.address = container.get();
  entry.kind = kindOfContainer<T>();
  if (holding_ > 0 || holdingAll_) {
    entry.held = static_cast<uint32_t>(held_.size());
    held_.emplace_back(container);
  }
}

void Amf3Reader::madeHeld(Value value) {
  objects_.push_back(Made{nullptr, static_cast<uint32_t>(held_.size()), value.kind()});
  held_.push_back(std::move(value));
}

Value Amf3Reader::objectRef(uint32_t index) {
  if (index >= objects_.size()) badReference("object", index, objects_.size());
  const Made& entry = objects_[index];
  if (entry.held != kNotHeld) return held_[entry.held];
  // Alive: whatever the graph let go of is held.
  switch (entry.kind) {
    case Value::Kind::Object: return static_cast<Object*>(entry.address)->shared_from_this();
    case Value::Kind::Array: return static_cast<Array*>(entry.address)->shared_from_this();
    default: return static_cast<Dictionary*>(entry.address)->shared_from_this();
  }
}

void Amf3Reader::holdEverything() {
  holdingAll_ = true;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i].held != kNotHeld) continue;
    Value shared = objectRef(static_cast<uint32_t>(i));
    objects_[i].held = static_cast<uint32_t>(held_.size());
    held_.push_back(std::move(shared));
  }
}

Result<Value> Amf3Reader::read() {
  strings_.clear();
  objects_.clear();
  held_.clear();
  holding_ = 0;
  holdingAll_ = false;
  traits_.clear();
  keys_.clear();
  // Tables of rows hold about one object per 30 bytes: room for that many up front saves regrowing the
  // reference table, whose moves cost more than its slack.
  objects_.reserve(std::min<size_t>((data_.size() - pos_) / 32, size_t{1} << 16));
  // And about one string: each regrowth of a large table is also a large allocation, which makes the
  // allocator sort through every small block freed before it.
  strings_.reserve(std::min<size_t>((data_.size() - pos_) / 32, size_t{1} << 16));
  depth_ = 0;
  copied_ = 0;
  rowDepth_ = SIZE_MAX;
  const size_t start = pos_;
  std::optional<internal::SlabScope> slabs;
  if (data_.size() - pos_ >= kSlabbedInput) slabs.emplace();
  try {
    return readValue();
  } catch (DecodeFailure& failure) {
    // A failed read leaves the reader where it started, and frees what it made: back-references may
    // have tied the partial graph into cycles.
    pos_ = start;
    releasePartialGraph();
    return std::move(failure.status);
  }
}

void Amf3Reader::releasePartialGraph() {
  // Everything made is held by now (raise() saw to it).
  for (Value& made : held_) {
    if (Object* o = made.asObject()) o->clear();
    else if (Array* a = made.asArray()) {
      a->clear();
      if (Object* associative = a->associative()) associative->clear();
    } else if (Dictionary* d = made.asDictionary()) d->clear();
  }
  held_.clear();
  objects_.clear();
}

uint32_t Amf3Reader::readLongU29() {
  uint32_t value = 0;
  for (int i = 0; i < 3; ++i) {
    const uint8_t b = readU8();
    value = (value << 7) | (b & 0x7F);
    if (!(b & 0x80)) return value;
  }
  return (value << 8) | readU8();
}

uint32_t Amf3Reader::readU32() {
  need(4);
  const uint32_t v = loadBig32(data_.data() + pos_);
  pos_ += 4;
  return v;
}

int32_t Amf3Reader::readI32() { return static_cast<int32_t>(readU32()); }

double Amf3Reader::readDouble() {
  need(8);
  const uint64_t bits = loadBig64(data_.data() + pos_);
  pos_ += 8;
  return std::bit_cast<double>(bits);
}

std::string_view Amf3Reader::readBytes(size_t count) {
  need(count);
  std::string_view out(reinterpret_cast<const char*>(data_.data() + pos_), count);
  pos_ += count;
  return out;
}

// Inlined by force: the loops over members call it once a member, and a call costs more than its body.
[[gnu::always_inline]] inline std::string_view Amf3Reader::readStringView() {
  const uint32_t header = readU29();
  // The empty string ends every object's members: no call for it.
  if (header == 1) return {reinterpret_cast<const char*>(data_.data() + pos_), 0};
  if (header & 1) return readInlineString(header >> 1);
  const uint32_t index = header >> 1;
  if (index >= strings_.size()) badReference("string", index, strings_.size());
  return strings_[index];
}

std::string_view Amf3Reader::readInlineString(uint32_t length) {
  const std::string_view s = readBytes(length);
  if (!s.empty()) strings_.push_back(s);
  return s;
}

std::string Amf3Reader::readString() {
  const std::string_view s = readStringView();
  spend(s.size());
  return std::string(s);
}

void Amf3Reader::setMember(Object& object, std::string_view key, Value value) {
  const Object::Shape* before = object.shape();
  // As Object::set, but a value given before under the key is held: the object table may name it.
  const size_t used = object.size();
  const bool next = before && used < before->names.size() && before->names[used] == key;
  if (Value* present = next ? nullptr : object.find(key)) {
    object.written();
    hold(std::exchange(*present, std::move(value)));
  } else {
    object.setNew(key, std::move(value));
  }
  spend(key.size());
  // Off a shared shape the object took its own copy of the names.
  if (const Object::Shape* after = object.shape(); before && after != before)
    for (const std::string& name : after->names) spend(name.size());
}

Value Amf3Reader::readMarker(uint8_t marker) {
  switch (marker) {
    case kUndefined: return Value();
    case kNull: return Value(nullptr);
    case kFalse: return Value(false);
    case kTrue: return Value(true);
    case kInteger: {
      // 29-bit two's complement.
      const uint32_t u = readU29();
      return Value(static_cast<int32_t>(u << 3) >> 3);
    }
    case kDouble: return Value(readDouble());
    case kString: {
      const std::string_view s = readStringView();
      spend(s.size());
      return Value(s);
    }
    case kXmlDocument: return readXml(true);
    case kDate: return readDate();
    case kXml: return readXml(false);
    case kByteArray: return readByteArray();
    case kArray:
    case kObject:
    case kVectorInt:
    case kVectorUint:
    case kVectorDouble:
    case kVectorObject:
    case kDictionary: {
      if (++depth_ > options_.maxDepth) {
        --pos_;
        fail(fmt::format("nesting deeper than {}", options_.maxDepth));
      }
      Value v = marker == kArray    ? readArray()
                : marker == kObject ? readObject()
                : marker == kDictionary ? readDictionary()
                                        : readVector(marker);
      --depth_;
      return v;
    }
    default: --pos_; fail(fmt::format("unknown marker 0x{:02X}", marker));
  }
}

// Inlined by force: it runs once a member, and the call cost more than its cases.
template <typename Values>
[[gnu::always_inline]] inline bool Amf3Reader::readScalarInto(Values& out) {
  need(1);
  switch (data_[pos_]) {
    case kUndefined: ++pos_; out.emplace_back(); return true;
    case kNull: ++pos_; out.emplace_back(nullptr); return true;
    case kFalse: ++pos_; out.emplace_back(false); return true;
    case kTrue: ++pos_; out.emplace_back(true); return true;
    case kInteger: {
      ++pos_;
      const uint32_t u = readU29();
      out.emplace_back(static_cast<int32_t>(u << 3) >> 3);
      return true;
    }
    case kDouble: ++pos_; out.emplace_back(readDouble()); return true;
    case kString: {
      ++pos_;
      const std::string_view s = readStringView();
      spend(s.size());
      // Every text views the input; far enough from its end, a short one is read at its full width.
      const size_t from = static_cast<size_t>(reinterpret_cast<const uint8_t*>(s.data()) - data_.data());
      if (data_.size() - from >= 16) out.emplace_back(Value::InBuffer{s});
      else out.emplace_back(s);
      return true;
    }
    default: return false;
  }
}

Value Amf3Reader::readXml(bool document) {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  const std::string_view text = readBytes(header >> 1);
  Value v = Xml::create(std::string(text), document ? Xml::Flavor::Document : Xml::Flavor::E4x);
  madeHeld(v);
  return v;
}

Value Amf3Reader::readDate() {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  Value v = Date::create(readDouble());
  madeHeld(v);
  return v;
}

Value Amf3Reader::readByteArray() {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  const std::string_view bytes = readBytes(header >> 1);
  Value v = ByteArray::create(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  madeHeld(v);
  return v;
}

Value Amf3Reader::readArray() {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  const uint32_t dense = header >> 1;
  auto array = Array::create();
  made(array);
  for (;;) {
    const std::string_view key = readStringView();
    if (key.empty()) break;
    Value v = readValue();
    setMember(array->ensureAssociative(), key, std::move(v));
  }
  checkCount(dense, 1, "array");
  auto& items = array->items();
  items.reserve(dense);
  if (startsRows()) {
    for (uint32_t i = 0; i < dense; ++i) {
      internal::beginSlabUnit();
      if (!readScalarInto(items)) items.push_back(readValue());
    }
  } else {
    for (uint32_t i = 0; i < dense; ++i)
      if (!readScalarInto(items)) items.push_back(readValue());
  }
  return array;
}

bool Amf3Reader::startsRows() {
  if (!internal::cuttingSlabs()) return false;
  rowDepth_ = std::min(rowDepth_, depth_);
  return depth_ <= rowDepth_;
}

Value Amf3Reader::readObject() {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  Traits* traits;
  if (!(header & 2)) {
    const uint32_t index = header >> 2;
    if (index >= traits_.size()) badReference("traits", index, traits_.size());
    traits = traits_[index].get();
  } else {
    Traits t;
    t.externalizable = (header & 4) != 0;
    t.dynamic = (header & 8) != 0;
    t.className = readString();
    if (!t.externalizable) {
      const uint32_t sealed = header >> 4;
      checkCount(sealed, 1, "sealed member");
      t.sealed.reserve(sealed);
      for (uint32_t i = 0; i < sealed; ++i) t.sealed.push_back(readStringView());
      std::vector<std::string_view> sorted = t.sealed;
      std::sort(sorted.begin(), sorted.end());
      t.sealedUnique = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
      std::vector<std::string> names;
      if (t.sealedUnique) {
        names.reserve(sealed);
        for (std::string_view name : t.sealed) {
          spend(name.size());
          names.emplace_back(name);
        }
      }
      if (!t.className.empty() || !names.empty()) t.shape = Object::makeShape(t.className, std::move(names));
    }
    traits = traits_.emplace_back(std::make_unique<Traits>(std::move(t))).get();
  }
  if (traits->externalizable) {
    auto it = options_.externals.find(traits->className);
    if (it == options_.externals.end()) fail(fmt::format("externalizable class \"{}\" is not registered", traits->className));
    // The external reader may read nested objects; reserve this object's slot first.
    const size_t slot = objects_.size();
    madeHeld(Value());
    const std::string className = traits->className;
    // The external reader may let go of what it reads: all of it is held.
    ++holding_;
    Value v = it->second(*this, className);
    --holding_;
    held_[objects_[slot].held] = v;
    return v;
  }
  // The traits stay where they are while nested reads add more, and so do their Last entries.
  const size_t sealedCount = traits->sealed.size();
  checkCount(sealedCount, 1, "sealed value");
  Traits::Last* last = traits->dynamic ? &traits->lastAt(depth_) : nullptr;
  const Object::ShapeRef& start = last ? last->shape : traits->shape;
  const Object::Shape* on = start.get();
  auto object = Object::createOn(start, last ? std::max(sealedCount, last->count) : sealedCount);
  made(object);
  if (traits->sealedUnique) {
    for (size_t i = 0; i < sealedCount; ++i) {
      if (object->nextOn(on, i) && readScalarInto(object->values())) continue;
      Value v = readValue();
      // A nested read could have reached this object (an external reader given a back-reference).
      if (object->nextOn(on, i)) object->appendNext(std::move(v));
      else setMember(*object, traits->sealed[i], std::move(v));
    }
  } else {
    for (size_t i = 0; i < sealedCount; ++i) {
      Value v = readValue();
      setMember(*object, traits->sealed[i], std::move(v));
    }
  }
  if (!last) return object;
  // While the keys follow the start shape's names, in order, they are distinct and shared; from the first
  // that does not, the object makes its own shape and each key is searched for.
  bool onStart = traits->sealedUnique;
  const size_t keysFrom = keys_.size();
  // The keys are recorded for the end, where a shape of this object's own takes them as its spellings.
  // Leading keys that are the last object's spellings, one for one, are not: they are copied from there
  // only when the first key that is not comes, or the object leaves its start shape.
  size_t unrecorded = 0;
  bool recording = false;
  const auto startRecording = [&] {
    if (recording) return;
    recording = true;
    if (unrecorded == 0) return;  // spelled may be empty
    const auto from = last->spelled.begin() + static_cast<std::ptrdiff_t>(sealedCount);
    keys_.insert(keys_.end(), from, from + static_cast<std::ptrdiff_t>(unrecorded));
  };
  // A row like the last: each key a one-byte reference to the string the last object had at its place. Those
  // are taken here, with the value built in place where it is a scalar; the loop below goes on from the
  // first key that is not.
  if (onStart && object->nextOn(on, sealedCount)) {
    // Neither the start shape's names nor the last object's spellings change while this object is read:
    // a nested read is deeper, so it starts on another.
    const size_t spelled = std::min(last->spelled.size(), on->names.size());
    for (size_t at = sealedCount; at < spelled && pos_ < data_.size(); ++at) {
      const uint8_t header = data_[pos_];
      if ((header & 0x81) || (header >> 1) >= strings_.size()) break;
      const std::string_view key = strings_[header >> 1];
      if (key.data() != last->spelled[at].data() || key.size() != last->spelled[at].size()) break;
      ++pos_;
      ++unrecorded;
      if (readScalarInto(object->values())) continue;
      Value v = readValue();
      if (object->nextOn(on, at)) {
        object->appendNext(std::move(v));
        continue;
      }
      onStart = false;
      setMember(*object, key, std::move(v));
      break;
    }
  }
  for (;;) {
    const std::string_view key = readStringView();
    if (key.empty()) break;
    const size_t at = object->size();
    if (onStart && object->nextOn(on, at)) {
      const auto& spelled = last->spelled;
      const bool spelledSo = at < spelled.size() && spelled[at].data() == key.data() && spelled[at].size() == key.size();
      if (spelledSo && !recording && at == sealedCount + unrecorded) {
        ++unrecorded;
      } else {
        startRecording();
        keys_.push_back(key);
      }
      if (spelledSo || on->names[at] == key) {
        if (readScalarInto(object->values())) continue;
        Value v = readValue();
        if (object->nextOn(on, at)) {
          object->appendNext(std::move(v));
          continue;
        }
        onStart = false;
        setMember(*object, key, std::move(v));
        continue;
      }
    } else {
      startRecording();
      keys_.push_back(key);
    }
    onStart = false;
    Value v = readValue();
    setMember(*object, key, std::move(v));
  }
  // A row far narrower than the shape it started on (the rows after a wide one) is cut to its own keys, so
  // that keeping it pins its names, not the wide row's; the next rows start on the cut shape.
  if (onStart && on && on->names.size() > 2 * object->size() + 8) object->ownShape();
  // A shape of its own (the keys changed) is the one the next object here starts on, when it still begins
  // with the sealed names in order.
  const Object::Shape* made = object->shape();
  if (made != on && made && made->names.size() >= sealedCount &&
      std::equal(traits->sealed.begin(), traits->sealed.end(), made->names.begin())) {
    startRecording();
    last->shape = object->shapeRef();
    auto& spelled = last->spelled;
    spelled.clear();
    // Spelled names only while they are the shape's, one for one: a name given twice is not.
    if (keys_.size() - keysFrom == made->names.size() - sealedCount &&
        std::equal(keys_.begin() + static_cast<std::ptrdiff_t>(keysFrom), keys_.end(),
                   made->names.begin() + static_cast<std::ptrdiff_t>(sealedCount))) {
      spelled.assign(traits->sealed.begin(), traits->sealed.end());
      spelled.insert(spelled.end(), keys_.begin() + static_cast<std::ptrdiff_t>(keysFrom), keys_.end());
    }
  }
  keys_.resize(keysFrom);
  last->count = std::min<size_t>(object->size(), 64);
  return object;
}

Value Amf3Reader::readVector(uint8_t marker) {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  const uint32_t count = header >> 1;
  const bool fixed = readU8() != 0;
  auto array = Array::create();
  made(array);
  auto& items = array->items();
  switch (marker) {
    case kVectorInt:
      checkCount(count, 4, "int vector");
      array->setVector(Array::VectorKind::Int, fixed);
      items.reserve(count);
      for (uint32_t i = 0; i < count; ++i) items.emplace_back(readI32());
      break;
    case kVectorUint:
      checkCount(count, 4, "uint vector");
      array->setVector(Array::VectorKind::Uint, fixed);
      items.reserve(count);
      for (uint32_t i = 0; i < count; ++i) items.emplace_back(readU32());
      break;
    case kVectorDouble:
      checkCount(count, 8, "double vector");
      array->setVector(Array::VectorKind::Double, fixed);
      items.reserve(count);
      for (uint32_t i = 0; i < count; ++i) items.emplace_back(readDouble());
      break;
    default: {
      array->setVector(Array::VectorKind::Object, fixed, readString());
      checkCount(count, 1, "object vector");
      items.reserve(count);
      const bool rows = startsRows();
      for (uint32_t i = 0; i < count; ++i) {
        if (rows) internal::beginSlabUnit();
        if (!readScalarInto(items)) items.push_back(readValue());
      }
      break;
    }
  }
  return array;
}

Value Amf3Reader::readDictionary() {
  const uint32_t header = readU29();
  if (!(header & 1)) return objectRef(header >> 1);
  const uint32_t count = header >> 1;
  const bool weak = readU8() != 0;
  checkCount(count, 2, "dictionary");
  auto dict = Dictionary::create(weak ? Dictionary::Keys::Weak : Dictionary::Keys::Strong);
  made(dict);
  for (uint32_t i = 0; i < count; ++i) {
    Value key = readValue();
    Value value = readValue();
    // Held: a weak dictionary keeps no key alive, and a key given twice lets its first value go.
    hold(Value(key));
    hold(Value(value));
    dict->set(key, std::move(value));
  }
  return dict;
}

Result<Value> amf3Decode(std::span<const uint8_t> data, const Amf3ReadOptions& options) {
  Amf3Reader reader(data, options);
  return reader.read();
}

}  // namespace rt
