/*
 * Runs a table of restrict patterns through TextRestrict::filter and compares what is left of the
 * typed text with the expected text. It ends with a default-constructed filter, which lets text
 * through unchanged, so having no pattern is the opposite of having an empty one.
 */
#include <gtest/gtest.h>

#include "engine/display/text/TextContent.h"
#include "engine/display/text/TextRestrict.h"

namespace rt {
namespace {

TEST(TextRestrict, PatternsAllowAndExcludeAsThePlatformReadsThem) {
  struct Case {
    const char* name;
    const char* pattern;
    const char32_t* typed;
    const char32_t* kept;
  };
  // A caret switches from allowing to excluding. A-Z^Q turns AQZq into AZ: Q is taken out again,
  // and the lowercase q does not come back as Q.
  const Case cases[] = {
      {"digits", "0-9", U"a1b2c3", U"123"},
      {"uppercase switches case", "A-Z", U"abC1", U"ABC"},
      {"exclusion only", "^0-9", U"a1b2", U"ab"},
      {"range then exclusion", "A-Z^Q", U"AQZq", U"AZ"},
      {"escaped dash", "0-9\\-", U"1-2+", U"1-2"},
      {"escaped caret", "\\^a", U"^ab", U"^a"},
      {"escaped backslash", "\\\\", U"\\a", U"\\"},
      {"reversed range", "z-a", U"m", U"m"},
      {"empty allows nothing", "", U"abc", U""},
      {"cjk range", "\u4e00-\u9fa5", U"中a文", U"中文"},
      {"space and letters", "a-z ", U"a b!", U"a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextRestrict(c.pattern).filter(std::u32string_view(c.typed)), std::u32string(c.kept));
  }
  EXPECT_EQ(TextRestrict().filter(std::u32string_view(U"any!")), std::u32string(U"any!"));
  EXPECT_FALSE(TextRestrict().restricted());
}

}  // namespace
}  // namespace rt
