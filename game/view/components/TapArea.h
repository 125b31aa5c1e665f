#pragma once
// A transparent area of a row that a tap tells apart by its name (kit::rowTap), over whatever the row shows
// there: an icon's area answers as the icon even where a mark or a ring lies on it, or its art is missing.
//
// EXAMPLE:
//   iconArea_ = kit::tapArea({.name = kit::kIconPart, .x = 20, .w = 100, .h = kRowHeight});
//   ...
//   addChild(iconArea_);   // last in a filling, so it stands over the row's parts

#include <memory>

#include "engine/display/Shape.h"
#include "game/view/components/Kit.h"

namespace view::kit {

std::shared_ptr<rt::Shape> tapArea(const Frame& f);
// The same, added on top of `row`'s parts (a filling makes it last).
std::shared_ptr<rt::Shape> tapArea(rt::DisplayObjectContainer& row, const Frame& f);

}  // namespace view::kit
