// The store's writes killed at every file step: the entry write into free space, the free and the full
// rewrite. Reopening must find every entry committed before, and the store as it was before the write or
// after it, never between; a write after reopening must not damage any entry (no free block left over a
// live record).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "lib/file/GFile.h"
#include "lib/file/SoftCache.h"
#include "tests/support/FrameTest.h"
#include "tests/support/KillAtStep.h"

namespace lib {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Contents = std::map<std::string, Bytes>;

class GFileCrashTest : public frame::testing::FrameTest {
 protected:
  GFileCrashTest() {
    root_ = fs::temp_directory_path() / ("gfile_crash_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  ~GFileCrashTest() override {
    SoftCache::resetForTesting();
    fs::remove_all(root_);
  }

  std::shared_ptr<GFile> open() {
    return GFile::create((root_ / "h.bin").string(), (root_ / "b.bin").string(), false, (root_ / "f.bin").string(), 0);
  }
  static std::shared_ptr<GFileBase> entry(const std::string& path, Bytes body) {
    auto n = GFileBase::create();
    n->path = path;
    n->md5 = "md5-" + path;
    n->isBuilder = true;
    n->sourceByte = rt::ByteArray::create(std::move(body));
    return n;
  }
  static void place(GFile& s, const std::shared_ptr<GFileBase>& n) {
    s.push(n);
    n->isBuilder = true;
    n->holdStrongly();
    s.getWritePosition(n);
  }
  static void commit(GFile& s) {
    s.writeBlank();
    s.writeHeadFile();
  }
  // a, b and c committed, then c freed and committed: a free block sits between b and the end.
  void makeStore() {
    fs::remove_all(root_);
    fs::create_directories(root_);
    auto s = open();
    s->useBlank = true;
    for (const auto& [path, bytes] : kBefore) place(*s, entry(path, bytes));
    place(*s, entry("c", Bytes(30, 'c')));
    commit(*s);
    s->clear(s->getPath("c"));
    commit(*s);
    s->dispose();
  }
  static std::string describe(const Contents& c) {
    std::string out;
    for (const auto& [path, bytes] : c) out += " " + path + "(" + std::to_string(bytes.size()) + ")";
    return out;
  }
  static Contents read(GFile& s) {
    Contents out;
    for (const auto& node : std::vector(s.list())) {
      const rt::Value v = s.getPathObj(node->path);
      const rt::ByteArray* b = v.asByteArray();
      out[node->path] = b ? Bytes(b->data().begin(), b->data().end()) : Bytes{};
    }
    return out;
  }
  // Reopens, checks the contents are `before` or `after`, then writes into the free space and checks
  // again. Returns whether the write was found done.
  bool checkReopened(const Contents& after) {
    auto s = open();
    s->useBlank = true;
    const Contents found = read(*s);
    EXPECT_TRUE(found == kBefore || found == after) << "a state between before and after:" << describe(found);
    place(*s, entry("probe", Bytes(12, 'p')));
    commit(*s);
    s->dispose();
    SoftCache::collect();
    auto again = open();
    Contents expected = found;
    expected["probe"] = Bytes(12, 'p');
    EXPECT_EQ(read(*again), expected) << "the write after reopening damaged an entry";
    again->dispose();
    return found == after;
  }
  // Runs `write` killed at step 1, 2, ... until it finishes; each time the store starts as makeStore().
  void killAtEveryStep(const std::function<void(GFile&)>& write, const Contents& after) {
    for (int k = 1;; ++k) {
      SCOPED_TRACE("killed after file step " + std::to_string(k));
      makeStore();
      const bool finished = rt::testing::runKilledAtStep(k, [&] {
        auto s = open();
        s->useBlank = true;
        write(*s);
        s->dispose();
      });
      const bool done = checkReopened(after);
      if (finished) {
        EXPECT_TRUE(done);
        EXPECT_GT(k, 3);
        return;
      }
      if (::testing::Test::HasFailure()) return;
    }
  }

  const Contents kBefore = {{"a", Bytes(40, 'a')}, {"b", Bytes(20, 'b')}};
  fs::path root_;
};

TEST_F(GFileCrashTest, EntryWriteIntoFreeSpace) {
  Contents after = kBefore;
  after["d"] = Bytes(16, 'd');
  killAtEveryStep(
      [](GFile& s) {
        place(s, entry("d", Bytes(16, 'd')));
        commit(s);
      },
      after);
}

TEST_F(GFileCrashTest, Free) {
  killAtEveryStep(
      [](GFile& s) {
        s.clear(s.getPath("b"));
        commit(s);
      },
      {{"a", Bytes(40, 'a')}});
}

TEST_F(GFileCrashTest, FullRewrite) {
  Contents after = kBefore;
  after["d"] = Bytes(16, 'd');
  killAtEveryStep(
      [](GFile& s) {
        auto d = entry("d", Bytes(16, 'd'));
        s.push(d);
        d->isBuilder = true;  // push gives it the store's mode
        s.writeFile();
      },
      after);
}

}  // namespace
}  // namespace lib
