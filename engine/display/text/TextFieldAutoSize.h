#pragma once
// How a text field's box follows its text: not at all, or anchored at the left, centre or right.

namespace rt {

struct TextFieldAutoSize {
  static constexpr const char* NONE = "none";
  static constexpr const char* LEFT = "left";
  static constexpr const char* CENTER = "center";
  static constexpr const char* RIGHT = "right";
};

}  // namespace rt
