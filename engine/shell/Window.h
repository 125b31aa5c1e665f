#pragma once
// A desktop window that shows the stage's pixels and reports input. The SDL2 backend lives in the .cpp;
// nothing SDL shows here. The window letterboxes the stage into its area and maps pointer positions back
// to stage pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/shell/WindowEvent.h"

namespace rt {

struct WindowOptions {
  std::string title = "client";
  int stageWidth = 640;  ///< Stage pixels shown.
  int stageHeight = 1136;
  double scale = 0.5;  ///< Initial window size relative to the stage; the window can be resized.
};

class Window {
 public:
  virtual ~Window() = default;
  // Shows premultiplied ARGB32 pixels (native-endian 32-bit words, as cairo keeps them) of the stage size.
  virtual void present(const uint8_t* pixels, int width, int height, int stride) = 0;
  // Everything that happened since the last call, oldest first.
  virtual std::vector<WindowEvent> pollEvents() = 0;
  // Turns text input (and the platform's input method) on while a text field has the focus.
  virtual void setTextInput(bool on) = 0;
  // Whether the platform's on-screen keyboard is showing; false where there is none.
  virtual bool screenKeyboardShown() const { return false; }
  // Drawable size in window pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Opens an SDL2 window; fails when there is no display (the caller then runs headless).
  static Result<std::unique_ptr<Window>> openSdl(const WindowOptions& options);
};

}  // namespace rt
