/*
 * Both operations read their versions through parts, so comparing and merging agree on what a
 * short or malformed text means.
 */
#include "lib/util/Version.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/value/Value.h"

namespace lib {

std::array<uint32_t, 3> VersionCompare::parts(std::string_view version) {
  std::array<uint32_t, 3> out{};
  size_t from = 0;
  // The limit includes the text's size because a trailing dot leaves from exactly there: "1." then
  // reads an empty second piece. Parts not reached keep their initial 0.
  for (size_t i = 0; i < 3 && from <= version.size(); ++i) {
    const size_t dot = version.find('.', from);
    const std::string_view piece = version.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
    const double n = rt::stringToNumber(piece);
    // Text that is no number counts 0 (the empty part reads as 0 too).
    out[i] = std::isnan(n) ? 0 : rt::toUint32(n);
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  return out;
}

bool VersionCompare::compare(std::string_view a, std::string_view b) {
  const auto pa = parts(a);
  const auto pb = parts(b);
  // Arrays compare part by part as numbers, so 1.10.0 is newer than 1.9.9; equal versions give
  // false.
  return pa > pb;
}

std::string VersionMerge::merge(std::string_view a, std::string_view b) {
  const auto pa = VersionCompare::parts(a);
  const auto pb = VersionCompare::parts(b);
  return fmt::format("{}.{}.{}", uint64_t{pa[0]} + pb[0], uint64_t{pa[1]} + pb[1], uint64_t{pa[2]} + pb[2]);
}

}  // namespace lib
