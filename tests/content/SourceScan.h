#pragma once
// Finds what the program's sources name: string literals outside comments, with whether a literal is only
// the start of a name built at run time (followed by "+"). Used to check that every text id and every
// picture the code names ships with the content.

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace content::testing {

struct Literal {
  std::string text;
  bool prefix = false;  // followed by "+": the start of a name made at run time
  std::string call;     // the function whose first or second argument it is, when it is one
  int argument = 0;     // 0: the call's first argument, 1: its second
  std::string where;    // file:line
};

// The literals of one source text. Comments are skipped; escapes other than \" and \\ are kept as written.
inline std::vector<Literal> literalsOf(const std::string& source, const std::string& file = "") {
  std::vector<Literal> out;
  int line = 1;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i < source.size() && source[i] != '\n') ++i;
      ++line;
      continue;
    }
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
      for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i)
        if (source[i] == '\n') ++line;
      ++i;
      continue;
    }
    if (c == '\'') {  // a character literal: '"' must not open a string
      for (++i; i < source.size() && source[i] != '\''; ++i)
        if (source[i] == '\\') ++i;
      continue;
    }
    if (c != '"') continue;
    // A raw string is not a name; skip it whole.
    if (i > 0 && source[i - 1] == 'R') {
      const size_t open = source.find('(', i);
      const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
      const size_t end = source.find(close, open);
      i = end == std::string::npos ? source.size() : end + close.size() - 1;
      continue;
    }
    Literal lit;
    lit.where = file + ":" + std::to_string(line);
    const size_t start = i;
    for (++i; i < source.size() && source[i] != '"'; ++i) {
      if (source[i] == '\\' && i + 1 < source.size()) {
        ++i;
        lit.text +=
            source[i] == '"' || source[i] == '\\' ? std::string(1, source[i]) : "\\" + std::string(1, source[i]);
      } else {
        lit.text += source[i];
      }
    }
    size_t after = i + 1;
    while (after < source.size() && (source[after] == ' ' || source[after] == '\n')) ++after;
    lit.prefix = after < source.size() && source[after] == '+';
    // The call it is an argument of: `name(` then at most one plain argument before it.
    lit.argument = -1;
    size_t k = start;
    auto skipSpace = [&] {
      while (k > 0 && std::isspace(static_cast<unsigned char>(source[k - 1]))) --k;
    };
    skipSpace();
    if (k > 0 && source[k - 1] == ',') {
      --k;
      skipSpace();
      const size_t end = k;
      while (k > 0 && (std::isalnum(static_cast<unsigned char>(source[k - 1])) ||
                       std::strchr("_.:>-*[]", source[k - 1]) != nullptr))
        --k;
      if (k == end) k = 0;  // no plain argument: not a call we know
      skipSpace();
      lit.argument = 1;
    } else {
      lit.argument = 0;
    }
    if (k > 0 && source[k - 1] == '(') {
      size_t nameEnd = --k;
      while (k > 0 && (std::isalnum(static_cast<unsigned char>(source[k - 1])) || source[k - 1] == '_')) --k;
      lit.call = source.substr(k, nameEnd - k);
    }
    if (lit.call.empty()) lit.argument = 0;
    out.push_back(std::move(lit));
  }
  return out;
}

// Every .h and .cpp below the program's folders of `root`: all top-level folders but the tests, tools,
// content, benchmarks, documentation and the build.
inline std::vector<Literal> programLiterals(const std::filesystem::path& root) {
  static const std::set<std::string> skipped = {"tests", "tools", "content", "bench", "build",
                                                "docs",  "cmake", "scripts", ".git",  ".ci"};
  std::vector<Literal> out;
  for (const auto& top : std::filesystem::directory_iterator(root)) {
    if (!top.is_directory() || skipped.count(top.path().filename().string())) continue;
    for (const auto& e : std::filesystem::recursive_directory_iterator(top.path())) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(e.path());
      std::stringstream s;
      s << in.rdbuf();
      auto found = literalsOf(s.str(), std::filesystem::relative(e.path(), root).string());
      out.insert(out.end(), found.begin(), found.end());
    }
  }
  return out;
}

inline std::filesystem::path sourceRoot() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(".");
}

}  // namespace content::testing
