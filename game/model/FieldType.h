#pragma once
// The neutral field types of the model kit and the conversion of a stored value to a field's type, which
// every getter applies on read and every setter before it compares and stores.

#include <cstdint>
#include <string>

#include "engine/value/Value.h"

namespace model {

enum class FieldType : uint8_t {
  U32,     ///< unsigned 32-bit integer
  I32,     ///< signed 32-bit integer
  Real,    ///< 64-bit floating point
  Text,    ///< text; no value stays "no text", distinct from ""
  Bool,    ///< boolean
  Array,   ///< raw array, returned by reference
  Object,  ///< raw value, returned as stored
  Record,  ///< nested plain object viewed through a nested model
  List,    ///< array of row objects viewed through a state list
};

// A stored value as a number: no value 0, booleans 1 and 0, texts parsed (white space, 0x, exponent).
double fieldNumber(const rt::Value& v);
uint32_t toFieldU32(const rt::Value& v);
int32_t toFieldI32(const rt::Value& v);
double toFieldReal(const rt::Value& v);
bool toFieldBool(const rt::Value& v);
// Null for no value; otherwise the text form ("5", "0.5", "true").
rt::Value toFieldText(const rt::Value& v);
// The stored value converted to the type; Array gives null for anything but an array.
rt::Value convertField(FieldType type, const rt::Value& v);
// The zero of a type, as a row model reads an absent column.
rt::Value zeroOf(FieldType type);
bool isScalar(FieldType type);

}  // namespace model
