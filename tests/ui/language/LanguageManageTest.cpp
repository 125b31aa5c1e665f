/*
 * Exercises the language manager as a whole: loading packs, looking up texts and images, and
 * binding them to display objects that change when the current language does. Tests load a pack,
 * run the loop until it is idle so that loading completes, and then ask the manager for texts,
 * bitmaps or glyphs. Bindings are recorded when a field or bitmap is set, and setConfig applies
 * them again from the new pack. Drawings and glyphs are shared through caches, which the tests
 * observe by counting draws and comparing pointers. The last part plays image movies frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Sprite.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "tests/ui/language/LanguageTestSupport.h"
#include "ui/language/LanguageImgMovie.h"
#include "ui/language/LanguageItem.h"

// fontconfig keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace ui {
namespace {

using testing::LanguageTest;
using V = std::vector<rt::Value>;

// The angle brackets of the html item are escaped for the XML parser, so the stored text is
// <b>%s</b>.
const char* kEnglish =
    "<l><fontFormat><item id=\"F\" size=\"20\"/></fontFormat><text>"
    "<item id=\"hello\" str=\"Hello %s\"/>"
    "<item id=\"ab\" str=\"a%sb%s\"/>"
    "<item id=\"nostr\" size=\"3\"/>"
    "<item id=\"html\" isHtml=\"1\" str=\"&lt;b&gt;%s&lt;/b&gt;\"/>"
    "<item id=\"grad\" str=\"Gold\" color=\"0xFFCC00,0xFF6600,0xFF0000\" size=\"20\"/>"
    "<item id=\"out\" str=\"Edge\" color=\"0xFFFFFF\" mbColor=\"0x000000\" mbSize=\"3\"/>"
    "<item id=\"wide\" str=\"A rather long line of text\" autoReSizeWidth=\"1\" autoReSizeHeight=\"1\"/>"
    "<item id=\"empty2\" str=\"\" color=\"1,2\"/>"
    "<item id=\"bold\" str=\"x\" bold=\"1\"/>"
    "</text><img><item id=\"logo\" url=\"en/logo.png\" x=\"4\" y=\"5\"/></img></l>";
// Holds only the ids that the switching tests bind: hello, bold and logo.
const char* kFrench =
    "<l><text><item id=\"hello\" str=\"Bonjour %s\"/><item id=\"bold\" str=\"y\" bold=\"1\"/></text>"
    "<img><item id=\"logo\" url=\"fr/logo.png\"/></img></l>";

class LanguageManageTest : public LanguageTest {
 protected:
  // The two logos differ in width, 3 against 5, so a test can tell from the width which language
  // supplied the image.
  LanguageManageTest() {
    fetch->images["en/logo.png"] = rt::BitmapData::create(3, 3, true, 0xFF0000FF);
    fetch->images["fr/logo.png"] = rt::BitmapData::create(5, 5, true, 0xFFFF0000);
  }
  // The false leaves en as the current language; fr is registered and waits for setConfig.
  void loadBoth() {
    loadXml("en", kEnglish);
    loadXml("fr", kFrench, false);
  }
};

// Lookup goes to the pack's own texts first and then through the tables in arr, in order.
TEST_F(LanguageManageTest, GetStringFillsAndFallsBackThroughTheTables) {
  EXPECT_EQ(lang().getString("hello"), "");
  EXPECT_TRUE(logged("语言包未配置"));
  auto pack = std::make_shared<LanguagePack>();
  pack->str["ab"] = std::string("a%sb%s");
  // A record without text is still a hit: the result is empty and logged, and the entry of the
  // same id in the second table is not used.
  pack->str["nostr"] = StyleRecord{};
  pack->arr.push_back(rt::Object::create({{"other", "first"}}));
  pack->arr.push_back(rt::Object::create({{"nostr", "table"}, {"t2", "second %s"}}));
  // Also holds t2, but the table before it answers first.
  pack->arr.push_back(rt::Object::create({{"t2", "third"}}));
  lang().loadConfigPack("p", pack);
  // Loading completes through the event loop, even for a pack that is already in memory.
  runUntilIdle();
  struct Case {
    const char* id;
    V values;
    const char* want;
  };
  const Case cases[] = {{"ab", {5}, "a5b%s"}, {"ab", {1, 2, 3}, "a1b2"}, {"ab", {}, "a%sb%s"},
                        {"t2", {9}, "second 9"}, {"nostr", {}, ""}, {"none", {}, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(lang().getString(c.id, c.values), c.want);
  }
  EXPECT_TRUE(logged("语言包未获得:nostr"));
  EXPECT_TRUE(logged("语言包未获得:none"));
  // The framework's facade reaches the same manager.
  EXPECT_EQ(frame::g::language().getString("ab", 7, 8), "a7b8");
}

TEST_F(LanguageManageTest, LoadingRegistersOnceAndReportsFailures) {
  std::vector<std::string> events;
  // An empty name is refused with a log line, and the callback does not run: the event lists
  // compared below contain no entry from it.
  lang().loadConfig("", "x.xml", [&](const rt::Status&) { events.push_back("unnamed"); });
  EXPECT_TRUE(logged("缺少名称!"));
  lang().loadConfig("bad", "missing.xml", [&](const rt::Status& s) { events.push_back(s.ok() ? "ok" : "failed"); });
  EXPECT_TRUE(logged("语言包已经开始下载!"));
  // Loading the same name again while it downloads answers at once and makes nothing current.
  lang().loadConfig("bad", "missing.xml", [&](const rt::Status& s) { events.push_back(s.ok() ? "again" : "?"); });
  EXPECT_EQ(events, (std::vector<std::string>{"again"}));
  runUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"again", "failed"}));
  EXPECT_TRUE(logged("载入多语言包失败 : missing.xml"));
  // A failed load must not become the current language.
  EXPECT_FALSE(lang().defaultName());

  fetch->xmlFiles["en.xml"] = kEnglish;
  lang().loadConfig("en", "en.xml", [&](const rt::Status& s) {
    events.push_back(s.ok() ? "en" : "?");
    EXPECT_EQ(lang().defaultName(), "en");  // current before the completion runs
  });
  runUntilIdle();
  EXPECT_EQ(events.back(), "en");
  EXPECT_TRUE(logged("载入多语言包配置成功!"));
  EXPECT_TRUE(logged("完成Loader并实例化全部的资源!"));
  // The only image of the pack is requested, and the assertion on disposedTeams shows that its
  // loader group is released afterwards.
  EXPECT_EQ(fetch->lastRequests.size(), 1u);
  EXPECT_EQ(fetch->lastRequests[0].url, "en/logo.png");
  EXPECT_EQ(fetch->disposedTeams.back(), "en.xml《Language全部内容》");
  EXPECT_EQ(lang().getBitmapData("logo")->width(), 3);
  EXPECT_EQ(lang().getBitmapData("nope"), nullptr);
  EXPECT_TRUE(logged("语言包中没有获取到名称为 nope 的图形信息!"));

  // A set-up failure still completes with what is there.
  fetch->failSetUp = true;
  lang().loadConfigPack("z", std::make_shared<LanguagePack>(), [&](const rt::Status& s) {
    events.push_back(s.ok() ? "z" : "?");
  runUntilIdle();
  }, false);
  EXPECT_EQ(events.back(), "z");
  EXPECT_TRUE(logged("载入《Language全部内容》出错:broken"));
  // Removes the packs other than the current one. z was loaded with false, so en is still current
  // and stays.
  lang().delOtherConfig();
  EXPECT_TRUE(lang().item("en"));
  EXPECT_FALSE(lang().item("z"));
}

// A pack may also come as an object tree. A nested object under str becomes a styled record and a
// bare string stays plain.
TEST_F(LanguageManageTest, ObjectFormReadsRecordFieldsAndTablesFromTheSecondContainer) {
  auto object = rt::Object::create();
  object->set("str", rt::Value(rt::Object::create(
                         {{"t", rt::Value(rt::Object::create({{"str", "styled"}, {"bold", true}, {"size", 18}}))},
                          {"p", "plain"}})));
  object->set("amf", rt::Value(rt::Array::create({"tables/a", "tables/b"})));
  // Lookup functions are asked in order until one gives a value; the first returns null here, so
  // both tables come from the second.
  lang().config_img_gfile.push_back([](const std::string&) { return rt::Value::null(); });
  lang().config_img_gfile.push_back([](const std::string& path) {
    return rt::Value(rt::Object::create({{"from", path}}));
  });
  lang().loadConfigByte("obj", rt::Value(object));
  runUntilIdle();
  ASSERT_TRUE(lang().allDefaultInfo());
  const auto& arr = lang().allDefaultInfo()->arr;
  ASSERT_EQ(arr.size(), 2u);
  EXPECT_EQ(arr[0]->get("from").toString(), "tables/a");
  EXPECT_EQ(arr[1]->get("from").toString(), "tables/b");
  EXPECT_EQ(lang().getString("t"), "styled");
  // Both tables hold the key from, and the one listed first in amf answers.
  EXPECT_EQ(lang().getString("from"), "tables/a");
  // The size 18 appears as i, its base 36 digit, directly after the bold flags e8.
  EXPECT_EQ(lang().api().getBitmapTextKey("t"), "e8i00000styled");
}

// Each binding keeps its id and its values, so a switch can rebuild the text: hello with Ann turns
// from Hello Ann into Bonjour Ann without the caller doing anything.
TEST_F(LanguageManageTest, SwitchingAppliesRecordedBindingsAgain) {
  loadBoth();
  auto stage = rt::Sprite::create();
  auto field = rt::TextField::create();
  stage->addChild(field);
  lang().setField(field, "hello", {"Ann"});
  EXPECT_EQ(field->text(), "Hello Ann");
  auto labelField = rt::TextField::create();
  stage->addChild(labelField);
  auto bitmapField = lang().setBitmapField(labelField, "bold");
  // The bitmap field takes the text field's place in the parent, and the text field leaves the
  // stage but stays bound to it.
  EXPECT_EQ(bitmapField->parent(), stage);
  EXPECT_EQ(labelField->parent(), nullptr);
  EXPECT_EQ(lang().setBitmapField(labelField, "bold"), bitmapField);  // one bitmap field per text field
  const auto firstDrawing = bitmapField->bitmapData();
  auto logo = rt::Bitmap::create();
  // Counts how often the image was applied: once by setBitmap and once more by the switch to fr.
  int setOver = 0;
  lang().setBitmap(logo, "logo", [&] { ++setOver; });
  EXPECT_EQ(logo->bitmapData()->width(), 3);
  EXPECT_EQ(logo->x(), 4);

  // While this is off, setField fills the field but records no binding, so the later switch passes
  // it by. It is turned on again before the switch so that the remaining calls behave as usual.
  lang().config_change = false;
  auto unrecorded = rt::TextField::create();
  lang().setField(unrecorded, "hello", {"Bo"});
  lang().config_change = true;

  lang().setConfig("fr");
  EXPECT_EQ(field->text(), "Bonjour Ann");
  EXPECT_EQ(unrecorded->text(), "Hello Bo");
  EXPECT_EQ(labelField->text(), "y");
  EXPECT_NE(bitmapField->bitmapData(), firstDrawing);
  EXPECT_EQ(logo->bitmapData()->width(), 5);
  EXPECT_EQ(setOver, 2);
  lang().setConfig("fr");  // the current name applies nothing again
  EXPECT_EQ(setOver, 2);
  lang().setConfig("de");
  EXPECT_TRUE(logged("缺少语言包 : de"));

  // Removing the text field ends its bitmap field: the field comes back, empty, and stays so.
  lang().removeField(labelField);
  EXPECT_EQ(labelField->parent(), stage);
  EXPECT_EQ(bitmapField->parent(), nullptr);
  lang().setConfig("en");
  EXPECT_EQ(labelField->text(), "");
  EXPECT_EQ(field->text(), "Hello Ann");
}

// The value's own tags must show as literal characters, while the template's <b> still works. The
// bold first character proves the one, and the second character not being red proves the other.
TEST_F(LanguageManageTest, HtmlTextsEscapeFilledValuesButKeepTheirOwnMarkup) {
  loadXml("en", kEnglish);
  auto field = rt::TextField::create();
  lang().setField(field, "html", {"<font color='#ff0000'>Eve</font> & co"});
  EXPECT_EQ(field->text(), "<font color='#ff0000'>Eve</font> & co");
  EXPECT_EQ(field->getTextFormat(0, 1).bold, true);
  EXPECT_NE(field->getTextFormat(1, 2).color, 0xFF0000u);
}

TEST_F(LanguageManageTest, BitmapTextsShareOneDrawingPerKey) {
  loadXml("en", kEnglish);
  // The counter is shared by the whole process, so the test measures differences from this
  // starting value.
  const uint64_t before = LanguageApi::drawCount();
  auto a = lang().getBitmapField("hello", {1});
  auto b = lang().getBitmapField("hello", {1});
  auto c = lang().getBitmapField("hello", {2});
  // Three requests cost two drawings: a and b have the same filled text and therefore the same
  // key.
  EXPECT_EQ(LanguageApi::drawCount(), before + 2);
  EXPECT_EQ(a->bitmapData(), b->bitmapData());
  EXPECT_NE(a->bitmapData(), c->bitmapData());
  // Once nothing shows a drawing it may go, and the next request draws again.
  lang().removeBitmapText(a);
  lang().removeBitmapText(b);
  lang().getBitmapField("hello", {1});
  EXPECT_EQ(LanguageApi::drawCount(), before + 3);
}

TEST_F(LanguageManageTest, StylingSizesFieldsAndLaysGradientsAndOutlines) {
  loadXml("en", kEnglish);
  auto stage = rt::Sprite::create();
  auto field = rt::TextField::create();
  field->setWidth(100);
  rt::TextFormat centred;
  centred.align = "center";
  field->setDefaultTextFormat(centred);
  field->setX(50);
  stage->addChild(field);
  lang().setField(field, "wide");
  const double textWidth = field->textWidth();
  EXPECT_DOUBLE_EQ(field->width(), textWidth + 8);
  // A centred field grows to both sides. If the text were 140 wide, the field would become 148 and
  // x would go from 50 to 50 - 24 = 26, which leaves its centre at 100.
  EXPECT_DOUBLE_EQ(field->x(), 50 - (textWidth + 8 - 100) / 2);
  EXPECT_DOUBLE_EQ(field->height(), field->textHeight() + 6);
  EXPECT_FALSE(field->selectable());

  lang().setField(field, "grad");
  // The gradient is a separate shape lying directly above the field and masked by it, so the
  // colours show only where there are letters.
  auto shape = lang().textLib().gradientOf(field, false);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->parent(), stage);
  EXPECT_EQ(stage->getChildIndex(shape), stage->getChildIndex(field) + 1);
  EXPECT_EQ(shape->mask(), field);
  lang().setField(field, "grad");  // applying again reuses the shape
  EXPECT_EQ(lang().textLib().gradientOf(field, false), shape);

  // One colour and an outline: the gradient goes and the field gets the glow itself.
  lang().setField(field, "out");
  EXPECT_FALSE(lang().textLib().gradientOf(field, false));
  EXPECT_EQ(shape->parent(), nullptr);
  // The field has to stop being a mask, since a mask is not drawn itself and the text would vanish
  // along with the shape.
  EXPECT_FALSE(field->isMask());
  ASSERT_EQ(field->filters().size(), 1u);
  auto glow = std::dynamic_pointer_cast<rt::GlowFilter>(field->filters()[0]);
  ASSERT_TRUE(glow);
  // The blur is the item's mbSize.
  EXPECT_EQ(glow->blurX(), 3);
  EXPECT_EQ(glow->strength(), 10);

  // Without a parent the gradient waits for one.
  auto loose = rt::TextField::create();
  lang().setField(loose, "grad");
  EXPECT_FALSE(lang().textLib().gradientOf(loose, false));
  // Being added to a parent is what creates the waiting gradient; the test makes no second
  // setField call.
  stage->addChild(loose);
  EXPECT_TRUE(lang().textLib().gradientOf(loose, false));
}

TEST_F(LanguageManageTest, DrawnTextsAreTrimmedAndEmptyGradientsAreOnePixel) {
  loadXml("en", kEnglish);
  // Two colours but no text: the drawing is a single transparent pixel, so callers still receive a
  // usable bitmap.
  auto empty = lang().api().getTextBitmap(lang().api().CopyIdToSetText(lang().allDefaultInfo().get(), "empty2"));
  EXPECT_EQ(empty->width(), 1);
  EXPECT_EQ(empty->height(), 1);
  EXPECT_EQ(empty->getPixel32(0, 0), 0u);
  auto gold = lang().getBitmapField("grad");
  auto data = gold->bitmapData();
  ASSERT_TRUE(data);
  // A 20-pixel text, trimmed: narrower and lower than the 100 by 100 field box.
  EXPECT_GT(data->width(), 10);
  EXPECT_LT(data->height(), 40);
  // The gradient runs top to bottom: the top rows are yellower (more green) than the bottom ones.
  auto greenAt = [&](int row) {
    int best = -1;
    for (int x = 0; x < data->width(); ++x) {
      const uint32_t p = data->getPixel32(x, row);
      if ((p >> 24) == 0xFF) best = std::max(best, int((p >> 8) & 0xFF));
    }
    return best;
  };
  int top = -1, bottom = -1;
  // Searches inward from both ends for the first row with an opaque pixel. The colours run from
  // green 0xCC down to 0, so the upper value must be larger; if no row qualified, both would stay
  // -1 and the check would fail.
  for (int y = 0; y < data->height() && top < 0; ++y) top = greenAt(y);
  for (int y = data->height() - 1; y >= 0 && bottom < 0; --y) bottom = greenAt(y);
  EXPECT_GT(top, bottom);
}

TEST_F(LanguageManageTest, ShippedLanguagesRenderWithFallbackFonts) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {{"zh_cn", "简体中文"}, {"zh_tw", "繁體中文"}, {"ko_kr", "한국어"}, {"vi_vn", "Tiếng Việt"},
                        {"th_th", "ภาษาไทย"}, {"ja_jp", "日本語かな"}, {"id_id", "Bahasa Indonesia"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pack = std::make_shared<LanguagePack>();
    pack->str["t"] = std::string(c.text);
    lang().loadConfigPack(c.name, pack);
    runUntilIdle();
    auto text = lang().getBitmapField("t");
    auto data = text->bitmapData();
    ASSERT_TRUE(data);
    EXPECT_GT(data->width(), 8);
    // Counts pixels more than half opaque, so a bitmap of the right size but without any ink does
    // not pass.
    int opaque = 0;
    for (int y = 0; y < data->height(); ++y)
      for (int x = 0; x < data->width(); ++x) opaque += (data->getPixel32(x, y) >> 24) > 0x80;
    EXPECT_GT(opaque, 10);
    lang().removeBitmapText(text);
  }
}

// Contrasts two ways of clearing a container. bitmapFieldClear empties drawings down through
// nested children but leaves the bindings, so the next language switch draws them again.
// containerClear ends the bindings, but just for direct children.
TEST_F(LanguageManageTest, ContainerClearUnbindsDirectChildrenOnly) {
  loadBoth();
  auto box = rt::Sprite::create();
  auto inner = rt::Sprite::create();
  box->addChild(inner);
  auto direct = rt::TextField::create();
  box->addChild(direct);
  auto nested = rt::TextField::create();
  inner->addChild(nested);
  auto directBitmap = lang().setBitmapField(direct, "bold");
  auto nestedBitmap = lang().setBitmapField(nested, "bold");
  auto plain = rt::TextField::create();
  box->addChild(plain);
  lang().setField(plain, "hello", {"x"});
  // Made by getBitmapField, so there is no text field behind it; containerClear takes it out of
  // the box all the same.
  auto shared = lang().getBitmapField("bold");
  box->addChild(shared);

  lang().bitmapFieldClear(box);
  EXPECT_FALSE(nestedBitmap->bitmapData());
  lang().containerClear(box);
  EXPECT_EQ(directBitmap->parent(), nullptr);
  EXPECT_EQ(shared->parent(), nullptr);
  EXPECT_EQ(plain->text(), "");
  lang().setConfig("fr");
  // The switch would have written Bonjour x if the binding were still there.
  EXPECT_EQ(plain->text(), "");
  EXPECT_TRUE(nestedBitmap->bitmapData());  // still bound: drawn again by the switch
  EXPECT_EQ(lang().textLib().binding(directBitmap), nullptr);
}

TEST_F(LanguageManageTest, CopyFontIdTakesTheOtherRecordsFont) {
  auto pack = std::make_shared<LanguagePack>();
  pack->font["old"].classAllName = "Old";
  pack->font["old"].embed = true;
  pack->font["new"].classAllName = "New";
  lang().loadConfigPack("p", pack);
  runUntilIdle();
  // An unknown source id leaves the target record as it was.
  lang().copyFontId("old", "missing");
  EXPECT_EQ(lang().allDefaultInfo()->font.at("old").classAllName, "Old");
  lang().copyFontId("old", "new");
  EXPECT_EQ(lang().allDefaultInfo()->font.at("old").classAllName, "New");
  // The whole record is replaced: embed was true on old and now has the value of new.
  EXPECT_FALSE(lang().allDefaultInfo()->font.at("old").embed);
  EXPECT_EQ(lang().getFont("gone"), nullptr);
  EXPECT_TRUE(logged("语言包中没有获取到名称为 gone 的字体!"));
}

// Glyphs are stored per character and format. The smoothing argument is not part of the lookup, so
// asking for 1 with another setting returns the stored glyph and the count stays at 2.
TEST_F(LanguageManageTest, GlyphsAreDrawnOnceAndLaidOutFromTheirWidths) {
  loadXml("en", kEnglish);
  lang().cacheChar("12", "F");
  auto one = lang().textLib().getCacheData(U'1', "F", true);  // smoothing asked later: the stored glyph
  auto two = lang().textLib().getCacheData(U'2', "F", false);
  EXPECT_EQ(lang().textLib().glyphCount(), 2u);
  const double w1 = one->bitmapData()->width(), w2 = two->bitmapData()->width();
  const double h1 = one->bitmapData()->height(), h2 = two->bitmapData()->height();

  auto box = lang().getCacheChar("12", "F", 1, 0);
  ASSERT_EQ(box->numChildren(), 2);
  const double x1 = std::ceil(w1 / 2), x2 = std::ceil(w1 + w2 / 2);
  // Glyphs are placed by their centres and the row is then shifted to lie around 0. With widths 8
  // and 10 the centres are 4 and 13, the shift is floor(23 / 2) = 11, and the glyphs end up at -7
  // and 2.
  const double shift = std::floor((x2 + w2) / 2);
  EXPECT_DOUBLE_EQ(box->getChildAt(0)->x(), x1 - shift);
  EXPECT_DOUBLE_EQ(box->getChildAt(1)->x(), x2 - shift);

  auto down = lang().getCacheChar("12", "F", 2, 0);
  // With 2 as the third argument, y is the glyph's stored y plus the larger of the two half
  // heights, rounded up: heights 9 and 12 give max(5, 6) = 6.
  EXPECT_DOUBLE_EQ(down->getChildAt(0)->y(), one->y + std::max(std::ceil(h1 / 2), std::ceil(h2 / 2)));
  // Empty text gives an empty container and not a null pointer.
  EXPECT_EQ(lang().getCacheChar("", "F")->numChildren(), 0);

  lang().clearAllCacheChar();
  EXPECT_EQ(lang().textLib().glyphCount(), 0u);
  // Clearing the cache does not disable it; the glyph is made again on request.
  EXPECT_NE(lang().textLib().getCacheData(U'1', "F", false), nullptr);
}

class LanguageImgMovieTest : public LanguageManageTest {
 protected:
  // Builds a movie whose frame i is a bitmap i pixels wide, so the frame on show can be recognised
  // by its width alone.
  std::shared_ptr<LanguageImgMovie> movie(int frames) {
    auto pack = std::make_shared<LanguagePack>();
    std::vector<std::string> ids;
    for (int i = 1; i <= frames; ++i) {
      ids.push_back("f" + std::to_string(i));
      pack->img[ids.back()].data = rt::BitmapData::create(i, 1, true, 0xFFFFFFFF);
    }
    lang().loadConfigPack("m", pack);
    runUntilIdle();
    return lang().getMovie(-1, ids);
  }
  // The frame shown, read from its bitmap's width.
  int shown(const LanguageImgMovie& m) {
    // Zero means that nothing is shown, since real frames start at width 1.
    if (m.numChildren() != 1) return 0;
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(m.getChildAt(0));
    return bitmap->bitmapData()->width();
  }
};

TEST_F(LanguageImgMovieTest, LoopsThenRestsAndCallsTheCompletionOnce) {
  auto m = movie(3);
  // No frame is shown until the movie is told to play.
  EXPECT_EQ(m->numChildren(), 0);
  EXPECT_FALSE(m->mouseEnabled());
  int calls = 0;
  // Starts at frame 2 and runs past the last frame twice: 2 3, then 1 2 3, then it rests on frame
  // 1. The completion runs once, when the second pass ends.
  m->gotoPlay(2, 2, [&] { ++calls; });
  std::vector<int> seen{shown(*m)};
  for (int i = 0; i < 6; ++i) {
    stepFrames(1);
    seen.push_back(shown(*m));
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3, 1, 1}));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(m->isPlaying());

  // The last argument chooses the resting frame, 3 here instead of 1.
  m->gotoPlay(1, 1, [&] { ++calls; }, 3);
  stepFrames(3);
  EXPECT_EQ(shown(*m), 3);
  EXPECT_EQ(calls, 2);

  m->gotoPlay(1);
  // Stepping wraps at both ends, from frame 1 back to 3 and from 3 on to 1, and it stops the
  // playback started above.
  m->prevFrame();
  EXPECT_EQ(shown(*m), 3);
  m->nextFrame();
  EXPECT_EQ(shown(*m), 1);
  EXPECT_FALSE(m->isPlaying());
  // Frames count from 1 to 3, so 0 and 4 are both refused with an exception.
  EXPECT_THROW(m->gotoPlay(0), rt::RangeError);
  EXPECT_THROW(m->gotoPlay(4), rt::RangeError);

  // A movie ignores the mouse until it gets a click listener, so that purely decorative movies do
  // not catch input.
  m->addEventListener("click", rt::makeFunction([](rt::Args) { return rt::Value(); }));
  EXPECT_TRUE(m->mouseEnabled());
  m->dispose();
  EXPECT_EQ(m->totalFrames(), 0);
}

}  // namespace
}  // namespace ui
