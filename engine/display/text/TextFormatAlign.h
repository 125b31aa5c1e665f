#pragma once
// The alignment names a TextFormat's align takes.

namespace rt {

struct TextFormatAlign {
  static constexpr const char* LEFT = "left";
  static constexpr const char* CENTER = "center";
  static constexpr const char* RIGHT = "right";
  static constexpr const char* JUSTIFY = "justify";
  static constexpr const char* START = "start";
  static constexpr const char* END = "end";
};

}  // namespace rt
