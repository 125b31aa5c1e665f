#pragma once
// The eight comparison operators of list queries under the runtime's loose and strict rules. A row that
// lacks the column is passed as null ("absent"): absent is loosely equal only to no value, strictly equal
// to nothing, and never ordered.

#include <cstdint>
#include <string_view>

#include "engine/value/Value.h"

namespace model {

enum class QueryOperator : uint8_t { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual, StrictEqual,
                                     StrictNotEqual, Invalid };

// "==", "!=", ">", "<", ">=", "<=", "===", "!=="; any other text is Invalid and matches nothing.
QueryOperator parseQueryOperator(std::string_view text);

// Whether the row's value v (null: the row lacks the column) compared with x under op holds.
bool queryMatches(const rt::Value* v, const rt::Value& x, QueryOperator op);

// Loose ordering: two texts by their 16-bit character codes; otherwise as numbers (no value 0, booleans
// 1 and 0, texts parsed). Returns -1, 0, 1, or 2 when not-a-number makes them unordered.
int looseCompare(const rt::Value& a, const rt::Value& b);

}  // namespace model
