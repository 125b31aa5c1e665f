#pragma once
// StyleRecord: the style of one text or format of a language pack. Every field is optional; a resolved
// record (LanguageApi::CopyIdToSetText) never holds `format`. The field names are the pack object's keys;
// the XML form names them differently (LanguageApi reads those attributes).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/value/Value.h"

namespace ui {

struct StyleRecord {
  std::optional<std::string> str;                ///< The text, with "%s" placeholders.
  std::optional<std::string> format;             ///< Id of a format beneath this record's own fields.
  std::optional<bool> html;
  std::optional<std::vector<uint32_t>> color;    ///< One: the text colour; more: a gradient.
  std::optional<std::vector<double>> alpha;      ///< One: the field's alpha; more: the gradient's.
  std::optional<double> colorRotation;           ///< Gradient direction in degrees; 90 when absent.
  std::optional<double> size;                    ///< Applied only above 0.
  std::optional<bool> bold;
  std::optional<std::string> fontId;
  std::optional<std::string> fontName;
  std::optional<bool> embed;
  std::optional<double> mbColor;                 ///< Outline colour; drawn when present and not negative.
  std::optional<double> mbSize;                  ///< Outline thickness; 2 when absent or 0.
  std::optional<double> x;
  std::optional<double> y;
  std::optional<int> multiline;                  ///< 1 on, -1 off, 0 leaves it.
  std::optional<bool> autoX;
  std::optional<bool> autoY;
  std::optional<bool> selete;
  std::optional<bool> mouse;

  // Copies every present field of `other` but `format` and `fontId` (the caller checks the font).
  void overlay(const StyleRecord& other);
  bool hasOutline() const { return mbColor && *mbColor >= 0; }
  // The outline thickness as drawn: mbSize when present and not 0, else 2, as a whole number.
  int outlineSize() const;

  // The object form (a style record inside a pack object read from a data pack).
  static StyleRecord fromObject(const rt::Object& object);
  rt::Value toObject() const;
};

}  // namespace ui
