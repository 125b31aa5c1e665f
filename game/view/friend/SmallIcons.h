#pragma once
// Gives a small card or equipment icon of the friend screens back to the pool of its own family and takes
// it off its parent; the pointer is left empty.

#include <memory>

#include "engine/display/DisplayObject.h"

namespace view::friends {

void dropSmallIcon(std::shared_ptr<rt::DisplayObject>& icon);

}  // namespace view::friends
