#pragma once
// TextField: a box of formatted text on the display list (flash.text.TextField). Text is set plainly or as
// the safe html subset (HtmlText.h); each character keeps its own format. The field measures with pango and
// keeps its layout until its text, formats, width or wrapping change. Coordinates are the field's own:
// the box is (0, 0, width, height) and text starts inside a 2-pixel gutter.
//
// Input fields (type "input") take focus from the stage. The stage dispatches TEXT_INPUT and KEY_DOWN to
// the focus and then calls textInputDefault()/keyDownDefault() unless a listener prevented the default;
// there the field inserts text (honouring restrict, maxChars and multiline) or handles backspace, delete,
// enter and caret keys, and dispatches CHANGE after each edit. Script-driven changes (text, appendText,
// replaceText) dispatch nothing.
//
// EXAMPLE:
//   auto name = rt::TextField::create();
//   name->setType(rt::TextFieldType::INPUT);
//   name->setRestrict("a-zA-Z0-9");
//   name->setMaxChars(12);
//   name->addEventListener(rt::Event::CHANGE, rt::bindWeak(self, &LoginView::onNameChanged));

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/InteractiveObject.h"
#include "engine/display/text/TextContent.h"
#include "engine/display/text/TextFormat.h"
#include "engine/display/text/TextRestrict.h"

namespace rt {

class Event;
class MouseEvent;
class TextLayout;

class TextField : public InteractiveObject {
  RT_CLASS(TextField, InteractiveObject, "flash.text.TextField")

 public:
  // Opens an http(s) link clicked in a field; by default the link is only logged.
  using LinkOpener = std::function<void(const std::string& url, const std::string& target)>;

  static std::shared_ptr<TextField> create();
  ~TextField() override;

  static void setLinkOpener(LinkOpener opener);

  // Text. Line breaks read back as '\r'.
  std::string text() const { return content_.utf8(); }
  void setText(std::string_view text);
  std::string htmlText() const;
  void setHtmlText(std::string_view html);
  void appendText(std::string_view text);
  // Replaces [begin, end) with `text` in the default format; indices are clamped.
  void replaceText(int begin, int end, std::string_view text);
  void replaceSelectedText(std::string_view text);
  int length() const { return static_cast<int>(content_.length()); }
  const TextContent& content() const { return content_; }

  // Formats. The default format is complete; setting it merges the set fields onto it.
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& format);
  // Applies the set fields to [begin, end); -1 for both means the whole text, -1 for end one character.
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  // The fields common to [begin, end) (-1 as for setTextFormat); the default format for empty text.
  TextFormat getTextFormat(int begin = -1, int end = -1) const;
  uint32_t textColor() const;
  void setTextColor(uint32_t rgb);

  // The box. Setting width or height resizes the box, not the scale; autoSize refits it to the text.
  void setWidth(double v) override;
  void setHeight(double v) override;
  const std::string& autoSize() const { return autoSize_; }
  void setAutoSize(std::string_view mode);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool condenseWhite() const { return condenseWhite_; }
  void setCondenseWhite(bool v) { condenseWhite_ = v; }

  // Look.
  bool border() const { return border_; }
  void setBorder(bool v);
  uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(uint32_t rgb);
  bool background() const { return background_; }
  void setBackground(bool v);
  uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(uint32_t rgb);
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool v);
  const std::string& antiAliasType() const { return antiAliasType_; }
  void setAntiAliasType(std::string_view type);
  const std::string& gridFitType() const { return gridFitType_; }
  void setGridFitType(std::string_view type);
  double sharpness() const { return sharpness_; }
  void setSharpness(double v) { sharpness_ = v; }
  double thickness() const { return thickness_; }
  void setThickness(double v) { thickness_ = v; }
  bool displayAsPassword() const { return displayAsPassword_; }
  void setDisplayAsPassword(bool v);

  // Input.
  const std::string& type() const { return type_; }
  void setType(std::string_view type);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  // Most characters the user may enter; 0 for no limit. Text set by code is not limited.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int v) { maxChars_ = v < 0 ? 0 : v; }
  // The characters the user may enter (TextRestrict.h); nullopt allows all, "" none.
  const std::optional<std::string>& restrict() const { return restrictPattern_; }
  void setRestrict(std::optional<std::string> pattern);
  bool alwaysShowSelection() const { return alwaysShowSelection_; }
  void setAlwaysShowSelection(bool v) { alwaysShowSelection_ = v; }
  bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
  void setMouseWheelEnabled(bool v) { mouseWheelEnabled_ = v; }
  bool useRichTextClipboard() const { return useRichTextClipboard_; }
  void setUseRichTextClipboard(bool v) { useRichTextClipboard_ = v; }

  // Caret and selection, as character indices.
  int caretIndex() const { return caret_; }
  int selectionBeginIndex() const { return std::min(anchor_, caret_); }
  int selectionEndIndex() const { return std::max(anchor_, caret_); }
  void setSelection(int begin, int end);

  // Measures.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // Scrolling: scrollV is the 1-based first visible line; scrollH is in pixels.
  int scrollV() const { return std::min(scrollV_, maxScrollV()); }
  void setScrollV(int line);
  int maxScrollV() const;
  int bottomScrollV() const;
  double scrollH() const { return scrollH_; }
  void setScrollH(double px);
  double maxScrollH() const;
  // Lines and characters; out-of-range indices give "" / -1 / nullopt and log a warning.
  std::string getLineText(int line) const;
  int getLineLength(int line) const;
  int getLineOffset(int line) const;
  int getLineIndexOfChar(int index) const;
  std::optional<Rectangle> getCharBoundaries(int index) const;
  int getCharIndexAtPoint(double x, double y) const;
  int getLineIndexAtPoint(double x, double y) const;

  // DisplayObject and InteractiveObject.
  void paintContent(Painter& painter) const override;
  Rectangle contentBounds() const override;
  bool isFocusable() const override;
  bool wantsTextInput() const override;
  void keyDownDefault(KeyboardEvent& event) override;
  void textInputDefault(TextEvent& event) override;

 protected:
  TextField();

 private:
  const TextLayout& layout() const;
  // Text, format or box changed: drops the layout, refits an auto-sized box, marks the object changed.
  void contentChanged();
  void fitToText();
  void clampSelection();
  void scrollToCaret();
  bool isInput() const;
  // Replaces the selection by user input; returns whether anything changed.
  bool editSelection(std::u32string_view chars);
  void dispatchChange();
  void onFocusIn(Event& event);
  void onFocusOut(Event& event);
  void onMouseDown(MouseEvent& event);
  void onClick(MouseEvent& event);
  double visibleTextHeight() const { return boxHeight_ - 4; }
  double lineTop(int line) const;

  TextContent content_;
  TextFormat defaultFormat_;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  std::string autoSize_;
  std::string type_;
  std::string antiAliasType_;
  std::string gridFitType_;
  bool multiline_ = false;
  bool wordWrap_ = false;
  bool condenseWhite_ = false;
  bool border_ = false;
  uint32_t borderColor_ = 0x000000;
  bool background_ = false;
  uint32_t backgroundColor_ = 0xFFFFFF;
  bool embedFonts_ = false;
  double sharpness_ = 0;
  double thickness_ = 0;
  bool displayAsPassword_ = false;
  bool selectable_ = true;
  int maxChars_ = 0;
  std::optional<std::string> restrictPattern_;
  TextRestrict restrict_;
  bool alwaysShowSelection_ = false;
  bool mouseWheelEnabled_ = true;
  bool useRichTextClipboard_ = false;
  int caret_ = 0;
  int anchor_ = 0;
  int scrollV_ = 1;
  double scrollH_ = 0;
  bool focused_ = false;

  mutable std::unique_ptr<TextLayout> layout_;
  mutable bool layoutValid_ = false;
  mutable uint64_t layoutFontGeneration_ = 0;
};

}  // namespace rt
