/*
 * Converts text between UTF-8 and code points, and edits a string together with the format runs
 * laid over it. Both edits, replace and setFormat, build a fresh run list that cuts runs at the
 * borders of the range, then finish in mergeRuns, which joins neighbours that ended up equal.
 * Character fields and paragraph fields are split apart before they are applied, because they
 * cover different ranges. Reading a format only searches the runs and never changes them.
 */
#include "engine/display/text/TextContent.h"

#include <algorithm>

#include "engine/base/Check.h"

namespace rt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSeparator(char32_t c) { return c == U'\r' || c == U'\n'; }

// Merging over the defaults leaves no field unset, which lets callers dereference the fields of a
// run without testing them.
TextFormat completed(const TextFormat& format) {
  TextFormat full = TextFormat::defaults();
  full.merge(format);
  return full;
}

TextFormat paragraphPart(const TextFormat& f) {
  TextFormat p;
  p.align = f.align;
  p.leading = f.leading;
  p.leftMargin = f.leftMargin;
  p.rightMargin = f.rightMargin;
  p.indent = f.indent;
  p.blockIndent = f.blockIndent;
  return p;
}

// Copies everything and clears the six paragraph fields, so a field added to TextFormat counts as
// a character field until it is listed here and in paragraphPart.
TextFormat characterPart(const TextFormat& f) {
  TextFormat c = f;
  c.align.reset();
  c.leading.reset();
  c.leftMargin.reset();
  c.rightMargin.reset();
  c.indent.reset();
  c.blockIndent.reset();
  return c;
}

}  // namespace

std::u32string toUtf32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      c = b & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    // Smallest value allowed for each count of extra bytes, which rejects overlong forms: C0 80
    // decodes to 0, below 0x80.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so a valid character right after a broken lead byte survives: C3
      // 41 gives U+FFFD, then 'A'.
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

std::string toUtf8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) {
    // Surrogates and values past 0x10FFFF have no UTF-8 form.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::u32string normalizeNewlines(std::u32string_view chars) {
  std::u32string out;
  out.reserve(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    // The '\r' of a pair is dropped and the '\n' behind it becomes the separator, so "a\r\n\nb"
    // turns into "a\r\rb" with two breaks, not three.
    if (chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
    out.push_back(chars[i] == U'\n' ? U'\r' : chars[i]);
  }
  return out;
}

std::string TextContent::utf8(size_t begin, size_t end) const {
  // Clamping end first and begin against it keeps end - begin from wrapping below zero.
  end = std::min(end, chars_.size());
  begin = std::min(begin, end);
  return toUtf8(std::u32string_view(chars_).substr(begin, end - begin));
}

void TextContent::clear() {
  chars_.clear();
  runs_.clear();
}

void TextContent::replace(size_t begin, size_t end, std::u32string_view text, const TextFormat& format) {
  end = std::min(end, chars_.size());
  begin = std::min(begin, end);
  const size_t removed = end - begin;
  const size_t added = text.size();
  chars_.replace(begin, removed, text);

  std::vector<Run> next;
  next.reserve(runs_.size() + 2);
  bool inserted = false;
  // Adds the new run at most once. The flag is set even for empty text, so the call after the loop
  // does nothing when a run reaching past the range already triggered it.
  auto insertNew = [&] {
    if (!inserted && added > 0) next.push_back({begin, begin + added, completed(format)});
    inserted = true;
  };
  for (const Run& r : runs_) {
    if (r.end <= begin) {
      next.push_back(r);
      continue;
    }
    if (r.begin < begin) next.push_back({r.begin, begin, r.format});
    if (r.end > end) {
      insertNew();
      const size_t from = std::max(r.begin, end);
      // Text behind the range moves by added - removed; from is at least end, so the subtraction
      // cannot wrap. Replacing [2, 5) inside a single run [0, 8) by one character gives [0, 2),
      // the new [2, 3) and [3, 6).
      next.push_back({from - removed + added, r.end - removed + added, r.format});
    }
  }
  insertNew();
  runs_ = std::move(next);
  std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.begin < b.begin; });
  mergeRuns();
}

void TextContent::setFormat(const TextFormat& format, size_t begin, size_t end) {
  end = std::min(end, chars_.size());
  begin = std::min(begin, end);
  if (chars_.empty()) return;
  const TextFormat character = characterPart(format);
  const TextFormat paragraph = paragraphPart(format);

  auto apply = [this](const TextFormat& part, size_t from, size_t to) {
    if (from >= to) return;
    std::vector<Run> next;
    for (const Run& r : runs_) {
      if (r.end <= from || r.begin >= to) {
        next.push_back(r);
        continue;
      }
      // A run crossing the borders is cut into up to three pieces, and only the middle one takes
      // the new fields.
      if (r.begin < from) next.push_back({r.begin, from, r.format});
      Run mid{std::max(r.begin, from), std::min(r.end, to), r.format};
      mid.format.merge(part);
      next.push_back(mid);
      if (r.end > to) next.push_back({to, r.end, r.format});
    }
    runs_ = std::move(next);
  };
  apply(character, begin, end);
  // An empty range still touches the paragraph it sits in.
  for (const Paragraph& p : paragraphs()) {
    // The separator is formatted with its paragraph; the last paragraph has none, hence the clamp.
    const size_t pEnd = std::min(p.end + 1, chars_.size());
    const bool touched = begin == end ? (begin >= p.begin && begin <= p.end) : (begin <= p.end && end > p.begin);
    if (touched) apply(paragraph, p.begin, pEnd);
  }
  mergeRuns();
}

TextFormat TextContent::format(size_t begin, size_t end) const {
  if (chars_.empty()) return TextFormat();
  end = std::min(end, chars_.size());
  begin = std::min(begin, chars_.size() - 1);
  if (end <= begin) return formatAt(begin);
  std::optional<TextFormat> common;
  for (const Run& r : runs_) {
    if (r.end <= begin || r.begin >= end) continue;
    if (!common) common = r.format;
    else common->intersect(r.format);
  }
  return common.value_or(TextFormat());
}

const TextFormat& TextContent::formatAt(size_t index) const {
  RT_CHECK(!runs_.empty(), "formatAt on empty text");
  index = std::min(index, chars_.size() - 1);
  // Finds the first run that starts after index; the one before it holds the character. With runs
  // [0, 3) and [3, 8), index 3 finds the end of the list and steps back to [3, 8).
  auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                             [](size_t i, const Run& r) { return i < r.begin; });
  return std::prev(it)->format;
}

std::vector<TextContent::Paragraph> TextContent::paragraphs() const {
  std::vector<Paragraph> out;
  size_t start = 0;
  for (size_t i = 0; i < chars_.size(); ++i) {
    if (isSeparator(chars_[i])) {
      out.push_back({start, i});
      start = i + 1;
    }
  }
  // Added even when empty, so empty text has one paragraph and "a\r" has two.
  out.push_back({start, chars_.size()});
  return out;
}

// Needs sorted runs, since each run is compared only with the last one kept.
void TextContent::mergeRuns() {
  std::vector<Run> merged;
  merged.reserve(runs_.size());
  for (Run& r : runs_) {
    if (r.begin >= r.end) continue;
    if (!merged.empty() && merged.back().end == r.begin && merged.back().format == r.format) {
      merged.back().end = r.end;
    } else {
      merged.push_back(std::move(r));
    }
  }
  runs_ = std::move(merged);
}

}  // namespace rt
