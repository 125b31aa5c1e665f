// The web servers' replies: parsed first, then every line break inside a text is one "<br>".
#include "game/model/rules/WebReplies.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace model::rules {
namespace {

TEST(WebReplyRules, EachLineBreakIsOneBr) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"a\nb", "a<br>b"},          {"a\rb", "a<br>b"},       {"a\r\nb", "a<br>b"},
      {"a\n\rb", "a<br>b"},        {"a\n\nb", "a<br><br>b"}, {"a\r\n\r\nb", "a<br><br>b"},
      {"a\n\r\nb", "a<br><br>b"},  {"\n", "<br>"},           {"none", "none"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(htmlLineBreaks(c.text), c.shown) << testing::PrintToString(c.text);
}

TEST(WebReplyRules, AReplyLaidOutOverLinesParsesAndItsTextsGetBr) {
  auto parsed = parseWithBreaks("[\r\n  {\"title\": \"A\", \"content\": \"x\\r\\ny\\nz\", \"rows\": [\"p\\nq\"]}\n]\n");
  ASSERT_TRUE(parsed.has_value());
  const rt::Array* rows = parsed->asArray();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 1u);
  const rt::Object* row = rows->get(0).asObject();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->get("content").toString(), "x<br>y<br>z");
  EXPECT_EQ(row->get("title").toString(), "A");
  EXPECT_EQ(row->get("rows").asArray()->get(0).toString(), "p<br>q");
  EXPECT_FALSE(parseWithBreaks("not json").has_value());
  EXPECT_FALSE(parseWithBreaks("").has_value());
}

}  // namespace
}  // namespace model::rules
