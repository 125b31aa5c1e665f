#include "game/ane/tables/OrderSerial.h"

#include <gtest/gtest.h>

namespace ane::tables {
namespace {

TEST(OrderSerial, HasTheUuidShapeWithTheTimeInItsLastGroup) {
  double r = 0;
  const std::string serial = createGUID([&] { return r = r + 0.07 >= 1 ? 0 : r + 0.07; }, 0x18C2F3A4B5DLL);
  ASSERT_EQ(serial.size(), 36u);
  for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(serial[dash], '-') << dash;
  EXPECT_EQ(serial.substr(24, 8), "2f3a4b5d") << "the last eight hex digits of the time";
  for (char c : serial) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << serial;
}

TEST(OrderSerial, PadsAShortTimeAndRoundsTheDraws) {
  // 0.49 / 15 rounds to 0, 14.5 / 15 to "f": the end digits are drawn half as often.
  const std::string low = createGUID([] { return 0.49 / 15; }, 0x1F);
  EXPECT_EQ(low, "00000000-0000-0000-0000-0000001f0000");
  const std::string high = createGUID([] { return 14.5 / 15; }, 0);
  EXPECT_EQ(high.substr(0, 8), "ffffffff");
  // A broken source stays inside the digit table.
  EXPECT_EQ(createGUID([] { return 7.0; }, 0).substr(0, 4), "0000");
}

}  // namespace
}  // namespace ane::tables
