/*
 * Checks that a relative path resolved against a base stays below it, that a child keeps the base
 * and access of its parent, and that the application directory is read-only. The tests do not
 * create the directories they name, such as /base, so the results rest on the path text.
 */
#include "engine/fs/SafePath.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

TEST(SafePath, ConfinementTable) {
  struct Case {
    const char* name;
    std::string relative;
    const char* want;  // the path below /base, or null when refused
  };
  // A segment that is exactly . or .. is refused even where the result would stay inside, as with
  // a/.., while dots within a longer name such as a..b pass. The NUL row gives its length, 3,
  // because a plain literal would end after the a.
  const Case cases[] = {
      {"plain file", "a.txt", "/base/a.txt"},
      {"nested", "assets/img/card/v1.2.3_a.png", "/base/assets/img/card/v1.2.3_a.png"},
      {"dots inside a name", "a..b/..c/d..", "/base/a..b/..c/d.."},
      {"hidden file", ".hidden", "/base/.hidden"},
      {"non-ASCII", "语言/包.bin", "/base/语言/包.bin"},
      {"empty", "", nullptr},
      {"absolute", "/etc/passwd", nullptr},
      {"parent", "..", nullptr},
      {"parent first", "../secret", nullptr},
      {"parent inside", "a/../../secret", nullptr},
      {"parent last", "a/..", nullptr},
      {"current", "./a", nullptr},
      {"current inside", "a/./b", nullptr},
      {"empty segment", "a//b", nullptr},
      {"trailing slash", "a/", nullptr},
      {"back slash", "..\\secret", nullptr},
      {"back slash in a name", "a\\b", nullptr},
      {"NUL", std::string("a\0b", 3), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto resolved = resolveUnder("/base", c.relative);
    if (c.want) {
      ASSERT_TRUE(resolved.ok()) << resolved.status().toString();
      EXPECT_EQ(resolved->string(), c.want);
    } else {
      ASSERT_FALSE(resolved.ok()) << resolved->string();
      EXPECT_EQ(resolved.status().code(), StatusCode::InvalidArgument);
    }
  }
}

TEST(SafePath, ChildStaysConfinedAndKeepsAccess) {
  auto dir = SafePath::under("/base", "data", SafePath::Access::ReadOnly).value();
  auto child = dir.child("x/y.bin");
  ASSERT_TRUE(child.ok());
  EXPECT_EQ(child->path().string(), "/base/data/x/y.bin");
  // relative() counts from the original base /base, not from dir, so data stays in front.
  EXPECT_EQ(child->relative(), "data/x/y.bin");
  EXPECT_TRUE(child->readOnly());
  // /base/escape would still lie below /base, but a child may not leave its own parent either.
  EXPECT_FALSE(dir.child("../escape").ok());
  EXPECT_EQ(SafePath::root("/base").child("a")->relative(), "a");
}

TEST(SafePath, ApplicationDirectoryIsReadOnly) {
  // Fixed directories make the expected paths independent of the machine. They are process-wide,
  // hence the reset at the end.
  Directories::set({.application = "/app", .storage = "/store", .cache = "/cache", .documents = "/docs"});
  EXPECT_TRUE(SafePath::under(BaseDirectory::Application, "config/config.xml")->readOnly());
  EXPECT_TRUE(SafePath::root(BaseDirectory::Application).readOnly());
  auto stored = SafePath::under(BaseDirectory::Storage, "a.bin");
  EXPECT_FALSE(stored->readOnly());
  EXPECT_EQ(stored->path().string(), "/store/a.bin");
  EXPECT_EQ(SafePath::under(BaseDirectory::Documents, "x")->path().string(), "/docs/x");
  Directories::resetForTesting();
}

}  // namespace
}  // namespace rt
