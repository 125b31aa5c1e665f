#pragma once
// rt::Value: the dynamic value of the runtime's plain objects: undefined, null, boolean, int, uint, number,
// string (UTF-8) and shared references to Object, Array, Dictionary, ByteArray, Date, XML, Function and
// native objects. Copying a Value copies the reference, so both copies reach the same object; deepClone() copies.
//
// Scalars, strings and references convert into a Value implicitly; getting them out uses named accessors
// (asObject() is a pointer or null) and the platform's coercions (toNumber(), toInt32(), toString() ...).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"

namespace rt {

class Object;
class Array;
class Dictionary;
class ByteArray;
class Date;
class Xml;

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

  Value() = default;
  // Out of line, so the variant's visitation is compiled once rather than in every unit.
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();
  Value(Undefined) {}
  Value(Null) : storage_(Null{}) {}
  Value(std::nullptr_t) : storage_(Null{}) {}
  Value(bool b) : storage_(b) {}
  Value(int32_t i) : storage_(i) {}
  Value(uint32_t u) : storage_(u) {}
  Value(double d) : storage_(d) {}
  // Wider integers become numbers, as the platform's arithmetic would.
  Value(int64_t i) : storage_(static_cast<double>(i)) {}
  Value(uint64_t u) : storage_(static_cast<double>(u)) {}
  Value(const char* s) : storage_(std::string(s)) {}
  Value(std::string s) : storage_(std::move(s)) {}
  Value(std::string_view s) : storage_(std::string(s)) {}
  Value(std::shared_ptr<Object> o);
  Value(std::shared_ptr<Array> a);
  Value(std::shared_ptr<Dictionary> d);
  Value(std::shared_ptr<ByteArray> b);
  Value(std::shared_ptr<Date> d);
  Value(std::shared_ptr<Xml> x);
  Value(Function f) : storage_(std::move(f)) {}
  template <typename T>
    requires std::is_base_of_v<NativeObject, T>
  Value(std::shared_ptr<T> native) {
    if (native) storage_ = std::static_pointer_cast<NativeObject>(std::move(native));
    else storage_ = Null{};
  }

  static Value undefined() { return Value(); }
  static Value null() { return Value(Null{}); }

  Kind kind() const { return static_cast<Kind>(storage_.index()); }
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

  // Pointer to the held thing, or null when the Value holds another kind.
  const std::string* asString() const { return std::get_if<std::string>(&storage_); }
  Object* asObject() const;
  Array* asArray() const;
  Dictionary* asDictionary() const;
  ByteArray* asByteArray() const;
  Date* asDate() const;
  Xml* asXml() const;
  const Function* asFunction() const { return std::get_if<Function>(&storage_); }
  NativeObject* asNative() const;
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

  using Storage = std::variant<Undefined, Null, bool, int32_t, uint32_t, double, std::string,
                               std::shared_ptr<Object>, std::shared_ptr<Array>, std::shared_ptr<Dictionary>,
                               std::shared_ptr<ByteArray>, std::shared_ptr<Date>, std::shared_ptr<Xml>, Function,
                               std::shared_ptr<NativeObject>>;
  static_assert(std::variant_size_v<Storage> == kKindCount, "Kind and Storage must list the same kinds");

  template <typename T>
  void setRef(std::shared_ptr<T> ref) {
    if (ref) storage_ = std::move(ref);
    else storage_ = Null{};
  }
  template <typename T>
  std::shared_ptr<T> getRef() const {
    const auto* p = std::get_if<std::shared_ptr<T>>(&storage_);
    return p ? *p : nullptr;
  }
  template <typename T>
  T* getPtr() const {
    const auto* p = std::get_if<std::shared_ptr<T>>(&storage_);
    return p ? p->get() : nullptr;
  }

  Storage storage_;
};

// ToString of a number: "1" for 1.0, "NaN", "Infinity", "-Infinity", the shortest text that reads back.
std::string numberToString(double d);
// ToNumber of a string: decimal and 0x hexadecimal after trimming white space; "" is 0; otherwise NaN.
double stringToNumber(std::string_view s);
int32_t toInt32(double d);
uint32_t toUint32(double d);

}  // namespace rt
