/*
 * Exercises TextField on its own, with no stage. Edits go through the small helpers below, which
 * build an input or key event and hand it straight to the field's default handler, while CHANGE
 * listeners count the edits that altered the text. Drawing is checked in two ways: as pixels on a
 * bitmap, and as the list of calls a recording painter received. Glyph sizes depend on the fonts
 * in use, so most size checks compare measured values with each other instead of with fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Event.h"
#include "engine/display/Keyboard.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/RecordingPainter.h"
#include "engine/display/TextEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/TextFieldAutoSize.h"
#include "engine/display/text/TextFieldType.h"
#include "engine/display/text/TextFormatAlign.h"
#include "engine/render/BitmapDrawing.h"
#include "engine/value/Bind.h"

namespace rt {
namespace {

// The field painted on a transparent image: its pixels and how many have ink.
struct Painted {
  int inked = 0;
  // Pixels are stored row by row, so in an image 200 wide at(100, 15) reads index 15 * 200 + 100 =
  // 3100. There is no range check; x and y must lie inside the painted size.
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  std::vector<uint32_t> pixels;
  int width = 0;
};

// Draws the field's content on a fresh transparent bitmap and copies it out row by row, the order
// at() relies on. Since nothing else is drawn there, every pixel with alpha comes from the field.
Painted paint(const TextField& field, int width, int height) {
  auto canvas = BitmapData::create(width, height, true, 0);
  paintBitmap(*canvas, [&](Painter& painter) { field.paintContent(painter); });
  Painted out;
  out.width = width;
  const PixelView view = canvas->pixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = view.at(x, y);
      out.pixels.push_back(p);
      // Alpha is the top byte, so a pixel counts as soon as it is not fully transparent, whatever
      // its colour.
      if (p >> 24) ++out.inked;
    }
  }
  return out;
}

// The type has to be set: a newly created field ignores typed text and keys, as the label at the
// end of KeysEditAroundTheCaret shows.
std::shared_ptr<TextField> inputField() {
  auto field = TextField::create();
  field->setType(TextFieldType::INPUT);
  return field;
}

// Calls the default handler without dispatching the event, so TEXT_INPUT listeners do not run and
// cannot cancel it. One call stands for one input event, however many characters it carries.
void type(TextField& field, std::string_view text) {
  auto event = TextEvent::create(TextEvent::TEXT_INPUT, true, true, text);
  field.textInputDefault(*event);
}

// The argument before the key code is 0, so the edit has to follow from the key code alone.
void press(TextField& field, uint32_t keyCode) {
  auto event = KeyboardEvent::create(KeyboardEvent::KEY_DOWN, true, false, 0, keyCode);
  field.keyDownDefault(*event);
}

TEST(TextField, AutoSizeFitsTheTextWithTwoPixelGutters) {
  auto field = TextField::create();
  EXPECT_EQ(field->width(), 100);
  EXPECT_EQ(field->height(), 100);
  field->setText("Hello");
  const double narrow = field->textWidth();
  field->setText("Hello, wide world");
  EXPECT_GT(field->textWidth(), narrow * 2);
  EXPECT_EQ(field->width(), 100);  // no auto-size yet

  struct Case {
    const char* mode;
    // Share of the width change that is added to x. If the width goes from 100 to 120, LEFT keeps
    // x at 50, CENTER moves it to 40 and RIGHT to 30, which keeps the left edge, the middle or the
    // right edge in place.
    double xShift;  // of the growth
  };
  const Case cases[] = {{TextFieldAutoSize::LEFT, 0}, {TextFieldAutoSize::CENTER, -0.5}, {TextFieldAutoSize::RIGHT, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto f = TextField::create();
    f->setX(50);
    f->setText("Hi");
    f->setAutoSize(c.mode);
    // The 4 is a gutter of 2 pixels on each of two opposite sides.
    EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 4);
    EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
    // Taken after auto-size has already fitted "Hi", so growth measures the second text only. The
    // check on x counts from 100 instead, the width of a new field, because switching auto-size on
    // moved x as well: a RIGHT field that shrinks to 16 stands at 50 + 84 = 134.
    const double before = f->width();
    f->setText("Hi there, more text");
    const double growth = f->width() - before;
    EXPECT_GT(growth, 20);
    // x moves by the anchored share of every change of width.
    EXPECT_NEAR(f->x(), 50 + c.xShift * (f->width() - 100), 1e-6);
  }
}

TEST(TextField, WordWrapKeepsTheWidthAndGrowsTheHeight) {
  auto field = TextField::create();
  field->setWidth(80);
  field->setWordWrap(true);
  field->setAutoSize(TextFieldAutoSize::LEFT);
  field->setText("one two three four five six seven eight nine ten");
  // With word wrap on, auto-size leaves the width alone and fits only the height.
  EXPECT_EQ(field->width(), 80);
  EXPECT_GE(field->numLines(), 4);
  EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 4);
  // 80 less the two side gutters leaves 76 for the text.
  EXPECT_LE(field->textWidth(), 76);
  int total = 0;
  for (int i = 0; i < field->numLines(); ++i) total += field->getLineLength(i);
  // The characters a line breaks at are counted on some line too, so the lengths add up to the
  // whole text and each line starts where the one before it ended.
  EXPECT_EQ(total, field->length());
  EXPECT_EQ(field->getLineOffset(1), field->getLineLength(0));
}

TEST(TextField, TextKeepsCarriageReturnsAndHtmlReadsTheSafeSubset) {
  auto field = TextField::create();
  field->setText("a\nb\r\nc");
  EXPECT_EQ(field->text(), "a\rb\rc");
  EXPECT_EQ(field->numLines(), 3);
  EXPECT_EQ(field->getLineText(0), "a\r");

  field->setMultiline(true);
  field->setHtmlText("<b>bold</b><br><a href='javascript:alert(1)'>x</a><script>bad()</script>");
  EXPECT_EQ(field->text(), "bold\rx");
  EXPECT_TRUE(*field->getTextFormat(0, 4).bold);
  // The break takes index 4, so the link's "x" is the range 5 to 6. A link that is refused keeps
  // its text and gets an empty url.
  EXPECT_EQ(*field->getTextFormat(5, 6).url, "");
  EXPECT_NE(field->htmlText().find("<B>bold</B>"), std::string::npos) << field->htmlText();
}

TEST(TextField, SetTextFormatOverRangesAndDefaultsForNewText) {
  auto field = TextField::create();
  field->setText("abcdef");
  // A new TextFormat has its fields unset, and setTextFormat applies only those that are set. Here
  // just the colour of "bc" changes, as the end index is exclusive.
  TextFormat red;
  red.color = 0xFF0000;
  field->setTextFormat(red, 1, 3);
  EXPECT_EQ(*field->getTextFormat(1, 3).color, 0xFF0000u);
  // Without arguments the whole text is asked about; red and black characters disagree, so the
  // colour comes back unset. With a single index only that character is read.
  EXPECT_FALSE(field->getTextFormat().color.has_value());
  EXPECT_EQ(*field->getTextFormat(0).color, 0u);

  TextFormat big;
  big.size = 30;
  field->setTextFormat(big, 5);  // one character
  EXPECT_EQ(*field->getTextFormat(5, 6).size, 30);
  EXPECT_EQ(*field->getTextFormat(4, 5).size, 12);

  {
    CapturedLog log;
    // The end, 99, lies past the six characters. The call is logged and changes nothing, not even
    // the valid part from 4 on, unlike TextContent::setFormat, which clamps its range.
    field->setTextFormat(red, 4, 99);
    EXPECT_TRUE(log.contains("outside text"));
  }
  EXPECT_EQ(*field->getTextFormat(4, 5).color, 0u);

  TextFormat blue;
  blue.color = 0x0000FF;
  // The default format is used for text that arrives afterwards: the appended "g" at index 6 and
  // the whole of the next setText.
  field->setDefaultTextFormat(blue);
  field->appendText("g");
  EXPECT_EQ(*field->getTextFormat(6).color, 0x0000FFu);
  EXPECT_EQ(*field->defaultTextFormat().size, 12);  // merged, not replaced
  field->setText("new");
  EXPECT_EQ(*field->getTextFormat().color, 0x0000FFu);
  field->replaceText(0, 1, "N");
  EXPECT_EQ(field->text(), "New");
}

TEST(TextField, ScrollingCountsLinesThatFit) {
  auto field = TextField::create();
  field->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  const double line = field->textHeight() / 10;
  // Room for the two gutters and three lines, with one spare pixel so that rounding does not push
  // the third line out.
  field->setHeight(4 + line * 3 + 1);
  EXPECT_EQ(field->numLines(), 10);
  EXPECT_EQ(field->scrollV(), 1);
  EXPECT_EQ(field->bottomScrollV(), 3);
  // Scroll positions are line numbers from 1. With 10 lines and 3 visible, the last useful top
  // line is 10 - 3 + 1 = 8, and the request for 50 below ends there.
  EXPECT_EQ(field->maxScrollV(), 8);
  field->setScrollV(50);
  EXPECT_EQ(field->scrollV(), 8);
  EXPECT_EQ(field->bottomScrollV(), 10);
  // The shorter text leaves nothing to scroll, so the position has to fall back from 8 to 1.
  field->setText("short");
  EXPECT_EQ(field->scrollV(), 1);
}

TEST(TextField, InputHonoursRestrictMaxCharsAndMultiline) {
  struct Case {
    const char* name;
    std::optional<std::string> restrict;
    int maxChars;
    bool multiline;
    // Each string is one input event, and changes counts the events that altered the text. In
    // "digits only", "a1" inserts "1", "b" inserts nothing and sends no CHANGE, and "2" is added,
    // which makes two. In "max chars truncates", "def" still has room for "d" and "g" has none.
    std::vector<const char*> typed;
    const char* text;
    int changes;
  };
  const Case cases[] = {
      {"plain", std::nullopt, 0, false, {"ab", "c"}, "abc", 2},
      {"digits only", "0-9", 0, false, {"a1", "b", "2"}, "12", 2},
      {"max chars truncates", std::nullopt, 4, false, {"abc", "def", "g"}, "abcd", 2},
      {"newline dropped on one line", std::nullopt, 0, false, {"a\nb"}, "ab", 1},
      {"newline kept when multiline", std::nullopt, 0, true, {"a\nb"}, "a\rb", 1},
      {"control characters dropped", std::nullopt, 0, false, {"a\x01\x7F" "b"}, "ab", 1},
      {"uppercase restrict switches case", "A-Z", 0, false, {"abc"}, "ABC", 1},
      {"chinese passes an open field", std::nullopt, 2, false, {"\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97"},
       "\xE4\xBD\xA0\xE5\xA5\xBD", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto field = inputField();
    field->setRestrict(c.restrict);
    // The limit counts characters, not bytes: the last case types nine bytes that form three
    // characters and keeps the first two.
    field->setMaxChars(c.maxChars);
    field->setMultiline(c.multiline);
    int changes = 0;
    field->addEventListener(Event::CHANGE, makeFunction([&changes](Args) { ++changes; }));
    for (const char* t : c.typed) type(*field, t);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(field->caretIndex(), field->length());
  }
}

TEST(TextField, KeysEditAroundTheCaret) {
  auto field = inputField();
  int changes = 0;
  field->addEventListener(Event::CHANGE, makeFunction([&changes](Args) { ++changes; }));
  type(*field, "abcd");
  press(*field, Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), "abc");
  press(*field, Keyboard::LEFT);
  press(*field, Keyboard::LEFT);
  // Two steps left took the caret from 3 to 1. DELETE removes the character after it, the "b", and
  // the caret stays.
  press(*field, Keyboard::DELETE);
  EXPECT_EQ(field->text(), "ac");
  EXPECT_EQ(field->caretIndex(), 1);
  type(*field, "X");
  EXPECT_EQ(field->text(), "aXc");
  press(*field, Keyboard::ENTER);  // single line: ignored
  EXPECT_EQ(field->text(), "aXc");
  field->setMultiline(true);
  press(*field, Keyboard::ENTER);
  EXPECT_EQ(field->text(), "aX\rc");
  // Backspace with a selection removes the selected "aX" as a whole, in one change, and not the
  // character before the caret.
  field->setSelection(0, 2);
  press(*field, Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), "\rc");
  press(*field, Keyboard::HOME);
  press(*field, Keyboard::BACKSPACE);  // at the start: nothing
  EXPECT_EQ(field->text(), "\rc");
  // The six are "abcd", Backspace, DELETE, "X", the multiline ENTER and the removed selection.
  // Caret moves, the ignored ENTER and Backspace at the start send nothing.
  EXPECT_EQ(changes, 6);

  // A dynamic field is not edited.
  auto label = TextField::create();
  label->setText("fixed");
  type(*label, "x");
  press(*label, Keyboard::BACKSPACE);
  EXPECT_EQ(label->text(), "fixed");
}

TEST(TextField, PaintsBackgroundBorderAndScripts) {
  auto field = TextField::create();
  field->setWidth(200);
  field->setHeight(30);
  field->setBackground(true);
  field->setBackgroundColor(0x00FF00);
  field->setBorder(true);
  field->setBorderColor(0xFF0000);
  Painted empty = paint(*field, 200, 30);
  // Pixels read back as ARGB, while the colour setters take RGB; the field paints them fully
  // opaque.
  EXPECT_EQ(empty.at(100, 15), 0xFF00FF00u);  // opaque green inside
  EXPECT_EQ(empty.at(0, 15), 0xFFFF0000u);    // red border

  // With background and border off, all remaining ink comes from the text.
  field->setBackground(false);
  field->setBorder(false);
  field->setText("\xE4\xBD\xA0\xE5\xA5\xBD \xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA \xEC\x95\x88\xEB\x85\x95");
  const Painted text = paint(*field, 200, 30);
  EXPECT_GT(text.inked, 60);
  // Nothing is drawn in the gutter above the first line.
  for (int x = 0; x < 200; ++x) EXPECT_EQ(text.at(x, 0) >> 24, 0u);

  field->setDisplayAsPassword(true);
  EXPECT_GT(paint(*field, 200, 30).inked, 10);
}

// What the field asks its painter for: background, then the visible lines with their formats (clipped to
// the box), then the border.
TEST(TextField, PaintsBackgroundVisibleLinesAndBorder) {
  auto field = TextField::create();
  field->setWidth(120);
  field->setHeight(22);
  field->setMultiline(true);
  field->setBackground(true);
  field->setBackgroundColor(0x102030);
  field->setBorder(true);
  field->setBorderColor(0xFF0000);
  field->setHtmlText("one <font color='#00FF00'>two</font><br>three<br>four");

  RecordingPainter painter;
  field->paintContent(painter);
  using Kind = RecordingPainter::Call::Kind;
  const auto& calls = painter.calls();
  // front() and back() below are undefined on an empty list, so the test must stop here if too
  // little was drawn.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front().kind, Kind::Rect);
  EXPECT_EQ(calls.front().color, 0x102030u);
  EXPECT_EQ(calls.front().rect, Rectangle(0, 0, 120, 22));
  EXPECT_EQ(calls.back().kind, Kind::Stroke);
  EXPECT_EQ(calls.back().line->color, 0xFF0000u);
  EXPECT_FALSE(calls.back().clip.has_value()) << "the border lies outside the text clip";

  // A 22 px box shows the first line only (and part of the second).
  const auto lines = painter.callsOf(Kind::Text);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(painter.texts().front(), "one two");
  EXPECT_LE(lines.size(), 2u);
  const auto& runs = lines.front().runs;
  // One painted line is split where the format changes, here at the coloured word. The first run
  // has x 0 although the text sits behind a gutter, so run positions count from the start of the
  // line.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "one ");
  EXPECT_EQ(runs[1].text, "two");
  EXPECT_EQ(runs[1].format.color, 0x00FF00u);
  EXPECT_EQ(runs[0].x, 0);
  EXPECT_GT(runs[1].x, 10);
  EXPECT_EQ(lines.front().clip, Rectangle(0, 0, 120, 22));

  field->setScrollV(field->maxScrollV());
  painter.clear();
  field->paintContent(painter);
  ASSERT_FALSE(painter.texts().empty());
  EXPECT_NE(painter.texts().front(), "one two") << "lines scrolled above the box are not drawn";
  EXPECT_EQ(painter.texts().back(), "four");

  field->setDisplayAsPassword(true);
  painter.clear();
  field->paintContent(painter);
  EXPECT_EQ(painter.texts().front().find("f"), std::string::npos) << "a password shows bullets only";
}

TEST(TextField, CharBoundariesAndPointsUseFieldCoordinates) {
  auto field = TextField::create();
  field->setText("abc");
  const auto box = field->getCharBoundaries(1);
  ASSERT_TRUE(box.has_value());
  // Behind the 2 pixel gutter also lies the width of "a", so "b" starts beyond 2.
  EXPECT_GT(box->x, 2);
  EXPECT_NEAR(box->y, 2, 1);
  EXPECT_EQ(field->getCharIndexAtPoint(box->x + box->width / 2, box->y + box->height / 2), 1);
  // The point is inside the 100 by 100 field but far from the text, which gives -1 and not the
  // nearest character.
  EXPECT_EQ(field->getCharIndexAtPoint(90, 90), -1);
  // Index 3 equals the length, so there is no character to measure.
  EXPECT_FALSE(field->getCharBoundaries(3).has_value());
  EXPECT_FALSE(field->getCharBoundaries(-1).has_value());
}

TEST(TextField, EventLinksDispatchTheirArgument) {
  auto field = TextField::create();
  field->setHtmlText("<a href='event:buy'>BUY</a> <a href='javascript:x()'>bad</a>");
  std::vector<std::string> links;
  field->addEventListener(TextEvent::LINK,
                          makeFunction([&links](TextEvent& e) { links.push_back(e.text()); }));
  // The text reads "BUY bad": index 1 is the "U" of the first link and 5 the "a" of the second.
  const auto buy = field->getCharBoundaries(1);
  const auto bad = field->getCharBoundaries(5);
  ASSERT_TRUE(buy && bad);
  // The click lands just inside the character's box, in the field's own coordinates. LINK carries
  // what follows "event:"; the second link has lost its url in parsing, so its click sends
  // nothing.
  field->dispatchEvent(MouseEvent::create(MouseEvent::CLICK, true, false, buy->x + 1, buy->y + 2));
  field->dispatchEvent(MouseEvent::create(MouseEvent::CLICK, true, false, bad->x + 1, bad->y + 2));
  EXPECT_EQ(links, std::vector<std::string>{"buy"});
}

}  // namespace
}  // namespace rt
