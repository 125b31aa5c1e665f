#pragma once
// A desktop window that shows the stage's pixels and reports input. The SDL2 backend lives in the .cpp;
// nothing SDL shows here. The window letterboxes the stage into its area and maps pointer positions back
// to stage pixels. A frame shown brings what changed since the last one: the window scales and sends to
// the display only the pixels those boxes reach.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/PixelBox.h"
#include "engine/display/filters/FilterMath.h"
#include "engine/shell/WindowEvent.h"

namespace rt {

struct WindowOptions {
  std::string title = "client";
  int stageWidth = 640;  ///< Stage pixels shown.
  int stageHeight = 1136;
  double scale = 0.5;  ///< Initial window size relative to the stage; the window can be resized.
};

// What of a frame differs from the frame shown before it: all of it, or only the boxes (stage pixels).
struct FrameChange {
  bool whole = true;
  std::span<const PixelBox> boxes;
};

class Window {
 public:
  virtual ~Window() = default;
  // Shows the stage's frame, premultiplied ARGB32 (native-endian 32-bit words, as cairo keeps them). The
  // window shows all of it whatever `change` says when it has nothing of its own to keep (its first frame,
  // a new size of the frame or of the window).
  virtual void present(const PixelView& frame, const FrameChange& change) = 0;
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
