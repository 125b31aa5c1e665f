#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/fs/Directories.h"
#include "engine/fs/Files.h"
#include "engine/display/BitmapData.h"
#include "lib/file/FileTools.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GBitmapMovieData.h"
#include "lib/file/GBlank.h"
#include "lib/file/GFile.h"
#include "lib/file/GFileReport.h"
#include "lib/file/SoftCache.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class GFileTest : public frame::testing::FrameTest {
 protected:
  GFileTest() {
    root_ = fs::temp_directory_path() / ("gfile_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "storage");
    fs::create_directories(root_ / "app");
    rt::Directories d;
    d.storage = root_ / "storage";
    d.application = root_ / "app";
    d.cache = root_ / "cache";
    d.documents = root_ / "docs";
    rt::Directories::set(d);
    GFileReport::handler = [this](const std::string& t) { reports_.push_back(t); };
  }
  ~GFileTest() override {
    GFileReport::handler = nullptr;
    GFile::stepHookForTesting = nullptr;
    SoftCache::resetForTesting();
    rt::Directories::resetForTesting();
    fs::remove_all(root_);
  }

  std::shared_ptr<GFile> open() { return GFile::create("s/h.bin", "s/b.bin", false, "s/f.bin"); }
  static std::shared_ptr<GFileBase> entry(std::string p, Bytes body, uint32_t compress = 0) {
    auto n = GFileBase::create();
    n->path = p;
    n->md5 = "md5-" + p;
    n->ver = "1.0.0";
    n->compress = compress;
    n->isBuilder = true;
    n->sourceByte = rt::ByteArray::create(std::move(body));
    return n;
  }
  // push, then builder mode again (push takes the store's), then the record.
  static void place(GFile& s, const std::shared_ptr<GFileBase>& n) {
    s.push(n);
    n->isBuilder = true;
    n->holdStrongly();
    s.getWritePosition(n);
  }
  static void store(GFile& s, const std::shared_ptr<GFileBase>& n) {
    place(s, n);
    s.writeBlank();
    s.writeHeadFile();
  }
  Bytes fileBytes(const std::string& rel) {
    std::ifstream in(root_ / "storage" / rel, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void writeBytes(const std::string& rel, const Bytes& b) {
    fs::create_directories((root_ / "storage" / rel).parent_path());
    std::ofstream out(root_ / "storage" / rel, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  static Bytes objBytes(const rt::Value& v) {
    auto* b = v.asByteArray();
    return b ? Bytes(b->data().begin(), b->data().end()) : Bytes{};
  }

  fs::path root_;
  std::vector<std::string> reports_;
};

TEST_F(GFileTest, OpensHandWrittenStoreFiles) {
  // Head file: empty base head (isRecover false), addVer "0.0.0", one entry of type 0 at body offset 4.
  Bytes head = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, '0', '.', '0', '.', '0', 0, 1,
                0, 0, 19, 0, 0, 0, 4,
                0, 0, 0, 0, 0, 0, 0, 1, 'e', 0, 1, 'm', 0, 0, 0, 0, 2, 0, 0};
  Bytes body = {0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 2, 'o', 'k'};
  // Free-block file: a list node with one block [start 0, length 0] for path "old" (md5 "x").
  Bytes blankHead = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, '0', '.', '0', '.', '0', 0, 1,
                     7, 0, 29, 0, 0, 0, 0,
                     0, 0, 0, 0, 0, 0, 0, 3, 'o', 'l', 'd', 0, 1, 'x', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes blank = {8, 0, 0, 0, uint8_t(blankHead.size())};
  blank.insert(blank.end(), blankHead.begin(), blankHead.end());
  blank.insert(blank.end(), {0, 0, 0, 0});
  writeBytes("s/h.bin", head);
  writeBytes("s/b.bin", body);
  writeBytes("s/f.bin", blank);

  auto s = open();
  ASSERT_EQ(s->list().size(), 1u);
  EXPECT_EQ(s->bodyLength, 10u);
  EXPECT_EQ(objBytes(s->getPathObj("e")), (Bytes{'o', 'k'}));
  ASSERT_EQ(s->blankList->list().size(), 1u);
  auto b = std::dynamic_pointer_cast<GBlank>(s->blankList->list()[0]);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->path, "old");
  EXPECT_EQ(s->getPathObj("missing"), rt::Value::null());
  EXPECT_TRUE(reports_.empty());
  // Written back, the head file is the same bytes.
  s->writeHeadFile();
  EXPECT_EQ(fileBytes("s/h.bin"), head);
}

TEST_F(GFileTest, MissingFilesAreCreatedExceptInTheInstallation) {
  expectErrorLine("GFile 打开文件");
  auto s = open();
  EXPECT_TRUE(s->list().empty());
  EXPECT_EQ(s->ver, "");
  EXPECT_TRUE(fs::exists(root_ / "storage/s/h.bin"));
  EXPECT_TRUE(fs::exists(root_ / "storage/s/b.bin"));
  auto ro = GFile::create("h.bin", "b.bin", false, "", 2);
  EXPECT_FALSE(fs::exists(root_ / "app/h.bin"));
  EXPECT_TRUE(logged("GFile 打开文件" + (root_ / "app").string() + "/h.bin失败!"));
}

TEST_F(GFileTest, StoredEntriesReadBackLazilyAfterReopening) {
  {
    auto s = open();
    store(*s, entry("a/one", Bytes(300, 'a'), 1));
    store(*s, entry("b/two", {'t', 'w', 'o'}, 3));
  }
  SoftCache::collect();
  auto s = open();
  ASSERT_EQ(s->list().size(), 2u);
  EXPECT_FALSE(s->getPath("a/one")->isComplete());
  EXPECT_EQ(objBytes(s->getPathObj("a/one")), Bytes(300, 'a'));
  EXPECT_EQ(objBytes(s->getPathObj("b/two")), (Bytes{'t', 'w', 'o'}));
  EXPECT_EQ(s->getPathFuzzy("b/").size(), 1u);
}

TEST_F(GFileTest, FreedSpaceIsReusedOnlyAfterTheFreeIsCommitted) {
  auto s = open();
  s->useBlank = true;
  auto a = entry("a", Bytes(96));
  store(*s, a);
  store(*s, entry("b", Bytes(10)));
  s->clear(a);
  ASSERT_EQ(s->blankList->list().size(), 1u);
  // The block spans the record's length word too.
  EXPECT_EQ(std::dynamic_pointer_cast<GBlank>(s->blankList->list()[0])->length, 100u);
  // Not committed yet: a new record must not go where the committed head still points.
  auto c = entry("c", Bytes(46));
  place(*s, c);
  EXPECT_EQ(s->offsetOf(*c), 114u);
  EXPECT_EQ(s->reusableBlankCount(), 0u);
  s->writeBlank();
  s->writeHeadFile();
  EXPECT_EQ(s->pendingBlankCount(), 0u);
  EXPECT_EQ(s->reusableBlankCount(), 1u);
  auto d = entry("d", Bytes(42));  // needs 46 of the 100-byte block
  place(*s, d);
  EXPECT_EQ(s->offsetOf(*d), 0u);
  auto block = std::dynamic_pointer_cast<GBlank>(s->blankList->list()[0]);
  EXPECT_EQ(block->start, 46u);
  EXPECT_EQ(block->length, 54u);
  auto e = entry("e", Bytes(50));  // needs exactly 54
  place(*s, e);
  EXPECT_EQ(s->offsetOf(*e), 46u);
  EXPECT_TRUE(s->blankList->list().empty());
}

// The store that wrote a record frees it by the extent it wrote, without reading its length word back; that
// extent must be the stored (compressed) bytes', as a store reopened over the same files reads it.
TEST_F(GFileTest, ARecordFreedWhereItWasWrittenSpansWhatWasStored) {
  Bytes text(400);
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>('a' + i % 5);
  for (uint32_t compress : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(compress);
    const std::string dir = "c" + std::to_string(compress) + "/";
    auto freedBy = [&](const std::shared_ptr<GFile>& s) {
      s->clear(s->getPath("a"));
      const auto& blocks = s->blankList->list();
      return blocks.size() == 1 ? std::dynamic_pointer_cast<GBlank>(blocks[0])->length : 0u;
    };
    auto writer = GFile::create(dir + "h.bin", dir + "b.bin", false, dir + "f.bin");
    store(*writer, entry("a", text, compress));
    store(*writer, entry("b", Bytes(8, 'b')));
    const uint32_t stored = *writer->offsetOf(*writer->getPath("b"));
    EXPECT_EQ(freedBy(writer), stored);
    writer.reset();
    EXPECT_EQ(freedBy(GFile::create(dir + "h.bin", dir + "b.bin", false, dir + "f.bin")), stored);
  }
}

TEST_F(GFileTest, RecordsOfTheFreedSizeFillTheFreedBlocks) {
  {
    auto s = open();
    s->useBlank = true;
    std::vector<std::shared_ptr<GFileBase>> old;
    for (int i = 0; i < 10; ++i) {
      old.push_back(entry("old" + std::to_string(i), Bytes(64, 'o')));
      place(*s, old.back());
    }
    s->writeBlank();
    s->writeHeadFile();
    const uint32_t length = s->bodyLength;
    std::vector<uint32_t> offsets;
    for (const auto& n : old) offsets.push_back(*s->offsetOf(*n));
    for (const auto& n : old) s->clear(n);
    s->writeBlank();
    s->writeHeadFile();
    for (int i = 0; i < 10; ++i) {
      auto n = entry("new" + std::to_string(i), Bytes(64, static_cast<uint8_t>(i)));
      store(*s, n);
      // Blocks of one length are used in the order they were freed.
      EXPECT_EQ(s->offsetOf(*n), offsets[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(s->bodyLength, length);
    EXPECT_TRUE(s->blankList->list().empty());
  }
  auto s = open();
  ASSERT_EQ(s->list().size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(objBytes(s->getPathObj("new" + std::to_string(i))), Bytes(64, static_cast<uint8_t>(i)));
}

// Free blocks are taken first-fit in free-list order, a shortened block keeping its place in the list.
TEST_F(GFileTest, ARecordGoesIntoTheFirstBlockItFitsInFreeListOrder) {
  // Blocks of 100, 20 and 50 bytes (records with their length words), freed in that order.
  auto setUp = [&](const std::string& dir) {
    auto s = GFile::create(dir + "/h.bin", dir + "/b.bin", false, dir + "/f.bin");
    s->useBlank = true;
    std::vector<std::shared_ptr<GFileBase>> freed;
    for (size_t size : {96u, 16u, 46u}) {
      freed.push_back(entry("old" + std::to_string(size), Bytes(size)));
      place(*s, freed.back());
    }
    s->writeHeadFile();
    for (const auto& n : freed) s->clear(n);
    s->writeBlank();
    s->writeHeadFile();
    return s;
  };
  struct Case {
    const char* name;
    std::vector<size_t> sizes;      // record bodies written in turn
    std::vector<uint32_t> offsets;  // where each goes
    std::vector<std::pair<uint32_t, uint32_t>> left;  // the free list after, start and length
  };
  const Case cases[] = {
      // The 50-byte block would fit exactly, but the first block in the list holds it.
      {"first block holds it", {46}, {0}, {{50, 50}, {100, 20}, {120, 50}}},
      // The shortened first block is still first: it fills before the later blocks are touched.
      {"shortened block keeps its place", {46, 46}, {0, 50}, {{100, 20}, {120, 50}}},
      // The last record passes the two blocks that are now too short for it.
      {"past blocks too short", {16, 46, 46}, {0, 20, 120}, {{70, 30}, {100, 20}}},
      {"none holds it", {97}, {170}, {{0, 100}, {100, 20}, {120, 50}}},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = setUp("r" + std::to_string(round++));
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      auto n = entry("new" + std::to_string(i), Bytes(c.sizes[i]));
      place(*s, n);
      EXPECT_EQ(s->offsetOf(*n), c.offsets[i]) << "record " << i;
    }
    std::vector<std::pair<uint32_t, uint32_t>> left;
    for (const auto& node : s->blankList->list()) {
      auto block = std::dynamic_pointer_cast<GBlank>(node);
      left.emplace_back(block->start, block->length);
    }
    EXPECT_EQ(left, c.left);
  }
}

// Past sixteen places the index of free blocks is built again, dropping the places taken. Random records
// and frees, some frees left uncommitted a while: each record goes where a plain walk of the free list puts
// it, and every record reads back after reopening.
TEST_F(GFileTest, ManyPlacesAndFreesFollowThePlainWalkOfTheFreeList) {
  std::mt19937 random(108);
  auto pick = [&](uint32_t below) { return static_cast<uint32_t>(random() % below); };
  std::map<std::string, Bytes> live;
  std::set<std::string> pending;  // freed since the last commit: the committed head still names them
  size_t mostBlocks = 0;
  {
    auto s = open();
    s->useBlank = true;
    auto commit = [&] {
      s->writeBlank();
      s->writeHeadFile();
      pending.clear();
    };
    for (int step = 0; step < 260; ++step) {
      if (step < 60 || live.empty() || pick(2) == 0) {
        const std::string path = "r" + std::to_string(step);
        Bytes body(1 + pick(150));
        for (auto& b : body) b = static_cast<uint8_t>(random());
        std::optional<uint32_t> expected;
        for (const auto& node : s->blankList->list()) {
          auto block = std::dynamic_pointer_cast<GBlank>(node);
          if (!pending.count(block->path) && block->length >= body.size() + 4) {
            expected = block->start;
            break;
          }
        }
        const uint32_t end = s->bodyLength;
        auto n = entry(path, body);
        place(*s, n);
        ASSERT_EQ(s->offsetOf(*n), expected.value_or(end)) << "step " << step;
        live[path] = std::move(body);
      } else {
        auto it = std::next(live.begin(), pick(static_cast<uint32_t>(live.size())));
        s->clear(s->getPath(it->first));
        pending.insert(it->first);
        live.erase(it);
      }
      mostBlocks = std::max(mostBlocks, s->blankList->list().size());
      if (pick(8) == 0) commit();
    }
    commit();
  }
  EXPECT_GT(mostBlocks, 16u) << "the index is built again only past its sixteen places";
  auto s = open();
  ASSERT_EQ(s->list().size(), live.size());
  for (const auto& [path, body] : live) EXPECT_EQ(objBytes(s->getPathObj(path)), body) << path;
}

// Blocks the store did not free itself (entered into its list) are found in their place too.
TEST_F(GFileTest, ABlockEnteredFromOutsideTheStoreIsFound) {
  auto s = open();
  s->useBlank = true;
  s->bodyLength = 250;
  auto outside = GBlank::create();
  outside->path = outside->md5 = "outside";
  outside->start = 200;
  outside->length = 50;
  s->blankList->push(outside);
  auto f = entry("f", Bytes(40));
  place(*s, f);
  EXPECT_EQ(s->offsetOf(*f), 200u);
}

TEST_F(GFileTest, FreeListSurvivesReopeningAndDuplicatePathsAreLogged) {
  expectErrorLine("库文件里已经添加过路径相同的文件,绕过!");
  {
    auto s = open();
    auto a = entry("a", Bytes(20));
    auto b = entry("b", Bytes(30));
    store(*s, a);
    store(*s, b);
    s->clear(a);
    auto again = entry("a", Bytes(5));
    store(*s, again);
    s->clear(again);
    EXPECT_TRUE(logged(GListBase::kDuplicatePathLog));
    s->writeBlank();
    s->writeHeadFile();
  }
  auto s = open();
  ASSERT_EQ(s->blankList->list().size(), 1u);
  auto block = std::dynamic_pointer_cast<GBlank>(s->blankList->list()[0]);
  EXPECT_EQ(block->start, 0u);
  EXPECT_EQ(block->length, 24u);
  EXPECT_EQ(s->list().size(), 1u);
}

TEST_F(GFileTest, DamagedLengthWordReadsAsMissing) {
  expectErrorLine("文件读取失败,比较严重的bug,估计数据包已经损坏!path:x");
  {
    auto s = open();
    auto n = entry("x", {'a', 'b'});
    n->sourceLength = 2;
    store(*s, n);
  }
  Bytes body = fileBytes("s/b.bin");
  body[3] = 0x40;  // length word 64, only 2 bytes follow
  writeBytes("s/b.bin", body);
  auto s = open();
  EXPECT_EQ(s->getPathObj("x"), rt::Value::null());
  EXPECT_TRUE(logged(std::string(GFile::kDamagedLog) + "x"));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].rfind("读取 存储目录 : " + (root_ / "storage").string() + " bodyPath : s/b.bin的x出错 :", 0), 0u);
  EXPECT_FALSE(s->getPath("x")->isComplete());
}

TEST_F(GFileTest, InterruptedHeadWriteRestoresThePreviousIndex) {
  auto s = open();
  store(*s, entry("keep", {'k'}));
  GFile::stepHookForTesting = [](const char* step) {
    if (std::string(step) == "backup") throw std::runtime_error("power cut");
  };
  auto extra = entry("extra", {'e'});
  place(*s, extra);
  EXPECT_THROW(s->writeHeadFile(), std::runtime_error);
  GFile::stepHookForTesting = nullptr;
  // Simulate the worst case: the new head had been renamed in before the crash.
  writeBytes("s/h.bin", Bytes{1, 2, 3});
  auto reopened = open();
  EXPECT_FALSE(fs::exists(root_ / "storage/s/h.bin_back_head"));
  ASSERT_EQ(reopened->list().size(), 1u);
  EXPECT_EQ(objBytes(reopened->getPathObj("keep")), (Bytes{'k'}));
}

TEST_F(GFileTest, UncommittedFreeIsDroppedAtOpening) {
  {
    auto s = open();
    s->useBlank = true;
    auto a = entry("a", Bytes(40, 'a'));
    store(*s, a);
    s->clear(a);
    s->writeBlank();  // interrupted before writeHeadFile: the committed head still names "a"
  }
  auto s = open();
  EXPECT_TRUE(s->blankList->list().empty());
  EXPECT_EQ(objBytes(s->getPathObj("a")), Bytes(40, 'a'));
}

TEST_F(GFileTest, FreeBlocksReachingIntoALiveRecordAreDroppedAtOpening) {
  {
    auto s = open();
    store(*s, entry("a", Bytes(40, 'a')));  // record [0, 44)
    auto b = entry("b", Bytes(20, 'b'));    // record [44, 68)
    store(*s, b);
    s->clear(b);
    s->writeBlank();
    s->writeHeadFile();
    // A damaged free list: a block inside "a", one over its tail, beside the honest block of "b".
    const std::pair<uint32_t, uint32_t> damaged[] = {{10, 20}, {40, 6}};
    for (const auto& [start, length] : damaged) {
      auto blank = GBlank::create();
      blank->path = "damaged" + std::to_string(start);
      blank->md5 = blank->path;
      blank->start = start;
      blank->length = length;
      s->blankList->push(blank);
    }
    s->writeBlank();
  }
  auto s = open();
  s->useBlank = true;
  ASSERT_EQ(s->blankList->list().size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<GBlank>(s->blankList->list()[0])->start, 44u);
  store(*s, entry("c", Bytes(8, 'c')));
  EXPECT_EQ(s->offsetOf(*s->getPath("c")), 44u);
  EXPECT_EQ(objBytes(s->getPathObj("a")), Bytes(40, 'a'));
}

TEST_F(GFileTest, EagerLoadPublishesNamedAssets) {
  {
    auto s = open();
    auto named = entry("n", {'1'});
    named->assets = "asset.n";
    store(*s, named);
    auto lazy = entry("l", {'2'});
    store(*s, lazy);
  }
  std::vector<std::string> published;
  GFile::publishAsset = [&](const std::string& name, const rt::Value& v) {
    published.push_back(name + "=" + std::to_string(objBytes(v).size()));
  };
  auto s = open();
  s->getBodyInfo();
  GFile::publishAsset = nullptr;
  EXPECT_EQ(published, (std::vector<std::string>{"asset.n=1"}));
  EXPECT_FALSE(s->getPath("n")->isRecover());
  EXPECT_FALSE(s->getPath("l")->isComplete());
}

TEST_F(GFileTest, StorePathsCannotLeaveTheBaseDirectory) {
  auto s = GFile::create("../escape", "", false, "", 1);
  EXPECT_FALSE(fs::exists(root_ / "escape"));
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(GFileTest, CheckPathCanUseProbesTheFolder) {
  EXPECT_TRUE(FileTools::CheckPathCanUse("a/b/file.txt"));
  EXPECT_TRUE(fs::is_directory(root_ / "storage/a/b"));
  EXPECT_FALSE(fs::exists(root_ / "storage/a/b/check_path_can_use_temp.txt"));
  EXPECT_TRUE(FileTools::CheckPathCanUse("a/b/dir"));
  EXPECT_TRUE(fs::is_directory(root_ / "storage/a/b/dir"));
  EXPECT_FALSE(FileTools::CheckPathCanUse("x", 2));
  EXPECT_FALSE(FileTools::CheckPathCanUse("x", 9));
}

TEST_F(GFileTest, GetPathLoadDecodesTheNodeAndRaisesOnDamage) {
  expectErrorLine("文件读取失败,比较严重的bug,估计数据包已经损坏!path:bad");
  {
    auto s = open();
    store(*s, entry("full", {'o', 'k'}, 1));
    store(*s, entry("empty", {}));
    store(*s, entry("bad", {'x', 'y'}));
  }
  Bytes body = fileBytes("s/b.bin");
  body[body.size() - 3] = 0x40;  // the last record's length word runs past the end
  writeBytes("s/b.bin", body);
  SoftCache::collect();
  auto s = open();
  auto node = s->getPathLoad("full");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node, s->getPath("full"));
  EXPECT_EQ(objBytes(node->obj()), (Bytes{'o', 'k'}));
  EXPECT_EQ(s->getPathLoad("full"), node);  // held: no second read
  EXPECT_EQ(s->getPathLoad("missing"), nullptr);
  EXPECT_EQ(s->getPathLoad("empty"), nullptr);
  EXPECT_FALSE(s->getPath("empty")->isComplete());
  EXPECT_ANY_THROW(s->getPathLoad("bad"));
  EXPECT_TRUE(reports_.empty());
}

// Pictures of the pack as screens use them: one shown stays whole however many others come and go; those
// let go stay within the budget, however many are shown meanwhile, and the oldest go first; one that went
// is decoded again, the same picture, when it is asked for again.
TEST_F(GFileTest, PicturesShownStayAndPicturesLetGoGoOldestFirstAndDecodeAgain) {
  constexpr int kSide = 64;
  constexpr size_t kPicture = size_t{kSide} * kSide * 4 + 64;  // as the cache counts one
  const auto colour = [](int i) { return 0xFF000000u | static_cast<uint32_t>(0x102030 * (i + 1)); };
  {
    auto s = open();
    for (int i = 0; i < 8; ++i) {
      auto n = GBitmapData::create();
      n->path = "p" + std::to_string(i);
      n->ver = "1.0.0";
      n->isBuilder = true;
      n->imageCompress = GBitmapData::compressBitmapZip;
      n->setBitmapData(rt::BitmapData::create(kSide, kSide, true, colour(i)));
      store(*s, n);
    }
  }
  SoftCache::collect();
  SoftCache::setBudget(kPicture * 5 / 2);
  auto s = open();
  const auto picture = [&](int i) { return s->getPathObj("p" + std::to_string(i)).nativeRef<rt::BitmapData>(); };
  const auto kept = [&](int i) { return s->getPath("p" + std::to_string(i))->isComplete(); };

  ASSERT_TRUE(picture(0));  // asked and let go at once
  std::vector<std::shared_ptr<rt::BitmapData>> shown;
  for (int i = 1; i <= 4; ++i) shown.push_back(picture(i));
  // Four pictures on screen push out none let go: they cost the cache nothing.
  EXPECT_TRUE(kept(0));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(picture(i), shown[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(shown[static_cast<size_t>(i - 1)]->getPixel32(kSide / 2, kSide / 2), colour(i));
  }
  // The screens let go; the next picture asked leaves two let go, the newest.
  const std::weak_ptr<rt::BitmapData> first = shown.front();
  shown.clear();
  ASSERT_TRUE(picture(5));
  EXPECT_LE(SoftCache::letGoBytes(), kPicture * 5 / 2);
  for (int i : {0, 1, 2, 3}) EXPECT_FALSE(kept(i)) << i;
  EXPECT_TRUE(first.expired());  // out of memory, not only out of the cache
  EXPECT_TRUE(kept(4));
  EXPECT_TRUE(kept(5));
  // One that went is read and decoded again, whole.
  auto again = picture(0);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width(), kSide);
  EXPECT_EQ(again->getPixel32(0, 0), colour(0));
  EXPECT_EQ(again->getPixel32(kSide - 1, kSide - 1), colour(0));
  for (const auto& r : reports_) ADD_FAILURE() << r;
}

TEST_F(GFileTest, WriteFileRewritesTheBodyInListOrder) {
  {
    auto s = open();
    store(*s, entry("old", Bytes(50, 'o')));
  }
  auto s = open();
  s->useBlank = true;
  s->clear(s->getPath("old"));
  auto a = entry("a", {1, 2, 3});
  auto b = entry("b", {9});
  for (const auto& n : {a, b}) {
    s->push(n);
    n->isBuilder = true;
    n->holdStrongly();
  }
  s->writeFile();
  EXPECT_EQ(fileBytes("s/b.bin"), (Bytes{0, 0, 0, 3, 1, 2, 3, 0, 0, 0, 1, 9}));
  EXPECT_EQ(s->bodyLength, 12u);
  EXPECT_EQ(s->offsetOf(*b), 7u);
  EXPECT_TRUE(s->blankList->list().empty());
  s.reset();
  SoftCache::collect();
  auto back = open();
  EXPECT_EQ(objBytes(back->getPathObj("a")), (Bytes{1, 2, 3}));
  EXPECT_EQ(objBytes(back->getPathObj("b")), (Bytes{9}));
  EXPECT_EQ(back->getPath("old"), nullptr);
}

TEST_F(GFileTest, WriteFileKeepsRecordsThatAreNotHeld) {
  {
    auto s = open();
    store(*s, entry("a", Bytes(40, 'a'), 1));
    store(*s, entry("b", {'b'}));
  }
  SoftCache::collect();
  auto s = open();
  ASSERT_FALSE(s->getPath("a")->isComplete());
  auto c = entry("c", {'c'});
  s->push(c);
  c->isBuilder = true;
  c->holdStrongly();
  s->writeFile();
  s.reset();
  SoftCache::collect();
  auto back = open();
  EXPECT_EQ(objBytes(back->getPathObj("a")), Bytes(40, 'a'));
  EXPECT_EQ(objBytes(back->getPathObj("b")), (Bytes{'b'}));
  EXPECT_EQ(objBytes(back->getPathObj("c")), (Bytes{'c'}));
  for (const auto& r : reports_) ADD_FAILURE() << r;
}

TEST_F(GFileTest, StoredMovieReadsItsFramesThroughTheStore) {
  auto list = GListBase::create();
  list->isBuilder = true;
  auto movie = BitmapMovieData::instance();
  movie->scaleX = 2;
  for (const char* label : {"a", "b"}) {
    auto item = BitmapDataItem::instance();
    auto bd = rt::BitmapData::create(1, 1, true, 0);
    bd->setPixel32(0, 0, label[0] == 'a' ? 0xFF0000FFu : 0xFF00FF00u);
    item->setBitmapData(bd);
    auto frame = BitmapMovieDataFrameItem::instance();
    frame->label = label;
    frame->data = item;
    movie->data.push_back(frame);
  }
  auto node = GBitmapMovieData::create();
  node->parent = list;
  node->isBuilder = true;
  node->path = "m";
  node->setThis(movie);
  ASSERT_TRUE(list->push(node));
  {
    auto s = open();
    for (const auto& child : list->list()) store(*s, child);
  }
  SoftCache::collect();
  auto s = open();
  auto read = s->getPathObj("m").nativeRef<BitmapMovieData>();
  ASSERT_NE(read, nullptr);
  EXPECT_DOUBLE_EQ(read->scaleX, 2);
  ASSERT_EQ(read->data.size(), 2u);
  ASSERT_TRUE(read->data[0] && read->data[1]);
  EXPECT_EQ(read->data[1]->label, "b");
  auto bd = read->data[1]->data->bitmapData();
  ASSERT_NE(bd, nullptr);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace lib

namespace lib {
namespace {

// A movie shipped as a list entry of its own (frames and movie inside) reads as that list each time it is
// asked for, also after its first reading decoded its children: a screen that makes its movie again finds it.
TEST_F(GFileTest, AListEntryReadsAsItselfEachTime) {
  auto package = GListBase::create();
  package->isBuilder = true;
  package->path = "movie/m.as3Movie";
  auto movie = BitmapMovieData::instance();
  auto item = BitmapDataItem::instance();
  item->setBitmapData(rt::BitmapData::create(1, 1, true, 0xFF0000FFu));
  auto frame = BitmapMovieDataFrameItem::instance();
  frame->data = item;
  movie->data.push_back(frame);
  auto node = GBitmapMovieData::create();
  node->parent = package;
  node->isBuilder = true;
  node->path = "m";
  node->name = "m";
  node->setThis(movie);
  ASSERT_TRUE(package->push(node));
  {
    auto s = open();
    store(*s, package);
  }
  SoftCache::collect();
  auto s = open();
  for (int reading = 0; reading < 2; ++reading) {
    SCOPED_TRACE(reading);
    const rt::Value read = s->getPathObj("movie/m.as3Movie");
    auto* list = read.asNative<GListBase>();
    ASSERT_NE(list, nullptr);
    auto child = list->getName("m");
    ASSERT_NE(child, nullptr);
    auto again = list->getPathObjRun(child).nativeRef<BitmapMovieData>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->data.size(), 1u);
  }
  EXPECT_TRUE(reports_.empty());
}

TEST_F(GFileTest, RewriteInterruptedAfterItsCommitIsFinishedAtOpening) {
  {
    auto s = open();
    store(*s, entry("a", Bytes(30, 'a')));
    store(*s, entry("b", {'b'}));
    s->clear(s->getPath("a"));
    s->writeHeadFile();
    GFile::stepHookForTesting = [](const char* step) {
      if (std::string(step) == "rewrite-committed") throw std::runtime_error("power cut");
    };
    EXPECT_THROW(s->writeFile(), std::runtime_error);
    GFile::stepHookForTesting = nullptr;
  }
  EXPECT_TRUE(fs::exists(root_ / "storage/s/h.bin_rewrite"));
  SoftCache::collect();
  auto reopened = open();
  EXPECT_FALSE(fs::exists(root_ / "storage/s/h.bin_rewrite"));
  EXPECT_FALSE(fs::exists(root_ / "storage/s/b.bin_rewrite"));
  ASSERT_EQ(reopened->list().size(), 1u);
  EXPECT_EQ(objBytes(reopened->getPathObj("b")), (Bytes{'b'}));
  EXPECT_EQ(reopened->bodyLength, 5u) << "the compacted body";
}

TEST_F(GFileTest, UncommittedRewriteIsDroppedAtOpening) {
  {
    auto s = open();
    store(*s, entry("keep", {'k'}));
  }
  writeBytes("s/b.bin_rewrite", Bytes{9, 9, 9});
  SoftCache::collect();
  auto reopened = open();
  EXPECT_FALSE(fs::exists(root_ / "storage/s/b.bin_rewrite"));
  EXPECT_EQ(objBytes(reopened->getPathObj("keep")), (Bytes{'k'}));
}

}  // namespace
}  // namespace lib
