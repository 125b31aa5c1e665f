#pragma once
// TextLayout: the measured lines of a text field's content, laid out by the text engine (privately), and their drawing. A text
// field keeps one and rebuilds it only when its text, formats, width or wrapping change. Positions are in
// the text area's coordinates: (0, 0) is the first line's top-left corner, inside the field's gutter.
//
// Each paragraph is its own pango layout, because alignment, margins, indents and leading are per
// paragraph; lines are aligned here against the available width rather than by pango.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/text/TextContent.h"
#include "engine/display/text/TextFormat.h"

namespace rt {

class Painter;

class TextLayout {
 public:
  struct Params {
    double width = 100;             ///< Width available to the text (the field's width less both gutters).
    bool wordWrap = false;
    bool displayAsPassword = false;  ///< Every character shows as a bullet.
    auto operator<=>(const Params&) const = default;
  };
  struct Line {
    size_t begin;   ///< First character.
    size_t length;  ///< Characters, the paragraph separator included on a paragraph's last line.
    double x;       ///< Left edge of the line's ink box after alignment.
    double y;       ///< Top.
    double width;
    double height;  ///< Ascent + descent; leading comes after it.
    double ascent;
    double leading;
  };
  struct Box {
    double x, y, width, height;
  };

  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Lays `content` out; `defaultFormat` gives empty text its line height.
  void update(const TextContent& content, const TextFormat& defaultFormat, const Params& params);

  // The widest line and the height of all lines (leading between lines included); 0 for empty text.
  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }
  // At least one line, even for empty text.
  const std::vector<Line>& lines() const { return lines_; }
  size_t lineIndexOfChar(size_t index) const;
  // The character's box, or nullopt for an index past the text.
  std::optional<Box> charBoundaries(size_t index) const;
  // The character under the point, or nullopt when no line is there.
  std::optional<size_t> charIndexAtPoint(double x, double y) const;
  // The caret index nearest the point (between characters), for clicks.
  size_t caretIndexAtPoint(double x, double y) const;

  // Draws the lines with the text area's origin at (originX, originY) in the painter's space, one text line
  // per laid-out line. Lines wholly above minY or below maxY (text-area coordinates) are skipped.
  void paint(Painter& painter, double originX, double originY, double minY, double maxY) const;

 private:
  struct Paragraph;

  std::vector<std::unique_ptr<Paragraph>> paragraphs_;
  std::vector<Line> lines_;
  double textWidth_ = 0;
  double textHeight_ = 0;
};

}  // namespace rt
