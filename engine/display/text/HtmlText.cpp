/*
 * Converts between a small HTML dialect and formatted text. For parsing, Parser scans the markup
 * once, cutting it into tags, entities and plain stretches; tags push and pop formats on a stack,
 * and text is appended to the content with the format on top. Malformed tags and entities are
 * shown as literal text, unknown tags vanish but keep their contents, and script and style are
 * dropped whole. generate() goes the other way, paragraph by paragraph and run by run, writing
 * upper-case tags that the parser reads back because it lowers names first.
 */
#include "engine/display/text/HtmlText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/text/TextFormatAlign.h"
#include "engine/value/Value.h"

namespace rt {
namespace {

// Works byte by byte and keeps the length, so an index into the result is also valid in the
// source.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  bool selfClosing = false;
  std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, values raw

  // With a repeated attribute the first one wins.
  std::optional<std::string> attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return v;
    return std::nullopt;
  }
};

// Reads a tag at html[pos] == '<'. Returns the index after '>' or npos when it is not a tag.
size_t readTag(std::string_view html, size_t pos, Tag& tag) {
  size_t i = pos + 1;
  if (i < html.size() && html[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const size_t nameStart = i;
  // A name must start with a letter, so the '<' in 'a < b' or '<3' is left as text.
  if (i >= html.size() || !std::isalpha(static_cast<unsigned char>(html[i]))) return std::string_view::npos;
  while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-' || html[i] == ':')) ++i;
  tag.name = lower(html.substr(nameStart, i - nameStart));
  while (true) {
    while (i < html.size() && isSpace(html[i])) ++i;
    if (i >= html.size()) return std::string_view::npos;
    if (html[i] == '>') return i + 1;
    if (html[i] == '/' && i + 1 < html.size() && html[i + 1] == '>') {
      tag.selfClosing = true;
      return i + 2;
    }
    // A new '<' before the closing '>' means this one never was a tag; the caller then shows it as
    // text and scans on from the next character.
    if (html[i] == '<') return std::string_view::npos;
    const size_t keyStart = i;
    while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/' &&
           html[i] != '<')
      ++i;
    // No progress means a stray '=' or a '/' without '>' after it. Returning here also keeps the
    // loop from spinning on the same character.
    if (i == keyStart) return std::string_view::npos;
    std::string key = lower(html.substr(keyStart, i - keyStart));
    while (i < html.size() && isSpace(html[i])) ++i;
    std::string value;
    // An attribute without '=' is still recorded, with an empty value.
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && isSpace(html[i])) ++i;
      if (i >= html.size()) return std::string_view::npos;
      if (html[i] == '"' || html[i] == '\'') {
        const char quote = html[i++];
        // Inside quotes '>' and '<' are ordinary characters; a quote that never closes makes the
        // whole thing not a tag.
        const size_t end = html.find(quote, i);
        if (end == std::string_view::npos) return std::string_view::npos;
        value = std::string(html.substr(i, end - i));
        i = end + 1;
      } else {
        const size_t start = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '>') ++i;
        value = std::string(html.substr(start, i - start));
      }
    }
    tag.attributes.emplace_back(std::move(key), std::move(value));
  }
}

// Decodes the entity at html[pos] == '&'. Returns the index after ';' or npos.
size_t readEntity(std::string_view html, size_t pos, char32_t& out) {
  const size_t semi = html.find(';', pos + 1);
  // The length limit keeps a lone '&' from pairing with a distant semicolon. '&amp;' has a
  // distance of 4.
  if (semi == std::string_view::npos || semi - pos > 10) return std::string_view::npos;
  const std::string name = lower(html.substr(pos + 1, semi - pos - 1));
  static constexpr std::pair<const char*, char32_t> kNamed[] = {
      {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
  for (const auto& [n, c] : kNamed) {
    if (name == n) {
      out = c;
      return semi + 1;
    }
  }
  if (name.size() >= 2 && name[0] == '#') {
    // The name is already lower case, so '&#X41;' and '&#x41;' both give 4 * 16 + 1 = 65, 'A'.
    const bool hex = name[1] == 'x';
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return std::string_view::npos;
    uint32_t value = 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else return std::string_view::npos;
      value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
      // Checked after each digit, so the multiplication above cannot overflow 32 bits.
      if (value > 0x10FFFF) return std::string_view::npos;
    }
    // NUL and surrogates are not characters a field shows.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::string_view::npos;
    out = value;
    return semi + 1;
  }
  return std::string_view::npos;
}

// Accepts '#' or '0x' and one to eight hex digits, which just fit in 32 bits. Only the low 24 bits
// are kept: '#80FF0000' gives 0xFF0000. A bare 'FF0000' is refused.
std::optional<uint32_t> parseColor(std::string_view text) {
  std::string s = lower(text);
  size_t start = 0;
  if (!s.empty() && s[0] == '#') start = 1;
  else if (s.size() > 2 && s[0] == '0' && s[1] == 'x') start = 2;
  if (start == 0 || s.size() == start || s.size() - start > 8) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = start; i < s.size(); ++i) {
    const char c = s[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  return value & 0xFFFFFF;
}

// Empty, NaN and infinite values give nullopt, so callers leave the field as inherited.
std::optional<double> parseNumber(std::string_view text) {
  const double d = stringToNumber(text);
  if (std::isnan(d) || std::isinf(d) || std::string_view(text).empty()) return std::nullopt;
  return d;
}

std::string upperAlign(const std::string& align) {
  std::string out = align;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Single use: run() moves the content out at the end, and the stack and flags are not reset.
class Parser {
 public:
  Parser(const TextFormat& base, const HtmlText::Options& options) : options_(options) {
    // Starting from the defaults gives the root format a value for each field, which the relative
    // font size below relies on when it dereferences current().size.
    TextFormat full = TextFormat::defaults();
    full.merge(base);
    stack_.push_back({"", full});
  }

  TextContent run(std::string_view html) {
    size_t i = 0;
    while (i < html.size()) {
      const char c = html[i];
      if (c == '<') {
        if (html.substr(i, 4) == "<!--") {
          // A comment that is never closed swallows the rest of the input.
          const size_t end = html.find("-->", i + 4);
          i = end == std::string_view::npos ? html.size() : end + 3;
          continue;
        }
        // A fresh Tag for each attempt, since readTag may have filled it partly before giving up.
        Tag tag;
        const size_t after = readTag(html, i, tag);
        if (after != std::string_view::npos) {
          i = handleTag(html, after, tag);
          continue;
        }
        text(U"<");
        ++i;
      } else if (c == '&') {
        char32_t decoded = 0;
        const size_t after = readEntity(html, i, decoded);
        if (after != std::string_view::npos) {
          text(std::u32string(1, decoded));
          i = after;
        } else {
          text(U"&");
          ++i;
        }
      } else {
        size_t end = i;
        while (end < html.size() && html[end] != '<' && html[end] != '&') ++end;
        // The stretch ends at '<' or '&', both ASCII, so a multi-byte UTF-8 character is never cut
        // in two.
        text(toUtf32(html.substr(i, end - i)));
        i = end;
      }
    }
    return std::move(content_);
  }

 private:
  struct Level {
    std::string tag;
    TextFormat format;
  };

  const TextFormat& current() const { return stack_.back().format; }

  // Stores the complete merged format rather than the change, so closing a tag just uncovers the
  // level below.
  void push(std::string tag, const TextFormat& change) {
    TextFormat f = current();
    f.merge(change);
    stack_.push_back({std::move(tag), std::move(f)});
  }

  void pop(const std::string& tag) {
    // Searches from the innermost level and drops everything opened since the match: in
    // '<b><i>x</b>y' the y is plain. A close tag without a match does nothing. The loop stops
    // before index 0, so the root format always remains.
    for (size_t k = stack_.size(); k-- > 1;) {
      if (stack_[k].tag == tag) {
        stack_.resize(k);
        return;
      }
    }
  }

  void breakLine() {
    // A single-line field takes no breaks, so '<p>a</p><p>b</p>' becomes 'ab'.
    if (!options_.multiline) return;
    emit(U"\r");
    // White space right after a break is dropped when condensing.
    lastWasWhite_ = true;
  }

  // A paragraph ends when more text follows, so "<p>a</p>" has no trailing break.
  void flushParagraphEnd() {
    if (paragraphEndPending_) {
      // Cleared first, so each paragraph end yields at most one break, in the format current when
      // it is finally written.
      paragraphEndPending_ = false;
      breakLine();
    }
  }

  void text(std::u32string chars) {
    // The white flag outlives the call, so runs condense across tags: 'a <b> b</b>' gives 'a b'. A
    // decoded '&nbsp;' is not counted as white and survives.
    if (options_.condenseWhite) {
      std::u32string condensed;
      for (char32_t c : chars) {
        const bool white = c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
        if (white) {
          if (!lastWasWhite_) condensed.push_back(U' ');
          lastWasWhite_ = true;
        } else {
          condensed.push_back(c);
          lastWasWhite_ = false;
        }
      }
      chars = std::move(condensed);
    } else {
      chars = normalizeNewlines(chars);
    }
    // Must come before the flush: white space condensed to nothing does not count as following
    // text and leaves the paragraph end pending.
    if (chars.empty()) return;
    flushParagraphEnd();
    emit(chars);
  }

  void emit(std::u32string_view chars) {
    content_.append(chars, current());
  }

  // Applies one tag and returns the index where scanning resumes, which is `after` except when
  // script or style content is skipped.
  size_t handleTag(std::string_view html, size_t after, const Tag& tag) {
    const std::string& n = tag.name;
    if (n == "script" || n == "style") {
      if (tag.closing || tag.selfClosing) return after;
      // Everything up to the matching close tag is dropped, never shown or run.
      const std::string rest = lower(html.substr(after));
      const size_t close = rest.find("</" + n);
      // Without a close tag the rest of the input is dropped.
      if (close == std::string::npos) return html.size();
      const size_t end = rest.find('>', close);
      // `rest` starts at `after`, so its indices are shifted back to positions in html.
      return end == std::string::npos ? html.size() : after + end + 1;
    }
    if (n == "br") {
      if (!tag.closing) {
        // A pending paragraph end comes out before the line's own break, so '<p>a</p><br>b' gives
        // 'a', two breaks, 'b'.
        flushParagraphEnd();
        breakLine();
      }
      return after;
    }
    if (n == "p" || n == "li") {
      if (tag.closing) {
        pop(n);
        // The break waits until later text, paragraph or br arrives.
        paragraphEndPending_ = true;
        return after;
      }
      flushParagraphEnd();
      // Starts a new line only when the content is not at one already. In '<p>a</p><p>b</p>' the
      // flush has just written the break, so the result is 'a\rb' with a single one; in
      // 'a<p>b</p>' this line supplies it.
      if (!content_.empty() && content_.chars().back() != U'\r') breakLine();
      TextFormat change;
      if (auto align = tag.attribute("align")) {
        const std::string a = lower(*align);
        if (a == TextFormatAlign::LEFT || a == TextFormatAlign::CENTER || a == TextFormatAlign::RIGHT ||
            a == TextFormatAlign::JUSTIFY)
          change.align = a;
      }
      // No close tag will follow, so pushing a level would leave its format in force for the rest
      // of the text.
      if (tag.selfClosing) return after;
      // Pushed even when no alignment was given, so that the close tag finds its own level and not
      // an outer paragraph's.
      push(n, change);
      return after;
    }
    if (tag.closing) {
      pop(n);
      return after;
    }
    // Fields left unset here keep the enclosing level's value when push() merges them.
    TextFormat change;
    bool known = true;
    if (n == "b") {
      change.bold = true;
    } else if (n == "i") {
      change.italic = true;
    } else if (n == "u") {
      change.underline = true;
    } else if (n == "font") {
      if (auto face = tag.attribute("face"); face && !face->empty()) change.font = *face;
      if (auto size = tag.attribute("size")) {
        const bool relative = !size->empty() && ((*size)[0] == '+' || (*size)[0] == '-');
        if (auto value = parseNumber(relative ? size->substr(1) : *size)) {
          double px = *value;
          // With a current size of 12, '+4' gives 16 and '-4' gives 8. '-20' would give -8, which
          // the check below ignores, so the inherited size stays.
          if (relative) px = *current().size + ((*size)[0] == '+' ? px : -px);
          if (px > 0) change.size = px;
        }
      }
      if (auto color = tag.attribute("color")) {
        if (auto value = parseColor(*color)) change.color = *value;
      }
      if (auto spacing = tag.attribute("letterspacing")) {
        if (auto value = parseNumber(*spacing)) change.letterSpacing = *value;
      }
      // Any other value turns kerning off; only a missing attribute inherits.
      if (auto kerning = tag.attribute("kerning")) change.kerning = *kerning == "1" || lower(*kerning) == "true";
    } else if (n == "a") {
      // A refused link sets no url, yet the level is still pushed, so the text shows and the close
      // tag matches.
      if (auto href = tag.attribute("href"); href && HtmlText::isSafeLink(*href)) {
        std::string h = *href;
        // isSafeLink skipped the same leading characters and found something after them, so this
        // cannot search in vain.
        h.erase(0, h.find_first_not_of(" \t\r\n"));
        change.url = h;
        change.target = tag.attribute("target").value_or("");
      }
    } else if (n == "textformat") {
      auto number = [&tag](const char* key, std::optional<double>& field) {
        if (auto v = tag.attribute(key)) {
          if (auto d = parseNumber(*v)) field = *d;
        }
      };
      number("leading", change.leading);
      number("indent", change.indent);
      number("blockindent", change.blockIndent);
      number("leftmargin", change.leftMargin);
      number("rightmargin", change.rightMargin);
    } else {
      // Unknown tags are not pushed; their close tags then find no level and are ignored too.
      known = false;
    }
    if (known && !tag.selfClosing) push(n, change);
    return after;
  }

  HtmlText::Options options_;
  // Innermost level last; index 0 is the root format and has an empty tag name.
  std::vector<Level> stack_;
  TextContent content_;
  bool paragraphEndPending_ = false;
  // Starts true so that leading white space is dropped when condensing.
  bool lastWasWhite_ = true;
};

}  // namespace

bool HtmlText::isSafeLink(std::string_view href) {
  const size_t start = href.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  const std::string h = lower(href.substr(start));
  // An allow list: links without a scheme, such as 'page', and those with any other scheme are
  // refused. Case and leading blanks do not matter.
  return h.rfind("event:", 0) == 0 || h.rfind("http://", 0) == 0 || h.rfind("https://", 0) == 0;
}

TextContent HtmlText::parse(std::string_view html, const TextFormat& base, const Options& options) {
  return Parser(base, options).run(html);
}

// Quotes are escaped as well because generate() also puts the result inside quoted attributes.
// Multi-byte UTF-8 passes through unchanged.
std::string HtmlText::escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;  // understood by every html reader, unlike &apos;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string HtmlText::generate(const TextContent& content, const TextFormat& base) {
  std::string out;
  TextFormat fallback = TextFormat::defaults();
  fallback.merge(base);
  for (const TextContent::Paragraph& p : content.paragraphs()) {
    // A paragraph starting at the very end has no character of its own, so it borrows the last
    // character's format, or the base format when there is no text at all.
    const TextFormat& pf = p.begin < content.length() ? content.formatAt(p.begin)
                           : content.empty()          ? fallback
                                                      : content.formatAt(content.length() - 1);
    // The optional fields are read without a check here and below, so each format in the content
    // must be fully filled in.
    const bool block = *pf.leading != 0 || *pf.leftMargin != 0 || *pf.rightMargin != 0 || *pf.indent != 0 ||
                       *pf.blockIndent != 0;
    if (block) {
      out += fmt::format(R"(<TEXTFORMAT LEADING="{}" INDENT="{}" BLOCKINDENT="{}" LEFTMARGIN="{}" RIGHTMARGIN="{}">)",
                         numberToString(*pf.leading), numberToString(*pf.indent), numberToString(*pf.blockIndent),
                         numberToString(*pf.leftMargin), numberToString(*pf.rightMargin));
    }
    out += fmt::format(R"(<P ALIGN="{}">)", upperAlign(*pf.align));
    size_t at = p.begin;
    // An empty paragraph has no text to carry its format, so an empty FONT element records it.
    if (at == p.end) {
      out += fmt::format(R"(<FONT FACE="{}" SIZE="{}" COLOR="#{:06X}" LETTERSPACING="{}" KERNING="{}"></FONT>)",
                         escape(*pf.font), numberToString(*pf.size), *pf.color, numberToString(*pf.letterSpacing),
                         *pf.kerning ? 1 : 0);
    }
    for (const TextContent::Run& r : content.runs()) {
      // Skips runs that end before the current position or start after the paragraph. For a
      // paragraph 3..10 and runs 0..5 and 5..12, the pieces written are 3..5 and 5..10.
      if (r.end <= at || r.begin >= p.end) continue;
      const size_t end = std::min(r.end, p.end);
      const TextFormat& f = r.format;
      std::string inner = escape(content.utf8(at, end));
      // Wrapped from the inside out, so the nesting is always FONT, A, B, I, U.
      if (*f.underline) inner = "<U>" + inner + "</U>";
      if (*f.italic) inner = "<I>" + inner + "</I>";
      if (*f.bold) inner = "<B>" + inner + "</B>";
      if (!f.url->empty())
        inner = fmt::format(R"(<A HREF="{}" TARGET="{}">{}</A>)", escape(*f.url), escape(*f.target), inner);
      out += fmt::format(R"(<FONT FACE="{}" SIZE="{}" COLOR="#{:06X}" LETTERSPACING="{}" KERNING="{}">{}</FONT>)",
                         escape(*f.font), numberToString(*f.size), *f.color, numberToString(*f.letterSpacing),
                         *f.kerning ? 1 : 0, inner);
      at = end;
    }
    out += "</P>";
    if (block) out += "</TEXTFORMAT>";
  }
  return out;
}

}  // namespace rt
