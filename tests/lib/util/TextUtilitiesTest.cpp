/*
 * Checks small text helpers: literal replacement, a banned-word list, version comparison and
 * merging, and readable file sizes. The word list is static state, so its test resets it at both
 * ends; the other checks compare plain results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lib/util/FileSize.h"
#include "lib/util/StringReplace.h"
#include "lib/util/Version.h"

namespace lib {
namespace {

TEST(StringReplace, ReplacesEveryOccurrenceWithoutRescanning) {
  EXPECT_EQ(StringReplace::mateUseStr("a\n\rb\n\rc", "\n\r", "<br>"), "a<br>b<br>c");
  EXPECT_EQ(StringReplace::mateUseStr("a  b c", " ", ""), "abc");
  // The search goes on behind the inserted text, so three letters become six and the loop ends. An
  // empty search text would match everywhere and leaves the input unchanged.
  EXPECT_EQ(StringReplace::mateUseStr("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(StringReplace::mateUseStr("abc", "", "x"), "abc");
}

TEST(StringReplace, FillsPlaceholdersInOrder) {
  EXPECT_EQ(StringReplace::mateUseArr("%s of %s", "%s", {rt::Value(3)}), "3 of %s");
  EXPECT_EQ(StringReplace::mateUseArr("%s of %s", "%s", {rt::Value(3), rt::Value(5)}), "3 of 5");
  // The inserted "%s" is not a new placeholder: the 5 goes to the second one of the original text.
  // When values run out, remaining placeholders stay as they are.
  EXPECT_EQ(StringReplace::mateUseArr("%s of %s", "%s", {rt::Value("%s"), rt::Value(5)}), "%s of 5");
  EXPECT_EQ(StringReplace::mateUseArr("%s!", "%s", {rt::Value::null()}), "null!");
  EXPECT_EQ(StringReplace::mateUseArr("%s!", "%s", {}), "%s!");
}

TEST(RegExpStr, BannedWordsFromSeparatedText) {
  RegExpStr::resetForTesting();
  // Blank and empty pieces are dropped, leaving two words.
  RegExpStr::addPingBiLibForStr("a, ,b,", ",");
  EXPECT_EQ(RegExpStr::words(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(RegExpStr::PingBi("xbx"));
  EXPECT_FALSE(RegExpStr::PingBi("null"));
  EXPECT_FALSE(RegExpStr::PingBi("")) << "a trailing separator must not list the empty word";
  // A null entry is listed as the word "null", which the earlier check did not ban.
  RegExpStr::addPingBiLibForArray({rt::Value::null()});
  EXPECT_TRUE(RegExpStr::PingBi("is null here"));
  RegExpStr::resetForTesting();
  EXPECT_FALSE(RegExpStr::PingBi("anything"));
}

TEST(Version, CompareAndMerge) {
  // Parts compare as numbers, so 10 beats 9. A missing part or one that is not a number counts as
  // 0, and a fourth part is ignored.
  struct Case {
    const char* a;
    const char* b;
    bool newer;
  } cases[] = {{"1.2.10", "1.2.9", true}, {"1.3", "1.2.9", true},    {"1.2", "1.2.0", false},
               {"2.0.0", "10.0.0", false}, {"1.2.3.9", "1.2.3", false}, {"x.1", "0.0.9", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(VersionCompare::compare(c.a, c.b), c.newer);
  }
  EXPECT_EQ(VersionMerge::merge("1.2.3", "0.0.1"), "1.2.4");
  // Parts are added one by one without carrying, with missing ones as 0: 1+2, 0+5, 0+0. Sums may
  // exceed 32 bits.
  EXPECT_EQ(VersionMerge::merge("1", "2.5"), "3.5.0");
  EXPECT_EQ(VersionMerge::merge("4294967295.0.0", "1"), "4294967296.0.0");
}

TEST(FileSize, Texts) {
  // Units step by 1024 and trailing zeros are dropped: 200000 / 1024 is 195.3125, shown as 195.3,
  // while 1048576 gives a bare 1.
  struct Case {
    double bytes;
    const char* size;
    const char* minSize;
  } cases[] = {{1023, "1023 Bytes", "1023byt"}, {1536, "1.5 KB", "1.5k"}, {1048576, "1 MB", "1m"},
               {200000, "195.3 KB", "195.3k"},  {NAN, "0 Bytes", "0byt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(FileSize::getSize(c.bytes), c.size);
    EXPECT_EQ(FileSize::getMinSize(c.bytes), c.minSize);
  }
  // With no decimals 1.5 rounds up to 2.
  EXPECT_EQ(FileSize::getSize(1536, 0), "2 KB");
  EXPECT_DOUBLE_EQ(FileSize::getMillion(1572864), 1.5);
  EXPECT_EQ(SizeGet::getFileSize(1536), "1.5 KB");
}

}  // namespace
}  // namespace lib
