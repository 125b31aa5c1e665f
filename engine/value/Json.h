#pragma once
// JSON text to Values and back, as the platform's JSON.parse and JSON.stringify do: object keys keep their
// order, integers in the int range become Int and other numbers Number; NaN and the infinities are written
// as null, members that are undefined or functions are left out (and written as null inside arrays).

#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/value/Value.h"

namespace rt {

// InvalidArgument naming the byte offset for malformed text; nesting deeper than 512 levels is refused.
Result<Value> jsonParse(std::string_view text);

// InvalidArgument for a cyclic value or a text longer than Value::kMaxValueText. Dates are written as their text, XML as its text, dictionaries as
// objects keyed by their keys' text; byte arrays and natives as {}. An undefined or function at the top
// gives "null".
Result<std::string> jsonStringify(const Value& value);

}  // namespace rt
