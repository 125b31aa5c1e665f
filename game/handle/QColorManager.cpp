/*
 * Gets a style key for a quality or grade from the card rules, and for names has the language
 * manager fill that style with the text of a language id. A quality may have no style, and then
 * nothing is drawn. Icons bypass the styles and come from the data pack by path.
 */
#include "game/handle/QColorManager.h"

#include "engine/display/BitmapData.h"
#include "engine/display/text/TextField.h"
#include "game/app/AllData.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/cards/SkillRules.h"
#include "ui/display/BitmapText.h"
#include "ui/display/BitmapTextField.h"
#include "ui/language/LanguageManage.h"

namespace handle {

std::shared_ptr<ui::BitmapTextField> QColorManager::setTextitmapByQuality(int32_t quality,
                                                                          const std::shared_ptr<rt::TextField>& field,
                                                                          const std::string& languageId) {
  const std::string_view style = model::cards::qualityNameStyle(quality);
  if (style.empty() || !field) return nullptr;
  auto& language = ui::language();
  // The id is resolved to its text first, and that text is the single argument filling the style.
  return language.setBitmapField(field, std::string(style), {rt::Value(language.getString(languageId))});
}

std::shared_ptr<ui::BitmapText> QColorManager::getBitmapTextByQuality(int32_t quality, const std::string& languageId) {
  const std::string_view style = model::cards::qualityNameStyle(quality);
  if (style.empty()) return nullptr;
  auto& language = ui::language();
  return language.getBitmapField(std::string(style), {rt::Value(language.getString(languageId))});
}

std::string_view QColorManager::getSkillquality(int32_t grade) {
  // Negative grades are treated as grade 0, since the cast would turn -1 into 4294967295.
  return grade < 0 ? model::cards::formationNameStyle(0) : model::cards::formationNameStyle(static_cast<uint32_t>(grade));
}

std::string_view QColorManager::getActiveSkillquality(int32_t grade) {
  return grade < 0 ? model::cards::skillNameStyle(0) : model::cards::skillNameStyle(static_cast<uint32_t>(grade));
}

std::shared_ptr<rt::BitmapData> QColorManager::getZhiyeBmpbyType(int32_t vocation) {
  // Checked before the path is built, so 0 or 6 returns null without a file being asked for.
  if (vocation < 1 || vocation > 5) return nullptr;
  return app::AllData::getInstance().file_bitmapData("art/vocation" + std::to_string(vocation) + ".png");
}

}  // namespace handle
