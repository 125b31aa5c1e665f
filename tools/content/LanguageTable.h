#pragma once
// The one source table of the language packs: text id to its texts in every shipped language.
//
// Source form (content/language/texts.json):
//   {"languages": ["zh_cn", ...], "fonts": ["FONT1", ...],
//    "texts": {"GWE00005": ["text in zh_cn", "text in zh_tw", ...],        one text per language, in order
//              "GWD004100": {"style": {"color": [65280], "size": 22}},     a style, the same in every language
//              "GWA00001": {"texts": [...], "style": {"x": 150, "y": 12}}},     texts with a style and a place
//    "images": {"img_mp_1": "art/img_mp_1.png"}}                             image id to its data-pack picture
// Texts use "%s" for the values filled in when shown.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Value.h"

namespace content {

class LanguageTable {
 public:
  // Refuses a table with a text missing or empty in any language, or an entry of another form.
  static rt::Result<LanguageTable> parse(const rt::Value& source);

  const std::vector<std::string>& languages() const { return languages_; }
  bool has(const std::string& id) const { return entries_.count(id) != 0; }
  // A style alone draws nothing: an id the program shows needs texts, "%s" where it only styles values.
  bool hasTexts(const std::string& id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.texts.empty();
  }
  std::vector<std::string> ids() const;

  // The pack object of one language, as the language loader reads it from a data pack: font, format,
  // str and img members.
  rt::Result<rt::Value> packFor(const std::string& language) const;

 private:
  struct Entry {
    std::vector<std::string> texts;  // by language; empty for a style alone
    rt::Value style;
  };
  std::vector<std::string> languages_;
  std::vector<std::string> fonts_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::string> images_;  // image id to the data-pack path of its picture
  std::map<std::string, rt::Value> formats_;   // format id to its style object
};

}  // namespace content
