/*
 * Implements a text field that holds formatted content, lays it out on demand, scrolls it, edits
 * it from keys and typed text, and paints it. Changes that affect measurement go through
 * contentChanged, which drops the layout, refits the box, clamps the selection and requests a
 * repaint; purely visual ones call markChanged alone. Queries and painting reach the lines through
 * layout(), which rebuilds them when stale. User edits pass through editSelection and then
 * dispatch a change event, while text set by the program does not. Layout coordinates start inside
 * the gutter and ignore scrolling, so each method working with points converts between them and
 * field coordinates.
 */
#include "engine/display/text/TextField.h"

#include <cmath>
#include <utility>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Event.h"
#include "engine/display/FocusEvent.h"
#include "engine/display/Keyboard.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Painter.h"
#include "engine/display/TextEvent.h"
#include "engine/display/text/AntiAliasType.h"
#include "engine/display/text/Font.h"
#include "engine/display/text/GridFitType.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFieldAutoSize.h"
#include "engine/display/text/TextFieldType.h"
#include "engine/display/text/TextLayout.h"
#include "engine/value/Bind.h"

namespace rt {
namespace {

constexpr double kGutter = 2;

// One opener shared by all fields, created on first use. It stays empty until setLinkOpener is
// called, which is why onClick tests it before the call.
TextField::LinkOpener& linkOpener() {
  static TextField::LinkOpener opener;
  return opener;
}

// A closed rectangle, as a path of its own.
void appendRect(std::vector<PathOp>& path, const Rectangle& r) {
  path.push_back({PathOp::Kind::Move, 0, 0, 0, 0, r.x, r.y});
  path.push_back({PathOp::Kind::Line, 0, 0, 0, 0, r.x + r.width, r.y});
  path.push_back({PathOp::Kind::Line, 0, 0, 0, 0, r.x + r.width, r.y + r.height});
  path.push_back({PathOp::Kind::Line, 0, 0, 0, 0, r.x, r.y + r.height});
  path.push_back({PathOp::Kind::Close});
}

bool isSeparator(char32_t c) { return c == U'\r' || c == U'\n'; }

}  // namespace

// The default format starts complete and is later only merged into, so textColor and paintContent
// can dereference its color and size.
TextField::TextField()
    : defaultFormat_(TextFormat::defaults()),
      autoSize_(TextFieldAutoSize::NONE),
      type_(TextFieldType::DYNAMIC),
      antiAliasType_(AntiAliasType::NORMAL),
      gridFitType_(GridFitType::PIXEL),
      layout_(std::make_unique<TextLayout>()) {}

// Defined here, where TextLayout is a complete type, as the unique_ptr needs in order to delete
// it.
TextField::~TextField() = default;

// The listeners are added here and not in the constructor because binding them needs the
// shared_ptr, which does not exist until construction is over. They are bound weakly since a field
// whose own listeners held it strongly would never be freed.
std::shared_ptr<TextField> TextField::create() {
  std::shared_ptr<TextField> field(new TextField());
  field->addEventListener(FocusEvent::FOCUS_IN, bindWeak(field, &TextField::onFocusIn));
  field->addEventListener(FocusEvent::FOCUS_OUT, bindWeak(field, &TextField::onFocusOut));
  field->addEventListener(MouseEvent::MOUSE_DOWN, bindWeak(field, &TextField::onMouseDown));
  field->addEventListener(MouseEvent::CLICK, bindWeak(field, &TextField::onClick));
  return field;
}

void TextField::setLinkOpener(LinkOpener opener) { linkOpener() = std::move(opener); }

// ---- Text ----

void TextField::setText(std::string_view text) {
  content_.clear();
  content_.append(normalizeNewlines(toUtf32(text)), defaultFormat_);
  contentChanged();
}

std::string TextField::htmlText() const { return HtmlText::generate(content_, defaultFormat_); }

void TextField::setHtmlText(std::string_view html) {
  // Parsing depends on the current multiline and condenseWhite values, so both must be set before
  // the markup is assigned.
  content_ = HtmlText::parse(html, defaultFormat_, {.multiline = multiline_, .condenseWhite = condenseWhite_});
  contentChanged();
}

void TextField::appendText(std::string_view text) {
  content_.append(normalizeNewlines(toUtf32(text)), defaultFormat_);
  contentChanged();
}

void TextField::replaceText(int begin, int end, std::string_view text) {
  const int len = length();
  begin = std::clamp(begin, 0, len);
  end = std::clamp(end, begin, len);
  const std::u32string chars = normalizeNewlines(toUtf32(text));
  content_.replace(static_cast<size_t>(begin), static_cast<size_t>(end), chars, defaultFormat_);
  const int delta = static_cast<int>(chars.size()) - (end - begin);
  // Positions at or behind the replaced range move with the text after it. Replacing [2, 5) by one
  // character gives a delta of -2, so a caret at 7 lands on 5 and still precedes the same
  // character.
  if (caret_ >= end) caret_ += delta;
  if (anchor_ >= end) anchor_ += delta;
  contentChanged();
}

void TextField::replaceSelectedText(std::string_view text) {
  const int begin = selectionBeginIndex();
  const std::u32string chars = normalizeNewlines(toUtf32(text));
  content_.replace(static_cast<size_t>(begin), static_cast<size_t>(selectionEndIndex()), chars, defaultFormat_);
  // The selection collapses behind the inserted text: replacing 2..5 by two characters puts the
  // caret at 4.
  caret_ = anchor_ = begin + static_cast<int>(chars.size());
  contentChanged();
}

// ---- Formats ----

void TextField::setDefaultTextFormat(const TextFormat& format) {
  defaultFormat_.merge(format);
  // Existing characters keep the formats they have; only an empty field is measured with the
  // default format and needs a new layout.
  if (content_.empty()) contentChanged();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
  const int len = length();
  // Two negative indices mean the whole text, and a negative end alone means the single character
  // at begin. With begin equal to the length, that gives an end one past the text, which the range
  // test below turns down.
  if (begin < 0 && end < 0) {
    begin = 0;
    end = len;
  } else if (end < 0) {
    end = begin + 1;
  }
  if (begin < 0 || begin > len || end > len || end < begin) {
    logWarning("TextField.setTextFormat: range {}..{} outside text of {} characters", begin, end, len);
    return;
  }
  content_.setFormat(format, static_cast<size_t>(begin), static_cast<size_t>(end));
  contentChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
  // Empty content has no runs to read, so the answer is the format the next text would take.
  if (content_.empty()) return defaultFormat_;
  const int len = length();
  if (begin < 0 && end < 0) {
    begin = 0;
    end = len;
  } else if (end < 0) {
    end = begin + 1;
  }
  if (begin < 0 || begin > len || end > len || end < begin) {
    logWarning("TextField.getTextFormat: range {}..{} outside text of {} characters", begin, end, len);
    return TextFormat();
  }
  return content_.format(static_cast<size_t>(begin), static_cast<size_t>(end));
}

uint32_t TextField::textColor() const {
  // With mixed colors, the first character decides.
  return content_.empty() ? *defaultFormat_.color : *content_.formatAt(0).color;
}

void TextField::setTextColor(uint32_t rgb) {
  TextFormat color;
  // The mask keeps the 24 color bits. The default format takes the color too, so text added later
  // matches the text recolored here.
  color.color = rgb & 0xFFFFFF;
  defaultFormat_.merge(color);
  content_.setFormat(color, 0, content_.length());
  contentChanged();
}

// ---- Box ----

void TextField::setWidth(double v) {
  if (!std::isfinite(v) || v < 0) {
    logWarning("TextField.width: {} is not a width", v);
    return;
  }
  // The value is a width as displayed, while the box is kept unscaled: 100 at a scaleX of 2 stores
  // 50. A scale of 0 cannot be divided by, so the value is then stored as it is. With auto-sizing
  // on, fitToText may replace the result at once.
  const double box = scaleX() != 0 ? v / std::abs(scaleX()) : v;
  if (box == boxWidth_) return;
  boxWidth_ = box;
  contentChanged();
}

void TextField::setHeight(double v) {
  if (!std::isfinite(v) || v < 0) {
    logWarning("TextField.height: {} is not a height", v);
    return;
  }
  const double box = scaleY() != 0 ? v / std::abs(scaleY()) : v;
  if (box == boxHeight_) return;
  boxHeight_ = box;
  contentChanged();
}

void TextField::setAutoSize(std::string_view mode) {
  if (mode != TextFieldAutoSize::NONE && mode != TextFieldAutoSize::LEFT && mode != TextFieldAutoSize::CENTER &&
      mode != TextFieldAutoSize::RIGHT) {
    logWarning("TextField.autoSize: unknown mode '{}'", mode);
    return;
  }
  if (autoSize_ == mode) return;
  autoSize_ = mode;
  contentChanged();
}

// No new layout is needed, since present text stays as it is. The flag is read at the next
// htmlText assignment and when the user enters a line break.
void TextField::setMultiline(bool v) { multiline_ = v; }

void TextField::setWordWrap(bool v) {
  if (wordWrap_ == v) return;
  wordWrap_ = v;
  contentChanged();
}

// ---- Look ----

void TextField::setBorder(bool v) {
  if (border_ == v) return;
  border_ = v;
  markChanged();
}

void TextField::setBorderColor(uint32_t rgb) {
  // Masked before the comparison, so values differing only in the upper byte count as the same
  // color.
  rgb &= 0xFFFFFF;
  if (borderColor_ == rgb) return;
  borderColor_ = rgb;
  markChanged();
}

void TextField::setBackground(bool v) {
  if (background_ == v) return;
  background_ = v;
  markChanged();
}

void TextField::setBackgroundColor(uint32_t rgb) {
  rgb &= 0xFFFFFF;
  if (backgroundColor_ == rgb) return;
  backgroundColor_ = rgb;
  markChanged();
}

void TextField::setEmbedFonts(bool v) {
  if (embedFonts_ == v) return;
  embedFonts_ = v;
  contentChanged();
}

void TextField::setAntiAliasType(std::string_view type) {
  if (type != AntiAliasType::NORMAL && type != AntiAliasType::ADVANCED) {
    logWarning("TextField.antiAliasType: unknown type '{}'", type);
    return;
  }
  antiAliasType_ = type;
}

void TextField::setGridFitType(std::string_view type) {
  if (type != GridFitType::NONE && type != GridFitType::PIXEL && type != GridFitType::SUBPIXEL) {
    logWarning("TextField.gridFitType: unknown type '{}'", type);
    return;
  }
  gridFitType_ = type;
}

void TextField::setDisplayAsPassword(bool v) {
  if (displayAsPassword_ == v) return;
  // A layout parameter, so the text must be measured again and not just repainted.
  displayAsPassword_ = v;
  contentChanged();
}

// ---- Input settings ----

void TextField::setType(std::string_view type) {
  if (type != TextFieldType::DYNAMIC && type != TextFieldType::INPUT) {
    logWarning("TextField.type: unknown type '{}'", type);
    return;
  }
  if (type_ == type) return;
  type_ = type;
  // A repaint is enough: the type decides whether a caret is drawn but does not affect the layout.
  markChanged();
}

void TextField::setRestrict(std::optional<std::string> pattern) {
  // The filter is built before the pattern is moved away below. No pattern gives a default filter,
  // which differs from passing an empty one.
  restrict_ = pattern ? TextRestrict(*pattern) : TextRestrict();
  restrictPattern_ = std::move(pattern);
}

void TextField::setSelection(int begin, int end) {
  const int len = length();
  anchor_ = std::clamp(begin, 0, len);
  caret_ = std::clamp(end, 0, len);
  // Swapping makes the caret the upper end whichever way the indices were given, so a later shift
  // move extends from there.
  if (caret_ < anchor_) std::swap(caret_, anchor_);
  if (focused_ || alwaysShowSelection_) markChanged();
}

// ---- Measures ----

const TextLayout& TextField::layout() const {
  // Rebuilt only on use, so several changes in a row cost one layout unless auto-sizing measures
  // in between. The font generation is compared as well because a change in the set of fonts can
  // alter the measures without any setter of this field being called.
  if (!layoutValid_ || layoutFontGeneration_ != Font::generation()) {
    TextLayout::Params params;
    // The gutter is taken off both sides: a box of 100 leaves 96 for the lines, and a box narrower
    // than 4 leaves 0.
    params.width = std::max(0.0, boxWidth_ - 2 * kGutter);
    params.wordWrap = wordWrap_;
    params.displayAsPassword = displayAsPassword_;
    layout_->update(content_, defaultFormat_, params);
    layoutValid_ = true;
    layoutFontGeneration_ = Font::generation();
  }
  return *layout_;
}

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }
int TextField::numLines() const { return static_cast<int>(layout().lines().size()); }

// Takes a zero-based line, unlike the one-based scrollV_, so callers pass the scroll position
// minus 1. Lines past the end give the top of the last one.
double TextField::lineTop(int line) const {
  const auto& lines = layout().lines();
  if (line <= 0 || lines.empty()) return 0;
  return lines[std::min(static_cast<size_t>(line), lines.size() - 1)].y;
}

// Walks up from the last line while lines still fit, and returns the first line of that final
// page, counted from 1. Five lines of height 10 and leading 2 in 34 visible pixels need 10, 22 and
// 34 for the last three; a fourth would need 46, so the result is 3. The 0.01 absorbs rounding in
// the sums, and the clamp covers a box too small for even one line.
int TextField::maxScrollV() const {
  const auto& lines = layout().lines();
  const double visible = visibleTextHeight();
  double used = 0;
  int first = static_cast<int>(lines.size());
  while (first > 0) {
    const auto& line = lines[static_cast<size_t>(first - 1)];
    if (used + line.height > visible + 0.01) break;
    used += line.height + line.leading;
    --first;
  }
  return std::clamp(first + 1, 1, std::max(1, static_cast<int>(lines.size())));
}

int TextField::bottomScrollV() const {
  const auto& lines = layout().lines();
  // scrollV_ is not lowered when the text shrinks, so it is limited here at the time of reading.
  // The other readers of the scroll position do the same.
  const int top = std::min(scrollV_, maxScrollV());
  const double visible = visibleTextHeight();
  double used = 0;
  // Starting at top means that a first line taller than the box still counts as shown.
  int last = top;
  for (size_t i = static_cast<size_t>(top - 1); i < lines.size(); ++i) {
    if (used + lines[i].height > visible + 0.01) break;
    used += lines[i].height + lines[i].leading;
    last = static_cast<int>(i) + 1;
  }
  return last;
}

void TextField::setScrollV(int line) {
  line = std::clamp(line, 1, maxScrollV());
  // The early return keeps the scroll event to real changes, so a listener that assigns the same
  // position again does not start a loop.
  if (line == scrollV_) return;
  scrollV_ = line;
  markChanged();
  dispatchEvent(Event::create(Event::SCROLL));
}

double TextField::maxScrollH() const {
  // Wrapped lines are fitted to the box, so there is nothing to scroll to.
  if (wordWrap_) return 0;
  // Rounded up so the last fraction of a pixel can be reached: a text width of 150.3 in a box of
  // 100 gives 54.3, hence 55.
  return std::max(0.0, std::ceil(textWidth() - (boxWidth_ - 2 * kGutter)));
}

void TextField::setScrollH(double px) {
  if (!std::isfinite(px)) return;
  px = std::clamp(px, 0.0, maxScrollH());
  if (px == scrollH_) return;
  scrollH_ = px;
  markChanged();
  dispatchEvent(Event::create(Event::SCROLL));
}

std::string TextField::getLineText(int line) const {
  if (line < 0 || line >= numLines()) {
    logWarning("TextField.getLineText: no line {} of {}", line, numLines());
    return {};
  }
  const auto& l = layout().lines()[static_cast<size_t>(line)];
  return content_.utf8(l.begin, l.begin + l.length);
}

int TextField::getLineLength(int line) const {
  if (line < 0 || line >= numLines()) {
    logWarning("TextField.getLineLength: no line {} of {}", line, numLines());
    return -1;
  }
  return static_cast<int>(layout().lines()[static_cast<size_t>(line)].length);
}

int TextField::getLineOffset(int line) const {
  if (line < 0 || line >= numLines()) {
    logWarning("TextField.getLineOffset: no line {} of {}", line, numLines());
    return -1;
  }
  return static_cast<int>(layout().lines()[static_cast<size_t>(line)].begin);
}

int TextField::getLineIndexOfChar(int index) const {
  if (index < 0 || index >= length()) return -1;
  return static_cast<int>(layout().lineIndexOfChar(static_cast<size_t>(index)));
}

std::optional<Rectangle> TextField::getCharBoundaries(int index) const {
  if (index < 0 || index >= length()) return std::nullopt;
  const auto box = layout().charBoundaries(static_cast<size_t>(index));
  if (!box) return std::nullopt;
  const double top = lineTop(std::min(scrollV_, maxScrollV()) - 1);
  // From layout to field coordinates: the gutter is added and the scrolled distance taken off.
  // getCharIndexAtPoint applies the reverse, and the two must stay in step.
  return Rectangle(box->x + kGutter - scrollH_, box->y + kGutter - top, box->width, box->height);
}

int TextField::getCharIndexAtPoint(double x, double y) const {
  const double top = lineTop(std::min(scrollV_, maxScrollV()) - 1);
  const auto index = layout().charIndexAtPoint(x - kGutter + scrollH_, y - kGutter + top);
  return index ? static_cast<int>(*index) : -1;
}

int TextField::getLineIndexAtPoint(double x, double y) const {
  const int index = getCharIndexAtPoint(x, y);
  return index < 0 ? -1 : getLineIndexOfChar(index);
}

// ---- Changes ----

void TextField::contentChanged() {
  // Must come first, because fitToText measures through layout() and would otherwise fit the box
  // to the old text. The selection is clamped before the repaint is requested, so that painting
  // finds valid indices.
  layoutValid_ = false;
  fitToText();
  clampSelection();
  markChanged();
}

void TextField::fitToText() {
  if (autoSize_ == TextFieldAutoSize::NONE) return;
  boxHeight_ = layout().textHeight() + 2 * kGutter;
  // With word wrap the width is the caller's choice and only the height follows the text.
  if (wordWrap_) return;
  const double fitted = layout().textWidth() + 2 * kGutter;
  if (fitted == boxWidth_) return;
  // Computed before boxWidth_ is overwritten, and scaled because x is in the parent's units.
  // Growing from 100 to 140 at scale 1 moves a centered field left by 20 and a right-aligned one
  // by 40, which keeps its center or right edge in place; LEFT leaves x alone.
  const double growth = (fitted - boxWidth_) * scaleX();
  if (autoSize_ == TextFieldAutoSize::CENTER) setX(x() - growth / 2);
  else if (autoSize_ == TextFieldAutoSize::RIGHT) setX(x() - growth);
  boxWidth_ = fitted;
  // Alignment inside the lines follows the new width.
  layoutValid_ = false;
}

void TextField::clampSelection() {
  caret_ = std::clamp(caret_, 0, length());
  anchor_ = std::clamp(anchor_, 0, length());
}

void TextField::scrollToCaret() {
  const auto& lines = layout().lines();
  if (lines.empty()) return;
  // The character before the caret decides the line; adding 1 turns its index into the one-based
  // count of scrollV_.
  const int line = static_cast<int>(layout().lineIndexOfChar(static_cast<size_t>(std::max(0, caret_ - 1)))) + 1;
  if (line < scrollV_) scrollV_ = line;
  while (line > bottomScrollV() && scrollV_ < maxScrollV()) ++scrollV_;
  if (wordWrap_) return;
  double caretX = 0;
  if (caret_ > 0) {
    if (auto box = layout().charBoundaries(static_cast<size_t>(caret_ - 1))) caretX = box->x + box->width;
  }
  const double visible = boxWidth_ - 2 * kGutter;
  // Scrolls just far enough to show the caret: with 96 visible pixels and the caret at 130, the
  // offset becomes 34. Moving back to 20 then lowers it to 20.
  if (caretX - scrollH_ > visible) scrollH_ = caretX - visible;
  if (caretX < scrollH_) scrollH_ = caretX;
  scrollH_ = std::clamp(scrollH_, 0.0, maxScrollH());
}

bool TextField::isInput() const { return type_ == TextFieldType::INPUT; }

// The one path for user edits: replaces the selection with as much of chars as maxChars_ allows
// and puts the caret behind it. An empty chars deletes the selection. Returns false when nothing
// would change, so that callers dispatch a change event only after a real edit.
bool TextField::editSelection(std::u32string_view chars) {
  const int begin = selectionBeginIndex();
  const int end = selectionEndIndex();
  std::u32string_view kept = chars;
  if (maxChars_ > 0) {
    // The selected characters are about to go, so they count as room. With a limit of 10, a length
    // of 9 and 2 selected, 3 characters fit. A limit of 0 means none, and max covers text set by
    // the program beyond the limit.
    const int room = std::max(0, maxChars_ - (length() - (end - begin)));
    kept = kept.substr(0, std::min(kept.size(), static_cast<size_t>(room)));
  }
  if (kept.empty() && begin == end) return false;
  content_.replace(static_cast<size_t>(begin), static_cast<size_t>(end), kept, defaultFormat_);
  caret_ = anchor_ = begin + static_cast<int>(kept.size());
  contentChanged();
  scrollToCaret();
  return true;
}

// Left to the input handlers and not part of contentChanged, so a listener that assigns text does
// not trigger itself.
void TextField::dispatchChange() { dispatchEvent(Event::create(Event::CHANGE, true, false)); }

// ---- Input ----

bool TextField::isFocusable() const { return isInput() || selectable_; }

bool TextField::wantsTextInput() const { return isInput(); }

void TextField::textInputDefault(TextEvent& event) {
  if (!isInput()) return;
  std::u32string chars = normalizeNewlines(toUtf32(event.text()));
  std::u32string accepted;
  accepted.reserve(chars.size());
  for (char32_t c : chars) {
    if (isSeparator(c)) {
      // Line breaks depend on multiline_ alone and bypass the restrict filter.
      if (multiline_) accepted.push_back(U'\r');
      continue;
    }
    // Control characters are keys, not text.
    if (c < 0x20 || c == 0x7F) continue;
    // The character the filter returns is inserted, not the one typed.
    if (auto kept = restrict_.filter(c)) accepted.push_back(*kept);
  }
  // Without this return, input whose characters were all rejected would reach editSelection empty
  // and delete the selection.
  if (accepted.empty()) return;
  if (editSelection(accepted)) dispatchChange();
}

void TextField::keyDownDefault(KeyboardEvent& event) {
  if (!isInput() && !selectable_) return;
  const int len = length();
  const bool extend = event.shiftKey();
  // Leaving anchor_ in place while shift is held is what extends the selection; otherwise both
  // ends move together and it collapses.
  auto moveCaret = [&](int to) {
    caret_ = std::clamp(to, 0, len);
    if (!extend) anchor_ = caret_;
    scrollToCaret();
    markChanged();
  };
  switch (event.keyCode()) {
    case Keyboard::LEFT:
      // Without shift, an existing selection collapses to its near edge and the caret does not
      // step further: LEFT on 2..5 goes to 2, RIGHT to 5.
      if (!extend && selectionBeginIndex() != selectionEndIndex()) moveCaret(selectionBeginIndex());
      else moveCaret(caret_ - 1);
      return;
    case Keyboard::RIGHT:
      if (!extend && selectionBeginIndex() != selectionEndIndex()) moveCaret(selectionEndIndex());
      else moveCaret(caret_ + 1);
      return;
    case Keyboard::HOME: {
      const auto& lines = layout().lines();
      const size_t line = layout().lineIndexOfChar(static_cast<size_t>(caret_));
      moveCaret(lines.empty() ? 0 : static_cast<int>(lines[line].begin));
      return;
    }
    case Keyboard::END: {
      const auto& lines = layout().lines();
      if (lines.empty()) return;
      const auto& line = lines[layout().lineIndexOfChar(static_cast<size_t>(caret_))];
      int end = static_cast<int>(line.begin + line.length);
      // Stops before a separator that ends the line, since a caret behind it would belong to the
      // next line. A line "ab\r" starting at 0 gives 3, reduced to 2.
      if (end > 0 && end <= len && isSeparator(content_.chars()[static_cast<size_t>(end - 1)])) --end;
      moveCaret(end);
      return;
    }
    default:
      break;
  }
  // Caret keys above also serve text that is only selectable; the keys below change the text and
  // need an input field.
  if (!isInput()) return;
  switch (event.keyCode()) {
    case Keyboard::BACKSPACE:
      if (selectionBeginIndex() == selectionEndIndex()) {
        if (caret_ == 0) return;
        // With nothing selected, the character before the caret is selected first and then removed
        // like any selection: a caret at 4 selects 3..4 and ends at 3. DELETE does the same
        // forwards, selecting 4..5 and staying at 4.
        anchor_ = caret_ - 1;
      }
      if (editSelection(U"")) dispatchChange();
      return;
    case Keyboard::DELETE:
      if (selectionBeginIndex() == selectionEndIndex()) {
        if (caret_ >= len) return;
        anchor_ = caret_ + 1;
      }
      if (editSelection(U"")) dispatchChange();
      return;
    case Keyboard::ENTER:
      if (multiline_ && editSelection(U"\r")) dispatchChange();
      return;
    default:
      return;
  }
}

void TextField::onFocusIn(Event& event) {
  // Ignores focus events dispatched for another object that reach this listener.
  if (event.target().get() != this) return;
  focused_ = true;
  markChanged();
}

void TextField::onFocusOut(Event& event) {
  if (event.target().get() != this) return;
  focused_ = false;
  markChanged();
}

void TextField::onMouseDown(MouseEvent& event) {
  if (!isInput() && !selectable_) return;
  const double top = lineTop(std::min(scrollV_, maxScrollV()) - 1);
  // Asks for a caret position and not a character, so a press needs no character under it. Setting
  // both ends drops the old selection.
  caret_ = anchor_ = static_cast<int>(
      layout().caretIndexAtPoint(event.localX() - kGutter + scrollH_, event.localY() - kGutter + top));
  markChanged();
}

void TextField::onClick(MouseEvent& event) {
  const int index = getCharIndexAtPoint(event.localX(), event.localY());
  if (index < 0) return;
  const TextFormat& format = content_.formatAt(static_cast<size_t>(index));
  const std::string& url = *format.url;
  // Tested here as well as in the parser, because setTextFormat can store a url that never went
  // through HtmlText. Passing the test means a known scheme follows the blanks, so
  // find_first_not_of below finds a character.
  if (url.empty() || !HtmlText::isSafeLink(url)) return;
  const size_t start = url.find_first_not_of(" \t\r\n");
  const std::string trimmed = url.substr(start);
  std::string scheme = trimmed.substr(0, 6);
  // Only the copy used for the comparison is lowered; the event text keeps its case, so "
  // Event:Buy" dispatches "Buy". The cast is needed because tolower is undefined for negative char
  // values.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "event:") {
    dispatchEvent(TextEvent::create(TextEvent::LINK, true, false, trimmed.substr(6)));
  } else if (linkOpener()) {
    linkOpener()(trimmed, *format.target);
  } else {
    logInfo("TextField: link {} opened nowhere", trimmed);
  }
}

// ---- Painting ----

Rectangle TextField::contentBounds() const { return Rectangle(0, 0, boxWidth_, boxHeight_); }

void TextField::paintContent(Painter& painter) const {
  const double w = boxWidth_;
  const double h = boxHeight_;
  if (background_) painter.fillRect({0, 0, w, h}, backgroundColor_);
  const TextLayout& lay = layout();
  const int top = std::min(scrollV_, maxScrollV());
  const double topY = lineTop(top - 1);
  const double originX = kGutter - scrollH_;
  const double originY = kGutter - topY;

  painter.save();
  // Keeps scrolled text, the selection and the caret inside the box. The selection is filled
  // before the text so that it lies beneath the glyphs.
  painter.clipRect({0, 0, w, h});
  const int selBegin = selectionBeginIndex();
  const int selEnd = selectionEndIndex();
  if ((focused_ || alwaysShowSelection_) && selBegin < selEnd) {
    // One fill over every selected box, so that touching boxes do not darken where they meet.
    std::vector<PathOp> boxes;
    for (int i = selBegin; i < selEnd; ++i) {
      if (auto box = lay.charBoundaries(static_cast<size_t>(i))) {
        appendRect(boxes, {originX + box->x, originY + box->y, box->width, box->height});
      }
    }
    FillStyle selection;
    selection.color = 0x3399FF;
    selection.alpha = 0.4;
    painter.fillPath(boxes, selection, FillRule::NonZero);
  }
  lay.paint(painter, originX, originY, topY, topY + visibleTextHeight());
  if (focused_ && isInput() && selBegin == selEnd) {
    // The caret sits after the previous character, or at the start of the caret's line.
    const auto& lines = lay.lines();
    double cx = lines.empty() ? 0 : lines[0].x;
    double cy = 0;
    double ch = lines.empty() ? *defaultFormat_.size : lines[0].height;
    const size_t line = lay.lineIndexOfChar(static_cast<size_t>(std::max(0, caret_ - 1)));
    // A caret right after a separator belongs at the start of the following line, not at the right
    // edge of the separator's box.
    const bool afterBreak = caret_ > 0 && isSeparator(content_.chars()[static_cast<size_t>(caret_ - 1)]);
    if (caret_ > 0 && !afterBreak) {
      if (auto box = lay.charBoundaries(static_cast<size_t>(caret_ - 1))) {
        cx = box->x + box->width;
        cy = box->y;
        ch = box->height;
      }
    } else if (afterBreak && line + 1 < lines.size()) {
      cx = lines[line + 1].x;
      cy = lines[line + 1].y;
      ch = lines[line + 1].height;
    }
    // A line without height would give an invisible caret, so the default font size stands in.
    if (ch <= 0) ch = *defaultFormat_.size;
    painter.fillRect({std::floor(originX + cx), originY + cy, 1, ch}, *defaultFormat_.color);
  }
  painter.restore();
  if (border_) {
    std::vector<PathOp> frame;
    appendRect(frame, {0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1)});
    LineStyle line;
    line.thickness = 1;
    line.color = borderColor_;
    line.caps = CapsStyle::None;
    line.joints = JointStyle::Miter;
    line.miterLimit = 10;
    painter.strokePath(frame, line);
  }
}

}  // namespace rt
