/*
 * Drives pictures and cached bytes through the loader with no network. The picture tests add
 * items, start them, answer the open request by hand on the fake transport and step a frame so the
 * decoded result arrives. Outcomes are read back from the asset store, the item's state, the log
 * and the shared object. The framework instance and the directories are process-wide, so the
 * fixture points the directories at its own folder and resets both afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/BitmapData.h"
#include "engine/fs/Directories.h"
#include "engine/render/ImageDecoder.h"
#include "engine/store/LocalStore.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/loader/AssetFileManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "tests/frame/loader/LoaderTest.h"

namespace frame::testing {
namespace {

// Returns the encoded bytes as a string because the fake transport takes a reply body as text. The
// fill is opaque and PNG is lossless, so a test can compare a decoded pixel exactly.
std::string pngText(int width, int height) {
  auto bitmap = rt::BitmapData::create(width, height, true, 0xFF336699);
  auto png = rt::encodePng(*bitmap);
  EXPECT_TRUE(png.ok());
  return std::string(png.value().begin(), png.value().end());
}

// Pictures and the local-store cache; the store lives in a directory of the test's own.
class JobLoaderTest : public LoaderTest {
 protected:
  JobLoaderTest() {
    // The process id keeps test processes running side by side out of each other's store; the
    // removal below clears what an earlier process with the same id left.
    dir_ = std::filesystem::temp_directory_path() / ("loader_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    rt::Directories dirs;
    dirs.application = dir_ / "app";
    dirs.storage = dir_ / "storage";
    dirs.cache = dir_ / "cache";
    dirs.documents = dir_ / "documents";
    rt::Directories::set(dirs);
  }
  ~JobLoaderTest() override {
    // The framework goes first, while the directories still point at the test's folder; the folder
    // is deleted last.
    g::resetForTesting();
    rt::Directories::resetForTesting();
    std::filesystem::remove_all(dir_);
  }

  // The asset name is the key the bitmap is later fetched by, and cacheSO decides whether the
  // picture is requested as a plain URL or as bytes.
  std::shared_ptr<Item> imageItem(const std::string& url, const std::string& asset, bool cacheSO = false) {
    auto item = g::loader().addItem(url);
    item->setFileType("Image");
    item->setCacheSO(cacheSO);
    item->addAsset(asset);
    return item;
  }
  // A new run: a fresh framework instance over the same store directory.
  void restart() {
    // The new instance has neither the transport nor the quiet flags, so they are set again. The
    // directories stay as they are, which is what lets stored records survive; the caller must set
    // the shared object name again.
    g::resetForTesting();
    g::log().isTrace = false;
    g::loader().setTransportForTesting(transport);
    g::loader().isLog = false;
  }

  std::filesystem::path dir_;
};

TEST_F(JobLoaderTest, PicturesBecomeBitmapDataOnceDecoded) {
  auto good = imageItem("skin/a.png", "imageA");
  auto bad = imageItem("skin/b.png", "imageB");
  std::vector<std::string> done;
  good->onComplete([&] { done.push_back("a"); });
  bad->onComplete([&] { done.push_back("b"); });
  // The fixture switched loader logging off, and the last check needs the decode error in the log.
  g::loader().isLog = true;
  good->start();
  ASSERT_EQ(transport->openCount(), 1u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(transport->open()->request.data));  // plain URL
  FakeTransport::complete(transport->open(), pngText(3, 2));
  EXPECT_TRUE(done.empty());  // the worker waits for the decoder
  EXPECT_EQ(transport->openCount(), 0u);
  bad->start();
  EXPECT_EQ(transport->openCount(), 0u);  // one worker, still busy
  // This one frame delivers the first bitmap, completes its item and frees the worker, which then
  // opens the request for the second.
  stepFrames(1);
  ASSERT_EQ(done, std::vector<std::string>{"a"});
  auto bitmap = g::loader().asset().asset().getAssetBitmapData("imageA");
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width(), 3);
  EXPECT_EQ(bitmap->height(), 2);
  EXPECT_EQ(bitmap->getPixel32(1, 1), 0xFF336699u);

  ASSERT_EQ(transport->openCount(), 1u);
  FakeTransport::complete(transport->open(), "not a picture");
  stepFrames(1);
  // Bytes that are no picture leave the asset empty; the item still finishes, incomplete.
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), done);
  EXPECT_FALSE(g::loader().asset().asset().getAssetBitmapData("imageB"));
  EXPECT_FALSE(bad->isComplete());
  EXPECT_TRUE(logged("抽取图片错误 URL:skin/b.png : imageB SMG : 无法解码"));
}

TEST_F(JobLoaderTest, CachedPictureIsStoredAndRebuiltNextRunWithoutATransfer) {
  // The store needs its name before the bytes arrive, or nothing is kept.
  g::bridge().setSharedObjectName("loaderCache");
  auto item = imageItem("skin/c.png", "imageC", true);
  item->start();
  ASSERT_EQ(transport->openCount(), 1u);
  // A cached picture travels as bytes, so they can be kept.
  EXPECT_EQ(transport->open()->request.contentType, "application/octet-stream");
  FakeTransport::complete(transport->open(), pngText(4, 4));
  stepFrames(1);
  ASSERT_TRUE(g::loader().asset().asset().getAssetBitmapData("imageC"));
  {
    // Records are nested by client name, then "asset", then URL; each holds the bytes and the id
    // of the run that loaded them.
    auto store = g::bridge().sharedObject();
    ASSERT_TRUE(store);
    const rt::Object* map = store->data()->get("MuroFrameClient").asObject()->get("asset").asObject();
    ASSERT_TRUE(map && map->has("skin/c.png"));
    const rt::Object* record = map->get("skin/c.png").asObject();
    ASSERT_TRUE(record->get("data").asByteArray());
    EXPECT_EQ(record->get("loadApiID").toString(), g::frameId());
  }
  const std::string firstRun = g::frameId();
  item.reset();

  restart();
  // Differing ids prove that this is a new run.
  ASSERT_NE(g::frameId(), firstRun);
  g::bridge().setSharedObjectName("loaderCache");
  // Needs the store name set just above, and comes before the item is added so that the item finds
  // its kept bytes.
  g::loader().asset().file().setSharedObject();
  // The transport is shared by both runs, so its list already holds the first run's load; only
  // growth would mean a new transfer.
  const size_t loadsBefore = transport->loads.size();
  auto again = imageItem("skin/c.png", "imageC", true);
  EXPECT_TRUE(again->isComplete());  // bytes held from the earlier run
  bool finished = false;
  again->onComplete([&] { finished = true; });
  // Holding the bytes is not enough: starting the item and stepping a frame turns them into a
  // bitmap.
  again->start();
  stepFrames(1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(transport->loads.size(), loadsBefore);
  auto bitmap = g::loader().asset().asset().getAssetBitmapData("imageC");
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width(), 4);
}

TEST_F(JobLoaderTest, CachedContentWithoutAStoreNameWarnsAndIsNotStored) {
  g::loader().isLog = true;
  auto item = g::loader().addItem("data/x.bin");
  item->setCacheSO(true);
  // Handing over bytes directly reaches the storing step without a start or a transfer.
  item->setFileData(rt::ByteArray::create(std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(logged("需要先设置g.bridge.sharedObjectName,加载器才能使用本地存储!"));
  g::loader().isLog = false;
  item->setCacheSO(false);
  const size_t before = g::log().entries().size();
  item->setFileData(rt::ByteArray::create(std::vector<uint8_t>{4}));
  EXPECT_EQ(g::log().entries().size(), before);  // not marked for the store: no flush, no warning
}

}  // namespace
}  // namespace frame::testing
