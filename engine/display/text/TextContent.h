#pragma once
// TextContent: the characters of a text field and the complete format of each, kept as runs. Indices
// count Unicode characters (code points). Paragraphs end at '\r' (a text field turns "\n" and "\r\n" into
// "\r"); the paragraph-wide fields of a format (align, leading, margins, indents) always cover whole
// paragraphs, and a paragraph's layout reads them from its first character.
//
// A plain value class: the text field owns one, the html parser produces one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/text/TextFormat.h"

namespace rt {

// UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::u32string toUtf32(std::string_view utf8);
std::string toUtf8(std::u32string_view chars);
// Replaces "\r\n" and "\n" by '\r', the paragraph separator of a text field.
std::u32string normalizeNewlines(std::u32string_view chars);

class TextContent {
 public:
  struct Run {
    size_t begin;       ///< First character.
    size_t end;         ///< One past the last character; runs are non-empty, sorted and cover the text.
    TextFormat format;  ///< Complete.
  };
  struct Paragraph {
    size_t begin;  ///< First character.
    size_t end;    ///< The separator's index, or the length for the last paragraph.
  };

  const std::u32string& chars() const { return chars_; }
  size_t length() const { return chars_.size(); }
  bool empty() const { return chars_.empty(); }
  std::string utf8() const { return toUtf8(chars_); }
  std::string utf8(size_t begin, size_t end) const;
  const std::vector<Run>& runs() const { return runs_; }

  void clear();
  // Replaces [begin, end) by `text`, whose characters take `format` (completed from the defaults).
  // Indices are clamped to the text.
  void replace(size_t begin, size_t end, std::u32string_view text, const TextFormat& format);
  void append(std::u32string_view text, const TextFormat& format) { replace(length(), length(), text, format); }
  // Applies the set fields of `format` to [begin, end); paragraph-wide fields to every touched paragraph.
  void setFormat(const TextFormat& format, size_t begin, size_t end);
  // The fields common to every character of [begin, end); the character at `begin` when the range is empty.
  // Empty text gives an empty format.
  TextFormat format(size_t begin, size_t end) const;
  const TextFormat& formatAt(size_t index) const;

  std::vector<Paragraph> paragraphs() const;

 private:
  void mergeRuns();

  std::u32string chars_;
  std::vector<Run> runs_;
};

}  // namespace rt
