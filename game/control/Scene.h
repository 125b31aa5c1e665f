#pragma once
// Typed calls of the scene bridges the main stage answers: modules and windows are named by their asset-list
// item, and only the stage puts them on the display or takes them off. Callers below the stage reach it
// through these, never through the bridge keys.
//
// EXAMPLE
//   if (auto alert = scene::openWindowAs<IGameAlert>("view_gameAlert")) alert->setContent(text);
//   scene::closeWindow(sharedAs(this));

#include <memory>
#include <string_view>

#include "engine/value/NativeObject.h"

namespace scene {

// Closes every window and puts the item's module in the centre; `topMask` covers the top bar meanwhile.
void switchModule(std::string_view item, bool topMask = false);
// Pushes the item's window (or brings it to the top when it is open) and returns it; null when no stage
// answers or the item cannot be made.
std::shared_ptr<rt::NativeObject> openWindow(std::string_view item);
// The window as `T`, null when it is none.
template <typename T>
std::shared_ptr<T> openWindowAs(std::string_view item) {
  return std::dynamic_pointer_cast<T>(openWindow(item));
}
// Takes an open window off the stack; a window that is not open is left alone.
void closeWindow(const std::shared_ptr<rt::NativeObject>& window);
void closeAllWindows();

}  // namespace scene
