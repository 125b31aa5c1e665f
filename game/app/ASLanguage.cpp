/*
 * Looks up the built-in texts by language set and code and fills their "%s" places. The fixed
 * table is built once and shared, while the language in force belongs to the single ASLanguage
 * instance, which can be dropped and remade with its defaults.
 */
#include "game/app/ASLanguage.h"

#include <map>
#include <memory>

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/internal/ASLanguageTexts.h"
#include "lib/util/StringReplace.h"

namespace app {
namespace {

constexpr std::string_view kFallback = ::app::kLanguageZh;

// A reference obtained from o() is valid until forgetInstance empties this slot.
std::unique_ptr<ASLanguage>& slot() {
  static std::unique_ptr<ASLanguage> instance;
  return instance;
}

// Back to the defaults; made again on first use.
void forgetInstance() { slot().reset(); }

using Table = std::map<std::string, std::string, std::less<>>;

const Table& table() {
  static const Table t = [] {
    Table out;
    // The key is set, underscore, code: "zh_cn" and "0035" give "zh_cn_0035", the form entry
    // builds. Of two rows with the same key, emplace keeps the first.
    for (const auto& e : internal::kStartupTexts) out.emplace(std::string(e.set) + "_" + std::string(e.code), std::string(e.text));
    return out;
  }();
  return t;
}

std::string fill(std::string_view text, const std::vector<rt::Value>& values) {
  // Without values the text is returned untouched, "%s" included.
  if (values.empty()) return std::string(text);
  return lib::StringReplace::mateUseArr(std::string(text), "%s", values);
}

}  // namespace

RT_CLASS_WIDE_STATE(forgetInstance);

ASLanguage& ASLanguage::o() {
  auto& s = slot();
  if (!s) s.reset(new ASLanguage());
  return *s;
}

std::string_view ASLanguage::entry(std::string_view set, std::string_view code) {
  std::string key;
  key.reserve(set.size() + 1 + code.size());
  key.append(set).append("_").append(code);
  auto it = table().find(key);
  // The view points into the static table and so outlives the instance.
  return it == table().end() ? std::string_view() : std::string_view(it->second);
}

const std::vector<std::string>& ASLanguage::sets() {
  static const std::vector<std::string> s = {"zh_cn", "zh_tw", "id_id", "vi_vn", "ko_kr", "dt_zh_cn"};
  return s;
}

std::string ASLanguage::getStrArr(std::string_view code, const std::vector<rt::Value>& values) const {
  if (!defaultName.empty()) {
    std::string text = fill(entry(defaultName, code), values);
    // An empty result counts as missing, whether the row is absent or blank. If the fallback set
    // lacks the code too, the caller gets "".
    if (!text.empty()) return text;
  }
  frame::g::log().pushLog(frame::LogSource::ofClass("ASLanguage"), frame::LogType::_ErrorLog,
                          "程序多语言缺少配置 : " + std::string(code));
  return fill(entry(kFallback, code), values);
}

}  // namespace app
