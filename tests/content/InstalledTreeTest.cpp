#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/display/text/TextField.h"
#include "engine/media/Sound.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/ImageCodec.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "engine/value/XmlNode.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/FileRecord.h"
#include "frame/loader/Load.h"
#include "frame/loader/LoadXMLConfig.h"
#include "frame/loader/Team.h"
#include "game/app/EditionSettings.h"
#include "game/app/EditionTable.h"
#include "game/app/InstalledConfig.h"
#include "game/model/read/ReadModel.h"
#include "game/view/ViewTypes.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/guide/UserGuideData.h"
#include "game/model/read_shop.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/read_card.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/rules/progression/QuestRules.h"
#include "lib/data/CustomByteArray.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "lib/file/GListBase.h"
#include "lib/file/GPackage.h"
#include "tests/content/SourceScan.h"
#include "tests/support/FrameTest.h"
#include "tools/content/LanguageTable.h"
#include "tools/content/Pack.h"
#include "tools/content/Picture.h"
#include "tools/content/StandInArt.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

// fontconfig keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace content {
namespace {

namespace fs = std::filesystem;

const fs::path kTree = CONTENT_TREE;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

rt::Value amfFileObject(const fs::path& file) {
  const std::string bytes = readText(file);
  auto buffer = lib::CustomByteArray::create();
  buffer->writeBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  buffer->setPosition(0);
  auto node = lib::AMFFile::create();
  node->setIsRecover(false);
  node->setByte(buffer);
  return node->obj();
}

rt::Value member(const rt::Value& v, std::initializer_list<std::string_view> path) {
  rt::Value at = v;
  for (auto key : path) at = at.asObject() ? at.asObject()->get(key) : rt::Value();
  return at;
}

class InstalledTreeTest : public frame::testing::FrameTest {
 protected:
  InstalledTreeTest() {
    frame::g::log().isLog = false;
    pack_ = lib::GFile::create((kTree / "assets/head.gf").string(), (kTree / "assets/body.gf").string(), false, "", 0);
  }
  ~InstalledTreeTest() override { pack_->dispose(); }

  // The registry over the shipped configuration pack, as the start-up builds it.
  std::shared_ptr<model::ReadModel> registry() {
    auto package = std::dynamic_pointer_cast<lib::GPackage>(pack_->getPathLoad("config/plan/config.mbin"));
    if (!package) return nullptr;
    auto list = std::dynamic_pointer_cast<lib::AMFFileListConfig>(package->inner());
    if (!list) return nullptr;
    list->getItemMethod = [this](const std::string& path) { return pack_->getPathLoad(path); };
    return model::ReadModel::fromPack(*list, rt::Object::create());
  }

  std::shared_ptr<lib::GFile> pack_;
};

TEST_F(InstalledTreeTest, EveryFileTheStartUpChecksIsInstalled) {
  for (const char* file :
       {"assets/head.gf", "assets/body.gf", "config/config.xml", "config/config_platform.amf", "config/assets.xml",
        "assets/hint.amf", "assets/img/channel.txt", "assets/img/packageID.txt"})
    EXPECT_TRUE(fs::is_regular_file(kTree / file)) << file;
  // The carrier splash is shown only when its picture is installed; this edition has none.
  EXPECT_FALSE(fs::exists(kTree / "telecom_icon.png"));
}

// The built-in web endpoints (the goods list, the client log, the offer wall, error reports) stand on the
// installation's web host: the development server's, which the notice address names too.
TEST_F(InstalledTreeTest, TheBuiltInWebEndpointsStandOnTheDevelopmentServersWebHost) {
  const auto settings = app::EditionSettings::fromJson(readText(kTree / std::string(app::EditionSettings::kFile)));
  const std::string host = settings.text(app::EditionSettings::kWebHost);
  auto xml = rt::parseXml(readText(kTree / "config/config.xml"));
  ASSERT_TRUE(xml.ok()) << xml.status().toString();
  ASSERT_NE(xml.value().child("notice"), nullptr);
  EXPECT_EQ(xml.value().child("notice")->text().rfind(host + "/", 0), 0u) << host;
  EXPECT_EQ(app::builtInEndpoint(host, app::kGoodsPath), host + "/getGameGoodsList.php");
}

TEST_F(InstalledTreeTest, TheConfigurationNamesTheDevelopmentServerAndEveryLanguagePack) {
  auto xml = rt::parseXml(readText(kTree / "config/config.xml"));
  ASSERT_TRUE(xml.ok()) << xml.status().toString();
  const rt::XmlNode& root = xml.value();
  for (const char* field : {"programName", "sharedObjectName", "updataURL", "updataURL2", "language", "languageList",
                            "asset", "ip", "port", "ip2", "port2", "linkNet", "platform", "notice"})
    EXPECT_NE(root.child(field), nullptr) << field;
  EXPECT_EQ(root.child("linkNet")->text(), "1");
  EXPECT_EQ(root.child("ip")->text(), "127.0.0.1");
  EXPECT_EQ(root.child("port")->text(), "3000");
  EXPECT_EQ(root.child("language")->attribute("def"), "zh_cn");
  EXPECT_EQ(root.child("asset")->attribute("name"), "全部资源列表");
  EXPECT_EQ(root.child("asset")->attribute("url"), "config/assets.xml");
  std::vector<std::string> urls;
  for (const rt::XmlNode* item : root.child("languageList")->childrenNamed("item")) {
    EXPECT_EQ(item->attribute("ver"), "1.0.0");
    EXPECT_EQ(item->attribute("url"), "config/language/" + item->attribute("name") + ".glan");
    urls.push_back(item->attribute("url"));
  }
  EXPECT_EQ(urls.size(), 7u);

  // The edition row of the platform file, with every member the start-up copies.
  const rt::Value platform = amfFileObject(kTree / "config/config_platform.amf");
  const rt::Value rowsValue = member(platform, {"data", "webMessage", "item"});
  const rt::Array* rows = rowsValue.asArray();
  ASSERT_NE(rows, nullptr);
  const rt::Object* row = nullptr;
  for (size_t i = 0; i < rows->size(); ++i)
    if (member(rows->get(i), {"name"}).toString() == root.child("platform")->text()) row = rows->get(i).asObject();
  ASSERT_NE(row, nullptr) << "no row for the edition key";
  for (const char* key : {"gameid", "cid", "pt", "paypt", "os", "loginMode", "value", "event"})
    EXPECT_TRUE(row->has(key)) << key;

  const rt::Value hintRows = member(amfFileObject(kTree / "assets/hint.amf"), {"data", "item"});
  const rt::Array* hints = hintRows.asArray();
  ASSERT_NE(hints, nullptr);
  ASSERT_GT(hints->size(), 0u);
  EXPECT_FALSE(member(hints->get(0), {"str"}).toString().empty());
}

// A platform row serves an edition the program can be: the installed one or a key of the edition table,
// once each; a row of no edition is a key that nothing starts.
TEST_F(InstalledTreeTest, EveryPlatformRowIsOneEditionsRow) {
  const rt::Value rowsValue = member(amfFileObject(kTree / "config/config_platform.amf"), {"data", "webMessage", "item"});
  const rt::Array* rows = rowsValue.asArray();
  ASSERT_NE(rows, nullptr);
  auto config = rt::parseXml(readText(kTree / "config/config.xml"));
  ASSERT_TRUE(config.ok()) << config.status().toString();
  const std::string installed = config.value().child("platform")->text();
  std::set<std::string> seen;
  for (size_t i = 0; i < rows->size(); ++i) {
    const std::string name = member(rows->get(i), {"name"}).toString();
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(name).second);
    EXPECT_TRUE(name == installed || app::editionRow(name).key == name);
  }
  EXPECT_TRUE(seen.count(installed));
}

TEST_F(InstalledTreeTest, TheRegistryFindsEveryTableNonEmpty) {
  auto read = registry();
  ASSERT_NE(read, nullptr) << "config/plan/config.mbin is missing or no table list";
  std::set<std::string> known;
  for (std::string_view name : model::ConfigTables::kNames) {
    auto rows = model::tableArray(read->tree().get(), name);
    EXPECT_TRUE(rows && rows->size() > 0) << name;
    known.insert(std::string(name));
  }
  // Nothing packed that no reader knows: a misspelt file name would otherwise ship unread.
  for (const auto& [name, value] : read->tree()->entries()) EXPECT_TRUE(known.count(name)) << name;

  // The sample world holds together: 41 cards over every quality, three main-line chapters of gates.
  const auto& cards = read->cardRole();
  std::set<int32_t> qualities;
  for (const auto& card : cards.getAll()) qualities.insert(card.Cquality());
  EXPECT_EQ(cards.getAll().size(), 41u);  // with the evolution sample's ready type
  EXPECT_EQ(qualities, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(read->clientVarsConfig().getItem("name", "mainBtOpen0"));
}

// Every step of every tutorial flow has its words: a step without its row would show none.
TEST_F(InstalledTreeTest, EveryTutorialStepHasItsText) {
  auto read = registry();
  ASSERT_NE(read, nullptr);
  auto table =
      LanguageTable::parse(rt::jsonParse(readText(testing::sourceRoot() / "content/language/texts.json")).value());
  ASSERT_TRUE(table.ok());
  const auto ids = table.value().ids();
  std::set<int32_t> texts;
  for (const auto& flow : view::guide::UserGuideData::allGuideData()) {
    for (const auto& step : flow.arr) {
      SCOPED_TRACE(std::to_string(flow.id) + "_" + std::to_string(step.index));
      auto row = read->xinshou().getItemArr({"function_id", "order_id"}, {flow.id, step.index}, {"==", "=="}, {true, true});
      ASSERT_TRUE(row);
      EXPECT_NE(std::find(ids.begin(), ids.end(), std::to_string(row->content_id())), ids.end());
      texts.insert(row->content_id());
    }
  }
  EXPECT_GT(texts.size(), 20u);
}

TEST_F(InstalledTreeTest, EveryLanguagePackLoadsWithEveryText) {
  auto table =
      LanguageTable::parse(rt::jsonParse(readText(testing::sourceRoot() / "content/language/texts.json")).value());
  ASSERT_TRUE(table.ok());
  ui::installLanguage();
  std::set<std::string> seen;
  for (const auto& language : table.value().languages()) {
    const std::string path = "config/language/" + language + ".glan";
    rt::Value packObject = pack_->getPathObj(path);
    ASSERT_FALSE(packObject.isNullish()) << path;
    bool loaded = false;
    ui::language().loadConfigByte(language, packObject, [&](const rt::Status& s) { loaded = s.ok(); });
    ASSERT_TRUE(loaded) << language;
    ASSERT_EQ(ui::language().defaultName(), language);
    const auto& texts = ui::language().allDefaultInfo()->str;
    for (const auto& id : table.value().ids()) EXPECT_TRUE(texts.count(id)) << language << " " << id;
    // A plain text is answered, in this language's own words.
    const std::string title = ui::language().getString("GLEW0002");
    EXPECT_FALSE(title.empty()) << language;
    seen.insert(ui::language().getString("GVSTX0011"));
    // Award lines name the universal fragment as any fragment, its name and then the fragment's word: once.
    const std::string word = ui::language().getString("GGQ300016");
    const std::string universal = ui::language().getString("GVD00003") + word;
    EXPECT_EQ(universal.find(word), universal.size() - word.size()) << language << " " << universal;
  }
  EXPECT_GE(seen.size(), 6u);  // zh_cn and zh_tw may share a word; the others differ
}

// Labels drawn as bitmaps have no box of their own: each is as wide as its text in every language, so a
// zone name like "开发一服" is not cut at the pooled field's 100 units.
TEST_F(InstalledTreeTest, LoginLabelsDrawnAsBitmapsAreAsWideAsTheirText) {
  auto table =
      LanguageTable::parse(rt::jsonParse(readText(testing::sourceRoot() / "content/language/texts.json")).value());
  ASSERT_TRUE(table.ok());
  ui::installLanguage();
  const std::vector<std::string> labels = {
      "GLD000000", "GLD000001", "GLD000002", "GLD000003", "GLD000004", "GLT000002",  "GLT000005",  "GLT000006",
      "GLT000007", "GLT000008", "GLT000015", "GLT000016", "GLT000022", "GLT000023",  "GLT000024",  "GLT000101",
      "GLT000102", "GLT000103", "GLT000104", "GLT000111", "GGN50001",  "GGN60004",   "GLT0000030", "GLT0000032"};
  for (const auto& language : table.value().languages()) {
    bool loaded = false;
    ui::language().loadConfigByte(language, pack_->getPathObj("config/language/" + language + ".glan"),
                                  [&](const rt::Status& s) { loaded = s.ok(); });
    ASSERT_TRUE(loaded) << language;
    for (const auto& id : labels) {
      const std::vector<rt::Value> values = {rt::Value("开发一服")};
      auto label = ui::language().getBitmapField(id, values);
      ASSERT_TRUE(label) << language << " " << id;
      // the label is drawn from a pooled field given this record: the field must hold the whole text
      auto field = rt::TextField::create();
      ui::language().api().SetTextField(
          field, ui::language().api().CopyIdToSetText(ui::language().allDefaultInfo().get(), id), values);
      EXPECT_GE(field->width(), field->textWidth()) << language << " " << id;
      if (id == "GLD000000" && language == "zh_cn") {
        EXPECT_GT(label->width(), 140);
      }
      ui::language().removeBitmapText(label);
    }
  }
}

// A text of the pack written with markup is drawn as html: its tags colour it and never show, while a value
// filled into it (a player's name) shows as it was typed.
TEST_F(InstalledTreeTest, APackTextWithMarkupShowsItsWordsNotItsTags) {
  ui::installLanguage();
  bool loaded = false;
  ui::language().loadConfigByte("zh_cn", pack_->getPathObj("config/language/zh_cn.glan"),
                                [&](const rt::Status& s) { loaded = s.ok(); });
  ASSERT_TRUE(loaded);
  struct Case {
    const char* id;
    const char* value;
    const char* shown;
  };
  for (const Case& c : {Case{"GHZ00116", "12", "12"}, Case{"GHX00026", "35", "35"},
                        Case{"GHZ00116", "刀客<b>", "刀客<b>"}}) {
    SCOPED_TRACE(std::string(c.id) + " " + c.value);
    auto label = ui::language().getBitmapField(c.id, {rt::Value(c.value)});
    ASSERT_TRUE(label);
    const ui::ShownText* shown = ui::language().textLib().shownText(label->bitmapData());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, c.shown);
    ui::language().removeBitmapText(label);
  }
}

TEST_F(InstalledTreeTest, TheAssetListReadsIntoTheLoadersItems) {
  auto xml = rt::parseXml(readText(kTree / "config/assets.xml"));
  ASSERT_TRUE(xml.ok()) << xml.status().toString();
  frame::LoadXMLConfig reader(frame::g::instance(), "全部资源列表");
  reader.readList(xml.value());
  size_t items = 0;
  for (const rt::XmlNode* file : xml.value().child("loader")->childrenNamed("file")) {
    for (const rt::XmlNode* item : file->childrenNamed("item")) {
      ++items;
      auto asset = frame::g::loader().asset().asset().getAssetItem(item->attribute("name"));
      ASSERT_NE(asset, nullptr) << item->attribute("name");
      // A picture is its file; everything else is a class compiled in.
      EXPECT_EQ(asset->config_className.empty(), file->attribute("type") == "Image") << asset->name;
      EXPECT_EQ(asset->isOnly, item->attribute("isOnly") == "1") << asset->name;
    }
  }
  for (const char* name : {"view_mainStart", "view_gameAlert", "tipsSprite", "defaultTips", "tipNumber"})
    EXPECT_NE(frame::g::loader().asset().asset().getAssetItem(name), nullptr) << name;
  // The alert gives a new window at each opening; the stage is one for the whole run.
  EXPECT_FALSE(frame::g::loader().asset().asset().getAssetItem("view_gameAlert")->isOnly);
  EXPECT_TRUE(frame::g::loader().asset().asset().getAssetItem("view_mainStart")->isOnly);
  EXPECT_GT(items, 0u);
}

// A listed item whose class the program lacks fails its whole package, and the start-up stops at the list.
TEST_F(InstalledTreeTest, EveryListedClassIsCompiledIn) {
  view::registerViewTypes();
  auto xml = rt::parseXml(readText(kTree / "config/assets.xml"));
  ASSERT_TRUE(xml.ok()) << xml.status().toString();
  for (const rt::XmlNode* file : xml.value().child("loader")->childrenNamed("file"))
    for (const rt::XmlNode* item : file->childrenNamed("item")) {
      if (file->attribute("type") == "Image") continue;
      EXPECT_TRUE(rt::ClassRegistry::instance().create(item->attribute("config_className")))
          << item->attribute("name") << " " << item->attribute("config_className");
    }
}

// The pictures the screens ask for by item name load with the rest of the list from the installed files.
TEST_F(InstalledTreeTest, TheAssetListsPicturesLoadFromTheInstalledTree) {
  view::registerViewTypes();
  frame::g::loader().setInstallDirectory(kTree);
  auto xml = rt::parseXml(readText(kTree / "config/assets.xml"));
  ASSERT_TRUE(xml.ok()) << xml.status().toString();
  frame::LoadXMLConfig reader(frame::g::instance(), "全部资源列表");
  reader.readList(xml.value());
  for (int i = 0; i < 200 && !reader.team()->isLoaded; ++i) advanceWithFrames(20);
  ASSERT_TRUE(reader.team()->isLoaded);
  struct Size {
    const char* item;
    int width, height;
  };
  // The corner lock fits the 27 pixels right of its place at x 72 in a 99 cell; the plate lies under a
  // value field of 200.
  for (const Size& s : {Size{"imageTopLock", 26, 32}, Size{"imageTeamLock", 56, 66}, Size{"EquipAtrributeBg", 210, 36}}) {
    auto picture = frame::g::loader().asset().asset().getAssetBitmapData(s.item);
    ASSERT_NE(picture, nullptr) << s.item;
    EXPECT_EQ(picture->width(), s.width) << s.item;
    EXPECT_EQ(picture->height(), s.height) << s.item;
    // Drawn, not blank: some pixel is more than half opaque.
    bool drawn = false;
    for (int y = 0; y < s.height && !drawn; ++y)
      for (int x = 0; x < s.width && !drawn; ++x) drawn = (picture->getPixel32(x, y) >> 24) > 0x80;
    EXPECT_TRUE(drawn) << s.item;
  }
}

// The card pop-up's page arrows are movies of the shipped data pack: a package holding the movie named after
// the file, read the way the program reads it.
TEST_F(InstalledTreeTest, ThePageArrowsAreMoviesOfTheDataPack) {
  struct Arrow {
    const char* name;
    double x;  // where a frame stands from the registration point: the right arrow centred, the left from it
  };
  for (const Arrow& arrow : {Arrow{"com.components.rightarrow", -18}, Arrow{"com.components.leftarrow", 0}}) {
    const std::string name = arrow.name;
    SCOPED_TRACE(name);
    const rt::Value package = pack_->getPathObj("assets/movie/" + name + ".as3Movie");
    auto* list = package.asNative<lib::GListBase>();
    ASSERT_NE(list, nullptr);
    std::shared_ptr<lib::BitmapMovieData> movie;
    for (const auto& child : list->list())
      if (child->name == name) movie = list->getPathObjRun(child).nativeRef<lib::BitmapMovieData>();
    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(movie->data.size(), 8u);
    for (const auto& frame : movie->data) {
      ASSERT_TRUE(frame && frame->data);
      auto image = frame->data->bitmapData();
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->width(), 36);
      EXPECT_EQ(image->height(), 56);
      EXPECT_EQ(frame->data->x, arrow.x);
      EXPECT_EQ(frame->data->y, -28);
    }
    // The arrow swings: the first frame and the middle one differ.
    auto first = movie->data[0]->data->bitmapData(), middle = movie->data[4]->data->bitmapData();
    bool differ = false, drawn = false;
    for (int y = 0; y < 56; ++y)
      for (int x = 0; x < 36; ++x) {
        differ = differ || first->getPixel32(x, y) != middle->getPixel32(x, y);
        drawn = drawn || (first->getPixel32(x, y) >> 24) == 0xFF;
      }
    EXPECT_TRUE(differ);
    EXPECT_TRUE(drawn);
  }
}

// A picture or movie no screen shows may be let go and read again; tables, texts and sounds are read once
// and kept. Every picture held for good would make a long session keep every picture it ever showed.
TEST_F(InstalledTreeTest, PicturesAndMoviesAreReclaimableAndTheRestIsKept) {
  size_t pictures = 0, kept = 0;
  for (const auto& entry : pack_->list()) {
    const std::string& path = entry->path;
    const std::string extension = fs::path(path).extension().string();
    const bool picture = extension == ".png" || extension == ".jpg" || extension == ".as3Movie";
    EXPECT_EQ(entry->isRecover(), picture) << path;
    (picture ? pictures : kept) += 1;
  }
  EXPECT_GT(pictures, 0u);
  EXPECT_GT(kept, 0u);
}

// A picture path is installed as a file (assets/img of the kit) or shipped as a bitmap entry of the data pack.
class PictureCheck : public InstalledTreeTest {
 protected:
  std::string missing(const std::string& path) {
    if (fs::is_regular_file(kTree / path)) return "";
    auto entry = std::dynamic_pointer_cast<lib::GBitmapData>(pack_->getPath(path));
    if (!entry) return path;
    return entry->width > 0 && entry->height > 0 ? "" : path + " (no size)";
  }
  // The Chinese language pack of the data pack, loaded into the language service.
  bool loadChinese() {
    ui::installLanguage();
    bool loaded = false;
    ui::language().loadConfigByte("zh_cn", pack_->getPathObj("config/language/zh_cn.glan"),
                                  [&](const rt::Status& s) { loaded = s.ok(); });
    return loaded;
  }
};

TEST_F(PictureCheck, EveryPictureTheProgramNamesShips) {
  static const std::regex picture(R"(^(assets/img|art)/[A-Za-z0-9_/.\-]+\.(png|jpg)$)");
  std::vector<std::string> absent;
  for (const auto& lit : testing::programLiterals(testing::sourceRoot()))
    if (!lit.prefix && std::regex_match(lit.text, picture) && !missing(lit.text).empty())
      absent.push_back(lit.text + " (" + lit.where + ")");
  EXPECT_TRUE(absent.empty()) << [&] {
    std::string all;
    for (const auto& a : absent) all += "  " + a + "\n";
    return all;
  }();
}

TEST_F(PictureCheck, EveryPictureTheRulesMakeForTheSampleWorldShips) {
  auto read = registry();
  ASSERT_NE(read, nullptr);
  std::set<std::string> paths;
  for (int32_t quality = -6; quality <= 16; ++quality) {
    paths.insert(model::cards::smallFramePicture(quality));
    paths.insert(model::cards::smallBackPicture(quality));
    paths.insert(model::cards::bigFramePicture(quality));
    paths.insert(model::cards::equipSmallFrame(quality));
    paths.insert(model::cards::equipBigFrame(quality));
  }
  for (bool big : {false, true})
    for (uint32_t evolves : {0u, 1u}) paths.insert(std::string(model::cards::levelCapMark(10, 10, evolves, big)));
  for (int32_t icon = -5; icon <= -1; ++icon) paths.insert(*model::progression::questIconPicture(icon));
  for (const auto& stronghold : read->bangpaijudian().getAll())
    paths.insert(model::progression::strongholdPicture(stronghold));
  const auto& cards = read->cardRole();
  const auto& sizes = read->cardRoleSize();
  for (const auto& card : cards.getAll()) {
    const std::string big = model::cards::bigCardPicture(cards, sizes, card.card_id());
    EXPECT_NE(big, "art/nobody.png") << card.card_id() << " has no big picture of its own";
    paths.insert(big);
  }
  paths.insert("art/nobody.png");
  for (const auto& path : paths) EXPECT_EQ(missing(path), "") << "not shipped";
}

TEST_F(PictureCheck, EveryPictureATableRowNamesShips) {
  auto read = registry();
  ASSERT_NE(read, nullptr);
  std::set<std::string> paths;
  // Equipment and materials draw from the equipment folder, skills from the skill folder.
  const std::string equip(view::cards::keys::kBigEquipPrefix), skill(view::cards::keys::kSkillPrefix);
  for (const auto& row : read->cardEquip().getAll()) paths.insert(equip + row.Image() + ".png");
  for (const auto& row : read->itemData().getAll()) paths.insert(equip + row.Image() + ".png");
  for (const auto& row : read->skillPassive().getAll()) paths.insert(skill + row.Image() + ".png");
  EXPECT_GE(paths.size(), 26u);
  for (const auto& path : paths) EXPECT_EQ(missing(path), "") << "not shipped";
}

// Each sample equipment is what its slot holds, is drawn as that, and is priced and grown as the tables
// expect: a strengthening costs silver of its cost class and raises its values.
TEST_F(PictureCheck, EverySampleEquipmentIsDrawnPricedAndGrownAsItsSlotAsks) {
  auto read = registry();
  ASSERT_NE(read, nullptr);
  ASSERT_FALSE(read->cardEquip().getAll().empty());
  for (const auto& row : read->cardEquip().getAll()) {
    SCOPED_TRACE(row.Id());
    EXPECT_EQ(content::art::slotShown(row.Image()), static_cast<int>(row.Type())) << row.Image();
    EXPECT_EQ(row.Skill_id() != 0, row.Type() == 2) << "a skill goes with the anger piece, and only with it";
    EXPECT_GE(row.stype(), 11u);
    EXPECT_LE(row.stype(), 14u);
    EXPECT_GE(row.Expclass(), 6u);
    EXPECT_LE(row.Expclass(), 10u);
    EXPECT_NE(row.typedec(), 0u);
    const auto cost = model::cards::equipStrengthenCost(read->cardExp(), row, 1, 1);
    EXPECT_GT(cost.silver, 0);
    EXPECT_FALSE(cost.refused);
    const auto before = model::cards::equipStatLines(row, 1, 3), after = model::cards::equipStatLines(row, 2, 3);
    ASSERT_FALSE(before.empty());
    EXPECT_GT(after.front().value, before.front().value) << before.front().column << " grows with the level";
  }
}

// The album lists the card types its column marks, in table order, and pages through them by number: each
// number is one type's, so no card shows twice and the numbers run in the table's order.
TEST_F(PictureCheck, TheAlbumNumbersItsCardsOnceInTableOrder) {
  auto read = registry();
  ASSERT_NE(read, nullptr);
  std::vector<int64_t> numbers;
  for (const auto& row : read->cardRole().getAll())
    if (row.Ctujian() > 0) numbers.push_back(row.Ctujianno());
  ASSERT_FALSE(numbers.empty());
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(std::set<int64_t>(numbers.begin(), numbers.end()).size(), numbers.size());
}

TEST_F(PictureCheck, EveryPictureTheAssetListNamesIsInstalled) {
  auto xml = rt::parseXml(readText(kTree / "config/assets.xml"));
  ASSERT_TRUE(xml.ok()) << xml.status().toString();
  size_t pictures = 0;
  for (const rt::XmlNode* file : xml.value().child("loader")->childrenNamed("file"))
    if (file->attribute("type") == "Image") {
      ++pictures;
      EXPECT_TRUE(fs::is_regular_file(kTree / file->attribute("url"))) << file->attribute("url");
    }
  EXPECT_GT(pictures, 0u);
}

// What the start-up opens by name before any table is read: the opening video and its close button, as
// files of the installation, and the tunes of the data pack.
// The language pack's images (the sect emblems) name pictures of the data pack, which the pack's image
// look-up finds and decodes.
TEST_F(PictureCheck, TheLanguagePacksImagesArePicturesOfTheDataPack) {
  ASSERT_TRUE(loadChinese());
  ui::language().addImgGFile(pack_);
  const auto& images = ui::language().allDefaultInfo()->img;
  for (int sect = 1; sect <= 5; ++sect) EXPECT_TRUE(images.count("img_mp_" + std::to_string(sect))) << sect;
  for (const auto& [id, image] : images) {
    SCOPED_TRACE(id);
    EXPECT_EQ(missing(image.url), "");
    auto picture = ui::language().getBitmapData(id);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->width(), 0);
  }
}

// The battle's floating numbers draw in three named formats of the language pack: each is packed with a
// size and a colour, so the battle logs no missing id.
TEST_F(PictureCheck, TheFloatingNumbersFormatsArePacked) {
  ASSERT_TRUE(loadChinese());
  const auto& formats = ui::language().allDefaultInfo()->format;
  for (const char* id : {"flyNumber1", "flyNumber2", "flyNumber3"}) {
    SCOPED_TRACE(id);
    auto it = formats.find(id);
    ASSERT_NE(it, formats.end());
    EXPECT_TRUE(it->second.size);
    EXPECT_TRUE(it->second.color);
  }
}

TEST_F(InstalledTreeTest, TheOpeningVideoAndTheStartUpSoundsShipAndDecode) {
  EXPECT_TRUE(fs::is_regular_file(kTree / "assets/language_img/movie_exit.png"));
  auto video = rt::VideoDecoder::open((kTree / "assets/language_movie/index_video.flv").string());
  ASSERT_TRUE(video.ok()) << video.status().toString();
  EXPECT_GT(video.value()->durationMs(), 500);
  EXPECT_LT(video.value()->durationMs(), 10000);  // short: the player waits for it or taps it away
  rt::VideoFrame frame;
  int frames = 0;
  for (auto more = video.value()->decodeNext(frame); more.ok() && more.value(); more = video.value()->decodeNext(frame))
    ++frames;
  EXPECT_GT(frames, 10);
  EXPECT_EQ(frame.width, video.value()->width());

  for (const char* tune : {"s_sby01", "s_sby02", "m_bg", "s_bt"}) {
    const std::string path = std::string("assets/sound/") + tune + ".mp3";
    const rt::Value record = pack_->getPathObj(path);
    const rt::Object* o = record.asObject();
    ASSERT_NE(o, nullptr) << path;
    auto* sound = o->get("data").asNative<rt::Sound>();
    ASSERT_NE(sound, nullptr) << path;
    EXPECT_GT(sound->length(), 100) << path;
  }
}

// Nine-slice art has its middle stretched over a whole panel: its stand-in keeps its middle one colour, and
// carries no name there even when names are asked for.
TEST(StandInPictures, SlicedArtKeepsItsMiddlePlain) {
  auto distinctInMiddle = [](const std::string& kind) {
    auto png = drawStandIn(96, 60, kind, "xuanqu_waikuang", NameText::Shown);
    EXPECT_TRUE(png.ok()) << kind;
    auto image = rt::decodeImage(png.value());
    EXPECT_TRUE(image.ok()) << kind;
    std::set<uint32_t> colours;
    for (int y = 20; y < 40; ++y)
      for (int x = 20; x < 76; ++x) colours.insert(image.value().at(x, y));
    return colours.size();
  };
  EXPECT_GT(distinctInMiddle("frame"), 2u);
  EXPECT_EQ(distinctInMiddle("frame/sliced"), 1u);
  EXPECT_EQ(distinctInMiddle("bar/sliced"), 1u);
}

// A stand-in carries no name unless the packer is asked for names, and one name always draws the same.
TEST(StandInPictures, NamesAreWrittenOnlyWhenAskedAndDrawingsAreSteady) {
  for (const char* kind : {"bar", "icon", "background", "card", "logo", "frame", "equip"}) {
    SCOPED_TRACE(kind);
    auto plain = drawStandIn(160, 120, kind, "btnred1");
    auto again = drawStandIn(160, 120, kind, "btnred1");
    auto named = drawStandIn(160, 120, kind, "btnred1", NameText::Shown);
    ASSERT_TRUE(plain.ok() && again.ok() && named.ok());
    EXPECT_EQ(plain.value(), again.value());
    EXPECT_NE(plain.value(), named.value());
  }
}

// A caption is the word the real picture carries: it is written (in the CJK face) and changes the drawing,
// and two captions draw two pictures, so a name plate is never left empty.
TEST(StandInPictures, CaptionsAreWrittenAcrossPlatesAndEmblems) {
  for (const auto& [kind, w, h] : {std::tuple{"bar", 96, 30}, std::tuple{"icon", 88, 88}}) {
    SCOPED_TRACE(kind);
    auto plain = drawStandIn(w, h, kind, "main_c_tx0");
    auto guild = drawStandIn(w, h, kind, "main_c_tx0", NameText::Hidden, "帮派");
    auto album = drawStandIn(w, h, kind, "main_c_tx0", NameText::Hidden, "图鉴");
    ASSERT_TRUE(plain.ok() && guild.ok() && album.ok());
    EXPECT_NE(plain.value(), guild.value());
    EXPECT_NE(guild.value(), album.value());
  }
}

// The gains panel's backdrop covers what it stands over: a screen's texts under it do not show through.
TEST(StandInPictures, TheGainsBackdropIsOpaque) {
  auto png = drawStandIn(640, 40, "background", "task_black_bar");
  ASSERT_TRUE(png.ok());
  auto image = rt::decodeImage({png.value().data(), png.value().size()});
  ASSERT_TRUE(image.ok());
  uint32_t least = 0xFF;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) least = std::min(least, image->at(x, y) >> 24);
  EXPECT_EQ(least, 0xFFu);
}

// A caption given a size keeps it, so the words on button art read as large as the labels drawn on buttons
// whatever the picture's height; without one it is as large as the plate holds.
TEST(StandInPictures, ACaptionKeepsTheLetterSizeItIsGiven) {
  // The rows where the caption's light fill shows.
  auto letterRows = [](int w, int h, double size) {
    auto png = drawStandIn(w, h, "bar", "btn_jingong", NameText::Hidden, "进攻", size);
    EXPECT_TRUE(png.ok());
    auto image = rt::decodeImage({png.value().data(), png.value().size()});
    EXPECT_TRUE(image.ok());
    int top = h, bottom = -1;
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x) {
        const uint32_t p = image->at(x, y);
        if ((p >> 16 & 0xFF) > 240 && (p >> 8 & 0xFF) > 225 && (p & 0xFF) > 190) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    return bottom - top + 1;
  };
  EXPECT_LE(letterRows(80, 30, 12), 13);
  EXPECT_GE(letterRows(80, 30, 12), 9);
  EXPECT_GE(letterRows(80, 30, 0), 17);
  EXPECT_NEAR(letterRows(80, 60, 12), letterRows(80, 30, 12), 1);
}

// A highlight movie's frame is a ring lit around its centre that points nowhere, and a button's glow a lit
// frame: their left and right halves mirror each other, where an arrow's do not.
TEST(StandInPictures, AHighlightIsSymmetricAndAnArrowIsNot) {
  auto mirrored = [](const std::shared_ptr<rt::BitmapData>& frame) {
    for (int y = 0; y < frame->height(); ++y)
      for (int x = 0; x < frame->width() / 2; ++x)
        // Edges are smoothed a little unevenly: a few steps of cover apart still mirror.
        if (std::abs(static_cast<int>(frame->getPixel32(x, y) >> 24) -
                     static_cast<int>(frame->getPixel32(frame->width() - 1 - x, y) >> 24)) > 12)
          return false;
    return true;
  };
  EXPECT_TRUE(mirrored(drawGlowFrame(100, 100, 0.5)));
  EXPECT_FALSE(mirrored(drawArrowFrame(100, 100, true, 0.5)));
  EXPECT_GT(drawGlowFrame(100, 100, 0)->getPixel32(50, 20) >> 24, 0u);
  // A button's glow lights the button's edges and leaves its middle, where the label stands, clear.
  const auto button = drawButtonGlowFrame(180, 72, 0.5);
  EXPECT_TRUE(mirrored(button));
  EXPECT_GT(button->getPixel32(90, 3) >> 24, 0u);
  EXPECT_GT(button->getPixel32(3, 36) >> 24, 0u);
  EXPECT_EQ(button->getPixel32(90, 36) >> 24, 0u);
}

// A role's large portrait shows the figure of its selector, and the four roles are four figures.
TEST(StandInPictures, ARolesLargePortraitShowsTheFigureOfItsSelector) {
  std::set<std::vector<uint8_t>> figures;
  for (int role = 1; role <= 4; ++role) {
    const std::string name = "js0" + std::to_string(role);
    const auto small = drawStandIn(120, 160, "card", name), large = drawStandIn(120, 160, "card", name + "_big");
    ASSERT_TRUE(small.ok() && large.ok());
    EXPECT_EQ(small.value(), large.value()) << name;
    figures.insert(small.value());
  }
  EXPECT_EQ(figures.size(), 4u);
}

// Icons and portraits tell their names apart; frames and grounds show their quality's colour.
TEST(StandInPictures, ShapesAndColoursFollowTheName) {
  std::set<std::vector<uint8_t>> portraits, icons;
  for (int id = 1001; id <= 1040; ++id) portraits.insert(drawStandIn(64, 92, "card", "card_" + std::to_string(id)).value());
  EXPECT_EQ(portraits.size(), 40u);
  for (const char* name : {"main_btn01", "main_btn02", "main_btn03", "main_btn04", "main_btn05", "main_btn06",
                           "icon_s_gold", "icon_s_rmb", "icon_s_power2", "icon_s_energy2"})
    icons.insert(drawStandIn(48, 48, "icon", name).value());
  EXPECT_EQ(icons.size(), 10u);

  struct Case {
    const char* name;
    int channel;  // the strongest of red (0), green (1) and blue (2) in the middle of the ground
  };
  for (const Case& c : {Case{"card_bg_2", 1}, Case{"card_bg_3", 2}, Case{"card_bg_5", 0}, Case{"card_bg_6", 0}}) {
    SCOPED_TRACE(c.name);
    auto image = rt::decodeImage(drawStandIn(100, 100, "icon", c.name).value());
    ASSERT_TRUE(image.ok());
    const uint32_t p = image.value().at(50, 50);
    const int rgb[3] = {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
    EXPECT_EQ(std::max_element(rgb, rgb + 3) - rgb, c.channel);
  }
  // A disabled button is grey, its live face coloured.
  auto greyness = [](const char* name) {
    auto image = rt::decodeImage(drawStandIn(80, 30, "bar", name).value());
    const uint32_t p = image.value().at(40, 20);
    const int rgb[3] = {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
    return *std::max_element(rgb, rgb + 3) - *std::min_element(rgb, rgb + 3);
  };
  for (const char* name : {"btn_c_1", "btn_c_2", "btn_c_3", "btn_c_4"}) {
    EXPECT_LT(greyness(name), 8) << name;
  }
  for (const char* name : {"btn_a_2", "btn_a_3"}) {
    EXPECT_GT(greyness(name), 40) << name;
  }
  // Blue and purple qualities differ in their frames' rims too.
  auto rim = [](const char* name) {
    auto image = rt::decodeImage(drawStandIn(100, 100, "frame", name).value());
    return image.value().at(4, 50);
  };
  EXPECT_NE(rim("card_kuang_3"), rim("card_kuang_4"));
}

// A folder of real art stands in for the drawing of a picture of the same path or file name.
TEST(StandInPictures, RealArtReplacesTheStandInByName) {
  const fs::path folder = fs::temp_directory_path() / ("real_art_" + std::to_string(::getpid()));
  fs::create_directories(folder / "art");
  const std::vector<uint8_t> real = drawStandIn(12, 8, "icon", "real").value();
  auto put = [](const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  put(folder / "art/btnred1.png", real);  // by path
  put(folder / "mainStartBg.jpg", real);  // by file name
  put(folder / "notice.png", {'n', 'o'});
  auto packed = [&](const std::string& path) {
    PictureSource source;
    source.path = path;
    source.width = 80;
    source.height = 30;
    source.kind = "bar";
    source.artFolder = folder;
    packPicture(folder / "out.png", source);
    auto bytes = readText(folder / "out.png");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(packed("art/btnred1.png"), real);
  EXPECT_EQ(packed("art/mainStartBg.jpg"), real);
  EXPECT_EQ(packed("art/btnred2.png"), drawStandIn(80, 30, "bar", "btnred2").value());
  EXPECT_THROW(packed("art/notice.png"), std::runtime_error);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace content
