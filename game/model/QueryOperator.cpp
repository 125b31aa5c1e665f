/*
 * Evaluates one list query condition: the operator text is parsed to an enum, then queryMatches
 * applies it to a row's value. Equality goes to the value's own loose or strict comparison, while
 * the ordering operators share looseCompare, which orders two texts by UTF-16 units and everything
 * else as numbers. A missing column is handled apart, before any value is read.
 */
#include "game/model/QueryOperator.h"

#include <cmath>
#include <string>
#include <string_view>

#include "game/model/FieldType.h"

namespace model {
namespace {

// The next code point of UTF-8 text, advancing i; a broken byte reads as itself.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many bytes follow. For C3 A9, extra is 1 and cp starts as 0x03; the
  // next byte adds its low six bits, 0x29, giving 0xE9.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
  ++i;
  // The size check ends a sequence that is cut off at the end of the text.
  for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// Code points above the 16-bit plane sort as their lead surrogate does.
uint32_t firstUnit(char32_t cp) { return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp; }

// The UTF-16 order differs from code point order above 0xFFFF. U+1F600 has the lead surrogate
// 0xD83D, so it sorts before U+FF01 although its code point is larger.
int compareUtf16(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = nextCodePoint(a, i), cb = nextCodePoint(b, j);
    if (ca == cb) continue;
    const uint32_t ua = firstUnit(ca), ub = firstUnit(cb);
    if (ua != ub) return ua < ub ? -1 : 1;
    return ca < cb ? -1 : 1;  // same lead surrogate: the trail decides, in code point order
  }
  // No difference was found, so the longer text sorts last: "ab" comes before "abc".
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

QueryOperator parseQueryOperator(std::string_view text) {
  if (text == "==") return QueryOperator::Equal;
  if (text == "!=") return QueryOperator::NotEqual;
  if (text == ">") return QueryOperator::Greater;
  if (text == "<") return QueryOperator::Less;
  if (text == ">=") return QueryOperator::GreaterEqual;
  if (text == "<=") return QueryOperator::LessEqual;
  if (text == "===") return QueryOperator::StrictEqual;
  if (text == "!==") return QueryOperator::StrictNotEqual;
  return QueryOperator::Invalid;
}

int looseCompare(const rt::Value& a, const rt::Value& b) {
  // Two texts are not parsed: "10" sorts before "9", whereas the number 10 compared with "9" is
  // greater.
  if (a.isString() && b.isString()) return compareUtf16(*a.asString(), *b.asString());
  const double x = fieldNumber(a), y = fieldNumber(b);
  // The result 2 matches none of the ordering tests in queryMatches, so a comparison with NaN
  // fails under all four.
  if (std::isnan(x) || std::isnan(y)) return 2;
  return x < y ? -1 : x > y ? 1 : 0;
}

bool queryMatches(const rt::Value* v, const rt::Value& x, QueryOperator op) {
  // Absent is not the same as a stored null: a stored null counts as 0 and satisfies >= 0, an
  // absent column does not.
  if (!v) {
    switch (op) {
      case QueryOperator::Equal: return x.isNullish();
      case QueryOperator::NotEqual: return !x.isNullish();
      case QueryOperator::StrictNotEqual: return true;
      case QueryOperator::Greater:
      case QueryOperator::Less:
      case QueryOperator::GreaterEqual:
      case QueryOperator::LessEqual:
      case QueryOperator::StrictEqual:
      case QueryOperator::Invalid: return false;
    }
    return false;
  }
  switch (op) {
    case QueryOperator::Equal: return v->looseEquals(x);
    case QueryOperator::NotEqual: return !v->looseEquals(x);
    case QueryOperator::StrictEqual: return v->strictEquals(x);
    case QueryOperator::StrictNotEqual: return !v->strictEquals(x);
    case QueryOperator::Greater: return looseCompare(*v, x) == 1;
    case QueryOperator::Less: return looseCompare(*v, x) == -1;
    // This is not the negation of Less, because the unordered result 2 would then pass.
    case QueryOperator::GreaterEqual: {
      const int c = looseCompare(*v, x);
      return c == 0 || c == 1;
    }
    case QueryOperator::LessEqual: {
      const int c = looseCompare(*v, x);
      return c == 0 || c == -1;
    }
    case QueryOperator::Invalid: return false;
  }
  return false;
}

}  // namespace model
