#pragma once
// Byte counts as short texts ("1.5 KB", "1.5k") for download sizes and memory figures.

#include <string>

namespace lib {

class FileSize {
 public:
  // "1023 Bytes", "1.5 KB", "1 MB" ... up to "EB"; a count that is not a number counts as 0.
  static std::string getSize(double bytes, int decimals = 1);
  // The same without the space and with the units "byt", "k", "m", "g", "t", "p", "e".
  static std::string getMinSize(double bytes, int decimals = 1);
  // Megabytes rounded to `decimals` places.
  static double getMillion(double bytes, int decimals = 1);
};

// The framework's forwarders to FileSize.
class SizeGet {
 public:
  static std::string getFileSize(double bytes, int decimals = 1) { return FileSize::getSize(bytes, decimals); }
  static std::string getMinFileSize(double bytes, int decimals = 1) { return FileSize::getMinSize(bytes, decimals); }
};

}  // namespace lib
