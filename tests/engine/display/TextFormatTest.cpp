/*
 * Checks how partial formats combine, and how TextContent keeps text together with its format
 * runs. Positions count code points, not bytes, and ranges exclude their end. Edits split runs
 * where formats start to differ and join neighbours that have become equal.
 */
#include <gtest/gtest.h>

#include "engine/display/text/TextContent.h"
#include "engine/display/text/TextFormat.h"
#include "engine/display/text/TextFormatAlign.h"

namespace rt {
namespace {

// Only the colour is set, so applying this leaves the other fields of the text as they are.
TextFormat colored(uint32_t color) {
  TextFormat f;
  f.color = color;
  return f;
}

TEST(TextFormat, MergeCopiesOnlySetFieldsAndIntersectKeepsCommonOnes) {
  TextFormat a = TextFormat::defaults();
  TextFormat partial;
  partial.bold = true;
  partial.size = 20;
  a.merge(partial);
  EXPECT_TRUE(a.complete());
  EXPECT_EQ(*a.bold, true);
  EXPECT_EQ(*a.size, 20);
  EXPECT_EQ(*a.font, "Times New Roman");

  TextFormat b = TextFormat::defaults();
  // Fields that differ are cleared: bold is true against false and size 20 against 12. The equal
  // font stays.
  a.intersect(b);
  EXPECT_FALSE(a.bold.has_value());
  EXPECT_FALSE(a.size.has_value());
  EXPECT_EQ(a.font, b.font);
}

TEST(TextContent, Utf8RoundTripsAndMalformedBytesBecomeReplacement) {
  const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a é 中 😀
  EXPECT_EQ(toUtf32(text), std::u32string(U"a\u00e9\u4e2d\U0001F600"));
  EXPECT_EQ(toUtf8(toUtf32(text)), text);
  // Decoding resumes at the next byte after a bad one. 0xFF gives one replacement, and the cut-off
  // three-byte sequence gives one for each of its two bytes.
  EXPECT_EQ(toUtf32("\xFF" "a\xE4\xB8"), std::u32string(U"\uFFFDa\uFFFD\uFFFD"));
  EXPECT_EQ(toUtf32("\xC0\x80"), std::u32string(U"\uFFFD\uFFFD"));  // overlong NUL
  EXPECT_EQ(normalizeNewlines(U"a\r\nb\nc\rd"), std::u32string(U"a\rb\rc\rd"));
}

TEST(TextContent, SetFormatOverRangesSplitsAndMergesRuns) {
  TextContent c;
  c.append(U"hello world", TextFormat());
  // The eleven characters now form the runs 0 to 2, 2 to 5 and 5 to 11.
  c.setFormat(colored(0xFF0000), 2, 5);
  ASSERT_EQ(c.runs().size(), 3u);
  EXPECT_EQ(*c.formatAt(1).color, 0u);
  EXPECT_EQ(*c.formatAt(2).color, 0xFF0000u);
  EXPECT_EQ(*c.formatAt(4).color, 0xFF0000u);
  EXPECT_EQ(*c.formatAt(5).color, 0u);

  // A range that mixes colours has no colour, but keeps the fields they share.
  const TextFormat mixed = c.format(0, 4);
  EXPECT_FALSE(mixed.color.has_value());
  EXPECT_EQ(*mixed.size, 12);
  EXPECT_EQ(*c.format(2, 5).color, 0xFF0000u);
  // An empty range reports the character at its start.
  EXPECT_EQ(*c.format(3, 3).color, 0xFF0000u);

  // Colour 0 is what the outer runs already have, so all three become equal and are joined.
  c.setFormat(colored(0), 0, c.length());
  EXPECT_EQ(c.runs().size(), 1u);
  // Out-of-range indices are clamped rather than trusted.
  c.setFormat(colored(0x00FF00), 8, 1000);
  EXPECT_EQ(*c.formatAt(10).color, 0x00FF00u);
  EXPECT_EQ(c.runs().back().end, c.length());
}

TEST(TextContent, ReplaceKeepsFormatsAroundTheEdit) {
  TextContent c;
  c.append(U"aaa", colored(1));
  c.append(U"bbb", colored(2));
  // Replaces the last "a" and the first "b"; the new text takes the format passed in.
  c.replace(2, 4, U"XY", colored(3));
  EXPECT_EQ(c.utf8(), "aaXYbb");
  EXPECT_EQ(*c.formatAt(1).color, 1u);
  EXPECT_EQ(*c.formatAt(2).color, 3u);
  EXPECT_EQ(*c.formatAt(3).color, 3u);
  EXPECT_EQ(*c.formatAt(4).color, 2u);
  c.replace(0, 6, U"", colored(9));
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(c.runs().empty());
  c.replace(5, 9, U"z", colored(4));  // past the end: appended
  EXPECT_EQ(c.utf8(), "z");
}

TEST(TextContent, ParagraphFieldsCoverWholeParagraphs) {
  TextContent c;
  c.append(U"one\rtwo\rthree", TextFormat());
  TextFormat centred;
  centred.align = TextFormatAlign::CENTER;
  centred.bold = true;
  // "two" covers 4 to 6, with separators at 3 and 7. Alignment spreads over the whole paragraph,
  // bold does not. A separator goes with the paragraph before it, so index 3 stays left.
  c.setFormat(centred, 5, 6);  // inside "two"
  EXPECT_EQ(*c.formatAt(4).align, "center");
  EXPECT_EQ(*c.formatAt(6).align, "center");
  EXPECT_EQ(*c.formatAt(3).align, "left");
  EXPECT_EQ(*c.formatAt(8).align, "left");
  // Character fields stay inside the range.
  EXPECT_FALSE(*c.formatAt(4).bold);
  EXPECT_TRUE(*c.formatAt(5).bold);
  ASSERT_EQ(c.paragraphs().size(), 3u);
  EXPECT_EQ(c.paragraphs()[1].begin, 4u);
  EXPECT_EQ(c.paragraphs()[1].end, 7u);
}

}  // namespace
}  // namespace rt
