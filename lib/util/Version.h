#pragma once
// Dotted three-part versions ("1.2.36") of the client, data files and container nodes. Only the first
// three parts count; a part that is no number, or missing, counts 0.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lib {

class VersionCompare {
 public:
  // True when `a` is newer than `b`.
  static bool compare(std::string_view a, std::string_view b);
  static std::array<uint32_t, 3> parts(std::string_view version);
};

class VersionMerge {
 public:
  // Part-wise sums of the first three parts, not wrapped to 32 bits: "1.2.3" + "0.0.1" = "1.2.4".
  static std::string merge(std::string_view a, std::string_view b);
};

}  // namespace lib
