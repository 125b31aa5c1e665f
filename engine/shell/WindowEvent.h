#pragma once
// Input from a window in the runtime's terms: stage coordinates, the platform's key codes, UTF-8 text.
// The window backend makes these; the shell hands them to the stage.

#include <cstdint>
#include <string>

namespace rt {

struct WindowEvent {
  enum class Kind : uint8_t {
    PointerDown,  ///< A mouse button or a finger goes down at (x, y).
    PointerMove,
    PointerUp,
    Wheel,    ///< `delta` lines, positive away from the user.
    KeyDown,  ///< `keyCode` (platform code), `charCode` when the key types one ASCII character.
    KeyUp,
    Text,    ///< Committed text input (IME included) in `text`.
    Resize,  ///< The window's drawable area is now `width` × `height` pixels.
    Quit,    ///< The user closed the window.
  };

  Kind kind = Kind::Quit;
  double x = 0;  ///< Stage pixels.
  double y = 0;
  int pointerId = 0;  ///< 0 for the mouse; touches count from 1.
  bool touch = false;
  bool primary = true;  ///< The left button, or the first finger.
  int delta = 0;
  uint32_t keyCode = 0;
  uint32_t charCode = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  std::string text;
  int width = 0;
  int height = 0;
};

}  // namespace rt
