#pragma once
// ASLanguage: the texts the program shows before its language pack is loaded, or when it cannot be loaded
// at all (loading captions, failed-start prompts, the connection and update prompts), by four-digit code in
// six language sets, plus the language set in force and the folder of the shipped data pack.
//
// EXAMPLE:
//   app::ASLanguage::o().defaultName = "ko_kr";
//   std::string text = app::ASLanguage::o().getStr("0035", "1.5 MB");
//
// A code missing from the set in force falls back to "zh_cn" with one error line per lookup.

#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"

namespace app {

// The language a code missing from the set in force falls back to.
inline constexpr std::string_view kLanguageZh = "zh_cn";

class ASLanguage {
 public:
  static ASLanguage& o();

  std::string defaultName{kLanguageZh};
  const std::string defaultGfile = "assets";

  std::string getStrArr(std::string_view code, const std::vector<rt::Value>& values) const;
  template <typename... V>
  std::string getStr(std::string_view code, const V&... values) const {
    return getStrArr(code, std::vector<rt::Value>{rt::Value(values)...});
  }

  // The built-in text of a set, unfilled; "" when the set has no such code.
  static std::string_view entry(std::string_view set, std::string_view code);
  // The sets, the fall-back first.
  static const std::vector<std::string>& sets();

 private:
  ASLanguage() = default;
};

}  // namespace app
