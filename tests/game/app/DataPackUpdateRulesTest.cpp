/*
 * Checks the rules that turn a file prefix or an entry path plus a version into names on the
 * update server. It also checks the two filters that decide which entry paths and versions are
 * accepted. A last test feeds the head decoder bytes it must answer with a failed result.
 */
#include "game/app/DataPackUpdateRules.h"

#include <gtest/gtest.h>

#include "lib/file/GListBase.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

TEST(DataPackUpdateRules, NamesTheUpdateServersFiles) {
  EXPECT_EQ(versionedPackFile("head_", "1.2.3"), "head_1_2_3.gf");
  EXPECT_EQ(versionedPackFile("body_", "1.2.3"), "body_1_2_3.gf");
  // Pack names turn the points into underscores, while entries keep them and carry the version in
  // front of the file name, below the unchanged directory.
  EXPECT_EQ(versionedEntryPath("assets/img/card/big/a.png", "1.2.3"), "updata/assets/img/card/big/v1.2.3_a.png");
  EXPECT_EQ(versionedEntryPath("a.bin", "2.0.0"), "updata/v2.0.0_a.bin");
}

TEST(DataPackUpdateRules, OnlyPlainRelativePathsAreAskedFor) {
  struct Case {
    const char* path;
    bool safe;
  };
  const Case cases[] = {{"assets/img/a.png", true}, {"config/plan/config.mbin", true}, {"", false},
                        {"/etc/passwd", false},     {"assets/../../x", false},         {"a//b", false},
                        {"./a", false},             {"a\\b", false},                   {"a?b=1", false},
                        {"a#b", false},             {"a%2e%2e/b", false},              {"a\nb", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(safeEntryPath(c.path), c.safe);
  }
}

TEST(DataPackUpdateRules, EntryVersionsAreDigitsAndPoints) {
  struct Case {
    const char* version;
    bool safe;
  };
  // Length is free, from one number to four, but a letter, space, slash or underscore anywhere
  // refuses the whole version.
  const Case cases[] = {{"1.2.3", true},  {"2", true},          {"1.0.0.7", true},        {"", false},
                        {"1/../x", false}, {"1/../../../../x", false}, {"1.2.3?a", false}, {"1_2", false},
                        {"1.2 ", false},   {"v1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(safeEntryVersion(c.version), c.safe);
  }
}

class DataPackUpdateHead : public frame::testing::FrameTest {};

TEST_F(DataPackUpdateHead, BytesThatAreNoHeadAreAnError) {
  const std::vector<std::vector<uint8_t>> bad = {{}, {0x01}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
  // The sizes 0, 1 and 7 differ, so the printed size tells which input failed.
  for (const auto& bytes : bad) EXPECT_FALSE(decodeServerHead(bytes).ok()) << bytes.size();
}

}  // namespace
}  // namespace app
