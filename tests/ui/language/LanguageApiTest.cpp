/*
 * Checks how language XML becomes a pack of texts, formats, fonts and images, and how a text id is
 * then resolved into one style record. The fixture's read() parses small XML sections into a pack,
 * which the tests inspect directly or hand to CopyIdToSetText. Bitmap keys are looked up by id
 * alone and so need a pack loaded into the manager first. Error lines a test provokes are mostly
 * announced with expectErrorLine before the call and confirmed with logged() after it. The
 * remaining tests cover helpers that need no pack: gradient ratios, placeholder filling, font
 * subset text and outline size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "tests/ui/language/LanguageTestSupport.h"
#include "ui/language/LanguageApi.h"

namespace ui {
namespace {

using testing::LanguageTest;

// Reports a parse failure with EXPECT, since the ASSERT macros return without a value and cannot
// be used in a function that returns one. The caller then goes on with an empty node.
rt::XmlNode parse(const std::string& text) {
  auto r = rt::parseXml(text);
  EXPECT_TRUE(r.ok()) << r.status().toString();
  return r.ok() ? r.value() : rt::XmlNode();
}

class LanguageApiTest : public LanguageTest {
 protected:
  // Wraps the given sections in a root with a config element, so a test writes only the sections
  // it is about.
  std::shared_ptr<LanguagePack> read(const std::string& sections) {
    return lang().api().GetInfo(parse("<lang><config ver=\"3\"/>" + sections + "</lang>"));
  }
};

// An item is stored as a bare string or as a StyleRecord, and std::get throws if the wrong one is
// asked for, so each get also checks which form was chosen. An empty color or a colorRotation
// alone keeps the string form, while an empty size is enough to make a record with size 0.
TEST_F(LanguageApiTest, TextItemsStayPlainUnlessAStyleAttributeIsGiven) {
  auto pack = read(
      "<text>"
      "<item id=\"plain\" str=\"a\"/>"
      "<item id=\"rot90\" str=\"b\" colorRotation=\"90\"/>"
      "<item id=\"emptyColor\" str=\"c\" color=\"\"/>"
      "<item id=\"emptySize\" str=\"d\" size=\"\"/>"
      "<item id=\"body\">from the element</item>"
      "<item id=\"colours\" color=\"0xFF0000,255\" alpha=\"0.5,1\" multiline=\"yes\" mbColor=\"zz\"/>"
      "<item id=\"names\" fontFormatId=\"f\" isHtml=\"1\" bold=\"0\" embedFonts=\"1\" autoReSizeWidth=\"1\" "
      "autoReSizeHeight=\"1\" canSelete=\"1\" canMouse=\"1\" multiline=\"-1\"/>"
      "</text>");
  EXPECT_EQ(std::get<std::string>(pack->str.at("plain")), "a");
  EXPECT_EQ(std::get<std::string>(pack->str.at("rot90")), "b");
  EXPECT_EQ(std::get<std::string>(pack->str.at("emptyColor")), "c");
  EXPECT_EQ(std::get<std::string>(pack->str.at("body")), "from the element");
  const auto& sized = std::get<StyleRecord>(pack->str.at("emptySize"));
  EXPECT_EQ(sized.size, 0);
  EXPECT_EQ(sized.str, "d");
  const auto& colours = std::get<StyleRecord>(pack->str.at("colours"));
  // Hexadecimal and decimal entries may be mixed in one list: 0xFF0000 is 16711680.
  EXPECT_EQ(colours.color, (std::vector<uint32_t>{16711680, 255}));
  EXPECT_EQ(colours.alpha, (std::vector<double>{0.5, 1}));
  // Text that is no number reads as 0 instead of leaving the field unset.
  EXPECT_EQ(colours.multiline, 0);
  EXPECT_EQ(colours.mbColor, 0);
  EXPECT_EQ(colours.str, "");
  const auto& names = std::get<StyleRecord>(pack->str.at("names"));
  EXPECT_EQ(names.format, "f");
  EXPECT_EQ(names.html, true);
  EXPECT_EQ(names.bold, false);
  EXPECT_EQ(names.embed, true);
  EXPECT_EQ(names.autoX, true);
  EXPECT_EQ(names.autoY, true);
  EXPECT_EQ(names.selete, true);
  EXPECT_EQ(names.mouse, true);
  EXPECT_EQ(names.multiline, -1);
}

// The first item with an id wins, and that holds across two text sections as well as within one. A
// format item with no style attribute is not stored, and an amf item without a url is kept as an
// empty string.
TEST_F(LanguageApiTest, IdsMissingOrRepeatedAreLoggedAndTheFirstStays) {
  expectErrorLine("ID冲突 :  , f1");
  expectErrorLine("缺少ID");
  expectErrorLine("有ID冲突 :  , big");
  expectErrorLine("有ID冲突 :  , t");
  expectErrorLine("ID冲突 : i");
  auto pack = read(
      "<font><item id=\"f1\" url=\"a.swf\" classAllName=\"A\" isRegister=\"1\"/><item id=\"f1\" url=\"b\"/>"
      "<item url=\"x\"/></font>"
      "<fontFormat><item id=\"only\"/><item id=\"big\" size=\"20\"/><item id=\"big\" size=\"30\"/></fontFormat>"
      "<text><item id=\"t\" str=\"one\"/><note/><item str=\"no id\"/></text>"
      "<text><item id=\"t\" str=\"two\"/></text>"
      "<img><item id=\"i\" url=\"i.png\" x=\"3\"/><item id=\"i\" url=\"j.png\"/></img>"
      "<amf><item url=\"p/a\"/><item/></amf>");
  EXPECT_EQ(pack->font.at("f1").url, "a.swf");
  EXPECT_EQ(pack->font.at("f1").register_, true);
  EXPECT_FALSE(pack->font.at("f1").embed);
  EXPECT_EQ(pack->format.count("only"), 0u);
  EXPECT_EQ(pack->format.at("big").size, 20);
  EXPECT_EQ(std::get<std::string>(pack->str.at("t")), "one");
  EXPECT_EQ(pack->img.at("i").url, "i.png");
  EXPECT_EQ(pack->img.at("i").x, 3);
  EXPECT_EQ(pack->amf, (std::vector<std::string>{"p/a", ""}));
  EXPECT_TRUE(logged("ID冲突 :  , f1"));
  EXPECT_TRUE(logged("缺少ID"));
  EXPECT_TRUE(logged("有ID冲突 :  , big"));
  EXPECT_TRUE(logged("缺少ID值"));
  EXPECT_TRUE(logged("有ID冲突 :  , t"));
  EXPECT_TRUE(logged("ID冲突 : i"));
  // Four children in the text sections, three items: index 3 has no item.
  EXPECT_TRUE(logged("获取XML有空行 :  , 3 ,  内容 :  , "));
}

// A text's own attributes win over its format, and a format's over the one it refers to. The walk
// along the references stops when an id comes up again, so bad data costs a log line and not an
// endless loop.
TEST_F(LanguageApiTest, ResolutionLetsTheTextWinAndCutsFormatCycles) {
  expectErrorLine("语言包编号 : self 里,有引用编号为 : self 的样式引用,很容易死循环!");
  expectErrorLine("语言包编号 : C 里,有引用编号为 : A 的样式引用,很容易死循环!");
  expectErrorLine("语言包编号 : own 里,有引用编号为 : own 的样式引用,很容易死循环!");
  expectErrorLine("语言包中未找到编号为 : nope 的字体!");
  expectErrorLine("语言包中未获取到ID: gone");
  auto pack = read(
      "<fontFormat><item id=\"F1\" size=\"20\" bold=\"1\"/><item id=\"self\" fontFormatId=\"self\" size=\"9\"/>"
      "<item id=\"A\" fontFormatId=\"B\" size=\"1\"/><item id=\"B\" fontFormatId=\"C\" bold=\"1\"/>"
      "<item id=\"C\" fontFormatId=\"A\" color=\"7\"/></fontFormat>"
      "<text><item id=\"t\" str=\"x\" fontFormatId=\"F1\" size=\"24\"/><item id=\"loop\" str=\"y\" fontFormatId=\"A\"/>"
      "<item id=\"own\" str=\"z\" fontFormatId=\"own\"/><item id=\"font\" str=\"w\" fontId=\"nope\"/></text>");
  LanguageApi& api = lang().api();
  // Size 24 is the text's own and hides the 20 of F1; bold is set only in F1. The format reference
  // is cleared once it has been resolved.
  StyleRecord r = api.CopyIdToSetText(pack.get(), "t");
  EXPECT_EQ(r.size, 24);
  EXPECT_EQ(r.bold, true);
  EXPECT_FALSE(r.format);

  // With an empty text id the third argument names the format to resolve directly.
  StyleRecord self = api.CopyIdToSetText(pack.get(), "", "self");
  EXPECT_EQ(self.size, 9);
  EXPECT_TRUE(logged("语言包编号 : self 里,有引用编号为 : self 的样式引用,很容易死循环!"));

  // A -> B -> C -> A ends at the third step with the loop line; every format on the way still counts.
  StyleRecord loop = api.CopyIdToSetText(pack.get(), "loop");
  EXPECT_EQ(loop.size, 1);
  EXPECT_EQ(loop.bold, true);
  EXPECT_EQ(loop.color, (std::vector<uint32_t>{7}));
  EXPECT_EQ(loop.str, "y");
  EXPECT_TRUE(logged("语言包编号 : C 里,有引用编号为 : A 的样式引用,很容易死循环!"));

  // A text whose fontFormatId equals its own id counts as a reference to itself. The text still
  // comes through.
  StyleRecord own = api.CopyIdToSetText(pack.get(), "own");
  EXPECT_EQ(own.str, "z");
  EXPECT_TRUE(logged("语言包编号 : own 里,有引用编号为 : own 的样式引用,很容易死循环!"));

  StyleRecord font = api.CopyIdToSetText(pack.get(), "font");
  // An unknown font id is dropped from the result, so later steps do not look for it again.
  EXPECT_FALSE(font.fontId);
  EXPECT_TRUE(logged("语言包中未找到编号为 : nope 的字体!"));

  StyleRecord missing = api.CopyIdToSetText(pack.get(), "gone");
  EXPECT_FALSE(missing.str);
  EXPECT_TRUE(logged("语言包中未获取到ID: gone"));
}

// The key identifies a finished drawing, so it has to contain whatever changes the picture: flags,
// size, format, font, outline, colours, alpha and the filled text. Numbers are written in base 36.
TEST_F(LanguageApiTest, TextKeysFollowTheDigitsAndTheFilledText) {
  loadXml("k",
          "<l><fontFormat><item id=\"F\" size=\"12\"/></fontFormat><text>"
          "<item id=\"bold\" str=\"x\" bold=\"1\"/>"
          "<item id=\"plain\" str=\"a%s\"/>"
          "<item id=\"full\" str=\"v%s\" size=\"20\" fontFormatId=\"F\" fontName=\"Sans\" mbColor=\"255\" "
          "color=\"10,35\" alpha=\"0.5,1\" multiline=\"1\" isHtml=\"1\"/>"
          "</text></l>");
  LanguageApi& api = lang().api();
  // e8 is 14 * 36 + 8 = 512, the flag bits with only bold set. The zeros stand for style values
  // that were not given.
  EXPECT_EQ(api.getBitmapTextKey("bold"), "e8000000x");
  // A plain text has no style part; its key is just the filled text.
  EXPECT_EQ(api.getBitmapTextKey("plain", {7}), "a7");
  EXPECT_EQ(api.getBitmapTextKey("missing"), "");
  // 00 01 0000 00 1 = 129 -> "3l"; size 20 -> "k"; outline 2 and 255 -> "2" "73"; colours "a" "z".
  EXPECT_EQ(api.getBitmapTextKey("full", {"<i>"}), "3lkFSans273az0.5;1;v&lt;i&gt;");
}

// The step is 255 / (n - 1) cut to a whole number and then multiplied, and the last ratio is set
// to 255. For n = 5 the step is 63, giving 63, 126, 189 and 255. One colour gives a single 0, so
// nothing is divided by zero.
TEST(LanguageApiStatic, GradientRatiosAndFilling) {
  struct Case {
    size_t n;
    std::vector<double> want;
  };
  const Case cases[] = {{0, {}}, {1, {0}}, {2, {0, 255}}, {3, {0, 127, 255}}, {4, {0, 85, 170, 255}},
                        {5, {0, 63, 126, 189, 255}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(LanguageApi::gradientRatios(c.n), c.want);
  }
  using V = std::vector<rt::Value>;
  // Values fill the placeholders from left to right. A placeholder without a value stays as %s,
  // and a value without a placeholder is ignored.
  EXPECT_EQ(LanguageApi::fill("a%sb%s", V{5}, false), "a5b%s");
  EXPECT_EQ(LanguageApi::fill("a%sb%s", V{1, 2, 3}, false), "a1b2");
  EXPECT_EQ(LanguageApi::fill("a%sb%s", V{}, false), "a%sb%s");
  // Escaping applies to the inserted value and leaves the markup of the template alone.
  EXPECT_EQ(LanguageApi::fill("<b>%s</b>", V{"<font>&\"'"}, true), "<b>&lt;font&gt;&amp;&quot;&#39;</b>");
}

// Collects characters in item order for texts that end up with font f embedded. A gets the font
// through its format and B names it directly. C switches embedding off for itself, D uses another
// font and E has none.
TEST_F(LanguageApiTest, FontSubsetTextsFollowFormatFontAndEmbedding) {
  auto xml = parse(
      "<l><font><item id=\"f\" embedFonts=\"1\"/><item id=\"g\" embedFonts=\"0\"/></font>"
      "<fontFormat><item id=\"F\" fontId=\"f\"/></fontFormat><text>"
      "<item id=\"a\" str=\"A\" fontFormatId=\"F\"/><item id=\"b\" str=\"B\" fontId=\"f\"/>"
      "<item id=\"c\" str=\"C\" fontId=\"f\" embedFonts=\"0\"/><item id=\"d\" str=\"D\" fontId=\"g\"/>"
      "<item id=\"e\" str=\"E\"/></text></l>");
  EXPECT_EQ(lang().api().getFontIdAllText("f", xml), "AB");
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// A fraction is cut toward zero, so 3.7 gives 3 and -1.5 gives -1. Zero, NaN and values outside
// the int range fall back to the default outline of 2.
TEST(StyleRecordOutline, OutlineSizeTakesOnlyAWholeNumberThatFits) {
  const struct {
    double mbSize;
    int want;
  } cases[] = {{3.7, 3}, {std::nan(""), 2}, {3e10, 2}, {-1.5, -1}, {0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mbSize);
    StyleRecord r;
    r.mbSize = c.mbSize;
    EXPECT_EQ(r.outlineSize(), c.want);
  }
}

}  // namespace
}  // namespace ui
