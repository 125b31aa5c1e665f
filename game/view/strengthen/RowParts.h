#pragma once
// RowParts: the pieces the strengthening rows and windows draw alike: a language text, a card name in its
// quality's style, the profession and sect emblems, and the shortened amounts.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "game/model/rules/Strengthening.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

std::string lang(std::string_view id);
// The name text `nameId` (a decimal language id) in the style of `quality`; null for a quality that draws no
// name.
std::shared_ptr<ui::BitmapText> nameLabel(rt::DisplayObjectContainer& parent, double x, double y, int32_t quality,
                                          uint32_t nameId);
// "art/vocation1.png" to "art/vocation5.png"; empty for any other profession.
std::string vocationPicture(uint32_t profession);
// An amount as text: the number, or its whole ten-thousands followed by the text of `unitId`.
std::string amountText(const model::rules::Amount& amount, std::string_view unitId);

}  // namespace view::strengthen
