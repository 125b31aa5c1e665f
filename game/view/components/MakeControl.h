#pragma once
// Shared controls made by their item names, as screens make them; a class missing from the asset list
// falls back to a new object of the class itself, so a control is never null.

#include <memory>

#include "game/view/components/DisplayButton.h"

namespace view::components {

std::shared_ptr<DisplayButton> makeDisplayButton();

}  // namespace view::components
