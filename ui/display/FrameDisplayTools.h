#pragma once
// Installs this layer's display search, clip positioning and child removal into the framework's
// g::tool().display, which sits below the UI layer and cannot reach them itself. Start-up calls it once.

namespace ui {

void installDisplayTools();

}  // namespace ui
