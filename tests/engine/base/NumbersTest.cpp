/*
 * Checks the conversions from double to whole-number types at the edges of each type. One refuses
 * a value that does not fit by returning nullopt, one returns a given fallback instead, and one
 * clamps to the nearest limit, with NaN becoming 0.
 */
#include "engine/base/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace rt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Numbers, WholeNumberOfRefusesWhatDoesNotFit) {
  struct Case {
    double in;
    std::optional<int32_t> int32;
    std::optional<uint32_t> uint32;
    std::optional<int64_t> int64;
  };
  // The fraction is dropped toward zero before the range is judged: -0.5 becomes 0 and so fits an
  // unsigned type, while -3.9 becomes -3 and does not.
  const Case cases[] = {
      {3.9, 3, 3u, 3},
      {-3.9, -3, std::nullopt, -3},
      {-0.5, 0, 0u, 0},
      {3e9, std::nullopt, 3000000000u, 3000000000},
      {2147483647.0, 2147483647, 2147483647u, 2147483647},
      {2147483648.0, std::nullopt, 2147483648u, 2147483648},
      {-2147483648.0, INT32_MIN, std::nullopt, -2147483648LL},
      {-2147483649.0, std::nullopt, std::nullopt, -2147483649LL},
      {4294967296.0, std::nullopt, std::nullopt, 4294967296LL},
      {9.3e18, std::nullopt, std::nullopt, std::nullopt},
      {-9223372036854775808.0, std::nullopt, std::nullopt, INT64_MIN},
      {kNaN, std::nullopt, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt, std::nullopt},
      {-kInf, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(wholeNumberOf<int32_t>(c.in), c.int32);
    EXPECT_EQ(wholeNumberOf<uint32_t>(c.in), c.uint32);
    EXPECT_EQ(wholeNumberOf<int64_t>(c.in), c.int64);
  }
  // This is 2^64, one past the largest uint64_t. That maximum itself rounds up to 2^64 as a
  // double, so a plain "not greater than max" comparison would let this value through.
  EXPECT_EQ(wholeNumberOf<uint64_t>(18446744073709551616.0), std::nullopt);
  EXPECT_EQ(wholeNumberOf<uint8_t>(255.5), uint8_t{255});
  EXPECT_EQ(wholeNumberOf<uint8_t>(256), std::nullopt);
}

TEST(Numbers, FallbackAndClamping) {
  EXPECT_EQ(wholeNumberOr<int32_t>(3e9, -1), -1);
  EXPECT_EQ(wholeNumberOr<int32_t>(12.5, -1), 12);
  EXPECT_EQ(clampedWholeNumber<uint32_t>(5e9), UINT32_MAX);
  EXPECT_EQ(clampedWholeNumber<uint32_t>(-1), 0u);
  EXPECT_EQ(clampedWholeNumber<int32_t>(-kInf), INT32_MIN);
  EXPECT_EQ(clampedWholeNumber<int64_t>(kNaN), 0);
}

}  // namespace
}  // namespace rt
