/*
 * Carries out the coercions, comparisons, text conversion and deep copying of the runtime's
 * dynamic values by switching on the stored kind. The conversions lean on one another: a reference
 * with no numeric value of its own becomes a number by way of its text, and loose comparison tries
 * both conversions before it falls back on the strict one. kind_ names the live member of the
 * union, so it has to be tested before a member is read. Allocation of long texts and the call
 * operator of Function are here too.
 */
#include "engine/value/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"
#include "engine/value/Slabs.h"
#include "engine/value/Xml.h"

namespace rt {

namespace internal {

// The object and its bytes share one block, because view() looks for the text right behind the
// object. A 20-byte text takes sizeof(SharedText) + 20 bytes, with no terminating zero. The count
// starts at 1, and that reference belongs to the caller.
SharedText* SharedText::make(std::string_view text) {
  const size_t bytes = sizeof(SharedText) + text.size();
  const bool cut = cuttingSlabs();
  void* block = cut ? cutSlabBlock(bytes) : ::operator new(bytes);
  // The object remembers where its block came from, since destroy() must hand it back to the same
  // allocator.
  auto* shared = new (block) SharedText(text.size(), cut);
  std::memcpy(static_cast<char*>(block) + sizeof(SharedText), text.data(), text.size());
  return shared;
}

void SharedText::destroy() noexcept {
  // Read before the destructor runs, as the fields may not be touched after it.
  const bool cut = cut_;
  this->~SharedText();
  if (cut) releaseSlabBlock(this);
  else ::operator delete(this);
}

}  // namespace internal

// Texts are handled inline; these see functions and references only.
void Value::copyOwned(const Value& other) {
  // The union holds no live member yet, so one is constructed in place; an assignment would treat
  // raw bytes as an existing object. The caller has already set kind_.
  if (kind_ == Kind::Function) new (&function_) Function(other.function_);
  else new (&ref_) std::shared_ptr<void>(other.ref_);
}

void Value::moveOwned(Value& other) noexcept {
  // other keeps its kind_, so its moved-from member is still destroyed by other's own destructor.
  if (kind_ == Kind::Function) new (&function_) Function(std::move(other.function_));
  else new (&ref_) std::shared_ptr<void>(std::move(other.ref_));
}

void Value::destroyOwned() noexcept {
  using Ref = std::shared_ptr<void>;
  if (kind_ == Kind::Function) function_.~Function();
  else ref_.~Ref();
}

std::shared_ptr<Object> Value::objectRef() const { return getRef<Object>(); }
std::shared_ptr<Array> Value::arrayRef() const { return getRef<Array>(); }
std::shared_ptr<Dictionary> Value::dictionaryRef() const { return getRef<Dictionary>(); }
std::shared_ptr<ByteArray> Value::byteArrayRef() const { return getRef<ByteArray>(); }
std::shared_ptr<Date> Value::dateRef() const { return getRef<Date>(); }
std::shared_ptr<Xml> Value::xmlRef() const { return getRef<Xml>(); }
// setRef stores natives as NativeObject*, so the void pointer must be cast back to exactly that
// type before any cast to a derived class.
std::shared_ptr<NativeObject> Value::nativeRef() const { return getRef<NativeObject>(); }

// A function counts as a reference for isReference() but lives in function_, so ref_ must not be
// read for it.
std::shared_ptr<void> Value::referent() const { return holdsRef() ? ref_ : nullptr; }

const void* Value::address() const { return holdsRef() ? ref_.get() : nullptr; }

bool Value::toBoolean() const {
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return false;
    case Kind::Boolean: return bool_;
    case Kind::Int: return int_ != 0;
    case Kind::Uint: return uint_ != 0;
    case Kind::Number: {
      const double d = number_;
      return d != 0 && !std::isnan(d);
    }
    // Only emptiness counts, so "0" and "false" are true. A shared text has kSharedText here,
    // which is not zero either.
    case Kind::String: return textSize_ != 0;
    case Kind::Object:
    case Kind::Array:
    case Kind::Dictionary:
    case Kind::ByteArray:
    case Kind::Date:
    case Kind::Xml:
    case Kind::Function:
    case Kind::Native: return true;
  }
  return false;
}

double Value::toNumber() const {
  switch (kind()) {
    case Kind::Undefined: return std::numeric_limits<double>::quiet_NaN();
    case Kind::Null: return 0;
    case Kind::Boolean: return bool_ ? 1 : 0;
    case Kind::Int: return int_;
    case Kind::Uint: return uint_;
    case Kind::Number: return number_;
    case Kind::String: return stringToNumber(text());
    case Kind::Date: return asDate()->time();
    case Kind::Object:
    case Kind::Array:
    case Kind::Dictionary:
    case Kind::ByteArray:
    case Kind::Xml:
    case Kind::Function:
    // The text decides: an empty array gives "" and so 0, [5] gives "5" and so 5, while "[object
    // Object]" gives NaN.
    case Kind::Native: return stringToNumber(toString());
  }
  return 0;
}

// Other kinds pass through double, which holds any 32-bit integer exactly, and then wrap modulo
// 2^32. NaN and the infinities become 0.
int32_t Value::toInt32() const {
  if (kind() == Kind::Int) return int_;
  return rt::toInt32(toNumber());
}

uint32_t Value::toUint32() const {
  if (kind() == Kind::Uint) return uint_;
  return rt::toUint32(toNumber());
}

namespace {

// Joining arrays that share children can produce text exponential in the input's size, so the text is cut
// at a limit and the cut is reported.
struct ArrayJoin {
  // The arrays being joined at the moment, outermost first. Only ancestors are listed, so an array
  // that occurs twice side by side is joined both times.
  std::vector<const Array*> open;
  std::string out;
  bool cut = false;

  void join(const Array& array) {
    // An array that contains itself joins as empty text there, as the platform's join does.
    if (std::find(open.begin(), open.end(), &array) != open.end()) return;
    open.push_back(&array);
    const auto& items = array.items();
    // The flag is tested at every level, so a cut deep inside also ends the enclosing joins and
    // nothing is added after it.
    for (size_t i = 0; i < items.size() && !cut; ++i) {
      if (i) out += ',';
      if (const Array* inner = items[i].asArray()) join(*inner);
      else if (const auto text = items[i].asString()) out += *text;
      else if (!items[i].isNullish()) out += items[i].toString();
      // Checked after each item, so out can exceed the limit for a moment by the length of that
      // item.
      if (out.size() > Value::kMaxValueText) {
        out.resize(Value::kMaxValueText);
        cut = true;
      }
    }
    open.pop_back();
  }
};

}  // namespace

std::string Value::joinArray(const Array& array) {
  ArrayJoin join;
  join.join(array);
  if (join.cut) logError("Array text cut at {} bytes", kMaxValueText);
  // A member of a local is not moved implicitly on return; without std::move the whole text would
  // be copied.
  return std::move(join.out);
}

std::string Value::toString() const {
  switch (kind()) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return bool_ ? "true" : "false";
    case Kind::Int: return std::to_string(int_);
    case Kind::Uint: return std::to_string(uint_);
    case Kind::Number: return numberToString(number_);
    case Kind::String: return std::string(text());
    case Kind::Object: return "[object Object]";
    case Kind::Array: return joinArray(*asArray());
    case Kind::Dictionary: return "[object Dictionary]";
    case Kind::ByteArray: return asByteArray()->toString();
    case Kind::Date: return asDate()->toString();
    case Kind::Xml: return asXml()->text();
    case Kind::Function: return "function Function() {}";
    case Kind::Native: return fmt::format("[object {}]", asNative()->classInfo().shortName());
  }
  return {};
}

const char* Value::typeOf() const {
  switch (kind()) {
    case Kind::Undefined: return "undefined";
    case Kind::Boolean: return "boolean";
    case Kind::Int:
    case Kind::Uint:
    case Kind::Number: return "number";
    case Kind::String: return "string";
    // Only the E4X flavour has a type name of its own; a legacy document reports as a plain
    // object.
    case Kind::Xml: return asXml()->isDocument() ? "object" : "xml";
    case Kind::Function: return "function";
    case Kind::Null:
    case Kind::Object:
    case Kind::Array:
    case Kind::Dictionary:
    case Kind::ByteArray:
    case Kind::Date:
    case Kind::Native: return "object";
  }
  return "object";
}

bool Value::strictEquals(const Value& other) const {
  // Comes before the kind check so that Int 1 equals Number 1.0. Comparing as doubles also makes
  // NaN unequal to itself.
  if (isNumber() && other.isNumber()) return toNumber() == other.toNumber();
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return true;
    case Kind::Boolean: return bool_ == other.bool_;
    case Kind::String: return text() == other.text();
    case Kind::Function: return function_ == other.function_;
    default: return address() == other.address();  // references: identity
  }
}

bool Value::looseEquals(const Value& other) const {
  // XML values compare by their text.
  if (kind() == Kind::Xml && other.kind() == Kind::Xml) return asXml()->text() == other.asXml()->text();
  // Same kinds need no coercion. XML pairs must be handled before this line, or they would be
  // compared by identity.
  if (kind() == other.kind() || (isNumber() && other.isNumber())) return strictEquals(other);
  if (isNullish() && other.isNullish()) return true;
  // Must precede the numeric comparison: null converts to 0 there and would equal 0 and false.
  if (isNullish() || other.isNullish()) return false;
  const bool thisScalar = !isReference();
  const bool otherScalar = !other.isReference();
  if (thisScalar && otherScalar) {
    if (isString() && other.isString()) return *asString() == *other.asString();
    // Mixed scalars meet as numbers: "1" == true compares 1 with 1 and holds, while "true" == true
    // compares NaN with 1 and does not.
    return toNumber() == other.toNumber();
  }
  if (thisScalar != otherScalar) {
    // A reference against a scalar compares through its primitive text.
    const Value& ref = thisScalar ? other : *this;
    const Value& scalar = thisScalar ? *this : other;
    // An array [1] against the number 1 becomes "1" and then 1, so the two are equal. Against a
    // string the texts are compared as they are, without a numeric step.
    const Value primitive(ref.toString());
    return scalar.isString() ? *scalar.asString() == *primitive.asString()
                             : scalar.toNumber() == primitive.toNumber();
  }
  // Two references of different kinds end up here, and strictEquals turns them down at its kind
  // check.
  return strictEquals(other);
}

namespace {

// Copies a graph of values once per reference, so shared references stay shared and cycles close.
class Cloner {
 public:
  Value clone(const Value& v) {
    // Scalars and texts have no identity to preserve. Functions and natives are returned as they
    // are, so the copy refers to the same ones as the source.
    if (!v.isReference() || v.isFunction() || v.isNative()) return v;
    const void* key = identity(v);
    if (auto it = done_.find(key); it != done_.end()) return it->second;
    if (const Object* o = v.asObject()) {
      // On the source object's shape: the keys are shared, not copied.
      auto copy = Object::createLike(*o);
      // Recorded before the items are cloned: an object that reaches itself then finds this
      // unfinished copy, where otherwise the recursion would never end.
      done_.emplace(key, copy);
      for (const auto& [k, item] : o->entries()) copy->set(k, clone(item));
      return copy;
    }
    if (const Array* a = v.asArray()) {
      auto copy = Array::create();
      done_.emplace(key, copy);
      copy->setVector(a->vectorKind(), a->vectorFixed(), a->vectorTypeName());
      copy->items().reserve(a->size());
      for (const auto& item : a->items()) copy->push(clone(item));
      // An array can carry named entries besides its items; the copy gets that part only when the
      // source has one.
      if (a->associative())
        for (const auto& [k, item] : a->associative()->entries()) copy->ensureAssociative().set(k, clone(item));
      return copy;
    }
    if (const Dictionary* d = v.asDictionary()) {
      auto copy = Dictionary::create(d->weakKeys() ? Dictionary::Keys::Weak : Dictionary::Keys::Strong);
      done_.emplace(key, copy);
      // Strong keys are copied with the graph. Weak keys stay the same objects: a copy held only by a weak
      // key would die at once.
      for (const auto& [k, item] : d->entries()) copy->set(d->weakKeys() ? k : clone(k), clone(item));
      return copy;
    }
    // These kinds hold no Values to walk into, so no cycle can pass through them and the copy may
    // be recorded after it is made.
    Value copy;
    if (const ByteArray* b = v.asByteArray()) copy = b->clone();
    else if (const Date* date = v.asDate()) copy = date->clone();
    else if (const Xml* x = v.asXml()) copy = x->clone();
    done_.emplace(key, copy);
    return copy;
  }

 private:
  // The address of the source object serves as its key. Callers have already ruled out scalars,
  // functions and natives, so one of these six kinds matches.
  static const void* identity(const Value& v) {
    if (v.asObject()) return v.asObject();
    if (v.asArray()) return v.asArray();
    if (v.asDictionary()) return v.asDictionary();
    if (v.asByteArray()) return v.asByteArray();
    if (v.asDate()) return v.asDate();
    return v.asXml();
  }

  // Source address to finished or still filling copy. The Values also keep the copies alive until
  // the walk is over.
  std::unordered_map<const void*, Value> done_;
};

// Needs at < s.size(). On success width receives the byte length of the space character (1 to 3);
// on failure it is left alone.
bool isEcmaSpace(std::string_view s, size_t at, size_t* width) {
  const auto c = static_cast<uint8_t>(s[at]);
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
    *width = 1;
    return true;
  }
  // U+00A0, U+FEFF, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 in UTF-8.
  auto at2 = [&](uint8_t a, uint8_t b) {
    return at + 1 < s.size() && c == a && static_cast<uint8_t>(s[at + 1]) == b;
  };
  if (at2(0xC2, 0xA0)) {
    *width = 2;
    return true;
  }
  // The remaining candidates take three bytes, so a shorter rest cannot match and must not be
  // read.
  if (at + 2 >= s.size()) return false;
  const auto b1 = static_cast<uint8_t>(s[at + 1]);
  const auto b2 = static_cast<uint8_t>(s[at + 2]);
  const bool space = (c == 0xEF && b1 == 0xBB && b2 == 0xBF) || (c == 0xE1 && b1 == 0x9A && b2 == 0x80) ||
                     (c == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) ||
                     (c == 0xE2 && b1 == 0x81 && b2 == 0x9F) || (c == 0xE3 && b1 == 0x80 && b2 == 0x80);
  if (space) *width = 3;
  return space;
}

std::string_view trimEcmaSpace(std::string_view s) {
  size_t width = 0;
  while (!s.empty() && isEcmaSpace(s, 0, &width)) s.remove_prefix(width);
  // From the back: test each possible start of a trailing space character.
  bool trimmed = true;
  while (!s.empty() && trimmed) {
    trimmed = false;
    for (size_t w = 1; w <= 3 && w <= s.size(); ++w) {
      // The width has to match w, or a space before other text would count: in "a x", w = 2 finds
      // the space with width 1, and cutting two bytes would lose the x. A trailing C2 A0 fails at
      // w = 1 and is removed at w = 2.
      if (isEcmaSpace(s, s.size() - w, &width) && width == w) {
        s.remove_suffix(w);
        trimmed = true;
        break;
      }
    }
  }
  return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when s is a StrDecimalLiteral without its sign: digits, an optional fraction, an optional exponent.
bool isDecimalLiteral(std::string_view s) {
  size_t i = 0, digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "e5" fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Anything left over, as in "12px", makes the whole text invalid.
  return i == s.size();
}

}  // namespace

// The table of copies lives for one call, so shared references are preserved within a call but not
// between two calls.
Value Value::deepClone() const { return Cloner().clone(*this); }

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  // Zero must leave early, as the digit layout below would give -0 no special care.
  if (d == 0) return "0";  // and -0
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Shortest round-trip digits, then laid out as ECMAScript's Number::toString does.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  // The exponent text carries a sign and padding, such as "+02", which atoi reads as 2.
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  const int k = static_cast<int>(digits.size());
  // n is the position of the decimal point counted from the first digit, k the number of digits.
  // 123.45 prints as 1.2345e+02, so digits is "12345", k = 5 and n = 3.
  const int n = exponent + 1;
  std::string out = d < 0 ? "-" : "";
  // An integer: 1e20 has k = 1 and n = 21 and gets 20 zeros. 1e21 has n = 22 and falls through to
  // the exponent form "1e+21".
  if (k <= n && n <= 21) {
    out += digits;
    out.append(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    out += digits.substr(0, static_cast<size_t>(n));
    out += '.';
    out += digits.substr(static_cast<size_t>(n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-n), '0');
    out += digits;
  } else {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += n - 1 >= 0 ? '+' : '-';
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

double stringToNumber(std::string_view text) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  std::string_view s = trimEcmaSpace(text);
  if (s.empty()) return 0;
  // Tested before any sign is taken off, so "-0x10" misses this branch and ends as NaN. "0x" alone
  // is too short and is NaN as well.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    double result = 0;
    for (char c : s.substr(2)) {
      int digit;
      if (isDigit(c)) digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return kNaN;
      // Accumulated in a double, so long inputs lose precision instead of wrapping. "0x1F" gives 1
      // * 16 + 15 = 31.
      result = result * 16 + digit;
    }
    return result;
  }
  bool negative = false;
  std::string_view body = s;
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity") return negative ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
  if (!isDecimalLiteral(body)) return kNaN;
  // Validated above, so strtod sees only a decimal literal (no hex floats, "inf" or "nan").
  const std::string copy(s);
  return std::strtod(copy.c_str(), nullptr);
}

uint32_t toUint32(double d) {
  if (!std::isfinite(d)) return 0;
  const double t = std::trunc(d);
  // fmod keeps the sign of t, so -1 stays -1 and gets 2^32 added below, giving 4294967295. Casting
  // a negative or too large double directly would be undefined.
  const double m = std::fmod(t, 4294967296.0);
  return static_cast<uint32_t>(m < 0 ? m + 4294967296.0 : m);
}

// The upper half wraps to negative numbers: 4294967295 becomes -1.
int32_t toInt32(double d) { return static_cast<int32_t>(toUint32(d)); }

}  // namespace rt

namespace rt {

Value Function::operator()(Args args) const {
  // A function with no callable, or with an expired one, yields undefined instead of failing.
  if (!callable_ || callable_->expired()) return Value();
  return callable_->call(args);
}

Value Function::operator()() const { return (*this)(Args()); }

}  // namespace rt
