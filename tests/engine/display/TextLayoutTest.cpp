/*
 * Lays out formatted text with real fonts and checks lines, sizes, hit testing and drawn pixels. A
 * layout is first updated with content, a default format and parameters; after that it can be
 * measured, queried or painted. Expected sizes are ranges or ratios, because exact glyph widths
 * depend on the installed fonts. Registered fonts are shared by the whole process, so the test
 * that adds one also resets them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/text/Font.h"
#include "engine/display/text/TextContent.h"
#include "engine/display/text/TextLayout.h"
#include "engine/render/BitmapDrawing.h"

// Fontconfig keeps a few blocks of its parsed configuration past exit; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace rt {
namespace {

// Line feeds have to become carriage returns first, as that is the separator TextContent splits
// paragraphs at.
TextContent plain(std::string_view utf8, TextFormat format = TextFormat()) {
  TextContent c;
  c.append(normalizeNewlines(toUtf32(utf8)), format);
  return c;
}

struct Measured {
  double width;
  double height;
  size_t lines;
};

// The same format serves as the text's own and as the layout's default, so an empty text is
// measured with it too. The results are plain values and outlive the local layout.
Measured measure(std::string_view utf8, TextLayout::Params params = {}, TextFormat format = TextFormat()) {
  TextLayout layout;
  layout.update(plain(utf8, format), format, params);
  return {layout.textWidth(), layout.textHeight(), layout.lines().size()};
}

// Counts pixels with any alpha after drawing the layout on a transparent image.
int inkedPixels(const TextLayout& layout, int width, int height) {
  auto canvas = BitmapData::create(width, height, true, 0);
  paintBitmap(*canvas, [&](Painter& painter) { layout.paint(painter, 2, 2, 0, height); });
  const PixelView view = canvas->pixels();
  int inked = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (view.at(x, y) >> 24) ++inked;
  // A count and not an image comparison, so it shows that something was drawn, not that the shapes
  // are right.
  return inked;
}

TEST(TextLayout, WidthGrowsWithTextAndSizeScalesInPixels) {
  const Measured one = measure("Hello");
  const Measured two = measure("Hello Hello");
  EXPECT_GT(one.width, 15);
  EXPECT_GT(two.width, one.width * 1.8);
  EXPECT_EQ(one.lines, 1u);
  // A 12 px font is about 12-16 px per line.
  EXPECT_GT(one.height, 10);
  EXPECT_LT(one.height, 18);

  TextFormat big;
  big.size = 24;
  const Measured doubled = measure("Hello", {}, big);
  // Glyph widths need not scale exactly with the size, hence a tolerance of 15 percent.
  EXPECT_NEAR(doubled.width, one.width * 2, one.width * 0.15);
  EXPECT_NEAR(doubled.height, one.height * 2, one.height * 0.15);

  const Measured empty = measure("");
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
  // Empty text still has one line, although its height is 0, so the line count cannot be worked
  // out from the height.
  EXPECT_EQ(empty.lines, 1u);
}

TEST(TextLayout, WordWrapBreaksAtTheWidthAndParagraphsAlwaysBreak) {
  const std::string words = "one two three four five six seven eight nine ten";
  // The width alone does not limit a line; without wordWrap the text runs past 60.
  const Measured unwrapped = measure(words, {.width = 60, .wordWrap = false});
  EXPECT_EQ(unwrapped.lines, 1u);
  EXPECT_GT(unwrapped.width, 60);
  const Measured wrapped = measure(words, {.width = 60, .wordWrap = true});
  EXPECT_GE(wrapped.lines, 4u);
  EXPECT_LE(wrapped.width, 60);
  // Allows one pixel of rounding for each line.
  EXPECT_NEAR(wrapped.height, unwrapped.height * static_cast<double>(wrapped.lines), wrapped.lines * 1.0);

  // The empty paragraph between the two line feeds takes a line of its own, which makes four.
  const Measured paragraphs = measure("a\nb\n\nc");
  EXPECT_EQ(paragraphs.lines, 4u);
}

TEST(TextLayout, LinesRecordCharactersAndAlignment) {
  TextFormat centred;
  centred.align = "center";
  TextLayout layout;
  layout.update(plain("ab\ncdef", centred), centred, {.width = 200});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(layout.lines()[0].begin, 0u);
  EXPECT_EQ(layout.lines()[0].length, 3u);  // the separator counts on its line
  EXPECT_EQ(layout.lines()[1].begin, 3u);
  EXPECT_EQ(layout.lines()[1].length, 4u);
  const auto& line = layout.lines()[0];
  // A centred line has its middle at half of the layout width of 200.
  EXPECT_NEAR(line.x + line.width / 2, 100, 1);

  // Index 4 is the "d": "a", "b" and the separator take 0 to 2, and "c" is 3. Its box must
  // therefore lie on the second line, and the middle of the box must lead back to 4.
  const auto box = layout.charBoundaries(4);
  ASSERT_TRUE(box.has_value());
  EXPECT_GT(box->width, 0);
  EXPECT_NEAR(box->y, layout.lines()[1].y, 0.5);
  EXPECT_EQ(layout.charIndexAtPoint(box->x + box->width / 2, box->y + 1), 4u);
  EXPECT_FALSE(layout.charBoundaries(99).has_value());
  // A caret position exists for every point: one above and left of the text gives the start.
  EXPECT_EQ(layout.caretIndexAtPoint(-50, -50), 0u);
}

TEST(TextLayout, EveryScriptRendersThroughTheFallbackFonts) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"chinese", "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C"},            // 你好世界
      {"japanese", "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF"},  // こんにちは
      {"korean", "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94"},    // 안녕하세요
      {"thai", "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5"},  // สวัสดี
      {"vietnamese", "Xin ch\xC3\xA0o Vi\xE1\xBB\x87t Nam"},                        // Xin chào Việt Nam
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout layout;
    layout.update(plain(c.text), TextFormat(), {.width = 300});
    // Width alone would not prove that glyphs were drawn, so the pixels are counted as well.
    EXPECT_GT(layout.textWidth(), 20);
    EXPECT_GT(inkedPixels(layout, 320, 40), 40);
  }
}

TEST(TextLayout, PasswordShowsBulletsOfTheSameCount) {
  TextLayout shown;
  shown.update(plain("secret"), TextFormat(), {});
  TextLayout hidden;
  hidden.update(plain("secret"), TextFormat(), {.displayAsPassword = true});
  EXPECT_EQ(hidden.lines()[0].length, 6u);
  // The widths differ because the bullets are measured, not the hidden letters.
  EXPECT_NE(hidden.textWidth(), shown.textWidth());
  EXPECT_GT(inkedPixels(hidden, 120, 30), 10);
}

TEST(TextLayout, RegisteredFontIsUsedByItsName) {
  std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", std::ios::binary);
  if (!file) GTEST_SKIP() << "DejaVu Sans Mono is not installed";
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(Font::registerFontData(bytes, "GameMono").ok());
  EXPECT_TRUE(Font::isRegistered("GameMono"));
  // Expects exactly one font, so nothing else may be registered when this test starts.
  ASSERT_EQ(Font::enumerateFonts().size(), 1u);
  // The family name comes from the font file, whereas lookups use the name given at registration.
  EXPECT_EQ(Font::enumerateFonts()[0]->fileFamily(), "DejaVu Sans Mono");

  TextFormat mono;
  mono.font = "GameMono";
  // Every glyph of a monospaced font is equally wide.
  EXPECT_NEAR(measure("iiiiiiii", {}, mono).width, measure("WWWWWWWW", {}, mono).width, 0.5);
  // The default font is proportional, so the equal widths above show that the registered font was
  // really used and not a fallback.
  EXPECT_GT(std::abs(measure("iiiiiiii").width - measure("WWWWWWWW").width), 10);

  // Bytes that are no font are refused, and the name stays unregistered.
  const std::vector<uint8_t> junk(64, 0x42);
  const Status bad = Font::registerFontData(junk, "Junk");
  EXPECT_EQ(bad.code(), StatusCode::InvalidArgument);
  EXPECT_FALSE(Font::isRegistered("Junk"));
  // An empty name is refused even with valid font data.
  EXPECT_EQ(Font::registerFontData(bytes, "").code(), StatusCode::InvalidArgument);
  // Clears the shared registry, so that tests running later in this process do not see the font.
  Font::resetForTesting();
  EXPECT_FALSE(Font::isRegistered("GameMono"));
}

}  // namespace
}  // namespace rt
