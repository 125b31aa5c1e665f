/*
 * Parses markup into TextContent and checks the resulting text, formats and links, then generates
 * markup and parses it again. Unknown tags vanish but their content stays, script and style go
 * together with their content, and markup that cannot be read as such is shown as text.
 */
#include <gtest/gtest.h>

#include "engine/display/text/HtmlText.h"

namespace rt {
namespace {

// The format passed in is the base that tags build on; text outside tags shows its defaults.
TextContent parse(const char* html, bool multiline = true) {
  return HtmlText::parse(html, TextFormat(), {.multiline = multiline});
}

TEST(HtmlText, ReadsTheSafeSubsetAndShowsOrDropsTheRest) {
  struct Case {
    const char* name;
    const char* html;
    const char* text;
  };
  const Case cases[] = {
      {"plain", "hello", "hello"},
      {"entities", "&lt;b&gt; &amp; &quot;q&quot; &apos;", "<b> & \"q\" '"},
      {"numeric entities", "&#65;&#x4E2D;&#X41;", "A\xE4\xB8\xAD" "A"},
      {"bad entities stay text", "&bogus; & &#xZZ; &#0;", "&bogus; & &#xZZ; &#0;"},
      {"script dropped with content", "a<script>alert(1)</script>b", "ab"},
      {"script any case", "a<SCRIPT type='x'>evil()</ScRiPt >b", "ab"},
      {"unclosed script drops the rest", "a<script>evil()", "a"},
      {"style dropped", "<style>p{}</style>x", "x"},
      {"unknown tags dropped", "<span class='x'>a</span><img src='y'/><iframe>b</iframe>", "ab"},
      {"stray angle shown", "1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
      {"unterminated tag shown", "a <b", "a <b"},
      {"comment dropped", "a<!-- <b>x</b> -->b", "ab"},
      {"br breaks", "a<br>b<br/>c", "a\rb\rc"},
      {"paragraphs", "<p>a</p><p align='center'>b</p>", "a\rb"},
      {"source newline breaks", "a\nb", "a\rb"},
      {"nested unbalanced", "<b><i>a</b>b</i>c", "abc"},
  };
  // A paragraph breaks only towards what follows it, so two of them give "a\rb" with no break at
  // the end. A closing tag that does not match the innermost open one must not lose any text, as
  // the last case shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse(c.html).utf8(), c.text);
  }
}

TEST(HtmlText, TagsSetFormatsAndClosingRestoresThem) {
  // Closing a tag brings back the format from before it opened. The "+2" is therefore added to the
  // base size of 12 and gives 14, not 22, since the 20 ended with its own font tag.
  const TextContent c = parse("a<b>b<i>c</i></b><font face='Mono' size='20' color='#FF0000'>d</font>"
                              "<font size='+2'>e</font><u>f</u>");
  ASSERT_EQ(c.utf8(), "abcdef");
  EXPECT_FALSE(*c.formatAt(0).bold);
  EXPECT_TRUE(*c.formatAt(1).bold);
  EXPECT_FALSE(*c.formatAt(1).italic);
  EXPECT_TRUE(*c.formatAt(2).bold && *c.formatAt(2).italic);
  EXPECT_FALSE(*c.formatAt(3).bold);
  EXPECT_EQ(*c.formatAt(3).font, "Mono");
  EXPECT_EQ(*c.formatAt(3).size, 20);
  EXPECT_EQ(*c.formatAt(3).color, 0xFF0000u);
  EXPECT_EQ(*c.formatAt(4).size, 14);  // 12 + 2
  EXPECT_EQ(*c.formatAt(4).color, 0u);
  EXPECT_TRUE(*c.formatAt(5).underline);
}

TEST(HtmlText, OnlyEventAndWebLinksBecomeLinks) {
  struct Case {
    const char* href;
    const char* url;
  };
  const Case cases[] = {
      {"event:buy", "event:buy"},
      {"  EVENT:x", "EVENT:x"},
      {"http://a.example/", "http://a.example/"},
      {"https://a.example/", "https://a.example/"},
      {"javascript:alert(1)", ""},
      {" JavaScript:alert(1)", ""},
      {"vbscript:x", ""},
      {"file:///etc/passwd", ""},
      {"asfunction:f,1", ""},
      {"", ""},
  };
  // Leading blanks are removed and the scheme is matched without regard to case, yet the url keeps
  // its spelling: "  EVENT:x" gives "EVENT:x". Any scheme not accepted leaves the text in place
  // with an empty url.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    const std::string html = std::string("<a href=\"") + c.href + "\">x</a>";
    const TextContent t = parse(html.c_str());
    ASSERT_EQ(t.utf8(), "x");
    EXPECT_EQ(*t.formatAt(0).url, c.url);
  }
}

TEST(HtmlText, WithoutMultilineBreaksAreIgnored) {
  // Neither br nor p adds a separator or a space, so the pieces run together.
  EXPECT_EQ(parse("a<br>b<p>c</p>d", false).utf8(), "abcd");
}

TEST(HtmlText, CondenseWhiteCollapsesBlanks) {
  // Blanks, tabs and line feeds in a row become one space, and those at the start disappear. The
  // rule reaches across tags: the blanks before and inside the b tag count as one row.
  const TextContent c = HtmlText::parse("  a \n\t b  <b> c</b>", TextFormat(), {.condenseWhite = true});
  EXPECT_EQ(c.utf8(), "a b c");
}

TEST(HtmlText, GeneratedMarkupReadsBackToTheSameFormats) {
  const TextContent c = parse("<p align='right'><font face='X' color='#00FF00'>a&amp;<b>b</b></font></p>"
                              "<p><a href='event:go'>c</a></p>");
  const std::string html = HtmlText::generate(c, TextFormat());
  EXPECT_NE(html.find(R"(<P ALIGN="RIGHT">)"), std::string::npos) << html;
  EXPECT_NE(html.find(R"(COLOR="#00FF00")"), std::string::npos) << html;
  EXPECT_NE(html.find("a&amp;"), std::string::npos) << html;
  const TextContent back = parse(html.c_str());
  EXPECT_EQ(back.utf8(), c.utf8());
  // The loop indexes both lists by the same i, so the counts must agree first. Comparing begin and
  // format shows that generating neither moved a run nor dropped a field.
  ASSERT_EQ(back.runs().size(), c.runs().size());
  for (size_t i = 0; i < c.runs().size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.runs()[i].begin, c.runs()[i].begin);
    EXPECT_TRUE(back.runs()[i].format == c.runs()[i].format);
  }
}

// Text from outside has to be escaped before it is put into markup. Otherwise the b tags here
// would turn into formatting and the script tag would swallow what follows it.
TEST(HtmlText, EscapeMakesOutsideTextInert) {
  const std::string name = "<b>x</b>&<script>";
  EXPECT_EQ(parse(HtmlText::escape(name).c_str()).utf8(), name);
}

}  // namespace
}  // namespace rt
