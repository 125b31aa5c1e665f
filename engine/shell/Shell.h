#pragma once
// The application shell: the frame loop on its clock, the services on it (tweens, HTTP, sound), the stage
// and its renderer, and optionally a window. Each frame, window input goes into the stage in the Input phase; in the Render
// phase the stage is drawn off screen (only when it changed) and the window shows the new frame. Without a
// window (headless, or when no window can be opened) the same frames run and the last one can be written as
// PNG.
//
// EXAMPLE:
//   rt::ShellOptions options;
//   options.headless = true;
//   auto shell = rt::Shell::create(options);
//   shell->stage().setColor(0x203040);
//   shell->run(48);                       // two seconds at 24 fps on the real clock
//   shell->writeScreenshot("frame.png");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Status.h"
#include "engine/base/Subscription.h"
#include "engine/services/Services.h"
#include "engine/shell/Window.h"

namespace rt {

class Stage;
class StageRenderer;

struct ShellOptions {
  int stageWidth = 640;
  int stageHeight = 1136;
  double frameRate = 24;
  // No window at all; otherwise a window is tried and the shell falls back to headless when it fails.
  bool headless = true;
  // The clock the loop runs on; a real clock when null. Tests pass a ManualClock.
  std::shared_ptr<Clock> clock;
  // The audio device, opened at the first play; the system's through SDL when empty.
  SoundMixer::DeviceFactory audioDevice;
  WindowOptions window;
};

class Shell {
 public:
  static std::unique_ptr<Shell> create(ShellOptions options);
  // A shell that shows its frames in `window` (tests pass a scripted window).
  static std::unique_ptr<Shell> createWithWindow(ShellOptions options, std::unique_ptr<Window> window);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  FrameLoop& loop() { return *loop_; }
  Services& services() { return *services_; }
  TweenManager& tweens() { return services_->tweens(); }
  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePointer() const { return stage_; }
  StageRenderer& renderer() { return *renderer_; }
  bool hasWindow() const { return window_ != nullptr; }

  // Runs frames at the frame rate until the window closes, quit(), or `frames` frames (0: no limit).
  void run(uint64_t frames = 0);
  // Frames shown in the window so far (a frame whose stage did not change, or changed to the same pixels, is
  // not shown again).
  uint64_t framesPresented() const { return framesPresented_; }

  // Renders the current state of the stage and writes it as PNG.
  Status writeScreenshot(const std::string& path);

 private:
  Shell(ShellOptions options, std::unique_ptr<Window> window);
  void feedInput();
  void renderFrame();
  // Adds what the renderer's last frame changed to what the window has not shown yet.
  void noteDrawn();

  ShellOptions options_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<Services> services_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<StageRenderer> renderer_;
  std::unique_ptr<Window> window_;
  uint64_t framesPresented_ = 0;
  // What the frames drawn since the window's last changed: all of it (also after the window was resized), or
  // these boxes.
  bool unshownWhole_ = true;
  std::vector<PixelBox> unshown_;
  // Declared last: the loop callbacks use everything above.
  Subscription inputPhase_;
  Subscription renderPhase_;
};

}  // namespace rt
