#pragma once
// A row's tap area: an invisible part over a stretch of a guild row that no single widget covers (the
// details or action column), named so that the list's tap names it to the screen.

#include <memory>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"

namespace view::alliance {

// Over `row` from `left` to `right` across and `top` to `bottom` down, the whole unit at the right and
// bottom edges included; added on top of the row's parts, so a fill makes it last.
std::shared_ptr<rt::Sprite> tapArea(rt::DisplayObjectContainer& row, std::string_view name, double left, double top,
                                    double right, double bottom);

}  // namespace view::alliance
