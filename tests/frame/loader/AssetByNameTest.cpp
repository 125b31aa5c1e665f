/*
 * Checks how asset data held under a name is turned into richer objects: bytes into an AMF file
 * node, and bytes into a registered font. Both tests put an asset straight into the asset manager,
 * without a download, and then ask for it by name. The node is read from a copy and leaves the
 * bytes alone, while the font takes their place in the asset. Nodes can be made only once the file
 * nodes are installed, so the order of calls in the first test matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/display/text/Font.h"
#include "engine/display/text/TextField.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "lib/data/CustomByteArray.h"
#include "lib/file/AMFFile.h"
#include "lib/file/LoaderFileNodes.h"
#include "lib/file/AMFFileList.h"
#include "tests/frame/loader/LoaderTest.h"

// fontconfig keeps what a registered font file allocates until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace frame::testing {
namespace {

class AssetByNameTest : public LoaderTest {
 protected:
  AssetItemManage& assets() { return g::loader().asset().asset(); }
  std::shared_ptr<AssetItem> assetWith(const std::string& name, const rt::Value& data) {
    auto asset = assets().newAssetItem(name);
    asset->data = data;
    return asset;
  }
  // What the data-file layer installs at start-up.
  void installFileNodes() { lib::installLoaderFileNodes(); }
};

TEST_F(AssetByNameTest, AmfFileNodesAreMadeFromACopyOfTheBytesAndKeptForSingleAssets) {
  auto table = rt::Object::create();
  table->set("id", 7);
  auto source = lib::AMFFile::create();
  source->setObj(table);
  auto bytes = source->getByte();
  bytes->setPosition(3);  // the asset's read position does not matter
  assetWith("tableHero", rt::Value(std::static_pointer_cast<rt::ByteArray>(bytes)))->isOnly = true;

  EXPECT_FALSE(assets().getAssetAMFFile("tableHero"));  // no data-file layer yet
  EXPECT_TRUE(logged("getAssetAMFFile 未安装数据文件层 : tableHero"));
  // The same asset gives nothing before this call and a node after it, so the earlier failed
  // lookup must not be remembered as the asset's result.
  installFileNodes();
  auto node = std::dynamic_pointer_cast<lib::AMFFile>(assets().getAssetAMFFile("tableHero"));
  ASSERT_TRUE(node);
  EXPECT_EQ(node->obj().asObject()->get("id").toInt32(), 7);
  EXPECT_EQ(assets().getAssetAMFFile("tableHero"), node);  // single per isOnly asset
  EXPECT_EQ(bytes->position(), 3u);                       // read from a copy
  EXPECT_FALSE(assets().getAssetAMFFile("missing"));
  EXPECT_FALSE(assets().getAssetAMFFileList("missing"));
}

TEST_F(AssetByNameTest, FontBytesRegisterOnceAndSetTextFontEmbedsThem) {
  // Registered fonts are listed through a static call, not per loader, so the count of exactly 1
  // further down needs an empty list to start from.
  rt::Font::resetForTesting();
  std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
  if (!file) GTEST_SKIP() << "no DejaVu font installed";
  std::vector<uint8_t> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto asset = assetWith("fontTitle", rt::Value(rt::ByteArray::create(ttf)));
  // The font is registered under this name, not under the face name stored in the font file.
  asset->config_className = "TitleFont";
  assetWith("notAFont", rt::Value(std::string("text")));

  auto font = assets().getAssetFont("fontTitle");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->fontName(), "TitleFont");
  EXPECT_EQ(asset->data.nativeRef<rt::Font>(), font);  // the font replaces the bytes
  EXPECT_EQ(assets().getAssetFont("fontTitle"), font);
  EXPECT_EQ(rt::Font::enumerateFonts().size(), 1u);

  auto field = rt::TextField::create();
  // The text is set before the font on purpose of order: a default format alone covers only text
  // set later, so checking characters 0 to 3 shows that the existing text is reformatted too.
  field->setText("abc");
  assets().setTextFont(field, "notAFont");
  EXPECT_FALSE(field->embedFonts());  // no font: nothing changes
  assets().setTextFont(field, "fontTitle");
  EXPECT_TRUE(field->embedFonts());
  EXPECT_EQ(field->defaultTextFormat().font, "TitleFont");
  EXPECT_EQ(field->getTextFormat(0, 3).font, "TitleFont");
  rt::Font::resetForTesting();
}

}  // namespace
}  // namespace frame::testing
