/*
 * Reads client variables by finding a row by name and parsing its text on every call, so no parsed
 * value is cached. When the row is missing, the integer reading falls back to the caller's value,
 * then to a lookup built from `vars::kKnown`, then to 0.
 */
#include "game/model/rules/progression/ClientVars.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/base/Numbers.h"

namespace model::progression {
namespace {

// Built once, on first use. The keys are views of the string literals in `vars::kKnown`, which
// live as long as the program, so nothing is copied.
const std::unordered_map<std::string_view, int64_t>& integerDefaults() {
  static const auto table = [] {
    std::unordered_map<std::string_view, int64_t> t;
    for (const auto& v : vars::kKnown) t.emplace(v.name, v.missing);
    return t;
  }();
  return table;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

int64_t parseInteger(std::string_view text) {
  text = trim(text);
  if (text.empty()) return 0;
  // `strtod` needs a terminated string, which a view does not guarantee. With the trimming above,
  // " 12.9 " reads 12, while "12abc" reads 0.
  std::string copy(text);
  char* end = nullptr;
  double d = std::strtod(copy.c_str(), &end);
  // Only a text that is a whole number reads; trailing junk makes it not a number.
  if (end == copy.c_str() || *end != '\0') return 0;
  return rt::wholeNumberOr<int64_t>(d, 0);
}

// Empty items are kept and spaces are not trimmed: "a,,b" gives three items and "a," gives two,
// the last one empty.
std::vector<std::string> parseList(std::string_view text) {
  if (!text.empty() && text.front() == '"') text.remove_prefix(1);
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  std::vector<std::string> out;
  if (text.empty()) return out;
  while (true) {
    const size_t comma = text.find(',');
    out.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

std::optional<int64_t> integerDefault(std::string_view key) {
  auto it = integerDefaults().find(key);
  if (it == integerDefaults().end()) return std::nullopt;
  return it->second;
}

// Presence decides, not value: a reading of 0 is returned as 0 and does not bring in the default.
int64_t orDefault(std::string_view key, std::optional<int64_t> reading) {
  return reading ? *reading : integerDefault(key).value_or(0);
}

std::optional<std::string> ClientVars::text(std::string_view key) const {
  auto row = table_->getItem("name", rt::Value(std::string(key)));
  // The key index matches by text form; the name must match exactly, case counting.
  if (!row || row->name() != key) return std::nullopt;
  return row->vars();
}

int64_t ClientVars::integer(std::string_view key, std::optional<int64_t> fallback) const {
  // A row that exists but does not parse reads 0; neither the fallback nor the key's default
  // replaces it.
  if (auto t = text(key)) return parseInteger(*t);
  if (fallback) return *fallback;
  return integerDefault(key).value_or(0);
}

bool ClientVars::flagByInteger(std::string_view key, bool whenMissing) const {
  auto t = text(key);
  // A missing row gives `whenMissing` without consulting the key's default, and a present value
  // other than 1, such as 2, is off.
  return t ? parseInteger(*t) == 1 : whenMissing;
}

}  // namespace model::progression
