/*
 * Turns a quality into a language text id by the card rules, and looks up only ids that exist.
 */
#include "game/enums/CardQuality.h"

#include "game/model/rules/cards/CardRules.h"
#include "ui/language/LanguageManage.h"

namespace enums {

std::string CardQuality::getQualityWordByType(int32_t quality) {
  const std::string_view id = model::cards::qualityWord(quality);
  return id.empty() ? std::string() : ui::language().getString(id);
}

}  // namespace enums
