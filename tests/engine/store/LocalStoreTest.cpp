/*
 * Opens named stores in a temporary directory, changes their data and compares it with the bytes
 * on disk, both by reading the file directly and by opening the store again. An open store is
 * shared by name, so a test that wants to read the file back must first let go of its handle.
 * Releasing a handle can itself write the file, which several tests rely on or have to prevent.
 * Damaged files, refused names and a writer killed partway are covered as well.
 */
#include "engine/store/LocalStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/fs/Files.h"
#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "tests/engine/fs/TempDirectory.h"
#include "tests/support/KillAtStep.h"

namespace rt {
namespace {

class LocalStoreTest : public ::testing::Test {
 protected:
  // A failed open marks the test as failed but does not stop it, and gives back null. Names that
  // are expected to be refused must go to LocalStore::open directly.
  std::shared_ptr<LocalStore> open(std::string_view name) {
    auto store = LocalStore::open(name, temp_.path());
    EXPECT_TRUE(store.ok()) << store.status().toString();
    return store.ok() ? *store : nullptr;
  }
  // Repeats the store's layout on disk: for "TESK" this is local-store/TESK.amf under the
  // temporary directory.
  std::filesystem::path fileOf(std::string_view name) {
    return temp_.path() / "local-store" / (std::string(name) + ".amf");
  }
  // Creates the directory first, because the file may be planted before a store has made it. An
  // existing file is truncated, and the temporary stream closes at the end of its statement, so
  // the bytes are in place on return.
  void writeRaw(std::string_view name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(fileOf(name).parent_path());
    std::ofstream(fileOf(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file reads as an empty vector, just like a file with no bytes.
  std::vector<uint8_t> readRaw(std::string_view name) {
    std::ifstream in(fileOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  testing::TempDirectory temp_;
};

TEST_F(LocalStoreTest, WritesTheObjectAsAmf3WithMode0600AndNoTemporaryFile) {
  auto store = open("TESK");
  store->data()->set("a", 1);
  ASSERT_TRUE(store->flush().ok());
  // Object marker, dynamic anonymous traits, "a" = integer 1, end of dynamic members.
  EXPECT_EQ(readRaw("TESK"), (std::vector<uint8_t>{0x0a, 0x0b, 0x01, 0x03, 0x61, 0x04, 0x01, 0x01}));
  EXPECT_EQ(store->size(), 8u);
  struct stat info {};
  ASSERT_EQ(::stat(fileOf("TESK").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries and leaves the permissions: read
  // and write for the owner, nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  store->data()->set("b", "two");
  ASSERT_TRUE(store->flush().ok());
  auto listing = listDirectory(SafePath::root(temp_.path() / "local-store")).value();
  // The second flush had a file to replace. A single entry in the directory means it left nothing
  // beside it.
  ASSERT_EQ(listing.size(), 1u);
  EXPECT_EQ(listing[0].name, "TESK.amf");
}

TEST_F(LocalStoreTest, DataSurvivesReopeningAndOpenSharesTheLiveStore) {
  {
    // The inner block drops the last handle at its end. Without that, the open below would return
    // the same live object and prove nothing about the file.
    auto store = open("settings");
    auto sys = Object::create({{"ver", "1.2.36"}, {"music", 0.5}});
    auto accounts = Array::create();
    accounts->push(Object::create({{"name", "player"}}));
    sys->set("accounts", accounts);
    store->data()->set("sys", sys);
    EXPECT_EQ(open("settings"), store);  // the same live store
    ASSERT_TRUE(store->flush().ok());
  }
  auto again = open("settings");
  // A plain pointer to an object that the store's data holds, so `again` has to stay alive while
  // it is used.
  Object* sys = again->data()->get("sys").asObject();
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(sys->get("ver"), Value("1.2.36"));
  EXPECT_EQ(sys->get("music").toNumber(), 0.5);
  ASSERT_NE(sys->get("accounts").asArray(), nullptr);
  EXPECT_EQ(sys->get("accounts").asArray()->get(0).asObject()->get("name"), Value("player"));
}

TEST_F(LocalStoreTest, ReleaseFlushesAndClearRemovesTheFile) {
  open("kept")->data()->set("x", true);  // released at the end of the statement
  EXPECT_TRUE(std::filesystem::exists(fileOf("kept")));
  auto store = open("kept");
  EXPECT_EQ(store->data()->get("x"), Value(true));
  // Both sides are cleared: the data in memory becomes empty and the file is gone at once, without
  // a flush.
  ASSERT_TRUE(store->clear().ok());
  EXPECT_TRUE(store->data()->empty());
  EXPECT_FALSE(std::filesystem::exists(fileOf("kept")));
}

TEST_F(LocalStoreTest, DamagedFileIsReportedAndTreatedAsEmpty) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* logged;
  };
  // The truncated bytes are the first six of the eight that the first test expects for {a: 1}. The
  // last case is set apart by its message: it is reported as holding no object, not as damaged.
  const Case cases[] = {
      {"garbage", {0xff, 0x00, 0x13, 0x37}, "is damaged"},
      {"truncated", {0x0a, 0x0b, 0x01, 0x03, 0x61, 0x04}, "is damaged"},
      {"empty file", {}, "is damaged"},
      {"a string, not an object", {0x06, 0x03, 0x61}, "not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name is the same in each round. That works because the store of the round before is
    // released at the end of the loop body, so the open below reads these new bytes.
    writeRaw("broken", c.bytes);
    CapturedLog log;
    auto store = open("broken");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->data()->empty());
    // One line per damaged file, and an ASSERT because the messages below index the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("local store \"broken\"")) << log.lines()[0];
    EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
    store->data()->set("fresh", 1);
    ASSERT_TRUE(store->flush().ok());  // the damaged file is replaced
    // The key "fresh" is four letters longer than "a", whose object took 8 bytes: 8 + 4 = 12.
    EXPECT_EQ(readRaw("broken").size(), 12u);
  }
}

TEST_F(LocalStoreTest, UnreadableFileIsReportedAndFlushFails) {
  // A directory at that path makes both reading and replacing the file fail. The store still
  // opens, with the failure in the log, and only flush() returns it.
  std::filesystem::create_directories(fileOf("blocked"));  // a directory where the file should be
  CapturedLog log;
  auto store = open("blocked");
  EXPECT_TRUE(log.contains("local store \"blocked\" cannot be read"));
  store->data()->set("a", 1);
  EXPECT_FALSE(store->flush().ok());
  store->data()->clear();  // so its release has nothing to write
}

TEST_F(LocalStoreTest, NamesAreConfined) {
  for (const char* good : {"TESK", "MuroFrameClient", "a-b_c.d", "设置"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(LocalStore::isValidName(good));
  }
  // The explicit length keeps the zero byte inside the string; built from the bare literal it
  // would end after "a", and a different name would be tested.
  const std::string bad[] = {"",      "..",   ".hidden", "a/b", "../etc", "a\\b", std::string("a\0b", 3),
                             "a b",   "a:b",  "a?",      "a*",  "a\n",    std::string(201, 'x')};
  for (const auto& name : bad) {
    SCOPED_TRACE(name);
    auto store = LocalStore::open(name, temp_.path());
    ASSERT_FALSE(store.ok());
    EXPECT_EQ(store.status().code(), StatusCode::InvalidArgument);
  }
  // Names are refused before anything is created on disk, the store directory included.
  EXPECT_FALSE(std::filesystem::exists(temp_.path() / "local-store"));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST_F(LocalStoreTest, AWriterKilledAtAnyStepLeavesTheStoreBeforeOrAfter) {
  int steps = 0;
  // Has no upper bound: k grows until the writer gets through without being killed, which ends the
  // loop below.
  for (int k = 1;; ++k) {
    SCOPED_TRACE(k);
    // Each round starts from the same state, whatever the round before left on disk.
    std::filesystem::remove_all(temp_.path() / "local-store");
    {
      auto store = open("TESK");
      store->data()->set("kept", "before");
      ASSERT_TRUE(store->flush().ok());
    }
    const bool finished = rt::testing::runKilledAtStep(k, [&] {
      auto store = open("TESK");
      store->data()->set("kept", "after");
      store->data()->set("added", 2);
      (void)store->flush();  // and once more on release
    });
    auto reopened = open("TESK");
    const std::string kept = reopened->data()->get("kept").toString();
    // Only two outcomes are allowed: the old value alone, or both new ones. The new "kept" without
    // "added", or the reverse, would mean a half-written store was read.
    if (kept == "before") {
      EXPECT_FALSE(reopened->data()->has("added"));
    } else {
      EXPECT_EQ(kept, "after");
      EXPECT_EQ(reopened->data()->get("added"), Value(2));
    }
    EXPECT_EQ(reopened->data()->size(), kept == "before" ? 1u : 2u);
    reopened->data()->clear();
    reopened->data()->set("kept", "before");
    if (finished) {
      EXPECT_EQ(kept, "after");
      // Round k was the first with no step left to kill at, so the writer has k - 1 steps. With
      // three steps, rounds 1 to 3 are killed and round 4 finishes.
      steps = k - 1;
      break;
    }
  }
  EXPECT_GE(steps, 3);  // written, flushed and renamed at least
}

}  // namespace
}  // namespace rt
