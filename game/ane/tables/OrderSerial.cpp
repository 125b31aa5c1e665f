/*
 * Builds the serial from a caller-supplied random source and clock, so the same inputs give the
 * same text.
 */
#include "game/ane/tables/OrderSerial.h"

#include <cmath>

namespace ane::tables {

std::string createGUID(const std::function<double()>& random, int64_t nowMs) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto digits = [&](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      double r = random();
      if (!(r >= 0) || r >= 1) r = 0;  // a source out of range must not index past the table
      out += kDigits[static_cast<int>(std::lround(r * 15))];
    }
    return out;
  };
  std::string time;
  // Yields hexadecimal without leading zeros, and nothing for 0 or a negative clock, hence the
  // padding to eight.
  for (uint64_t t = static_cast<uint64_t>(nowMs < 0 ? 0 : nowMs); t != 0; t >>= 4) time.insert(time.begin(), kDigits[t & 15]);
  if (time.size() < 8) time.insert(0, 8 - time.size(), '0');
  std::string out = digits(8);
  for (int i = 0; i < 3; ++i) out.append("-").append(digits(4));
  // Keeps the low eight digits: 1700000000000 is 18bcfe56800 and contributes "cfe56800".
  out.append("-").append(time, time.size() - 8).append(digits(4));
  return out;  // already lower case
}

}  // namespace ane::tables
