#pragma once
// LanguagePack: the pack object of one language. Texts and formats under string ids, the fonts they use,
// the language-dependent images, and the paths and contents of further text tables. Both forms of a pack
// (the XML file, and the object stored in a data pack) end as this record; a member that a pack lacks is
// empty. Packs are shared (std::shared_ptr): the manager keeps its current one even after its loader goes.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/text/Font.h"
#include "engine/value/Value.h"
#include "ui/language/StyleRecord.h"

namespace ui {

struct FontRecord {
  std::string url;           ///< The file holding the font class; "" when none.
  std::string classAllName;  ///< Full name of the font class.
  std::optional<bool> register_;
  std::optional<bool> embed;
  // Filled by loading. Without a font the fields keep their font, which falls back per character through
  // the fallback families (so every shipped language shows without a font of its own).
  std::string fontClass;
  std::shared_ptr<rt::Font> font;
  // The font name fields are set to; "" when the record has no font.
  std::string fontName() const { return font ? font->fontName() : std::string(); }
};

struct ImageRecord {
  std::string url;  ///< A loader file in the XML form; a data-pack path in either form.
  std::optional<double> x;
  std::optional<double> y;
  std::shared_ptr<rt::BitmapData> data;  ///< Used before url when set.
};

// A text: missing (null in the object form), a plain text, or a style record.
using TextEntry = std::variant<std::monostate, std::string, StyleRecord>;

struct LanguagePack {
  std::map<std::string, FontRecord> font;
  std::map<std::string, StyleRecord> format;
  std::map<std::string, TextEntry> str;
  std::map<std::string, ImageRecord> img;
  std::vector<std::string> amf;
  std::vector<std::shared_ptr<rt::Object>> arr;  ///< The tables found for amf, in amf order.

  // The object form: members font, format, str, img, amf and arr, with the record fields' names.
  static std::shared_ptr<LanguagePack> fromObject(const rt::Value& object);
};

}  // namespace ui
