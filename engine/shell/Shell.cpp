#include "engine/shell/Shell.h"

#include <utility>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Stage.h"
#include "engine/render/StageRenderer.h"

namespace rt {

std::unique_ptr<Shell> Shell::create(ShellOptions options) {
  std::unique_ptr<Window> window;
  if (!options.headless) {
    options.window.stageWidth = options.stageWidth;
    options.window.stageHeight = options.stageHeight;
    Result<std::unique_ptr<Window>> opened = Window::openSdl(options.window);
    if (opened.ok()) {
      window = std::move(opened).value();
    } else {
      logInfo("shell: {}; running headless", opened.status().message());
    }
  }
  return createWithWindow(std::move(options), std::move(window));
}

std::unique_ptr<Shell> Shell::createWithWindow(ShellOptions options, std::unique_ptr<Window> window) {
  return std::unique_ptr<Shell>(new Shell(std::move(options), std::move(window)));
}

Shell::Shell(ShellOptions options, std::unique_ptr<Window> window)
    : options_(std::move(options)), window_(std::move(window)) {
  if (!options_.clock) options_.clock = std::make_shared<RealClock>();
  loop_ = std::make_unique<FrameLoop>(options_.clock, options_.frameRate);
  services_ = std::make_unique<Services>(*loop_, options_.audioDevice);
  stage_ = Stage::create(*loop_, options_.stageWidth, options_.stageHeight);
  renderer_ = std::make_unique<StageRenderer>(options_.stageWidth, options_.stageHeight);
  // Registered after the stage's own phase callbacks: input lands after its hover refresh, and the frame is
  // drawn after its RENDER broadcast.
  inputPhase_ = loop_->onPhase(FramePhase::Input, [this] { feedInput(); });
  renderPhase_ = loop_->onPhase(FramePhase::Render, [this] { renderFrame(); });
}

Shell::~Shell() {
  inputPhase_.reset();
  renderPhase_.reset();
  // The stage and the renderer go before the loop they run on.
  window_.reset();
  renderer_.reset();
  stage_.reset();
  services_.reset();
}

void Shell::run(uint64_t frames) { loop_->run(frames); }

void Shell::feedInput() {
  if (!window_) return;
  for (const WindowEvent& e : window_->pollEvents()) {
    switch (e.kind) {
      case WindowEvent::Kind::PointerDown:
        if (e.primary) stage_->injectMouseDown(e.x, e.y);
        break;
      case WindowEvent::Kind::PointerMove:
        // A second finger does not move the pointer; the mouse moves it with any button.
        if (e.primary || !e.touch) stage_->injectMouseMove(e.x, e.y);
        break;
      case WindowEvent::Kind::PointerUp:
        if (e.primary) stage_->injectMouseUp(e.x, e.y);
        break;
      case WindowEvent::Kind::Wheel:
        stage_->injectMouseMove(e.x, e.y);
        stage_->injectWheel(e.delta);
        break;
      case WindowEvent::Kind::KeyDown:
        stage_->injectKeyDown(e.keyCode, e.charCode);
        break;
      case WindowEvent::Kind::KeyUp:
        stage_->injectKeyUp(e.keyCode, e.charCode);
        break;
      case WindowEvent::Kind::Text:
        stage_->injectTextInput(e.text);
        break;
      case WindowEvent::Kind::Resize:
        // The window letterboxes the stage anew: this frame shows it whole, drawn or not. The stage keeps
        // its design size.
        unshownWhole_ = true;
        break;
      case WindowEvent::Kind::Quit:
        loop_->quit();
        break;
    }
  }
  window_->setTextInput(stage_->focusWantsTextInput());
  stage_->setSoftKeyboardShown(window_->screenKeyboardShown());
}

void Shell::renderFrame() {
  if (renderer_->render(*stage_)) noteDrawn();
  if (!window_ || (!unshownWhole_ && unshown_.empty())) return;
  window_->present(renderer_->pixels(), {unshownWhole_, unshown_});
  unshownWhole_ = false;
  unshown_.clear();
  ++framesPresented_;
}

void Shell::noteDrawn() {
  if (!window_ || unshownWhole_) return;
  if (renderer_->changedWhole()) {
    unshownWhole_ = true;
    unshown_.clear();
  } else {
    // None when it drew the same pixels again.
    unshown_.insert(unshown_.end(), renderer_->changedBoxes().begin(), renderer_->changedBoxes().end());
  }
}

Status Shell::writeScreenshot(const std::string& path) {
  // What this draws is the window's next frame's too.
  if (renderer_->render(*stage_)) noteDrawn();
  return renderer_->writePng(path);
}

}  // namespace rt
