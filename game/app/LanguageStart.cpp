/*
 * Gives the language layer two picture sources and tests its font by drawing with it. Each source
 * asks for the packs again at every lookup, so it follows a pack set that appears after
 * registration. The font test counts the colours of a drawn text and swaps font ids until two are
 * seen or the last fallback is in place.
 */
#include "game/app/LanguageStart.h"

#include <string>
#include <utility>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "ui/display/BitmapDataUseColor.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/SkinType.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

void userLog(const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), frame::LogType::_UserAction, text);
}

}  // namespace

void serveLanguageImages(std::function<std::shared_ptr<DataPackSets>()> packs) {
  auto& language = ui::language();
  for (bool downloaded : {true, false}) {
    language.config_img_gfile.push_back([packs, downloaded](const std::string& path) {
      auto sets = packs ? packs() : nullptr;
      auto set = sets ? (downloaded ? sets->gfile() : sets->gBase()) : nullptr;
      auto node = set ? set->getPath(path) : nullptr;
      // Also reached while there are no packs at all: null then means that this source has nothing
      // for the path.
      if (!node) return rt::Value::null();
      rt::Value found = set->getPathObj(path);
      // A language image is drawn at once, and may be flattened into a card's picture the same frame: one still
      // waiting for its decoding is decoded now, as the pack's other pictures are.
      if (auto* picture = dynamic_cast<lib::GBitmapData*>(node.get())) picture->decodeNow();
      return found;
    });
  }
}

void checkLanguageFont() {
  auto& language = ui::language();
  auto colours = [&language]() -> size_t {
    auto text = language.getBitmapField("no_font_check");
    auto bitmap = text ? text->bitmapData() : nullptr;
    // A missing text or bitmap counts as one colour, which is below two and so moves on to the
    // next font.
    return bitmap ? ui::BitmapDataUseColor::getAllColor(*bitmap).size() : 1;
  };
  size_t count = colours();
  if (count >= 2) return userLog("文本字体合格 : 色彩数量 " + std::to_string(count));
  language.copyFontId("FONT1", "FONT2");
  userLog("切换字体 FONT1 -> FONT2");
  count = colours();
  if (count >= 2) return userLog("文本字体更改后合格 : 色彩数量 " + std::to_string(count));
  language.copyFontId("FONT1", "MSYH_Bold");
  language.copyFontId("FONT2", "MSYH_Bold");
  userLog("切换字体 FONT1 -> MSYH_Bold");
  userLog("切换字体 FONT2 -> MSYH_Bold");
  ui::SkinVer::LanguageFontId() = "MSYH_Bold";
}

}  // namespace app
