/*
 * Exercises the file functions on real files in a temporary directory, with the paths built
 * through SafePath. The synchronous tests check contents, sizes, listings and the status code of
 * refused operations, and then look at the disk again to see that a refusal changed nothing. The
 * last test covers the asynchronous variants, whose results are delivered when the loop runs a
 * frame.
 */
#include "engine/fs/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "tests/engine/fs/TempDirectory.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class FilesTest : public rt::testing::LoopTest {
 protected:
  // The result is unwrapped without a check, so callers must pass a relative path that SafePath
  // accepts.
  SafePath at(std::string_view relative) { return SafePath::under(temp_.path(), relative).value(); }
  SafePath root() { return SafePath::root(temp_.path()); }

  // googletest builds a new fixture for each test, so a test starts with an empty directory of its
  // own.
  rt::testing::TempDirectory temp_;
};

TEST_F(FilesTest, WriteReadAppendAndSize) {
  auto file = at("deep/down/a.bin");
  ASSERT_TRUE(writeFile(file, bytesOf("hello")).ok());  // parents are created
  ASSERT_TRUE(appendFile(file, bytesOf(" world")).ok());
  EXPECT_EQ(readFile(file).value(), bytesOf("hello world"));
  EXPECT_EQ(fileSize(file).value(), 11u);
  ASSERT_TRUE(writeFile(file, bytesOf("x")).ok());  // replace truncates
  EXPECT_EQ(readFile(file).value(), bytesOf("x"));
  ASSERT_TRUE(writeFile(at("empty"), {}).ok());
  EXPECT_TRUE(readFile(at("empty")).value().empty());
  EXPECT_TRUE(pathExists(at("deep/down")));
  EXPECT_TRUE(isDirectory(at("deep/down")));
  EXPECT_FALSE(isDirectory(file));
  ASSERT_TRUE(appendFile(at("new.log"), bytesOf("line")).ok());  // append creates
  EXPECT_EQ(readFile(at("new.log")).value(), bytesOf("line"));
}

TEST_F(FilesTest, FailuresNameTheKind) {
  ASSERT_TRUE(makeDirectories(at("dir")).ok());
  ASSERT_TRUE(writeFile(at("file"), bytesOf("f")).ok());
  struct Case {
    const char* name;
    Status status;
    StatusCode want;
  };
  // The calls run in row order while the table is built, before the first check. They share one
  // directory, so a row that wrongly succeeded would change what later rows find. NotFound stands
  // for a missing source, FailedPrecondition for something that exists but is of the wrong kind or
  // in the way.
  const Case cases[] = {
      {"read missing", readFile(at("missing")).status(), StatusCode::NotFound},
      {"read directory", readFile(at("dir")).status(), StatusCode::FailedPrecondition},
      {"size of missing", fileSize(at("missing")).status(), StatusCode::NotFound},
      {"write over directory", writeFile(at("dir"), bytesOf("x")), StatusCode::FailedPrecondition},
      {"write below a file", writeFile(at("file/x"), bytesOf("x")), StatusCode::FailedPrecondition},
      {"list missing", listDirectory(at("missing")).status(), StatusCode::NotFound},
      {"list a file", listDirectory(at("file")).status(), StatusCode::FailedPrecondition},
      {"delete missing", removeFile(at("missing")), StatusCode::NotFound},
      {"delete directory as file", removeFile(at("dir")), StatusCode::FailedPrecondition},
      {"delete file as directory", removeDirectory(at("file")), StatusCode::FailedPrecondition},
      {"delete the base", removeDirectory(root()), StatusCode::FailedPrecondition},
      {"directory over a file", makeDirectories(at("file")), StatusCode::FailedPrecondition},
      {"copy missing", copyPath(at("missing"), at("x")), StatusCode::NotFound},
      {"move missing", movePath(at("missing"), at("x")), StatusCode::NotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.status.code(), c.want) << c.status.toString();
  }
  EXPECT_TRUE(pathExists(root()));
}

TEST_F(FilesTest, AtomicWriteReplacesWithModeAndLeavesNoTemporaryFile) {
  auto file = at("store/data.amf");
  // The plain write comes first so that the atomic one has an existing file to replace.
  ASSERT_TRUE(writeFile(file, bytesOf("old")).ok());
  ASSERT_TRUE(writeFile(file, bytesOf("new"), {.mode = WriteMode::Atomic, .permissions = 0600}).ok());
  EXPECT_EQ(readFile(file).value(), bytesOf("new"));
  struct stat info {};
  ASSERT_EQ(::stat(file.path().c_str(), &info), 0);
  // st_mode also carries the file type; the mask leaves the permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A leftover temporary file would show up as a second entry. The expected entry holds the name,
  // the directory flag and the size, 3 for the bytes of "new".
  EXPECT_EQ(listDirectory(at("store")).value(), (std::vector<DirectoryEntry>{{"data.amf", false, 3}}));
}

TEST_F(FilesTest, CopyMoveAndDeleteTrees) {
  ASSERT_TRUE(writeFile(at("a/one.txt"), bytesOf("1")).ok());
  ASSERT_TRUE(writeFile(at("a/sub/two.txt"), bytesOf("22")).ok());

  ASSERT_TRUE(copyPath(at("a"), at("b")).ok());
  EXPECT_EQ(readFile(at("b/sub/two.txt")).value(), bytesOf("22"));
  // The tree copy has already created b/one.txt, so without Overwrite::Yes the copy is refused.
  EXPECT_EQ(copyPath(at("a/one.txt"), at("b/one.txt")).code(), StatusCode::FailedPrecondition);
  ASSERT_TRUE(writeFile(at("c.txt"), bytesOf("c")).ok());
  ASSERT_TRUE(copyPath(at("c.txt"), at("b/one.txt"), Overwrite::Yes).ok());
  EXPECT_EQ(readFile(at("b/one.txt")).value(), bytesOf("c"));
  // The target lies inside the source, so a recursive copy would run into its own output.
  EXPECT_EQ(copyPath(at("a"), at("a/sub/inner")).code(), StatusCode::FailedPrecondition);

  // The parent directory "moved" does not exist yet, so the move has to create it.
  ASSERT_TRUE(movePath(at("b"), at("moved/b")).ok());
  EXPECT_FALSE(pathExists(at("b")));
  EXPECT_EQ(readFile(at("moved/b/sub/two.txt")).value(), bytesOf("22"));
  EXPECT_EQ(movePath(at("c.txt"), at("a/one.txt")).code(), StatusCode::FailedPrecondition);
  EXPECT_EQ(readFile(at("a/one.txt")).value(), bytesOf("1"));  // untouched by the refused move
  ASSERT_TRUE(movePath(at("c.txt"), at("a/one.txt"), Overwrite::Yes).ok());
  EXPECT_EQ(readFile(at("a/one.txt")).value(), bytesOf("c"));
  EXPECT_EQ(movePath(at("a"), at("a/sub/x")).code(), StatusCode::FailedPrecondition);

  ASSERT_TRUE(removeFile(at("a/one.txt")).ok());
  EXPECT_FALSE(pathExists(at("a/one.txt")));
  // "moved" still contains b and its files, so this also shows that the removal is recursive.
  ASSERT_TRUE(removeDirectory(at("moved")).ok());
  EXPECT_FALSE(pathExists(at("moved")));
  // The listing covers one level: a still holds sub/two.txt, which does not appear, and a
  // directory reports size 0.
  EXPECT_EQ(listDirectory(root()).value(), (std::vector<DirectoryEntry>{{"a", true, 0}}));
}

TEST_F(FilesTest, ListingIsSortedWithSizes) {
  // b.bin is written before a.bin, so that creation order cannot pass for sorted order.
  ASSERT_TRUE(writeFile(at("b.bin"), bytesOf("bb")).ok());
  ASSERT_TRUE(writeFile(at("a.bin"), bytesOf("a")).ok());
  ASSERT_TRUE(makeDirectories(at("c/d")).ok());
  EXPECT_EQ(listDirectory(root()).value(),
            (std::vector<DirectoryEntry>{{"a.bin", false, 1}, {"b.bin", false, 2}, {"c", true, 0}}));
}

TEST_F(FilesTest, ReadOnlyBaseRefusesEveryChange) {
  ASSERT_TRUE(writeFile(at("ro/file"), bytesOf("keep")).ok());
  // The same file is reachable in two ways: through at(), which may write, and through this
  // read-only base. The refusal therefore depends on the path object, not on permissions on disk.
  const auto readOnly = SafePath::root(temp_.path() / "ro", SafePath::Access::ReadOnly);
  const auto file = readOnly.child("file").value();
  const auto other = readOnly.child("other").value();
  // The copy is refused for its target and the move for its source, since moving a file away
  // changes the read-only side. The directory d does not exist, yet the expected code is
  // FailedPrecondition and not NotFound, so access is judged ahead of existence.
  const Status refused[] = {
      writeFile(file, bytesOf("x")), appendFile(file, bytesOf("x")), copyPath(at("ro/file"), other),
      movePath(file, at("out")),     removeFile(file),              removeDirectory(readOnly.child("d").value()),
      makeDirectories(other),
  };
  for (const auto& status : refused) EXPECT_EQ(status.code(), StatusCode::FailedPrecondition) << status.toString();
  EXPECT_EQ(readFile(file).value(), bytesOf("keep"));
  EXPECT_FALSE(pathExists(other));
  ASSERT_TRUE(copyPath(file, at("copied")).ok());  // reading from it is fine
}

TEST_F(FilesTest, AsyncResultsArriveOnTheLoopInCallOrder) {
  std::vector<std::string> order;
  std::optional<Result<std::vector<uint8_t>>> read;
  // The first three calls depend on call order: the append needs the written file, and the read
  // expects both parts, "async!". The callbacks capture locals by reference, so the results must
  // arrive before this test returns.
  writeFileAsync(loop(), at("x/a.txt"), bytesOf("async"), [&](Status s) { order.push_back("write " + s.toString()); });
  appendFileAsync(loop(), at("x/a.txt"), bytesOf("!"), [&](Status s) { order.push_back("append " + s.toString()); });
  readFileAsync(loop(), at("x/a.txt"), [&](Result<std::vector<uint8_t>> r) {
    order.push_back("read");
    read = std::move(r);
  });
  readFileAsync(loop(), at("missing"), [&](Result<std::vector<uint8_t>> r) {
    order.push_back("missing " + std::string(statusCodeName(r.status().code())));
  });
  EXPECT_TRUE(order.empty());  // nothing is delivered inside the call
  // A single frame is expected to deliver all four results.
  loop().runFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"write Ok", "append Ok", "read", "missing NotFound"}));
  ASSERT_TRUE(read && read->ok());
  EXPECT_EQ(read->value(), bytesOf("async!"));
}

}  // namespace
}  // namespace rt
