/*
 * Parses a restrict pattern once into an ordered list of ranges, then judges a character by
 * running through that list from the starting state, so the last range holding it decides. The
 * string filter applies the single-character one, which asks allows() about the typed case first
 * and the other case second.
 */
#include "engine/display/text/TextRestrict.h"

#include <utility>

#include "engine/display/text/TextContent.h"

namespace rt {

TextRestrict::TextRestrict(std::string_view pattern) : restricted_(true) {
  const std::u32string p = toUtf32(pattern);
  bool allow = true;
  size_t i = 0;
  if (!p.empty() && p[0] == U'^') {
    startAllowed_ = true;
    allow = false;
    i = 1;
  }
  // Reads one character, taking a backslash escape literally; sets `literal` when escaped.
  auto next = [&p, &i](bool& literal) -> char32_t {
    literal = false;
    if (p[i] == U'\\' && i + 1 < p.size()) {
      literal = true;
      i += 2;
      return p[i - 1];
    }
    return p[i++];
  };
  while (i < p.size()) {
    bool literal = false;
    char32_t c = next(literal);
    if (!literal && c == U'^') {
      allow = !allow;
      continue;
    }
    char32_t last = c;
    // A dash makes a range only when a character follows it; in "a-" it is read on the next pass
    // as a character of its own.
    if (i + 1 < p.size() && p[i] == U'-') {
      ++i;
      bool ignored = false;
      last = next(ignored);
      if (last < c) std::swap(last, c);
    }
    ranges_.push_back({c, last, allow});
  }
}

bool TextRestrict::allows(char32_t c) const {
  if (!restricted_) return true;
  bool allowed = startAllowed_;
  for (const Range& r : ranges_)
    if (c >= r.first && c <= r.last) allowed = r.allow;
  return allowed;
}

std::optional<char32_t> TextRestrict::filter(char32_t c) const {
  if (allows(c)) return c;
  char32_t other = c;
  // Only ASCII letters have another case here: under "A-Z" a typed 'q' is refused, becomes 'Q' and
  // passes.
  if (c >= U'a' && c <= U'z') other = c - U'a' + U'A';
  else if (c >= U'A' && c <= U'Z') other = c - U'A' + U'a';
  if (other != c && allows(other)) return other;
  return std::nullopt;
}

std::u32string TextRestrict::filter(std::u32string_view text) const {
  std::u32string out;
  out.reserve(text.size());
  for (char32_t c : text)
    if (auto kept = filter(c)) out.push_back(*kept);
  return out;
}

}  // namespace rt
