/*
 * Turns formatted text into positioned lines by giving each paragraph its own PangoLayout, then
 * answers measuring, hit-testing and painting from the result. update() rebuilds the paragraphs
 * and one flat line list, and the other methods only read them. Line n of a paragraph is entry
 * firstLine + n of that list, which ties Pango's coordinates to the ones computed here. Pango
 * shapes, wraps and justifies, while margins, alignment and vertical stacking are applied here.
 * Character indices count through the whole text but Pango works in UTF-8 bytes, so Paragraph
 * keeps the map between them.
 */
#include "engine/display/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/Painter.h"
#include "engine/display/text/Font.h"
#include "engine/display/text/TextFormatAlign.h"
#include "engine/display/text/internal/PangoText.h"

namespace rt {
namespace {

constexpr char32_t kBullet = 0x2022;

double fromPango(int units) { return static_cast<double>(units) / PANGO_SCALE; }
// Pango measures in 1/1024 pixel, so 1.5 px becomes 1536.
int toPango(double px) { return static_cast<int>(std::lround(px * PANGO_SCALE)); }

// The caller owns the result and must free it. The size is absolute, in pixels, so no screen
// resolution scales it, and is held to at least 1.
PangoFontDescription* describe(const TextFormat& f) {
  PangoFontDescription* d = pango_font_description_new();
  const std::string families = Font::familyList(f.font.value_or(""));
  pango_font_description_set_family(d, families.c_str());
  pango_font_description_set_absolute_size(d, std::max(1.0, f.size.value_or(12)) * PANGO_SCALE);
  pango_font_description_set_weight(d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// start and end are byte offsets into the paragraph's UTF-8 text, not character indices. The list
// takes ownership of each inserted attribute.
void addRunAttributes(PangoAttrList* list, const TextFormat& f, guint start, guint end) {
  auto add = [&](PangoAttribute* a) {
    a->start_index = start;
    a->end_index = end;
    pango_attr_list_insert(list, a);
  };
  PangoFontDescription* d = describe(f);
  add(pango_attr_font_desc_new(d));
  // The attribute holds its own copy, so the description can go now.
  pango_font_description_free(d);
  const uint32_t c = f.color.value_or(0);
  // Multiplying by 257 spreads 8 bits over 16 exactly: 0xFF becomes 0xFFFF and 0x80 becomes
  // 0x8080.
  add(pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xFF) * 257),
                                static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                static_cast<guint16>((c & 0xFF) * 257)));
  if (f.underline.value_or(false)) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (const double spacing = f.letterSpacing.value_or(0); spacing != 0) add(pango_attr_letter_spacing_new(toPango(spacing)));
  // Kerning is off unless the format asks for it.
  add(pango_attr_font_features_new(f.kerning.value_or(false) ? "kern 1" : "kern 0"));
}

}  // namespace

// One paragraph's shaped text with its lookup tables. It owns one reference to the layout and is
// held by unique_ptr, as a copy would release that reference twice.
struct TextLayout::Paragraph {
  PangoLayout* layout = nullptr;
  size_t begin = 0;
  size_t end = 0;
  // Byte offset of each character, plus a final entry for the text's end: "aé" gives 0, 1, 3. The
  // extra entry lets an exclusive end index be looked up too.
  std::vector<int> byteOfChar;  // size end - begin + 1
  size_t firstLine = 0;
  std::vector<double> pangoX;  // per line, layout coordinates in pixels
  std::vector<double> pangoY;
  std::vector<std::vector<TextRun>> runs;  // per line, x relative to the line's start

  ~Paragraph() {
    if (layout) g_object_unref(layout);
  }
  // Finds the last character starting at or before the byte. With offsets 0, 1, 3, byte 2 lies
  // inside the second character and yields begin + 1.
  size_t charOfByte(int byte) const {
    auto it = std::upper_bound(byteOfChar.begin(), byteOfChar.end(), byte);
    return begin + static_cast<size_t>(std::max<std::ptrdiff_t>(0, (it - byteOfChar.begin()) - 1));
  }
};

TextLayout::TextLayout() = default;
// Defaulted here because destroying the paragraphs needs the complete Paragraph type.
TextLayout::~TextLayout() = default;

void TextLayout::update(const TextContent& content, const TextFormat& defaultFormat, const Params& params) {
  paragraphs_.clear();
  lines_.clear();
  textWidth_ = 0;
  textHeight_ = 0;
  PangoContext* context = internal::sharedPangoContext();
  // Fills whatever defaultFormat leaves unset.
  TextFormat fallback = TextFormat::defaults();
  fallback.merge(defaultFormat);

  const std::u32string& chars = content.chars();
  double y = 0;
  double lastLeading = 0;
  for (const TextContent::Paragraph& span : content.paragraphs()) {
    auto p = std::make_unique<Paragraph>();
    p->begin = span.begin;
    p->end = span.end;
    // Paragraph-wide settings come from the first character. An empty last paragraph has none, so
    // it borrows the format of the text's final character; empty content uses the fallback.
    const TextFormat& pf = span.begin < chars.size() ? content.formatAt(span.begin)
                           : content.empty()         ? fallback
                                                     : content.formatAt(chars.size() - 1);
    std::string utf8;
    p->byteOfChar.reserve(span.end - span.begin + 1);
    for (size_t i = span.begin; i < span.end; ++i) {
      p->byteOfChar.push_back(static_cast<int>(utf8.size()));
      // Each character becomes exactly one bullet, so indices still match the real text although
      // the byte offsets differ.
      const char32_t c = params.displayAsPassword ? kBullet : chars[i];
      utf8 += toUtf8(std::u32string_view(&c, 1));
    }
    p->byteOfChar.push_back(static_cast<int>(utf8.size()));

    p->layout = pango_layout_new(context);
    pango_layout_set_text(p->layout, utf8.c_str(), static_cast<int>(utf8.size()));
    PangoFontDescription* d = describe(pf);
    pango_layout_set_font_description(p->layout, d);
    pango_font_description_free(d);
    PangoAttrList* attrs = pango_attr_list_new();
    for (const TextContent::Run& r : content.runs()) {
      if (r.end <= span.begin || r.begin >= span.end) continue;
      const size_t from = std::max(r.begin, span.begin) - span.begin;
      const size_t to = std::min(r.end, span.end) - span.begin;
      addRunAttributes(attrs, r.format, static_cast<guint>(p->byteOfChar[from]),
                       static_cast<guint>(p->byteOfChar[to]));
    }
    pango_layout_set_attributes(p->layout, attrs);
    // The layout keeps its own reference to the list.
    pango_attr_list_unref(attrs);

    const double indent = pf.indent.value_or(0);
    const double left = pf.leftMargin.value_or(0) + pf.blockIndent.value_or(0);
    const double available = params.width - left - pf.rightMargin.value_or(0);
    const std::string align = pf.align.value_or(TextFormatAlign::LEFT);
    const double leading = pf.leading.value_or(0);
    if (params.wordWrap) {
      // Margins wider than the box make the available width negative, and Pango reads -1 as no
      // wrapping, so at least one unit is passed.
      pango_layout_set_width(p->layout, std::max(1, toPango(available)));
      pango_layout_set_wrap(p->layout, PANGO_WRAP_WORD_CHAR);
      if (align == TextFormatAlign::JUSTIFY) pango_layout_set_justify(p->layout, TRUE);
    }
    pango_layout_set_indent(p->layout, toPango(indent));

    p->firstLine = lines_.size();
    PangoLayoutIter* iter = pango_layout_get_iter(p->layout);
    bool first = true;
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(iter, nullptr, &logical);
      const double baseline = fromPango(pango_layout_iter_get_baseline(iter));
      PangoRectangle lineLogical;
      pango_layout_line_get_extents(line, nullptr, &lineLogical);
      const double width = fromPango(lineLogical.width);
      // The indent shifts the paragraph's first line only and uses up part of its free space.
      const double start = left + (first ? indent : 0);
      const double free = available - (first ? indent : 0) - width;
      double x = start;
      // With 100 px available and a 40 px line, centre shifts by 30 and right by 60. A line too
      // wide for the space stays at its start, so its beginning is not pushed out to the left.
      if (free > 0 && align == TextFormatAlign::CENTER) x += free / 2;
      else if (free > 0 && (align == TextFormatAlign::RIGHT || align == TextFormatAlign::END)) x += free;

      Line out;
      out.begin = p->charOfByte(line->start_index);
      out.length = p->charOfByte(line->start_index + line->length) - out.begin;
      if (line->start_index + line->length >= static_cast<int>(utf8.size())) out.length = span.end - out.begin;
      out.x = x;
      out.y = y;
      out.width = width;
      out.height = fromPango(logical.height);
      // Both values are in layout coordinates; their difference is the distance from the line's
      // top to its baseline.
      out.ascent = baseline - fromPango(logical.y);
      out.leading = leading;
      // Pango's own line origin is kept so that charBoundaries() can swap it for the position
      // computed here.
      p->pangoX.push_back(fromPango(logical.x));
      p->pangoY.push_back(fromPango(logical.y));
      auto& lineRuns = p->runs.emplace_back();
      // Taken before the separator is added to the length, so the separator never reaches the
      // drawn runs.
      const size_t lineEnd = std::min(out.begin + out.length, span.end);
      for (const TextContent::Run& r : content.runs()) {
        const size_t from = std::max(r.begin, out.begin);
        const size_t to = std::min(r.end, lineEnd);
        if (from >= to) continue;
        const int fromByte = p->byteOfChar[from - span.begin];
        const int toByte = p->byteOfChar[to - span.begin];
        int runX = 0;
        pango_layout_line_index_to_x(line, fromByte, FALSE, &runX);
        lineRuns.push_back({utf8.substr(size_t(fromByte), size_t(toByte - fromByte)), fromPango(runX), r.format});
      }
      lines_.push_back(out);
      textWidth_ = std::max(textWidth_, width);
      y += out.height + leading;
      lastLeading = leading;
      first = false;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    // The separator belongs to the paragraph's last line.
    if (span.end < chars.size()) lines_.back().length += 1;
    paragraphs_.push_back(std::move(p));
  }
  // Leading counts between lines but not after the last: two 14 px lines with leading 2 reach y =
  // 32 and measure 30.
  textHeight_ = content.empty() ? 0 : std::max(0.0, y - lastLeading);
}

size_t TextLayout::lineIndexOfChar(size_t index) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (index < lines_[i].begin + lines_[i].length) return i;
  return lines_.empty() ? 0 : lines_.size() - 1;
}

std::optional<TextLayout::Box> TextLayout::charBoundaries(size_t index) const {
  for (const auto& p : paragraphs_) {
    // A separator lies outside its paragraph's range and so has no box; the result is then
    // nullopt.
    if (index < p->begin || index >= p->end) continue;
    PangoRectangle pos;
    pango_layout_index_to_pos(p->layout, p->byteOfChar[index - p->begin], &pos);
    const size_t lineIndex = lineIndexOfChar(index);
    const size_t local = lineIndex - p->firstLine;
    const Line& line = lines_[lineIndex];
    return Box{line.x + fromPango(pos.x) - p->pangoX[local], line.y + fromPango(pos.y) - p->pangoY[local],
               std::abs(fromPango(pos.width)), fromPango(pos.height)};
  }
  return std::nullopt;
}

// Strict hit test: a point beside the line's text gives nullopt, though the leading below a line
// still belongs to it. The trailing half is ignored because the character under the point is
// wanted, not the nearest gap.
std::optional<size_t> TextLayout::charIndexAtPoint(double x, double y) const {
  for (const auto& p : paragraphs_) {
    for (size_t local = 0; local < p->pangoX.size(); ++local) {
      const Line& line = lines_[p->firstLine + local];
      if (y < line.y || y >= line.y + line.height + line.leading) continue;
      if (x < line.x || x >= line.x + line.width) return std::nullopt;
      PangoLayoutLine* pl = pango_layout_get_line_readonly(p->layout, static_cast<int>(local));
      int byte = 0;
      int trailing = 0;
      pango_layout_line_x_to_index(pl, toPango(x - line.x), &byte, &trailing);
      const size_t index = p->charOfByte(byte);
      return index < p->end ? std::optional<size_t>(index) : std::nullopt;
    }
  }
  return std::nullopt;
}

// Unlike charIndexAtPoint(), this always yields an index: points above the text use the first line
// and points below it the last.
size_t TextLayout::caretIndexAtPoint(double x, double y) const {
  if (lines_.empty() || paragraphs_.empty()) return 0;
  size_t lineIndex = lines_.size() - 1;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (y < lines_[i].y + lines_[i].height + lines_[i].leading) {
      lineIndex = i;
      break;
    }
  }
  for (const auto& p : paragraphs_) {
    if (lineIndex < p->firstLine || lineIndex >= p->firstLine + p->pangoX.size()) continue;
    const size_t local = lineIndex - p->firstLine;
    const Line& line = lines_[lineIndex];
    PangoLayoutLine* pl = pango_layout_get_line_readonly(p->layout, static_cast<int>(local));
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(pl, toPango(std::max(0.0, x - line.x)), &byte, &trailing);
    // trailing is nonzero in the far half of a character, moving the caret past it: there,
    // character 4 gives index 5.
    size_t index = p->charOfByte(byte) + static_cast<size_t>(trailing);
    const size_t lineEnd = std::min(line.begin + line.length, p->end);
    // Keeps the caret on the chosen line and before its separator; otherwise a click at the line's
    // end could land on the next paragraph.
    return std::clamp(index, line.begin, lineEnd);
  }
  return 0;
}

void TextLayout::paint(Painter& painter, double originX, double originY, double minY, double maxY) const {
  for (const auto& p : paragraphs_) {
    for (size_t local = 0; local < p->pangoX.size(); ++local) {
      const Line& line = lines_[p->firstLine + local];
      // minY and maxY are in text coordinates, before originY is added. A line partly inside the
      // range is still drawn whole.
      if (line.y + line.height < minY || line.y > maxY) continue;
      TextLine out;
      out.x = originX + line.x;
      out.baseline = originY + line.y + line.ascent;
      out.runs = p->runs[local];
      // Borrowed from the layout without a reference, so it is valid only until the next update()
      // or this object's destruction.
      out.shaped = pango_layout_get_line_readonly(p->layout, static_cast<int>(local));
      painter.drawText(out);
    }
  }
}

}  // namespace rt
