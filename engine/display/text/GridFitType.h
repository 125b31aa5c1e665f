#pragma once
// Pixel grid fitting of a text field's glyphs.

namespace rt {

struct GridFitType {
  static constexpr const char* NONE = "none";
  static constexpr const char* PIXEL = "pixel";
  static constexpr const char* SUBPIXEL = "subpixel";
};

}  // namespace rt
