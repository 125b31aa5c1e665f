// The web servers' replies: each line break written as it is inside a text becomes "<br>" before parsing,
// a line feed and carriage return as one, a carriage return and line feed as two (so two of those, whose
// middle is a line feed and carriage return, as three).
#include "game/model/rules/WebReplies.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace model::rules {
namespace {

TEST(WebReplyRules, ALineFeedAndCarriageReturnIsOneBrAndTheOtherOrderTwo) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"a\nb", "a<br>b"},         {"a\rb", "a<br>b"},       {"a\r\nb", "a<br><br>b"},
      {"a\n\rb", "a<br>b"},       {"a\n\nb", "a<br><br>b"}, {"a\r\n\r\nb", "a<br><br><br>b"},
      {"a\n\r\nb", "a<br><br>b"}, {"a\r\n\rb", "a<br><br>b"}, {"\n", "<br>"}, {"none", "none"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(htmlLineBreaks(c.text), c.shown) << testing::PrintToString(c.text);
}

// Breaks between the values are the reply's layout; a break written as a JSON escape is the character.
TEST(WebReplyRules, TheBreaksInsideATextBecomeBrAndTheLayoutStays) {
  auto parsed = parseWithBreaks(
      "[\r\n  {\"title\": \"A\", \"content\": \"x\r\ny\nz\\\"\n\\\\\", \"rows\": [\"p\\nq\"]}\n]\n");
  ASSERT_TRUE(parsed.has_value());
  const rt::Array* rows = parsed->asArray();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 1u);
  const rt::Object* row = rows->get(0).asObject();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->get("content").toString(), "x<br><br>y<br>z\"<br>\\");
  EXPECT_EQ(row->get("title").toString(), "A");
  EXPECT_EQ(row->get("rows").asArray()->get(0).toString(), "p\nq");
  EXPECT_FALSE(parseWithBreaks("not json").has_value());
  EXPECT_FALSE(parseWithBreaks("").has_value());
}

}  // namespace
}  // namespace model::rules
