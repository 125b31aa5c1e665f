#include "engine/value/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace rt {

Value::Value(std::shared_ptr<Object> o) { setRef(std::move(o)); }
Value::Value(std::shared_ptr<Array> a) { setRef(std::move(a)); }
Value::Value(std::shared_ptr<Dictionary> d) { setRef(std::move(d)); }
Value::Value(std::shared_ptr<ByteArray> b) { setRef(std::move(b)); }
Value::Value(std::shared_ptr<Date> d) { setRef(std::move(d)); }
Value::Value(std::shared_ptr<Xml> x) { setRef(std::move(x)); }

Object* Value::asObject() const { return getPtr<Object>(); }
Array* Value::asArray() const { return getPtr<Array>(); }
Dictionary* Value::asDictionary() const { return getPtr<Dictionary>(); }
ByteArray* Value::asByteArray() const { return getPtr<ByteArray>(); }
Date* Value::asDate() const { return getPtr<Date>(); }
Xml* Value::asXml() const { return getPtr<Xml>(); }
NativeObject* Value::asNative() const { return getPtr<NativeObject>(); }
std::shared_ptr<Object> Value::objectRef() const { return getRef<Object>(); }
std::shared_ptr<Array> Value::arrayRef() const { return getRef<Array>(); }
std::shared_ptr<Dictionary> Value::dictionaryRef() const { return getRef<Dictionary>(); }
std::shared_ptr<ByteArray> Value::byteArrayRef() const { return getRef<ByteArray>(); }
std::shared_ptr<Date> Value::dateRef() const { return getRef<Date>(); }
std::shared_ptr<Xml> Value::xmlRef() const { return getRef<Xml>(); }
std::shared_ptr<NativeObject> Value::nativeRef() const { return getRef<NativeObject>(); }

bool Value::toBoolean() const {
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return false;
    case Kind::Boolean: return std::get<bool>(storage_);
    case Kind::Int: return std::get<int32_t>(storage_) != 0;
    case Kind::Uint: return std::get<uint32_t>(storage_) != 0;
    case Kind::Number: {
      const double d = std::get<double>(storage_);
      return d != 0 && !std::isnan(d);
    }
    case Kind::String: return !std::get<std::string>(storage_).empty();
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
    case Kind::Boolean: return std::get<bool>(storage_) ? 1 : 0;
    case Kind::Int: return std::get<int32_t>(storage_);
    case Kind::Uint: return std::get<uint32_t>(storage_);
    case Kind::Number: return std::get<double>(storage_);
    case Kind::String: return stringToNumber(std::get<std::string>(storage_));
    case Kind::Object:
    case Kind::Array:
    case Kind::Dictionary:
    case Kind::ByteArray:
    case Kind::Date:
    case Kind::Xml:
    case Kind::Function:
    case Kind::Native: return stringToNumber(toString());
  }
  return 0;
}

int32_t Value::toInt32() const {
  if (kind() == Kind::Int) return std::get<int32_t>(storage_);
  return rt::toInt32(toNumber());
}

uint32_t Value::toUint32() const {
  if (kind() == Kind::Uint) return std::get<uint32_t>(storage_);
  return rt::toUint32(toNumber());
}

std::string Value::toString() const {
  switch (kind()) {
    case Kind::Undefined: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return std::get<bool>(storage_) ? "true" : "false";
    case Kind::Int: return std::to_string(std::get<int32_t>(storage_));
    case Kind::Uint: return std::to_string(std::get<uint32_t>(storage_));
    case Kind::Number: return numberToString(std::get<double>(storage_));
    case Kind::String: return std::get<std::string>(storage_);
    case Kind::Object: return "[object Object]";
    case Kind::Array: {
      std::string out;
      const auto& items = asArray()->items();
      for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        if (!items[i].isNullish()) out += items[i].toString();
      }
      return out;
    }
    case Kind::Dictionary: return "[object Dictionary]";
    case Kind::ByteArray: return "[object ByteArray]";
    case Kind::Date: return "[object Date]";
    case Kind::Xml: return "[object XML]";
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
    case Kind::Xml: return "xml";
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
  if (isNumber() && other.isNumber()) return toNumber() == other.toNumber();
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null: return true;
    case Kind::Boolean: return std::get<bool>(storage_) == std::get<bool>(other.storage_);
    case Kind::String: return std::get<std::string>(storage_) == std::get<std::string>(other.storage_);
    case Kind::Function: return std::get<Function>(storage_) == std::get<Function>(other.storage_);
    default: return storage_ == other.storage_;  // references: identity
  }
}

bool Value::looseEquals(const Value& other) const {
  if (kind() == other.kind() || (isNumber() && other.isNumber())) return strictEquals(other);
  if (isNullish() && other.isNullish()) return true;
  if (isNullish() || other.isNullish()) return false;
  const bool thisScalar = !isReference();
  const bool otherScalar = !other.isReference();
  if (thisScalar && otherScalar) {
    if (isString() && other.isString()) return *asString() == *other.asString();
    return toNumber() == other.toNumber();
  }
  if (thisScalar != otherScalar) {
    // A reference against a scalar compares through its primitive text.
    const Value& ref = thisScalar ? other : *this;
    const Value& scalar = thisScalar ? *this : other;
    const Value primitive(ref.toString());
    return scalar.isString() ? *scalar.asString() == *primitive.asString()
                             : scalar.toNumber() == primitive.toNumber();
  }
  return strictEquals(other);
}

Value Value::deepClone() const {
  // Plain objects and arrays; other reference kinds are shared until their own clone lands.
  if (const Object* o = asObject()) {
    auto copy = Object::create();
    copy->setClassName(o->className());
    for (const auto& [k, v] : o->entries()) copy->set(k, v.deepClone());
    return copy;
  }
  if (const Array* a = asArray()) {
    auto copy = Array::create();
    for (const auto& v : a->items()) copy->push(v.deepClone());
    if (a->associative())
      for (const auto& [k, v] : a->associative()->entries()) copy->ensureAssociative().set(k, v.deepClone());
    return copy;
  }
  return *this;
}

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == 0) return "0";
  if (std::trunc(d) == d && std::fabs(d) < 1e21) return fmt::format("{:.0f}", d);
  return fmt::format("{}", d);
}

double stringToNumber(std::string_view s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  if (s.empty()) return 0;
  const std::string text(s);
  const char* begin = text.c_str();
  char* end = nullptr;
  double result;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    result = static_cast<double>(std::strtoull(begin + 2, &end, 16));
    if (end == begin + 2) return std::numeric_limits<double>::quiet_NaN();
  } else {
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (text.find_first_of("nNiI") != std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    result = std::strtod(begin, &end);
  }
  return end == begin + text.size() ? result : std::numeric_limits<double>::quiet_NaN();
}

uint32_t toUint32(double d) {
  if (!std::isfinite(d)) return 0;
  const double t = std::trunc(d);
  const double m = std::fmod(t, 4294967296.0);
  return static_cast<uint32_t>(m < 0 ? m + 4294967296.0 : m);
}

int32_t toInt32(double d) { return static_cast<int32_t>(toUint32(d)); }

}  // namespace rt

namespace rt {

Value Function::operator()(Args args) const {
  if (!callable_ || callable_->expired()) return Value();
  return callable_->call(args);
}

Value Function::operator()() const { return (*this)(Args()); }

}  // namespace rt
