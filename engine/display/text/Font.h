#pragma once
// Font: fonts the program brings along. registerFontData() adds TrueType/OpenType bytes to fontconfig
// under a name of the caller's choosing; text formats then name the font by that name (or by the family
// the file declares). The device's own fonts need no registration. Registered fonts are class-wide state:
// resetForTesting() forgets them.
//
// Every text layout falls back, character by character, through kFallbackFamilies, so Chinese, Japanese,
// Korean, Thai and Vietnamese show even when the named font lacks their glyphs.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/NativeObject.h"

namespace rt {

class Font : public NativeObject {
  RT_CLASS(Font, NativeObject, "flash.text.Font")

 public:
  static constexpr const char* kFallbackFamilies =
      "Microsoft YaHei, WenQuanYi Micro Hei, DejaVu Sans, Tlwg Typo, sans";

  // Registers the font file held in `bytes` under `familyName`. Fails with InvalidArgument when the bytes
  // are not a font fontconfig can read, or the name is empty.
  static Status registerFontData(std::span<const uint8_t> bytes, std::string_view familyName);
  static bool isRegistered(std::string_view familyName);
  // The registered fonts, in registration order.
  static std::vector<std::shared_ptr<Font>> enumerateFonts();
  // Bumped by every registration and reset, so cached layouts know to measure again.
  static uint64_t generation();
  // The pango family list for a format's font name: the registered font's family (or the name itself)
  // followed by the fallbacks.
  static std::string familyList(std::string_view fontName);
  static void resetForTesting();

  const std::string& fontName() const { return fontName_; }
  // The family name the font file declares.
  const std::string& fileFamily() const { return fileFamily_; }
  std::string fontStyle() const { return "regular"; }
  std::string fontType() const { return "embedded"; }

 protected:
  Font(std::string fontName, std::string fileFamily)
      : fontName_(std::move(fontName)), fileFamily_(std::move(fileFamily)) {}

 private:
  std::string fontName_;
  std::string fileFamily_;
};

}  // namespace rt
