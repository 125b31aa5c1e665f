#pragma once
// RowParts: the pieces the strengthening and evolution rows and screens share: a language text, a card name
// in its quality's style, the profession emblem, a hub's tab, a big card picture fitted to its area, the
// shortened amounts, the id lists the scratch record carries and the debug build's offline switch.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"
#include "engine/value/Array.h"
#include "engine/value/Function.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/model/rules/Strengthening.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

// The name text `nameId` (a decimal language id) in the style of `quality`; null for a quality that draws no
// name.
std::shared_ptr<ui::BitmapText> nameLabel(rt::DisplayObjectContainer& parent, double x, double y, int32_t quality,
                                          uint32_t nameId);
// "art/vocation1.png" to "art/vocation5.png"; empty for any other profession.
std::string vocationPicture(uint32_t profession);
// A big card picture (drawn around its origin) centred on (x, y), made small enough for a box of w x h
// (never larger than drawn); the scale it took.
double fitBig(rt::DisplayObject& picture, double x, double y, double w, double h);
// A hub's tab ("art/yellowbtnup.png", "art/yellowbtnon.png"), labelled `text` and named by it, one of
// `group`; `onTap` runs on a tap.
std::shared_ptr<components::TabBtnComponent> hubTab(rt::DisplayObjectContainer& parent, double x, double y,
                                                    std::string_view text,
                                                    const std::shared_ptr<components::SelectGroup>& group,
                                                    rt::Function onTap);
// A card row's portrait: a tap's target over the band of the row where the card's icon stands (x 20 to 120
// unless given, the row's whole height), named kit::kIconPart: made once into `area`, and put over what `row`
// shows now.
inline constexpr double kPortraitFrom = 20, kPortraitTo = 120;
void raisePortrait(rt::DisplayObjectContainer& row, std::shared_ptr<rt::Shape>& area, double from = kPortraitFrom,
                   double to = kPortraitTo);
// The ids of a scratch record's list, and a list of ids for it.
std::vector<uint32_t> idsOf(const std::shared_ptr<rt::Array>& list);
std::shared_ptr<rt::Array> arrayOf(const std::vector<uint32_t>& ids);
// The debug build's offline switch (Debug and DebugOffNet): a window makes up the record of a success itself.
bool offNet();
// An amount as text: the number, or its whole ten-thousands followed by the text of `unitId`.
std::string amountText(const model::rules::Amount& amount, std::string_view unitId);

}  // namespace view::strengthen
