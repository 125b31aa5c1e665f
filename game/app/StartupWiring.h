#pragma once
// The installers through which the lower layers reach the higher ones, run once per framework instance
// before the start-up (client/main.cpp; tests after a framework reset).

#include <functional>

namespace app {

// Display tools, the language manager, the loader's data-file nodes, the data packs' error reports and
// asset publishing, and the system pointer's hook (`showPointer` shows or hides the window's pointer;
// empty keeps only the state).
void installLowerLayers(std::function<void(bool visible)> showPointer = {});

// Registers the configuration tables that the registry builds by name; call before it is built.

}  // namespace app
