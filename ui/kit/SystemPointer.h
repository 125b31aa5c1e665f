#pragma once

#include "ui/kit/SkinSprite.h"

namespace ui {

// The device's own pointer (the mouse cursor of a desktop build). The runtime has no cursor switch, so
// this keeps the wanted state and tells the hook the shell installs whenever it changes.
class SystemPointer {
 public:
  static bool visible();
  static void show();
  static void hide();
  // Called with the new state on every change; an empty hook only keeps the state.
  static void setHook(std::function<void(bool visible)> hook);
  // Shown, without a hook.
  static void resetForTesting();
};

}  // namespace ui
