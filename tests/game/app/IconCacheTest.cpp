/*
 * Builds the head and equipment icon caches over small made-up tables and temporary files, then
 * checks the store they write and the icons they give back. Creating a cache either reuses the
 * stored one and reports ready at once, or queues a first job; each job makes one icon and queues
 * the next, and a last one closes the build. The hooks stand between cache and game: they supply
 * the big images, record what is asked for and released, note each save of the finished flag, and
 * hold the jobs until a test runs them. Tables must be in place before a cache is created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/fs/Directories.h"
#include "engine/fs/Files.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "game/app/ControlEquipImg.h"
#include "game/app/ControlHeadImg.h"
#include "lib/file/AMFFile.h"
#include "lib/file/GFile.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TempDirectories.h"
#include "ui/display/BitmapSprite.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<rt::Object> row(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
  auto o = rt::Object::create();
  for (const auto& [k, v] : fields) o->set(k, v);
  return o;
}

// Keeps the records in the order given, which the tests rely on: the read-ahead test expects
// images in table order.
rt::Value rows(std::initializer_list<std::shared_ptr<rt::Object>> list) {
  auto a = rt::Array::create();
  for (const auto& r : list) a->push(rt::Value(r));
  return rt::Value(a);
}

// Tests change sys_, read_ or hooks_ first and call head() or equip() afterwards, since these are
// handed over when the cache is created.
class IconCacheTest : public frame::testing::FrameTest {
 protected:
  IconCacheTest()
      : root_(dirs_.root()),
        sys_(rt::Object::create()) {
    sys_.setStageScale(1);
    auto tree = rt::Object::create();
    // Cards 1 and 2 share art 10, card 3 has no art, and card 4 names art 11, which has no row in
    // cardRoleSize. That leaves two distinct arts to build, one of which fails.
    tree->set("cardRole", rows({row({{"card_id", 1u}, {"CImage", 10u}}), row({{"card_id", 2u}, {"CImage", 10u}}),
                                row({{"card_id", 3u}, {"CImage", 0u}}), row({{"card_id", 4u}, {"CImage", 11u}})}));
    tree->set("cardRoleSize",
              rows({row({{"id", 10u}, {"name", "h10"}, {"x", 10}, {"y", 20}, {"length", 50u}})}));
    // Together with itemData this gives three distinct names: e1, s and i6. The name "0" counts as
    // no image, and s stands in both tables but is built once.
    tree->set("cardEquip", rows({row({{"Id", 1u}, {"Image", "e1"}}), row({{"Id", 2u}, {"Image", "0"}}),
                                 row({{"Id", 3u}, {"Image", "s"}})}));
    tree->set("itemData", rows({row({{"Itemid", 5}, {"Image", "s"}}), row({{"Itemid", 6}, {"Image", "i6"}})}));
    read_ = model::ReadModel::getThis(tree);
    // Answers for three paths and gives null for the rest, so "s" stands for art whose big image
    // is missing. Each picture is one flat colour, which lets a test tell from a single pixel
    // which image an icon came from.
    hooks_.bigImage = [this](const std::string& path) -> std::shared_ptr<rt::BitmapData> {
      asked_.push_back(path);
      if (path == "assets/img/card/big/h10.png") return rt::BitmapData::create(200, 200, false, 0xFF112233);
      if (path == "assets/img/equip/big/e1.png") return rt::BitmapData::create(100, 150, false, 0xFF445566);
      if (path == "assets/img/equip/big/i6.png") return rt::BitmapData::create(150, 100, false, 0xFF778899);
      return nullptr;
    };
    hooks_.prefetchImage = [](const std::string&) {};
    hooks_.releaseImage = [this](const std::string& path) { released_.push_back(path); };
    // Records the flag's value at the moment of each save, so a test sees the order of saves and
    // not just the last state.
    hooks_.saveSettings = [this] { savedFlags_.push_back(sys_.saveHeadImg()); };
    hooks_.queue = [this](const rt::Function& job) { jobs_.push_back(job); };
  }

  std::shared_ptr<ControlHeadImg> head(bool rebuild = false) {
    // Reset before the cache is created, because create itself calls back when it reuses a stored
    // cache.
    ready_ = 0;
    return ControlHeadImg::create(OnceCallback<>("head", [this] { ++ready_; }), rebuild, false, sys_, read_, hooks_);
  }
  std::shared_ptr<ControlEquipImg> equip() {
    ready_ = 0;
    return ControlEquipImg::create(OnceCallback<>("equip", [this] { ++ready_; }), false, false, sys_, read_, hooks_);
  }
  // Runs queued jobs one per "frame"; returns how many ran.
  int drain() {
    int n = 0;
    while (!jobs_.empty()) {
      // The job is copied out and erased before it is called, because it may push its successor
      // onto jobs_ and so move the vector's storage.
      auto job = jobs_.front();
      jobs_.erase(jobs_.begin());
      job.call();
      ++n;
    }
    return n;
  }

  // Must stay ahead of root_, which is initialised from it.
  rt::testing::TempDirectories dirs_;
  fs::path root_;
  model::SystemModel sys_;
  std::shared_ptr<model::ReadModel> read_;
  IconCacheHooks hooks_;
  std::vector<rt::Function> jobs_;
  std::vector<std::string> asked_, released_;
  std::vector<bool> savedFlags_;
  int ready_ = 0;
};

// The scale is the side divided by the shorter edge, and the longer edge is centred by a negative
// offset cut towards zero. For 100 x 150 at side 95 the scale is 0.95, the height becomes 142.5,
// and (95 - 142.5) / 2 = -23.75 gives -23.
TEST(IconCacheFit, CoverFitScalesTheShorterSideAndCentresTheLonger) {
  struct Case {
    double w, h;
    int32_t side;
    CoverFit want;
  };
  const Case cases[] = {{100, 150, 95, {0.95, 0, -23}},
                        {150, 100, 95, {0.95, -23, 0}},
                        {100, 100, 95, {0.95, 0, 0}},
                        {100, 151, 190, {1.9, 0, -48}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const CoverFit fit = coverFit(c.w, c.h, c.side);
    EXPECT_DOUBLE_EQ(fit.scale, c.want.scale);
    EXPECT_DOUBLE_EQ(fit.dx, c.want.dx);
    EXPECT_DOUBLE_EQ(fit.dy, c.want.dy);
  }
  EXPECT_EQ(iconSide(1), 95);
  EXPECT_EQ(iconSide(2), 190);
  // 95 x 1.5 is 142.5, and the fraction is dropped.
  EXPECT_EQ(iconSide(1.5), 142);
}

TEST_F(IconCacheTest, BuildsOneIconPerDistinctArtOneJobAtATimeAndStoresItsPixelsInARGBOrder) {
  expectErrorLine("[通知:美术/策划]生成缩略图错误,在cardRoleSize表中没有找到ID为11图片,跳过!");
  auto cache = head();
  EXPECT_EQ(cache->lengthAll, 2u);  // art 10 (twice in the table) and 11; art 0 makes none
  EXPECT_EQ(ready_, 0);
  // The flag is turned off and saved before the first job runs, so a build that is cut short is
  // not taken for a finished one.
  EXPECT_EQ(savedFlags_, (std::vector<bool>{false}));
  EXPECT_EQ(jobs_.size(), 1u);
  EXPECT_EQ(drain(), 3);  // two images and the step that finds the end
  EXPECT_EQ(ready_, 1);
  // The art that failed counts as done too, otherwise the build would not reach its end.
  EXPECT_EQ(cache->lengthRun, 2u);
  EXPECT_TRUE(sys_.saveHeadImg());
  EXPECT_EQ(savedFlags_, (std::vector<bool>{false, true}));
  // Art 11 has no size row, so its big image is not even asked for. The one that was asked for is
  // also released.
  EXPECT_EQ(asked_, (std::vector<std::string>{"assets/img/card/big/h10.png"}));
  EXPECT_EQ(released_, asked_);
  size_t missing = 0;
  for (const auto& line : logInfos())
    if (line == "[通知:美术/策划]生成缩略图错误,在cardRoleSize表中没有找到ID为11图片,跳过!") ++missing;
  EXPECT_EQ(missing, 1u);

  // Opens the store by its file names, apart from the cache, to check the written records
  // themselves.
  auto store = lib::GFile::create("assets/headimghead.img", "assets/headimgbody.img", false, "", 1, true, false);
  ASSERT_EQ(store->list().size(), 1u);
  const auto& entry = store->list().front();
  EXPECT_EQ(entry->type, lib::GFileType::AMF);
  EXPECT_EQ(entry->path, "h10");
  EXPECT_EQ(entry->name, "h10");
  EXPECT_EQ(entry->md5, "h10");
  EXPECT_EQ(entry->compress, 1u);
  EXPECT_TRUE(entry->isRecover());
  const rt::Value icon = store->getPathObj("h10");
  ASSERT_TRUE(icon.asObject());
  EXPECT_EQ(icon.asObject()->get("w").toInt32(), 95);
  EXPECT_EQ(icon.asObject()->get("h").toInt32(), 95);
  EXPECT_EQ(icon.asObject()->get("path").toString(), "h10");
  auto pixels = icon.asObject()->get("img").byteArrayRef();
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->bytes().size(), 95u * 95 * 4);
  // Row 47, column 47 of a 95-pixel square at four bytes a pixel: byte 18048 of 36100.
  const size_t centre = (47 * 95 + 47) * 4;  // away from the smoothed edge
  EXPECT_EQ(std::vector<uint8_t>(pixels->bytes().begin() + centre, pixels->bytes().begin() + centre + 4),
            (std::vector<uint8_t>{0xFF, 0x11, 0x22, 0x33}));
}

TEST_F(IconCacheTest, AFinishedCacheOfTodaysSizeIsReusedElseRebuilt) {
  expectErrorLine("[通知:美术/策划]生成缩略图错误,在cardRoleSize表中没有找到ID为11图片,跳过!");
  auto first = head();
  drain();
  ASSERT_TRUE(sys_.saveHeadImg());
  struct Case {
    const char* name;
    std::function<void()> change;
    bool rebuild;
    bool reused;
  };
  const fs::path headFile = root_ / "storage/assets/headimghead.img";
  // The cases run in this order and share one store and one sys_. The scale of 2 stays set for the
  // last case, which therefore differs from the cache before it only by its emptied head file.
  const Case cases[] = {
      {"unchanged", [] {}, false, true},
      {"rebuild asked", [] {}, true, false},
      {"build not finished", [this] { sys_.setSaveHeadImg(false); }, false, false},
      {"another scale", [this] { sys_.setStageScale(2); }, false, false},
      {"empty head file", [&] { std::ofstream(headFile, std::ios::trunc); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    jobs_.clear();
    auto cache = head(c.rebuild);
    EXPECT_EQ(ready_ == 1, c.reused);
    // A reused cache has nothing to make, so its total stays 0; a rebuild counts both arts again.
    EXPECT_EQ(cache->lengthAll, c.reused ? 0u : 2u);
    EXPECT_EQ(jobs_.empty(), c.reused);
    drain();  // every case leaves a finished cache of its scale for the next
    // Holds both ways: a reused cache called back inside head() and drain() had no jobs, while a
    // rebuilt one calls back at the end of drain().
    EXPECT_EQ(ready_, 1);
  }
}

TEST_F(IconCacheTest, LookUpsGiveTheIconAtNinetyFiveDesignPixelsOrNullWithTheReason) {
  expectErrorLine("[通知:前端]获取装备或材料地址type不对");
  expectErrorLine("[通知:策划]在cardEquip表中未找到ID为99信息");
  expectErrorLine("[通知:策划]在cardRole表中未找到ID为99信息");
  expectErrorLine("[通知:美术/策划]在cardRoleSize表中未找到ID为11图片");
  expectErrorLine("[通知:美术/策划]生成缩略图错误,在cardRoleSize表中没有找到ID为11图片,跳过!");
  // At scale 2 an icon is stored at 190 pixels, and the sprite is scaled by 0.5 to show it at 95.
  sys_.setStageScale(2);
  auto heads = head();
  auto equips = equip();
  // Both builds share jobs_, so their steps run in turn.
  drain();
  auto icon = heads->getImage(2);  // shares art 10 with card 1
  ASSERT_TRUE(icon);
  ASSERT_TRUE(icon->item() && icon->item()->bitmapData());
  EXPECT_EQ(icon->item()->bitmapData()->width(), 190);
  EXPECT_DOUBLE_EQ(icon->scaleX(), 0.5);
  EXPECT_EQ(heads->getImage(1)->item(), icon->item());  // one bitmap while it lives
  EXPECT_FALSE(heads->getImage(0));
  // Card 4 exists, but its art 11 has no size row, so the lookup fails at the second table. Card
  // 99 below already fails at the first.
  EXPECT_FALSE(heads->getImage(4));
  EXPECT_TRUE(logged("[通知:美术/策划]在cardRoleSize表中未找到ID为11图片"));
  EXPECT_FALSE(heads->getImage(99));
  EXPECT_TRUE(logged("[通知:策划]在cardRole表中未找到ID为99信息"));

  EXPECT_EQ(equips->lengthAll, 3u);  // e1, s (equipment and item), i6
  auto tall = equips->getImage(1);
  ASSERT_TRUE(tall);
  // The middle of the 190-pixel square, away from the smoothed edges, has the source's flat
  // colour.
  EXPECT_EQ(tall->item()->bitmapData()->getPixel32(95, 95), 0xFF445566u);
  auto wide = equips->getImage(6, ControlEquipImg::kItem);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->item()->bitmapData()->getPixel32(95, 95), 0xFF778899u);
  EXPECT_FALSE(equips->getImage(3));  // "s" has no big image
  // Id 1 is valid equipment, as shown above, so the null comes from the type alone.
  EXPECT_FALSE(equips->getImage(1, 1));
  EXPECT_TRUE(logged("[通知:前端]获取装备或材料地址type不对 : 1"));
  EXPECT_FALSE(equips->getImage(99));
  EXPECT_TRUE(logged("[通知:策划]在cardEquip表中未找到ID为99信息"));
}

// An icon's bitmap lives while a sprite shows it; once none does, the cache keeps only the decoded record,
// and the icon is made again from it when asked.
TEST_F(IconCacheTest, AnIconOffTheDisplayKeepsNoBitmap) {
  auto equips = equip();
  drain();
  auto icon = equips->getImage(1);
  ASSERT_TRUE(icon && icon->item());
  // A weak pointer, so that the test does not itself keep the bitmap alive.
  std::weak_ptr<rt::BitmapData> shown = icon->item()->bitmapData();
  // The sprite is handed back and then the test's own pointer is dropped; with either left in
  // place the check below would not show that the cache holds no bitmap.
  ui::BitmapSprite::recover(icon);
  icon.reset();
  EXPECT_TRUE(shown.expired());
  auto again = equips->getImage(1);
  ASSERT_TRUE(again && again->item() && again->item()->bitmapData());
  EXPECT_EQ(again->item()->bitmapData()->getPixel32(47, 47), 0xFF445566u);
}

// The big images of the next steps are read ahead, each once, so their decodings run side by side: every
// image a step takes was read before that step, the first ones all before the first is taken.
TEST_F(IconCacheTest, TheNextStepsImagesAreReadAheadOnceEach) {
  std::vector<std::string> trace;
  hooks_.prefetchImage = [&trace](const std::string& path) { trace.push_back("read " + path); };
  // Copied before the hook is replaced, because the new hook passes its calls on to the old one
  // and would otherwise call itself.
  const auto taking = hooks_.bigImage;
  hooks_.bigImage = [&trace, taking](const std::string& path) {
    trace.push_back("take " + path);
    return taking(path);
  };
  auto equips = equip();
  drain();
  EXPECT_EQ(equips->lengthAll, 3u);
  // The name s is read and taken although it has no big image, and just once although two tables
  // name it.
  EXPECT_EQ(trace, (std::vector<std::string>{"read assets/img/equip/big/e1.png", "read assets/img/equip/big/s.png",
                                             "read assets/img/equip/big/i6.png", "take assets/img/equip/big/e1.png",
                                             "take assets/img/equip/big/s.png", "take assets/img/equip/big/i6.png"}));
}

// The disk is flushed when the build ends, not once an icon: a flush costs milliseconds, and a build cut short
// is made again anyway, its finished flag being off. Until its last step no head names an icon.
TEST_F(IconCacheTest, TheStoreIsFlushedOnceAsTheBuildEnds) {
  int syncs = 0;
  // Adds one for a step named "sync" and nothing for the others.
  rt::setFileStepHookForTesting([&syncs](std::string_view step) { syncs += step == "sync"; });
  auto equips = equip();
  // Creating the cache may flush by itself, so the count is compared with this starting value and
  // not with zero.
  const int begun = syncs;
  ASSERT_EQ(equips->lengthAll, 3u);  // e1, s (no big image) and i6
  // Runs the three image steps by hand instead of calling drain(), which would also run the
  // closing step and hide the state between them.
  for (uint32_t step = 0; step < equips->lengthAll; ++step) {
    ASSERT_EQ(jobs_.size(), 1u);
    auto job = jobs_.front();
    jobs_.clear();
    job.call();
  }
  EXPECT_EQ(syncs, begun) << "flushed while icons were being made";
  EXPECT_FALSE(sys_.saveEquipImg());
  const fs::path headFile = root_ / "storage/assets/equipimghead.img";
  EXPECT_TRUE(!fs::exists(headFile) || fs::file_size(headFile) == 0);
  drain();  // the step that finds the end
  // The hook refers to the local syncs, so it has to be taken out before that variable is gone.
  rt::setFileStepHookForTesting(nullptr);
  EXPECT_GT(syncs, begun);
  EXPECT_TRUE(sys_.saveEquipImg());
  auto store = lib::GFile::create("assets/equipimghead.img", "assets/equipimgbody.img", false, "", 1, true, false);
  // Two records from three steps, since s had no picture to store.
  ASSERT_EQ(store->list().size(), 2u);
  EXPECT_TRUE(store->getPathObj("i6").asObject());
  EXPECT_TRUE(equips->getImage(6, 3));
}

TEST_F(IconCacheTest, CropSidesTheBitmapsCannotHoldMakeNoIcon) {
  // Three cards with three arts, all with size rows, so that only the crop length decides.
  // 3000000000 is above the signed 32-bit limit of 2147483647, and 0 leaves no area to crop.
  auto tree = rt::Object::create();
  tree->set("cardRole", rows({row({{"card_id", 1u}, {"CImage", 10u}}), row({{"card_id", 5u}, {"CImage", 12u}}),
                              row({{"card_id", 6u}, {"CImage", 13u}})}));
  tree->set("cardRoleSize", rows({row({{"id", 10u}, {"name", "h10"}, {"x", 10}, {"y", 20}, {"length", 50u}}),
                                  row({{"id", 12u}, {"name", "h12"}, {"x", 0}, {"y", 0}, {"length", 3000000000.0}}),
                                  row({{"id", 13u}, {"name", "h13"}, {"x", 0}, {"y", 0}, {"length", 0u}})}));
  read_ = model::ReadModel::getThis(tree);
  // The same picture for every path, so a missing icon cannot be put down to a missing image.
  hooks_.bigImage = [](const std::string&) { return rt::BitmapData::create(200, 200, false, 0xFF112233); };
  expectErrorLine("的length为3000000000,跳过!");
  expectErrorLine("的length为0,跳过!");
  auto cache = head();
  drain();
  // Skipped arts do not hold up the build; it still reports ready, once.
  EXPECT_EQ(ready_, 1);
  EXPECT_TRUE(logged("[通知:美术/策划]生成缩略图错误,cardRoleSize表中ID为12的length为3000000000,跳过!"));
  EXPECT_TRUE(logged("[通知:美术/策划]生成缩略图错误,cardRoleSize表中ID为13的length为0,跳过!"));
  auto store = lib::GFile::create("assets/headimghead.img", "assets/headimgbody.img", false, "", 1, true, false);
  ASSERT_EQ(store->list().size(), 1u);
  EXPECT_EQ(store->list().front()->path, "h10");
  EXPECT_TRUE(cache->getImage(1));
  EXPECT_FALSE(cache->getImage(5));
}

TEST_F(IconCacheTest, AReusedCacheChecksEveryIconAsItIsAsked) {
  auto tree = rt::Object::create();
  tree->set("cardRole", rows({row({{"card_id", 1u}, {"CImage", 10u}}), row({{"card_id", 2u}, {"CImage", 14u}}),
                              row({{"card_id", 3u}, {"CImage", 15u}})}));
  tree->set("cardRoleSize", rows({row({{"id", 10u}, {"name", "h10"}, {"x", 0}, {"y", 0}, {"length", 50u}}),
                                  row({{"id", 14u}, {"name", "h14"}, {"x", 0}, {"y", 0}, {"length", 50u}}),
                                  row({{"id", 15u}, {"name", "h15"}, {"x", 0}, {"y", 0}, {"length", 50u}})}));
  read_ = model::ReadModel::getThis(tree);
  hooks_.bigImage = [](const std::string&) { return rt::BitmapData::create(200, 200, false, 0xFF112233); };
  // A store on the device whose first icon is of today's side and whose others claim 4095 x 4096 pixels
  // without any, or the right side with too few bytes.
  {
    // Lives in its own block, so this pointer is let go before head() opens the same files.
    auto store = lib::GFile::create("assets/headimghead.img", "assets/headimgbody.img", false, "", 1, true, false);
    // Writes a record in the form a build leaves: name, path and md5 all hold the key and compress
    // is 1. With bytes at 0 the img field is left out altogether.
    auto icon = [&](const std::string& key, int32_t w, int32_t h, size_t bytes) {
      auto object = rt::Object::create();
      object->set("w", w);
      object->set("h", h);
      object->set("path", key);
      if (bytes > 0) object->set("img", rt::Value(rt::ByteArray::create(std::vector<uint8_t>(bytes, 0x7F))));
      auto entry = lib::AMFFile::create();
      entry->name = entry->path = entry->md5 = key;
      entry->compress = 1;
      entry->setObj(rt::Value(object));
      ASSERT_TRUE(store->push(entry));
      store->getWritePosition(entry);
      store->writeHeadFile();
    };
    // 36100 bytes, four for each of the 9025 pixels. The last record has the same sides but only
    // 16 bytes, enough for four pixels.
    icon("h10", 95, 95, 95 * 95 * 4);
    icon("h14", 4095, 4096, 0);
    icon("h15", 95, 95, 16);
  }
  // Set by hand because no build has run here; with the flag off, head() would start a rebuild
  // instead of reusing the store.
  sys_.setSaveHeadImg(true);
  auto cache = head();
  ASSERT_EQ(ready_, 1) << "reused: the first icon is of today's side";
  EXPECT_TRUE(jobs_.empty());
  auto good = cache->getImage(1);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->item()->bitmapData()->width(), 95);
  expectErrorLine("缩略图缓存损坏,下次启动重新生成 : h14");
  EXPECT_FALSE(cache->getImage(2));
  EXPECT_FALSE(cache->getImage(3));
  EXPECT_FALSE(sys_.saveHeadImg()) << "the next start builds it again";
  // Two icons were found broken, yet the flag was saved as off just once.
  EXPECT_EQ(savedFlags_, (std::vector<bool>{false}));
  // With the flag off, the same store is no longer reused and all three arts are queued again. The
  // rebuilt record for h14 then gives an icon.
  auto again = head();
  EXPECT_EQ(again->lengthAll, 3u);
  drain();
  EXPECT_TRUE(again->getImage(2));
}

}  // namespace
}  // namespace app
