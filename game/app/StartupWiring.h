#pragma once
// The installers through which the lower layers reach the higher ones, run once per framework instance
// before the start-up (client/Startup.cpp; tests after a framework reset).

#include <functional>

namespace app {

// Display tools, the language manager, the loader's data-file nodes, the data packs' error reports and
// asset publishing, and the system pointer's hook (`showPointer` shows or hides the window's pointer;
// empty keeps only the state).
void installLowerLayers(std::function<void(bool visible)> showPointer = {});
// Lets go of what the start-up left in the lower layers' class-wide places (the kit's facade holds the
// root, whatever point the start-up reached). Called before the framework is released: those screens
// still talk to it as they go.
void releaseLowerLayers();

}  // namespace app
