/*
 * Scales a byte count to the largest 1024-based unit it reaches and rounds it half up. getSize and
 * getMinSize share sized and differ in unit names and spacing; getMillion returns a bare number of
 * megabytes.
 */
#include "lib/util/FileSize.h"

#include <cmath>

#include "engine/value/Value.h"

namespace lib {
namespace {

double roundHalfUp(double v, int decimals) {
  const double scale = std::pow(10.0, decimals > 0 ? decimals : 0);
  // 1.25 to one place: 12.5 + 0.5 = 13, floored and divided by 10 gives 1.3.
  return std::floor(v * scale + 0.5) / scale;
}

std::string sized(double bytes, int decimals, const char* const units[7], const char* space) {
  if (std::isnan(bytes)) bytes = 0;
  if (bytes < 1024) return rt::numberToString(bytes) + space + units[0];
  int unit = 0;
  double size = 1;
  // 1536 stops at unit 1 with size 1024, giving 1.5; above the last unit the figure just grows.
  while (unit < 6 && bytes >= size * 1024) {
    size *= 1024;
    ++unit;
  }
  return rt::numberToString(roundHalfUp(bytes / size, decimals)) + space + units[unit];
}

}  // namespace

std::string FileSize::getSize(double bytes, int decimals) {
  static const char* const kUnits[7] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
  return sized(bytes, decimals, kUnits, " ");
}

std::string FileSize::getMinSize(double bytes, int decimals) {
  static const char* const kUnits[7] = {"byt", "k", "m", "g", "t", "p", "e"};
  return sized(bytes, decimals, kUnits, "");
}

double FileSize::getMillion(double bytes, int decimals) {
  if (std::isnan(bytes)) bytes = 0;
  return roundHalfUp(bytes / (1024.0 * 1024.0), decimals);
}

}  // namespace lib
