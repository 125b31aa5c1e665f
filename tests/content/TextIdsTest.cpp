#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "tests/content/SourceScan.h"
#include "tools/content/LanguageTable.h"

namespace content {
namespace {

using testing::Literal;

// Language lookups whose first argument is a text id, and bindings whose second argument is one.
bool isTextId(const Literal& lit) {
  static const std::regex shape("^[GS][A-Z]{2,6}[0-9]{3,7}$");
  if (lit.prefix || lit.text.empty()) return false;
  if (std::regex_match(lit.text, shape)) return true;
  const bool first =
      lit.argument == 0 && (lit.call == "getString" || lit.call == "getStringArr" || lit.call == "getBitmapField");
  const bool second = lit.argument == 1 && (lit.call == "setField" || lit.call == "setBitmapField");
  return first || second;
}

std::vector<std::string> idsIn(const std::string& source) {
  std::vector<std::string> out;
  for (const auto& lit : testing::literalsOf(source))
    if (isTextId(lit)) out.push_back(lit.text);
  return out;
}

LanguageTable shippedTable() {
  std::ifstream in(testing::sourceRoot() / "content/language/texts.json");
  std::stringstream s;
  s << in.rdbuf();
  auto parsed = rt::jsonParse(s.str());
  EXPECT_TRUE(parsed.ok()) << parsed.status().toString();
  auto table = LanguageTable::parse(parsed.value());
  EXPECT_TRUE(table.ok()) << table.status().toString();
  return table.ok() ? table.value() : LanguageTable();
}

TEST(TextIdsTest, TheScanFindsIdsByShapeAndByLookupButNotPrefixesCommentsOrOtherArguments) {
  const std::string source = R"src(
    auto a = g::language().getString("no_font_check");         // a lookup: any id
    ui::language().setBitmapField(field, "title_shop", {3});    // a binding: its second argument
    return "GWD006011";                                          // an id by its shape
    std::string grade = "GGQ3000" + std::to_string(q);         // a prefix: made at run time
    // "GZZ00001" in a comment is no use
    /* nor "GZZ00002" */
    lib::TimeToString::getString(time, "2000/01/01");            // a time pattern, not an id
    iconv_open("UTF-8", "GB18030");                              // an encoding, not an id
    char quote = '"'; auto b = getString("after_quote");
  )src";
  EXPECT_EQ(idsIn(source), (std::vector<std::string>{"no_font_check", "title_shop", "GWD006011", "after_quote"}));
}

TEST(TextIdsTest, EveryTextIdTheProgramShowsHasTextsInEveryLanguage) {
  const LanguageTable table = shippedTable();
  ASSERT_EQ(table.languages(),
            (std::vector<std::string>{"zh_cn", "zh_tw", "ko_kr", "vi_vn", "th_th", "ja_jp", "id_id"}));
  std::set<std::string> missing;
  for (const auto& lit : testing::programLiterals(testing::sourceRoot()))
    if (isTextId(lit) && !table.hasTexts(lit.text)) missing.insert(lit.text + " (" + lit.where + ")");
  EXPECT_TRUE(missing.empty()) << "text ids without texts in content/language/texts.json:\n"
                               << [&] {
                                    std::string all;
                                    for (const auto& m : missing) all += "  " + m + "\n";
                                    return all;
                                  }();
}

// The result-code alert shows the text whose id is the code in decimal.
// A JSON reader keeps one of two entries of an id and drops the other without a word (a merge can leave both).
TEST(TextIdsTest, EveryIdStandsOnceInThePacksSource) {
  std::ifstream in(testing::sourceRoot() / "content/language/texts.json");
  const std::regex entry(R"re(^    "([^"]+)": )re");
  std::set<std::string> seen;
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, entry)) {
      EXPECT_TRUE(seen.insert(m[1]).second) << "twice: " << m[1];
    }
  EXPECT_GT(seen.size(), 1000u);
}

// The result codes a source names outside its comments: 0x8000 and four hexadecimal digits, or the decimal
// form (2147483648 and up), each with the line it stands on.
std::vector<std::pair<uint32_t, std::string>> resultCodesIn(const std::string& source, const std::string& file) {
  static const std::regex code(R"re(\b(0x8000[0-9A-Fa-f]{4}|214[0-9]{7})u?\b)re");
  std::vector<std::pair<uint32_t, std::string>> out;
  std::istringstream in(source);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = line.substr(0, line.find("//"));
    for (std::sregex_iterator m(line.begin(), line.end(), code), end; m != end; ++m) {
      const std::string text = (*m)[1];
      const uint64_t value = std::stoull(text, nullptr, text.rfind("0x", 0) == 0 ? 16 : 10);
      if (value > 0x80000000u && value <= 0xFFFFFFFFu)
        out.emplace_back(static_cast<uint32_t>(value), file + ":" + std::to_string(number));
    }
  }
  return out;
}

TEST(TextIdsTest, TheCodeScanReadsBothFormsButNotComments) {
  const auto found = resultCodesIn("constexpr uint32_t kA = 0x80003001, kB = 2147543665u;\n"
                                   "// 0x80000000 plus a number, as 0x80004E22\n"
                                   "rs.miResult = 0x80000000; x = 0x8000273Fu;\n",
                                   "f.cpp");
  EXPECT_EQ(found, (std::vector<std::pair<uint32_t, std::string>>{
                       {0x80003001u, "f.cpp:1"}, {2147543665u, "f.cpp:1"}, {0x8000273Fu, "f.cpp:3"}}));
}

// A refusal shows the text whose id is its code in decimal: every code the development server answers with
// has one, or the player reads a bare number.
TEST(TextIdsTest, EveryResultCodeOfTheDevelopmentServerHasAText) {
  const LanguageTable table = shippedTable();
  std::set<std::string> missing;
  size_t seen = 0;
  for (const auto& e : std::filesystem::directory_iterator(testing::sourceRoot() / "tools/devserver")) {
    std::ifstream in(e.path());
    std::stringstream s;
    s << in.rdbuf();
    for (const auto& [code, where] : resultCodesIn(s.str(), e.path().filename().string())) {
      ++seen;
      if (!table.has(std::to_string(code))) missing.insert(std::to_string(code) + " (" + where + ")");
    }
  }
  EXPECT_GT(seen, 30u);
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string all;
    for (const auto& m : missing) all += "  " + m + "\n";
    return all;
  }();
}

// Columns of the sample tables that hold language ids: names, descriptions, and what a decomposition gives
// (the decomposition's confirmation shows that text). An id there without a text shows an empty prompt.
TEST(TextIdsTest, EveryTextIdTheSampleTablesNameHasTexts) {
  const LanguageTable texts = shippedTable();
  const struct {
    const char* table;
    std::vector<std::string> columns;
  } named[] = {{"cardRole", {"Cname", "Cfenjiewu", "Cmenpai2"}},
               {"itemData", {"Name", "describe"}},
               {"cardEquip", {"Name", "describe", "source"}},
               {"skillActive", {"Name", "describe"}},
               {"skillPassive", {"name", "describe"}},
               {"wushentanzuming", {"group_name"}}};
  for (const auto& t : named) {
    std::ifstream in(testing::sourceRoot() / "content/tables" / (std::string(t.table) + ".json"));
    std::stringstream s;
    s << in.rdbuf();
    auto parsed = rt::jsonParse(s.str());
    ASSERT_TRUE(parsed.ok()) << t.table;
    const rt::Object* table = parsed.value().asObject();
    ASSERT_NE(table, nullptr) << t.table;
    const rt::Array* columns = table->get("columns").asArray();
    const rt::Array* rows = table->get("rows").asArray();
    ASSERT_TRUE(columns && rows) << t.table;
    for (const auto& column : t.columns) {
      std::optional<size_t> at;
      for (size_t i = 0; i < columns->size(); ++i)
        if (columns->get(i).toString() == column) at = i;
      ASSERT_TRUE(at) << t.table << "." << column;
      for (size_t r = 0; r < rows->size(); ++r) {
        const rt::Array* row = rows->get(r).asArray();
        ASSERT_NE(row, nullptr) << t.table;
        const std::string id = row->get(*at).toString();
        if (id.empty() || id == "0") continue;
        EXPECT_TRUE(texts.has(id)) << t.table << "." << column << " names " << id;
      }
    }
  }
}

// The "texts" of the pack's source, id to entry; undefined when it does not read.
rt::Value packTexts() {
  std::ifstream in(testing::sourceRoot() / "content/language/texts.json");
  std::stringstream s;
  s << in.rdbuf();
  auto parsed = rt::jsonParse(s.str());
  return parsed.ok() && parsed.value().asObject() ? parsed.value().asObject()->get("texts") : rt::Value();
}
// An entry's texts, one a language (the entry is the list, or its "texts"); null for an unknown id.
const rt::Array* textsOf(const rt::Value& texts, const char* id) {
  const rt::Value entry = texts.asObject()->get(id);
  return entry.asObject() ? entry.asObject()->get("texts").asArray() : entry.asArray();
}

// The lines the battle formation shows for an absent formation (own, assist) are whole, "无" and all: the
// screen fills nothing into them.
TEST(TextIdsTest, TheAbsentFormationLinesSayNoneInEveryLanguage) {
  const rt::Value texts = packTexts();
  ASSERT_TRUE(texts.asObject());
  for (const char* id : {"GWF00007", "GWF00008"}) {
    SCOPED_TRACE(id);
    const rt::Array* byLanguage = textsOf(texts, id);
    ASSERT_NE(byLanguage, nullptr);
    ASSERT_EQ(byLanguage->size(), 7u);
    for (size_t i = 0; i < byLanguage->size(); ++i)
      EXPECT_EQ(byLanguage->get(i).toString().find("%s"), std::string::npos) << byLanguage->get(i).toString();
    EXPECT_NE(byLanguage->get(0).toString().find("无"), std::string::npos);
  }
}

// A member's guild coins (帮币) and his guild contribution (帮贡) are two amounts: a text that shows one never
// names it with the other's word, so the hub's coins and a result's contribution read apart.
TEST(TextIdsTest, TheGuildsCoinsAndItsContributionAreNamedApart) {
  const rt::Value texts = packTexts();
  ASSERT_TRUE(texts.asObject());
  struct Case {
    const char* id;
    const char* names;    // the amount's word, in simplified and traditional Chinese
    const char* notNamed;
  };
  constexpr const char* kCoins = "币幣";
  const Case cases[] = {
      {"GVATXT0076", kCoins, "贡貢"}, {"GVATXT0055", kCoins, "贡貢"}, {"GZF00039", kCoins, "贡貢"},
      {"GZF00139", kCoins, "贡貢"},   {"GZF00239", kCoins, "贡貢"},   {"GZF00034", kCoins, "贡貢"},
      {"395108", kCoins, "贡貢"},     {"GGQ20017", kCoins, "贡貢"},   {"PVP00111", "币幣", "贡貢"},
      {"GGQ20018", "贡貢", "币幣"},   {"GVABA0010", "贡貢", "币幣"},  {"PVP00112", "贡貢", "币幣"},
  };
  // One character of a pair of three-byte UTF-8 characters: the simplified for language 0, the traditional for 1.
  auto character = [](const char* pair, size_t language) { return std::string(pair + 3 * language, 3); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const rt::Array* byLanguage = textsOf(texts, c.id);
    ASSERT_NE(byLanguage, nullptr);
    for (size_t language = 0; language < 2; ++language) {
      const std::string text = byLanguage->get(language).toString();
      EXPECT_NE(text.find(character(c.names, language)), std::string::npos) << text;
      EXPECT_EQ(text.find(character(c.notNamed, language)), std::string::npos) << text;
    }
  }
}

// An attribute goes by one word: the card's details name the four trained attributes as the attribute
// points screen does, in every language.
TEST(TextIdsTest, TheCardsDetailsNameTheAttributesAsTheirTraining) {
  const rt::Value texts = packTexts();
  ASSERT_TRUE(texts.asObject());
  const std::pair<const char*, const char*> pairs[] = {
      {"GWD004010", "GHX00004"}, {"GWD004014", "GHX00005"}, {"GWD004018", "GHX00006"}, {"GWD004022", "GHX00007"}};
  for (const auto& [details, training] : pairs) {
    SCOPED_TRACE(details);
    const rt::Array* shown = textsOf(texts, details);
    const rt::Array* trained = textsOf(texts, training);
    ASSERT_TRUE(shown && trained);
    ASSERT_EQ(shown->size(), trained->size());
    for (size_t i = 0; i < shown->size(); ++i) EXPECT_EQ(shown->get(i).toString(), trained->get(i).toString()) << i;
  }
}

// The energy offer says what it gives besides its price: a bar of energy, as much as the energy's maximum,
// which is what a purchase adds.
TEST(TextIdsTest, TheEnergyOfferNamesTheEnergyItGives) {
  const rt::Value texts = packTexts();
  const rt::Array* offer = textsOf(texts, "GZA00172");
  ASSERT_TRUE(offer && offer->size() >= 2);
  EXPECT_NE(offer->get(0).toString().find("活力上限"), std::string::npos) << offer->get(0).toString();
  EXPECT_NE(offer->get(1).toString().find("活力上限"), std::string::npos) << offer->get(1).toString();
}

TEST(TextIdsTest, TheTableRefusesAMissingOrEmptyText) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"languages": ["zh_cn", "ko_kr"], "texts": {"A1": ["一"]}})", "A1: 1 texts for 2 languages"},
      {R"({"languages": ["zh_cn", "ko_kr"], "texts": {"A1": ["一", ""]}})", "A1: no text in ko_kr"},
      {R"({"languages": ["zh_cn"], "texts": {"A1": 3}})", "A1: neither a list of texts nor a style"},
      {R"({"texts": {}})", "no languages listed"},
      {R"({"languages": ["zh_cn"], "texts": {}, "images": {"img_mp_1": ""}})", "img_mp_1: no picture path"},
      {R"({"languages": ["zh_cn"], "texts": {}, "images": ["art/a.png"]})", "images is not an object"},
      {R"({"languages": ["zh_cn"], "texts": {}, "formats": []})", "formats is not an object"},
      {R"({"languages": ["zh_cn"], "texts": {}, "formats": {"flyNumber1": 3}})", "flyNumber1: a format that is not an object"},
  };
  for (const auto& c : cases) {
    auto table = LanguageTable::parse(rt::jsonParse(c.json).value());
    ASSERT_FALSE(table.ok()) << c.json;
    EXPECT_EQ(table.status().message(), c.error);
  }
}

}  // namespace
}  // namespace content
