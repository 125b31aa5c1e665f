#pragma once
// Glyph smoothing modes of a text field.

namespace rt {

struct AntiAliasType {
  static constexpr const char* NORMAL = "normal";
  static constexpr const char* ADVANCED = "advanced";
};

}  // namespace rt
