#include "game/view/strengthen/RowParts.h"

#include "game/model/rules/cards/CardRules.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::strengthen {

std::string lang(std::string_view id) { return ui::language().getString(id); }

std::shared_ptr<ui::BitmapText> nameLabel(rt::DisplayObjectContainer& parent, double x, double y, int32_t quality,
                                          uint32_t nameId) {
  const auto style = model::cards::qualityNameStyle(quality);
  if (style.empty()) return nullptr;
  return kit::label(parent, {.name = "name", .x = x, .y = y, .text = style, .values = {rt::Value(lang(std::to_string(nameId)))}});
}

std::string vocationPicture(uint32_t profession) {
  if (profession < 1 || profession > 5) return {};
  return "art/vocation" + std::to_string(profession) + ".png";
}

std::string amountText(const model::rules::Amount& amount, std::string_view unitId) {
  if (!amount.tenThousands) return std::to_string(amount.number);
  return std::to_string(amount.number) + lang(unitId);
}

}  // namespace view::strengthen
