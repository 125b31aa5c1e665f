/*
 * Replaces a pattern in a text, by one fixed string or by successive arguments, and checks texts
 * against a list of banned words. Both replacers copy into a new string and resume the search
 * behind each match in the source. The banned words live in one process-wide list: the add methods
 * all end in addPingBiLib, and PingBi searches it.
 */
#include "lib/util/StringReplace.h"

#include "engine/base/ClassWideState.h"

namespace lib {

std::string StringReplace::mateUseStr(std::string text, std::string_view pattern, std::string_view replacement) {
  // An empty pattern would match at the same place forever.
  if (pattern.empty() || pattern == replacement) return text;
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
    out.append(text, from, at - from);
    out.append(replacement);
    // Inserted text is not searched again, so replacing "a" with "aa" ends.
    from = at + pattern.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string StringReplace::mateUseArr(std::string text, std::string_view pattern,
                                      const std::vector<rt::Value>& arguments) {
  if (pattern.empty() || arguments.empty()) return text;
  std::string out;
  size_t from = 0;
  size_t used = 0;
  for (size_t at = text.find(pattern); at != std::string::npos && used < arguments.size();
       at = text.find(pattern, from)) {
    out.append(text, from, at - from);
    out.append(arguments[used++].toString());
    from = at + pattern.size();
  }
  // Occurrences beyond the arguments stay: "%-%-%" with 1 and 2 gives "1-2-%".
  out.append(text, from, std::string::npos);
  return out;
}

namespace {
std::vector<std::string>& bannedWords() {
  static std::vector<std::string> words;
  return words;
}
}  // namespace

void RegExpStr::addPingBiLib(std::string word) {
  // An empty word occurs in every text and would refuse them all.
  if (!word.empty()) bannedWords().push_back(std::move(word));
}

void RegExpStr::addPingBiLibForStr(std::string_view text, std::string_view separator) {
  if (separator.empty()) {
    if (text != " ") addPingBiLib(std::string(text));
    return;
  }
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    // A separator at the very end leaves from equal to the size, which substr accepts, and the
    // empty piece is dropped by addPingBiLib.
    const std::string_view piece = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    if (piece != " ") addPingBiLib(std::string(piece));
    if (at == std::string_view::npos) break;
    from = at + separator.size();
  }
}

void RegExpStr::addPingBiLibForArray(const std::vector<rt::Value>& list) {
  for (const auto& item : list) addPingBiLib(item.toString());
}

// Matches inside words too, and by exact case: a banned "cat" refuses "concatenate".
bool RegExpStr::PingBi(std::string_view text) {
  for (const auto& word : bannedWords())
    if (text.find(word) != std::string_view::npos) return true;
  return false;
}

const std::vector<std::string>& RegExpStr::words() { return bannedWords(); }

void RegExpStr::resetForTesting() { bannedWords().clear(); }

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::RegExpStr::resetForTesting);
