#pragma once
// rt::Value: the dynamic value of the runtime's plain objects: undefined, null, boolean, int, uint, number,
// string (UTF-8) and shared references to Object, Array, Dictionary, ByteArray, Date, XML, Function and
// native objects. Copying a Value copies the reference, so both copies reach the same object; deepClone() copies.
//
// Scalars, strings and references convert into a Value implicitly; getting them out uses named accessors
// (asObject() is a pointer or null, asString() a view or none) and the platform's coercions (toNumber(),
// toInt32(), toString() ...).
//
// A Value takes 24 bytes: a text of up to 16 bytes is kept inside it, a longer one in a block of its own
// that the copies share (texts never change in place).

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"

namespace rt {

class Object;
class Array;
class Dictionary;
class ByteArray;
class Date;
class Xml;

namespace internal {

// A text too long to keep inside a Value, shared by the Value's copies; its bytes follow it.
class SharedText {
 public:
  static SharedText* make(std::string_view text);
  std::string_view view() const { return {reinterpret_cast<const char*>(this + 1), size_}; }
  void retain() { refs_.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
  }

 private:
  SharedText(size_t size, bool cut) : cut_(cut), size_(size) {}
  void destroy() noexcept;
  // Atomic: a text copied on two threads at once (a loader's result, a log line) stays counted right.
  std::atomic<uint32_t> refs_{1};
  // Its block was cut from a decode's slab.
  bool cut_;
  size_t size_;
};

}  // namespace internal

struct Undefined {
  friend bool operator==(Undefined, Undefined) { return true; }
};
struct Null {
  friend bool operator==(Null, Null) { return true; }
};

class Value {
 public:
  // The order matches the alternatives of Storage.
  enum class Kind : uint8_t {
    Undefined,
    Null,
    Boolean,
    Int,
    Uint,
    Number,
    String,
    Object,
    Array,
    Dictionary,
    ByteArray,
    Date,
    Xml,
    Function,
    Native,
  };
  static constexpr int kKindCount = 15;
  // The longest text toString() or a stringify makes of one value.
  static constexpr size_t kMaxValueText = size_t{1} << 20;

  Value() noexcept : raw_(0), kind_(Kind::Undefined) {}
  // Scalars and texts copy and free without a call; the rest go out of line.
  Value(const Value& other) : kind_(other.kind_) {
    if (!owns()) raw_ = other.raw_;
    else if (kind_ == Kind::String) copyText(other);
    else copyOwned(other);
  }
  // A moved-from text stays an empty text, a moved-from reference a null one of its kind.
  Value(Value&& other) noexcept : kind_(other.kind_) {
    if (!owns()) {
      raw_ = other.raw_;
    } else if (kind_ == Kind::String) {
      takeText(other);
    } else if (holdsRef()) {
      new (&ref_) std::shared_ptr<void>(std::move(other.ref_));
    } else {
      moveOwned(other);
    }
  }
  Value& operator=(const Value& other) {
    if (!owns() && !other.owns()) {
      raw_ = other.raw_;
      kind_ = other.kind_;
      return *this;
    }
    // Through a copy: other may live inside what this value holds.
    Value copy(other);
    return *this = std::move(copy);
  }
  Value& operator=(Value&& other) noexcept {
    if (this == &other) return *this;
    if (!owns() && !other.owns()) {
      raw_ = other.raw_;
      kind_ = other.kind_;
      return *this;
    }
    // Taken out first: other may live inside what this value holds.
    Value taken(std::move(other));
    this->~Value();
    return *new (this) Value(std::move(taken));
  }
  ~Value() {
    using Ref = std::shared_ptr<void>;
    if (kind_ == Kind::String) {
      if (textSize_ == kSharedText) text_->release();
    } else if (holdsRef()) {
      ref_.~Ref();
    } else if (owns()) {
      destroyOwned();
    }
  }
  Value(Undefined) noexcept : Value() {}
  Value(Null) noexcept : raw_(0), kind_(Kind::Null) {}
  Value(std::nullptr_t) noexcept : Value(Null{}) {}
  Value(bool b) noexcept : raw_(0), kind_(Kind::Boolean) { bool_ = b; }
  Value(int32_t i) noexcept : raw_(0), kind_(Kind::Int) { int_ = i; }
  Value(uint32_t u) noexcept : raw_(0), kind_(Kind::Uint) { uint_ = u; }
  Value(double d) noexcept : number_(d), kind_(Kind::Number) {}
  // Wider integers become numbers, as the platform's arithmetic would.
  Value(int64_t i) noexcept : Value(static_cast<double>(i)) {}
  Value(uint64_t u) noexcept : Value(static_cast<double>(u)) {}
  Value(const char* s) : Value(std::string_view(s)) {}
  Value(const std::string& s) : Value(std::string_view(s)) {}
  Value(std::string_view s) : kind_(Kind::String) { setText(s); }
  // A text inside a buffer that holds at least 16 readable bytes from its start (a decoder's input): a short
  // one is copied in fixed-width moves, with no call.
  struct InBuffer {
    std::string_view text;
  };
  explicit Value(InBuffer s) : kind_(Kind::String) {
    const size_t size = s.text.size();
    if (size > kInPlaceText) {
      text_ = internal::SharedText::make(s.text);
      textSize_ = kSharedText;
      return;
    }
    uint64_t lo, hi;
    std::memcpy(&lo, s.text.data(), 8);
    std::memcpy(&hi, s.text.data() + 8, 8);
    // The bytes past the text are zeroed, as setText leaves them.
    if (size < 8) {
      lo = std::endian::native == std::endian::little ? lo & ((uint64_t{1} << (size * 8)) - 1) : lo & ~(~uint64_t{0} >> (size * 8));
      hi = 0;
    } else if (size < 16) {
      const size_t tail = size - 8;
      hi = std::endian::native == std::endian::little ? hi & ((uint64_t{1} << (tail * 8)) - 1) : hi & ~(~uint64_t{0} >> (tail * 8));
    }
    std::memcpy(inPlace_, &lo, 8);
    std::memcpy(inPlace_ + 8, &hi, 8);
    textSize_ = static_cast<uint8_t>(size);
  }
  Value(std::shared_ptr<Object> o) { setRef(std::move(o)); }
  Value(std::shared_ptr<Array> a) { setRef(std::move(a)); }
  Value(std::shared_ptr<Dictionary> d) { setRef(std::move(d)); }
  Value(std::shared_ptr<ByteArray> b) { setRef(std::move(b)); }
  Value(std::shared_ptr<Date> d) { setRef(std::move(d)); }
  Value(std::shared_ptr<Xml> x) { setRef(std::move(x)); }
  Value(Function f) : kind_(Kind::Function) { new (&function_) Function(std::move(f)); }
  template <typename T>
    requires std::is_base_of_v<NativeObject, T>
  Value(std::shared_ptr<T> native) {
    setRef(std::static_pointer_cast<NativeObject>(std::move(native)));
  }

  static Value undefined() { return Value(); }
  static Value null() { return Value(Null{}); }

  Kind kind() const { return kind_; }
  bool isUndefined() const { return kind() == Kind::Undefined; }
  bool isNull() const { return kind() == Kind::Null; }
  // Undefined or null.
  bool isNullish() const { return isUndefined() || isNull(); }
  bool isBoolean() const { return kind() == Kind::Boolean; }
  // Int, Uint or Number.
  bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Uint || kind() == Kind::Number; }
  bool isString() const { return kind() == Kind::String; }
  bool isObject() const { return kind() == Kind::Object; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isFunction() const { return kind() == Kind::Function; }
  bool isNative() const { return kind() == Kind::Native; }
  // Any reference kind (Object onwards).
  bool isReference() const { return kind() >= Kind::Object; }

  // The text, or none when the Value holds another kind. The view lasts as long as this Value, unchanged.
  std::optional<std::string_view> asString() const {
    if (kind_ != Kind::String) return std::nullopt;
    return text();
  }
  // Pointer to the held thing, or null when the Value holds another kind.
  Object* asObject() const { return getPtr<Object>(); }
  Array* asArray() const { return getPtr<Array>(); }
  Dictionary* asDictionary() const { return getPtr<Dictionary>(); }
  ByteArray* asByteArray() const { return getPtr<ByteArray>(); }
  Date* asDate() const { return getPtr<Date>(); }
  Xml* asXml() const { return getPtr<Xml>(); }
  const Function* asFunction() const { return kind_ == Kind::Function ? &function_ : nullptr; }
  NativeObject* asNative() const { return getPtr<NativeObject>(); }
  template <typename T>
  T* asNative() const {
    NativeObject* n = asNative();
    return n && n->is<T>() ? static_cast<T*>(n) : nullptr;
  }

  // Shared references, or null when the Value holds another kind.
  std::shared_ptr<Object> objectRef() const;
  std::shared_ptr<Array> arrayRef() const;
  std::shared_ptr<Dictionary> dictionaryRef() const;
  std::shared_ptr<ByteArray> byteArrayRef() const;
  std::shared_ptr<Date> dateRef() const;
  std::shared_ptr<Xml> xmlRef() const;
  std::shared_ptr<NativeObject> nativeRef() const;
  // The object a reference kind points at, whatever its kind; null for scalars, texts and functions.
  std::shared_ptr<void> referent() const;
  template <typename T>
  std::shared_ptr<T> nativeRef() const {
    return asNative<T>() ? std::static_pointer_cast<T>(nativeRef()) : nullptr;
  }

  // The platform's conversions.
  bool toBoolean() const;
  double toNumber() const;
  int32_t toInt32() const;
  uint32_t toUint32() const;
  // Arrays join their items; text longer than kMaxValueText is cut there and an error is logged.
  std::string toString() const;
  // The text under which this value keys an object or index: like toString().
  std::string toKey() const { return toString(); }
  // The platform's typeof text ("undefined", "object", "boolean", "number", "string", "function", "xml").
  const char* typeOf() const;

  // ==: with the platform's coercions between numbers, strings and booleans; references by identity.
  bool looseEquals(const Value& other) const;
  // ===: same kind family and value; numbers compare across Int, Uint and Number; references by identity.
  bool strictEquals(const Value& other) const;
  // Same as strictEquals, so Values can sit in containers and test expectations.
  friend bool operator==(const Value& a, const Value& b) { return a.strictEquals(b); }

  // A copy that shares no reference with this value (cycles and shared references preserved).
  Value deepClone() const;

 private:
  static std::string joinArray(const Array& array);

  // A text of at most this many bytes is kept inside the Value.
  static constexpr size_t kInPlaceText = 16;
  static constexpr uint8_t kSharedText = 0xFF;
  std::string_view text() const {
    return textSize_ == kSharedText ? text_->view() : std::string_view(inPlace_, textSize_);
  }
  void setText(std::string_view s) {
    if (s.size() <= kInPlaceText) {
      // Filled whole, so a copy of all 16 bytes reads none that was never written.
      std::memset(inPlace_, 0, kInPlaceText);
      if (!s.empty()) std::memcpy(inPlace_, s.data(), s.size());
      textSize_ = static_cast<uint8_t>(s.size());
    } else {
      text_ = internal::SharedText::make(s);
      textSize_ = kSharedText;
    }
  }
  void copyText(const Value& other) {
    textSize_ = other.textSize_;
    if (textSize_ == kSharedText) {
      text_ = other.text_;
      text_->retain();
    } else {
      std::memcpy(inPlace_, other.inPlace_, kInPlaceText);
    }
  }
  void takeText(Value& other) noexcept {
    textSize_ = other.textSize_;
    if (textSize_ == kSharedText) text_ = other.text_;
    else std::memcpy(inPlace_, other.inPlace_, kInPlaceText);
    other.textSize_ = 0;
  }

  // Kinds from String on hold something with a destructor.
  bool owns() const { return kind_ >= Kind::String; }
  bool holdsRef() const { return kind_ >= Kind::Object && kind_ != Kind::Function; }
  void copyOwned(const Value& other);
  void moveOwned(Value& other) noexcept;
  void destroyOwned() noexcept;
  // The referent of a reference kind, for identity; null otherwise.
  const void* address() const;

  // The kind that holds a reference to T.
  template <typename T>
  static constexpr Kind kindOf() {
    if constexpr (std::is_same_v<T, Object>) return Kind::Object;
    else if constexpr (std::is_same_v<T, Array>) return Kind::Array;
    else if constexpr (std::is_same_v<T, Dictionary>) return Kind::Dictionary;
    else if constexpr (std::is_same_v<T, ByteArray>) return Kind::ByteArray;
    else if constexpr (std::is_same_v<T, Date>) return Kind::Date;
    else if constexpr (std::is_same_v<T, Xml>) return Kind::Xml;
    else return Kind::Native;
  }

  // A null reference is null, as the platform has no typed null.
  template <typename T>
  void setRef(std::shared_ptr<T> ref) {
    if (!ref) {
      raw_ = 0;
      kind_ = Kind::Null;
      return;
    }
    kind_ = kindOf<T>();
    new (&ref_) std::shared_ptr<void>(std::move(ref));
  }
  template <typename T>
  std::shared_ptr<T> getRef() const {
    return kind_ == kindOf<T>() ? std::static_pointer_cast<T>(ref_) : nullptr;
  }
  template <typename T>
  T* getPtr() const {
    return kind_ == kindOf<T>() ? static_cast<T*>(ref_.get()) : nullptr;
  }

  union {
    uint64_t raw_;
    bool bool_;
    int32_t int_;
    uint32_t uint_;
    double number_;
    // A text of kind String: in place when textSize_ says its size, else shared.
    char inPlace_[kInPlaceText];
    internal::SharedText* text_;
    // Every reference kind, as the pointer its kind names (a NativeObject* for natives).
    std::shared_ptr<void> ref_;
    Function function_;
  };
  // For kind String only: the size of the text in place, or kSharedText.
  uint8_t textSize_ = 0;
  Kind kind_;
};

// ToString of a number: "1" for 1.0, "NaN", "Infinity", "-Infinity", the shortest text that reads back.
std::string numberToString(double d);
// ToNumber of a string: decimal and 0x hexadecimal after trimming white space; "" is 0; otherwise NaN.
double stringToNumber(std::string_view s);
int32_t toInt32(double d);
uint32_t toUint32(double d);

}  // namespace rt
