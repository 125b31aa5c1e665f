#pragma once
// Replacing every occurrence of a pattern, and filling "%s" placeholders in order (every language text
// with placeholders goes through mateUseArr). Scans left to right; inserted text is never matched again.

#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"

namespace lib {

class StringReplace {
 public:
  // Unchanged when the pattern is empty or equal to the replacement.
  static std::string mateUseStr(std::string text, std::string_view pattern, std::string_view replacement);
  // One argument per occurrence, in order; placeholders beyond the arguments stay. A null argument gives
  // "null", an undefined one "undefined", as the platform's text conversion does.
  static std::string mateUseArr(std::string text, std::string_view pattern, const std::vector<rt::Value>& arguments);
};

// The banned-word list shared by every text input; class-wide, filled at start-up.
class RegExpStr {
 public:
  static void addPingBiLib(std::string word);
  // Splits at every separator and drops pieces that are exactly one space, or empty: an empty word would
  // refuse every text.
  static void addPingBiLibForStr(std::string_view text, std::string_view separator);
  static void addPingBiLibForArray(const std::vector<rt::Value>& list);
  // True when a listed word occurs in the text (exact, case-sensitive).
  static bool PingBi(std::string_view text);

  static const std::vector<std::string>& words();
  static void resetForTesting();
};

}  // namespace lib
