#include "engine/shell/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/shell/internal/SdlKeyCodes.h"

namespace rt {
namespace {

// The stage's frame as a texture: opaque, so copied without blending.
SDL_Texture* createTexture(SDL_Renderer* renderer, Uint32 format, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

class SdlWindow final : public Window {
 public:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, int stageWidth,
            int stageHeight)
      : window_(window),
        renderer_(renderer),
        texture_(texture),
        format_(format),
        stageWidth_(stageWidth),
        stageHeight_(stageHeight) {}

  ~SdlWindow() override {
    SDL_StopTextInput();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void present(const uint8_t* pixels, int width, int height, int stride) override {
    if (width != stageWidth_ || height != stageHeight_) {
      // The stage changed size: a new texture, and the letterbox follows.
      SDL_Texture* texture = createTexture(renderer_, format_, width, height);
      if (!texture) return;
      SDL_DestroyTexture(texture_);
      texture_ = texture;
      stageWidth_ = width;
      stageHeight_ = height;
      SDL_RenderSetLogicalSize(renderer_, width, height);
    }
    SDL_UpdateTexture(texture_, nullptr, pixels, stride);
    redraw();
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
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
  }
  int height() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
  }

 private:
  void redraw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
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
          redraw();
          out.kind = WindowEvent::Kind::Resize;
          out.width = width();
          out.height = height();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          redraw();  // the last frame again; the stage need not render for it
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
        // Mouse positions already come in logical (stage) pixels once a logical size is set.
        out.x = e.button.x;
        out.y = e.button.y;
        modifiers(out);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        out.kind = WindowEvent::Kind::PointerMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        modifiers(out);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        out.kind = WindowEvent::Kind::Wheel;
        out.delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        // The renderer's event watch has already mapped these to logical (stage) pixels.
        out.x = e.wheel.mouseX;
        out.y = e.wheel.mouseY;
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
        // With a logical size set, the renderer normalises finger positions to the letterboxed stage.
        out.x = static_cast<double>(e.tfinger.x) * stageWidth_;
        out.y = static_cast<double>(e.tfinger.y) * stageHeight_;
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
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  Uint32 format_;
  int stageWidth_;
  int stageHeight_;
  std::map<SDL_FingerID, Finger> fingers_;
  int nextTouchId_ = 1;
  bool textInput_ = false;
};

}  // namespace

Result<std::unique_ptr<Window>> Window::openSdl(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The frame is drawn on the CPU and only copied, scaled, to the window: the software renderer into the
  // window's own surface does that without a GL context, which on a display without a GPU brings a whole
  // software GL stack (some 80 MB resident). The surface must not be a GL texture itself either.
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
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  // The frame's words (premultiplied ARGB, opaque) read as the window's own 32-bit RGB format, so the scaled
  // copy goes straight into the window without a conversion.
  const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
  const Uint32 format =
      windowFormat == SDL_PIXELFORMAT_RGB888 ? windowFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = renderer ? createTexture(renderer, format, options.stageWidth, options.stageHeight) : nullptr;
  if (!texture) {
    Status status = unavailable("no window renderer: {}", SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
  }
  SDL_RenderSetLogicalSize(renderer, options.stageWidth, options.stageHeight);
  SDL_StopTextInput();  // off until a text field takes the focus
  return std::unique_ptr<Window>(
      std::make_unique<SdlWindow>(window, renderer, texture, format, options.stageWidth, options.stageHeight));
}

}  // namespace rt
