#include "engine/device/DeviceIdentifiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/fs/Files.h"
#include "tests/engine/fs/TempDirectory.h"

namespace rt {
namespace {

SafePath fileIn(const testing::TempDirectory& dir) {
  return SafePath::under(dir.path(), DeviceIdentifiers::kFileName).value();
}

void writeText(const SafePath& file, const std::string& text) {
  ASSERT_TRUE(writeFile(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}).ok());
}

TEST(DeviceIdentifiers, LuhnCheckDigits) {
  struct Case {
    const char* digits;
    char want;
  };
  const Case cases[] = {{"49015420323751", '8'}, {"35209900176148", '1'}, {"7992739871", '3'}, {"00000000000000", '0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(DeviceIdentifiers::luhnCheckDigit(c.digits), c.want);
  }
  EXPECT_TRUE(DeviceIdentifiers::isImei("490154203237518"));
  EXPECT_FALSE(DeviceIdentifiers::isImei("490154203237519"));
  EXPECT_FALSE(DeviceIdentifiers::isImei("49015420323751"));
}

TEST(DeviceIdentifiers, GeneratedOnesHaveTheirFormatsAndDiffer) {
  std::mt19937_64 random(7);
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const auto ids = DeviceIdentifiers::generate(random);
    EXPECT_TRUE(DeviceIdentifiers::isIdfa(ids.idfa)) << ids.idfa;
    EXPECT_EQ(ids.idfa[14], '4');                                          // version 4
    EXPECT_NE(std::string("89AB").find(ids.idfa[19]), std::string::npos);  // variant
    EXPECT_TRUE(DeviceIdentifiers::isOpenUdid(ids.openUdid)) << ids.openUdid;
    EXPECT_TRUE(DeviceIdentifiers::isImei(ids.imei)) << ids.imei;
    seen.insert(ids.idfa);
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST(DeviceIdentifiers, MadeOnceThenReadBack) {
  testing::TempDirectory dir;
  const auto file = fileIn(dir);
  auto first = DeviceIdentifiers::loadOrCreate(file);
  ASSERT_TRUE(first.ok()) << first.status().toString();
  EXPECT_TRUE(pathExists(file));
  EXPECT_EQ(std::filesystem::status(file.path()).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
  auto again = DeviceIdentifiers::loadOrCreate(file);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, *first);
}

TEST(DeviceIdentifiers, DamagedFieldsAreRemadeAndGoodOnesKept) {
  testing::TempDirectory dir;
  const auto file = fileIn(dir);
  const std::string idfa = "6B29FC40-CA47-4067-B31D-00DD010662DA";
  writeText(file, "junk line\nIDFA=" + idfa + "\nOpenUDID=XYZ\nIMEI=490154203237519\n");
  auto ids = DeviceIdentifiers::loadOrCreate(file);
  ASSERT_TRUE(ids.ok());
  EXPECT_EQ(ids->idfa, idfa);
  EXPECT_TRUE(DeviceIdentifiers::isOpenUdid(ids->openUdid));
  EXPECT_TRUE(DeviceIdentifiers::isImei(ids->imei));
  auto reread = DeviceIdentifiers::loadOrCreate(file);
  ASSERT_TRUE(reread.ok());
  EXPECT_EQ(*reread, *ids);  // the repaired file was written

  writeText(file, std::string("\0\xff\x01garbage", 10));
  auto remade = DeviceIdentifiers::loadOrCreate(file);
  ASSERT_TRUE(remade.ok());
  EXPECT_TRUE(DeviceIdentifiers::isIdfa(remade->idfa));
}

TEST(DeviceIdentifiers, UnwritableStorageIsAnError) {
  testing::TempDirectory dir;
  const auto readOnly = SafePath::under(dir.path(), DeviceIdentifiers::kFileName, SafePath::Access::ReadOnly);
  ASSERT_TRUE(readOnly.ok());
  EXPECT_FALSE(DeviceIdentifiers::loadOrCreate(*readOnly).ok());
}

}  // namespace
}  // namespace rt
