// The gfile tool's reading side: flags as stored, JSON that keeps any path whole, and the stored record of
// an entry for both pack layouts.

#include "tools/gfile/GFileTool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "lib/file/GFile.h"
#include "lib/file/internal/BodyCodec.h"
#include "tests/support/FrameTest.h"

namespace fs = std::filesystem;

namespace gfile {
namespace {

// Gives each test an empty directory for its packs, along with a sample entry and the bytes its
// stored record must have.
class GFileToolTest : public frame::testing::FrameTest {
 protected:
  // The process id in the name keeps test processes running at the same time apart; the directory
  // is emptied first in case an earlier run left files under the same id.
  GFileToolTest() {
    dir_ = fs::temp_directory_path() / ("gfile_tool_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // The state that GFileBase shares between its objects is reset as well, so no test starts with
  // entries of the one before.
  ~GFileToolTest() override {
    lib::GFileBase::resetForTesting();
    fs::remove_all(dir_);
  }
  // An entry kept weakly when read (isRecover), zlib-compressed, whose path holds a space.
  static std::shared_ptr<lib::GFileBase> entry() {
    auto n = lib::GFileBase::create();
    n->path = "img/a b.txt";
    n->md5 = "m1";
    n->compress = 1;
    n->isBuilder = true;
    n->setIsRecover(true);
    // 300 equal bytes shrink under compression, so the stored record and the decoded body cannot
    // be mistaken for each other.
    n->sourceByte = rt::ByteArray::create(std::vector<uint8_t>(300, 'q'));
    return n;
  }
  // Compresses the same body by method 1 without going through a pack, which gives the tests an
  // independent record to compare with.
  static std::vector<uint8_t> expectedRecord() {
    return toVector(lib::internal::compressBody(1, std::vector<uint8_t>(300, 'q'))->data());
  }
  static std::vector<uint8_t> toVector(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }
  fs::path dir_;
};

TEST_F(GFileToolTest, StandalonePackListsStoredFlagsAndGivesTheStoredRecord) {
  auto list = lib::GListBase::create();
  list->isBuilder = true;
  // The list's own flag and compression differ from the entry's, so the checks below show that the
  // entry's values are the ones reported.
  list->setIsRecover(false);
  list->compress = 2;
  auto n = entry();
  list->push(n);
  n->isBuilder = true;
  const fs::path file = dir_ / "pack.glist";
  ASSERT_TRUE(rt::writeFile(rt::SafePath::under(dir_, "pack.glist").value(), list->getByte()->data()).ok());

  // Listing opens the pack with false, which leaves the flags as stored; the reading of bytes
  // further down opens it again with true.
  auto read = openPack(file.string(), "", false);
  ASSERT_EQ(read->list().size(), 1u);
  EXPECT_TRUE(read->list()[0]->isRecover()) << "the flag as stored, not the extractor's override";

  auto json = rt::jsonParse(listJson(*read));
  ASSERT_TRUE(json.ok());
  const rt::Object* first = json->asObject()->get("entries").asArray()->items()[0].asObject();
  EXPECT_EQ(first->get("path").toString(), "img/a b.txt");
  EXPECT_TRUE(first->get("isRecover").toBoolean());
  EXPECT_EQ(first->get("compress").toInt32(), 1);
  EXPECT_NE(listText(*read).find("isRecover=1"), std::string::npos);

  auto held = openPack(file.string(), "", true);
  // A standalone pack has no separate body file, so the body path is empty.
  auto raw = storedBytes(file.string(), "", *held, *held->getPath("img/a b.txt"));
  ASSERT_TRUE(raw.ok()) << raw.status().toString();
  EXPECT_EQ(raw.value(), expectedRecord());
  auto decoded = decodedBytes(*held, held->getPath("img/a b.txt"));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.value(), std::vector<uint8_t>(300, 'q'));
}

// Covers the layout with a head file and a body file, written by a store and then opened again
// from disk.
TEST_F(GFileToolTest, StoreGivesTheRecordItsBodyFileHolds) {
  const std::string head = (dir_ / "h.bin").string(), body = (dir_ / "b.bin").string();
  {
    auto store = lib::GFile::create(head, body, true, "", 0);
    // The filler is written first, with a path and md5 of its own, so the wanted record is not the
    // first in the body file and has to be found by its position.
    auto filler = entry();
    filler->path = "first";
    filler->md5 = "m0";
    store->push(filler);
    filler->isBuilder = true;
    store->getWritePosition(filler);
    auto n = entry();
    store->push(n);
    n->isBuilder = true;
    store->getWritePosition(n);
    // The head is written last, after both entries have been through getWritePosition.
    store->writeHeadFile();
  }
  auto store = openPack(head, body, false);
  auto raw = storedBytes(head, body, *store, *store->getPath("img/a b.txt"));
  ASSERT_TRUE(raw.ok()) << raw.status().toString();
  EXPECT_EQ(raw.value(), expectedRecord());
  // An entry that was never written must give an error, not empty bytes.
  EXPECT_FALSE(storedBytes(head, body, *store, *lib::GFileBase::create()).ok()) << "no record";
}

}  // namespace
}  // namespace gfile
