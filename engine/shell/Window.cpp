#include "engine/shell/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/shell/internal/Letterbox.h"
#include "engine/shell/internal/SdlKeyCodes.h"

namespace rt {
namespace {

class SdlWindow final : public Window {
 public:
  SdlWindow(SDL_Window* window, int stageWidth, int stageHeight) : window_(window) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    letterbox_.fit(stageWidth, stageHeight, w, h);
  }

  ~SdlWindow() override {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void present(const PixelView& frame, const FrameChange& change) override {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    bool whole = change.whole || stale_ || surface != surface_;
    if (!letterbox_.fits(frame.width, frame.height, surface->w, surface->h)) {
      letterbox_.fit(frame.width, frame.height, surface->w, surface->h);
      whole = true;
    }
    surface_ = surface;
    stale_ = false;
    rects_.clear();
    if (whole) {
      rects_.push_back(toRect(letterbox_.whole()));
    } else {
      for (const PixelBox& box : change.boxes)
        if (const PixelBox reached = letterbox_.reach(box); !reached.empty()) rects_.push_back(toRect(reached));
    }
    if (rects_.empty()) return;  // nothing that shows changed
    draw(frame, *surface);
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
  }

  void setTextInput(bool on) override {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }

  bool screenKeyboardShown() const override {
    return SDL_HasScreenKeyboardSupport() == SDL_TRUE && SDL_IsScreenKeyboardShown(window_) == SDL_TRUE;
  }

  std::vector<WindowEvent> pollEvents() override {
    std::vector<WindowEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, events);
    return events;
  }

  int width() const override {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
  }
  int height() const override {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
  }

 private:
  static SDL_Rect toRect(const PixelBox& box) { return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}; }

  // Scales the rectangles of rects_ into the window's surface: straight into its words when they are 32-bit
  // RGB, else through words of our own converted to its format.
  void draw(const PixelView& frame, SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    if (direct) {
      for (const SDL_Rect& r : rects_)
        letterbox_.draw(frame, {r.x, r.y, r.x + r.w, r.y + r.h}, static_cast<uint32_t*>(surface.pixels),
                        surface.pitch / 4);
    } else {
      const int width = letterbox_.width();
      staging_.resize(static_cast<size_t>(width) * letterbox_.height());
      for (const SDL_Rect& r : rects_) {
        letterbox_.draw(frame, {r.x, r.y, r.x + r.w, r.y + r.h}, staging_.data(), width);
        const size_t from = static_cast<size_t>(r.y) * width + r.x;
        auto* to = static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(r.y) * surface.pitch +
                   static_cast<ptrdiff_t>(r.x) * surface.format->BytesPerPixel;
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, staging_.data() + from, width * 4, format, to,
                          surface.pitch);
      }
    }
    if (locked) SDL_UnlockSurface(&surface);
  }

  // A window position (in its own units, which a high-density display counts apart from its pixels) in
  // stage pixels.
  Point stagePoint(double x, double y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const double across = w > 0 ? static_cast<double>(letterbox_.width()) / w : 1;
    const double down = h > 0 ? static_cast<double>(letterbox_.height()) / h : 1;
    return letterbox_.toStage(x * across, y * down);
  }

  void setPoint(WindowEvent& out, double x, double y) const {
    const Point at = stagePoint(x, y);
    out.x = at.x;
    out.y = at.y;
  }

  static void modifiers(WindowEvent& out) {
    const SDL_Keymod mod = SDL_GetModState();
    out.shift = (mod & KMOD_SHIFT) != 0;
    out.control = (mod & KMOD_CTRL) != 0;
    out.alt = (mod & KMOD_ALT) != 0;
  }

  void translate(const SDL_Event& e, std::vector<WindowEvent>& events) {
    WindowEvent out;
    switch (e.type) {
      case SDL_QUIT:
        out.kind = WindowEvent::Kind::Quit;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          out.kind = WindowEvent::Kind::Quit;
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // The surface is new: the next frame shown fills it whole. Pointers map by the new size meanwhile.
          stale_ = true;
          int w = 0, h = 0;
          SDL_GetWindowSizeInPixels(window_, &w, &h);
          letterbox_.fit(letterbox_.stageWidth(), letterbox_.stageHeight(), w, h);
          out.kind = WindowEvent::Kind::Resize;
          out.width = width();
          out.height = height();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          // The surface still holds the last frame, bars and all: it is sent again, the stage not drawn.
          if (!stale_ && surface_) SDL_UpdateWindowSurface(window_);
          return;
        } else {
          return;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the finger events report touches themselves
        out.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
        out.primary = e.button.button == SDL_BUTTON_LEFT;
        setPoint(out, e.button.x, e.button.y);
        modifiers(out);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        out.kind = WindowEvent::Kind::PointerMove;
        setPoint(out, e.motion.x, e.motion.y);
        modifiers(out);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        out.kind = WindowEvent::Kind::Wheel;
        out.delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        setPoint(out, e.wheel.mouseX, e.wheel.mouseY);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        out.kind = e.type == SDL_FINGERDOWN ? WindowEvent::Kind::PointerDown
                   : e.type == SDL_FINGERUP ? WindowEvent::Kind::PointerUp
                                            : WindowEvent::Kind::PointerMove;
        out.touch = true;
        auto it = fingers_.find(e.tfinger.fingerId);
        if (it == fingers_.end()) {
          if (e.type != SDL_FINGERDOWN) return;  // a finger that went down before the window saw it
          const bool first = fingers_.empty();
          it = fingers_.emplace(e.tfinger.fingerId, Finger{nextTouchId_++, first}).first;
        }
        out.pointerId = it->second.id;
        out.primary = it->second.primary;
        if (e.type == SDL_FINGERUP) fingers_.erase(it);
        // Finger positions come as fractions of the window.
        const Point at = letterbox_.toStage(static_cast<double>(e.tfinger.x) * letterbox_.width(),
                                            static_cast<double>(e.tfinger.y) * letterbox_.height());
        out.x = at.x;
        out.y = at.y;
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.kind = e.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
        out.keyCode = internal::platformKeyCode(e.key.keysym.sym);
        out.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        out.control = (e.key.keysym.mod & KMOD_CTRL) != 0;
        out.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        out.charCode = internal::platformCharCode(e.key.keysym.sym, out.shift);
        if (out.keyCode == 0 && out.charCode == 0) return;
        break;
      case SDL_TEXTINPUT:
        out.kind = WindowEvent::Kind::Text;
        out.text = e.text.text;
        if (out.text.empty()) return;
        break;
      default:
        return;
    }
    events.push_back(std::move(out));
  }

  struct Finger {
    int id;
    bool primary;
  };

  SDL_Window* window_;
  internal::Letterbox letterbox_;
  // The surface the last frame went into; a new one (the window resized) takes a whole frame.
  SDL_Surface* surface_ = nullptr;
  bool stale_ = true;
  std::vector<SDL_Rect> rects_;
  std::vector<uint32_t> staging_;
  std::map<SDL_FingerID, Finger> fingers_;
  int nextTouchId_ = 1;
  bool textInput_ = false;
};

}  // namespace

Result<std::unique_ptr<Window>> Window::openSdl(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The window's surface must not be a GL texture: on a display without a GPU a GL context brings a whole
  // software GL stack (some 80 MB resident).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return unavailable("no window: {}", SDL_GetError());
  // Without a display SDL falls back to drivers that draw nowhere; that is no window, unless asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return unavailable("no window: no display (only the {} video driver)", driver);
  }
  const double scale = options.scale > 0 ? options.scale : 1;
  const int w = std::max(1, static_cast<int>(std::lround(options.stageWidth * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(options.stageHeight * scale)));
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Status status = unavailable("no window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
  }
  // The frame is drawn on the CPU and only scaled into the window's own surface, which then sends the
  // rectangles that changed to the display.
  if (!SDL_GetWindowSurface(window)) {
    Status status = unavailable("no window surface: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
  }
  SDL_StopTextInput();  // off until a text field takes the focus
  return std::unique_ptr<Window>(
      std::make_unique<SdlWindow>(window, options.stageWidth, options.stageHeight));
}

}  // namespace rt
