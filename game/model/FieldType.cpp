/*
 * Converts loosely typed values to the form a field's type calls for. The numeric conversions
 * share one rule for reading a value as a number, and convertField picks the conversion from the
 * type. zeroOf supplies the value for a column with nothing stored, and isScalar separates types
 * with a plain default from containers.
 */
#include "game/model/FieldType.h"

#include <cmath>

#include "engine/value/Array.h"

namespace model {

double fieldNumber(const rt::Value& v) {
  // No value is settled before any parsing, so it counts as 0.
  if (v.isNullish()) return 0;
  if (const auto s = v.asString()) return rt::stringToNumber(*s);
  return v.toNumber();
}

uint32_t toFieldU32(const rt::Value& v) {
  // A value already held as unsigned skips the detour through double.
  if (v.kind() == rt::Value::Kind::Uint) return v.toUint32();
  return rt::toUint32(fieldNumber(v));
}

int32_t toFieldI32(const rt::Value& v) { return rt::toInt32(fieldNumber(v)); }

double toFieldReal(const rt::Value& v) { return fieldNumber(v); }

bool toFieldBool(const rt::Value& v) { return v.toBoolean(); }

rt::Value toFieldText(const rt::Value& v) {
  if (v.isNullish()) return rt::Value::null();
  if (v.isString()) return v;
  if (v.isBoolean()) return v.toBoolean() ? "true" : "false";
  if (v.isNumber()) return rt::numberToString(v.toNumber());
  return v.toString();
}

rt::Value convertField(FieldType type, const rt::Value& v) {
  switch (type) {
    case FieldType::U32: return toFieldU32(v);
    case FieldType::I32: return toFieldI32(v);
    case FieldType::Real: return toFieldReal(v);
    case FieldType::Text: return toFieldText(v);
    case FieldType::Bool: return toFieldBool(v);
    case FieldType::Array:
    case FieldType::List: return v.isArray() ? v : rt::Value::null();
    // A mismatch gives null, not an empty container: the number 5 reads as null for Record, while
    // Object lets the same 5 through.
    case FieldType::Record: return v.isObject() ? v : rt::Value::null();
    case FieldType::Object: return v;
  }
  return v;
}

rt::Value zeroOf(FieldType type) {
  switch (type) {
    case FieldType::U32: return uint32_t{0};
    case FieldType::I32: return int32_t{0};
    case FieldType::Real: return 0.0;
    case FieldType::Text: return "";
    case FieldType::Bool: return false;
    // Containers have no shared zero; callers get null and must check for it.
    case FieldType::Array:
    case FieldType::Object:
    case FieldType::Record:
    case FieldType::List: return rt::Value::null();
  }
  return rt::Value::null();
}

bool isScalar(FieldType type) {
  switch (type) {
    case FieldType::U32:
    case FieldType::I32:
    case FieldType::Real:
    case FieldType::Text:
    case FieldType::Bool: return true;
    case FieldType::Array:
    case FieldType::Object:
    case FieldType::Record:
    case FieldType::List: return false;
  }
  return false;
}

}  // namespace model
