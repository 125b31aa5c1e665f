#include <gtest/gtest.h>

#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/GLanguage.h"
#include "lib/file/GListBase.h"
#include "lib/file/GPackage.h"
#include "lib/file/SoftCache.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

using Bytes = std::vector<uint8_t>;

class GFileConfigTest : public frame::testing::FrameTest {
 protected:
  ~GFileConfigTest() override { SoftCache::resetForTesting(); }

  static std::shared_ptr<AMFFile> table(const std::string& path, int value) {
    auto node = AMFFile::create();
    node->setIsRecover(false);
    node->path = path;
    node->md5 = "md5-" + path;
    auto object = rt::Object::create();
    object->set("v", value);
    node->setObj(object);
    return node;
  }
  // A configuration pack at `packagePath` whose inner node has `innerPath`, read into `list`.
  static std::shared_ptr<AMFFileListConfig> configIn(const std::shared_ptr<GListBase>& list,
                                                     const std::string& packagePath, const std::string& innerPath) {
    auto config = AMFFileListConfig::create();
    config->setIsRecover(false);
    config->path = innerPath;
    config->pushItem("cardEquip", "cardEquip");
    config->pushItem("hero", "hero");
    auto package = GPackage::create();
    package->setIsRecover(false);
    package->path = packagePath;
    package->md5 = "md5-pack";
    EXPECT_TRUE(list->push(package));
    package->setBodyByte(config->getByte());
    return std::dynamic_pointer_cast<AMFFileListConfig>(package->inner());
  }
};

TEST_F(GFileConfigTest, TablesAreLookedUpBesideThePackage) {
  auto outer = GListBase::create();
  auto list = GListBase::create();
  list->path = "inner-list";
  list->md5 = "md5-inner-list";
  ASSERT_TRUE(outer->push(list));
  list->parent = outer;
  ASSERT_TRUE(list->push(table("config/plan/config/cardEquip.amf", 1)));
  // Found further up the chain of lists.
  ASSERT_TRUE(outer->push(table("config/plan/config/hero.amf", 2)));

  auto config = configIn(list, "config/plan/config.mbin", "config/plan/config.mbin");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->amfListName, (std::vector<std::string>{"cardEquip", "hero"}));
  EXPECT_EQ(config->itemPath("cardEquip"), "config/plan/config/cardEquip.amf");
  EXPECT_EQ(config->getItem("cardEquip").asObject()->get("v").toInt32(), 1);
  EXPECT_EQ(config->getItem("hero").asObject()->get("v").toInt32(), 2);
  EXPECT_TRUE(config->getItem("missing").isNullish());

  auto all = config->getAllObj();
  EXPECT_EQ(all->get("cardEquip").asObject()->get("v").toInt32(), 1);
  EXPECT_EQ(all->get("hero").asObject()->get("v").toInt32(), 2);

  // The method is asked first.
  std::vector<std::string> asked;
  auto other = table("elsewhere", 9);
  config->getItemMethod = [&](const std::string& p) -> std::shared_ptr<GFileBase> {
    asked.push_back(p);
    return p == "config/plan/config/hero.amf" ? other : nullptr;
  };
  EXPECT_EQ(config->getItem("hero").asObject()->get("v").toInt32(), 9);
  EXPECT_EQ(config->getItem("cardEquip").asObject()->get("v").toInt32(), 1);
  EXPECT_EQ(asked, (std::vector<std::string>{"config/plan/config/hero.amf", "config/plan/config/cardEquip.amf"}));
}

TEST_F(GFileConfigTest, TablePathIsCutByTheInnerNodesOwnPathLength) {
  expectErrorLine("List对象必须被父级包围");
  auto list = GListBase::create();
  auto config = configIn(list, "config/plan/config.mbin", "ab.mbin");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->itemPath("cardEquip"), "co/cardEquip.amf");

  auto loose = AMFFileListConfig::create();
  EXPECT_TRUE(loose->getItem("cardEquip").isNullish());
  EXPECT_TRUE(logged(AMFFileListConfig::kNoPackageLog));
}

TEST_F(GFileConfigTest, ConfigBodyKeepsOtherMembersAndWritesNamesAndFiles) {
  auto object = rt::Object::create();
  object->set("extra", "kept");
  auto config = AMFFileListConfig::create();
  config->setIsRecover(false);
  config->setObj(object);
  config->pushItem("a", "fa");
  auto back = AMFFileListConfig::create();
  back->setIsRecover(false);
  rt::Value read = back->setBodyByte(config->getBodyByte());
  EXPECT_EQ(read.asObject()->get("extra").toString(), "kept");
  EXPECT_EQ(back->amfListName, (std::vector<std::string>{"a"}));
  EXPECT_EQ(back->amfListPath, (std::vector<std::string>{"fa"}));
}

TEST_F(GFileConfigTest, LanguageImageEntriesBecomeBitmaps) {
  // Width 2, height 1, then two pixels alpha, red, green, blue.
  const Bytes pixels = {0x00, 0x02, 0x00, 0x01, 0xFF, 0x11, 0x22, 0x33, 0xFF, 0x00, 0x00, 0xFF};
  auto entry = [](const rt::Value& data) {
    auto o = rt::Object::create();
    o->set("type", "img");
    o->set("data", data);
    return o;
  };
  auto pack = rt::Object::create();
  pack->set("icon", entry(rt::ByteArray::create(pixels)));
  pack->set("notBytes", entry(rt::Value("text")));
  auto nested = rt::Object::create();
  nested->set("deep", entry(rt::ByteArray::create(pixels)));
  pack->set("img", nested);
  auto text = rt::Object::create();
  text->set("type", "str");
  text->set("data", rt::ByteArray::create(pixels));
  pack->set("str", text);

  auto body = CustomByteArray::create();
  body->writeObject(pack);
  auto node = GLanguage::create();
  node->setIsRecover(false);
  rt::Object* read = node->setBodyByte(body).asObject();
  ASSERT_NE(read, nullptr);
  auto bd = read->get("icon").asObject()->get("data").nativeRef<rt::BitmapData>();
  ASSERT_NE(bd, nullptr);
  EXPECT_EQ(bd->width(), 2);
  EXPECT_EQ(bd->height(), 1);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF112233u);
  EXPECT_EQ(bd->getPixel32(1, 0), 0xFF0000FFu);
  EXPECT_EQ(read->get("notBytes").asObject()->get("data").toString(), "text");
  EXPECT_NE(read->get("img").asObject()->get("deep").asObject()->get("data").asByteArray(), nullptr);
  EXPECT_NE(read->get("str").asObject()->get("data").asByteArray(), nullptr);

  // Too few pixel bytes fail the read.
  auto shortPack = rt::Object::create();
  shortPack->set("icon", entry(rt::ByteArray::create(Bytes{0x00, 0x02, 0x00, 0x02, 0xFF})));
  auto shortBody = CustomByteArray::create();
  shortBody->writeObject(shortPack);
  auto shortNode = GLanguage::create();
  shortNode->setIsRecover(false);
  EXPECT_ANY_THROW(shortNode->setBodyByte(shortBody));
}

}  // namespace
}  // namespace lib
