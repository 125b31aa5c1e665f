#pragma once
// TextFormat: character and paragraph formatting of a text field. Every field is optional, so a format can
// be partial: setTextFormat() applies only the fields that are set, and getTextFormat() over a range leaves
// unset the fields whose value differs inside the range. A text field keeps complete formats per character.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/value/NativeObject.h"

namespace rt {

class TextFormat : public NativeObject {
  RT_CLASS(TextFormat, NativeObject, "flash.text.TextFormat")

 public:
  TextFormat() = default;
  TextFormat(std::optional<std::string> font, std::optional<double> size = {},
             std::optional<uint32_t> color = {}, std::optional<bool> bold = {},
             std::optional<bool> italic = {}, std::optional<bool> underline = {})
      : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline) {}
  TextFormat(const TextFormat&) = default;
  TextFormat& operator=(const TextFormat&) = default;

  // The format a new field starts with: every field set.
  static TextFormat defaults();

  // Copies each field that `other` sets onto this one.
  void merge(const TextFormat& other);
  // Unsets each field whose value differs from `other`'s (the common part of two formats).
  void intersect(const TextFormat& other);
  // True when every field is set.
  bool complete() const;

  friend bool operator==(const TextFormat& a, const TextFormat& b) { return a.equals(b); }

  std::optional<std::string> font;        ///< Family name or a registered font's name.
  std::optional<double> size;              ///< In pixels.
  std::optional<uint32_t> color;           ///< 0xRRGGBB.
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<std::string> url;          ///< Link target of the characters; "" for none.
  std::optional<std::string> target;       ///< Window name for the link.
  std::optional<std::string> align;        ///< A TextFormatAlign value; paragraph-wide.
  std::optional<double> leading;           ///< Extra pixels between lines; paragraph-wide.
  std::optional<double> letterSpacing;     ///< Extra pixels after each character.
  std::optional<double> leftMargin;        ///< Pixels; paragraph-wide.
  std::optional<double> rightMargin;       ///< Pixels; paragraph-wide.
  std::optional<double> indent;            ///< Pixels before a paragraph's first line.
  std::optional<double> blockIndent;       ///< Pixels before every line of a paragraph.
  std::optional<bool> kerning;

 private:
  bool equals(const TextFormat& other) const;
};

}  // namespace rt
