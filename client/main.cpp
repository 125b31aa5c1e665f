// The client program.
//   client [--headless] [--frames N] [--screenshot PATH]
// runs the stage (640 x 1136 at 24 frames per second on the real clock) in a window, or without one with
// --headless or when no window can be opened; stops after N frames when given, and then writes the last
// frame as PNG to PATH. Until the game's layers exist the stage shows a loading placeholder.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/base/RuntimeLog.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/TextFormat.h"
#include "engine/shell/Shell.h"
#include "frame/g.h"

// Fontconfig keeps its configuration until the process ends; the leak checker of sanitized builds is told.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr uint32_t kBackground = 0x14202C;

struct Arguments {
  bool headless = false;
  uint64_t frames = 0;
  std::string screenshot;
};

bool parse(int argc, char** argv, Arguments& out) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      out.headless = true;
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      char* end = nullptr;
      out.frames = std::strtoull(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0') return false;
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      out.screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

// "loading" over a pulsing bar in the middle of the stage, on the stage colour.
void showPlaceholder(rt::Shell& shell) {
  rt::Stage& stage = shell.stage();
  stage.setColor(kBackground);
  auto bar = stage.addChild(rt::Shape::create());
  auto& g = bar->graphics();
  g.beginFill(0x3C8CDC);
  g.drawRoundRect(-120, -12, 240, 24, 24, 24);
  g.endFill();
  bar->setX(stage.stageWidth() / 2);
  bar->setY(stage.stageHeight() / 2);

  auto caption = stage.addChild(rt::TextField::create());
  caption->setSelectable(false);
  caption->setDefaultTextFormat(rt::TextFormat(std::nullopt, 32, 0xDCE6F0));
  caption->setAutoSize("left");
  caption->setText("loading");
  caption->setX((stage.stageWidth() - caption->width()) / 2);
  caption->setY(stage.stageHeight() / 2 - 30 - caption->height());

  // Fades out and in for as long as the placeholder stays.
  auto pulse = std::make_shared<std::function<void(double)>>();
  std::weak_ptr<rt::Shape> weakBar = bar;
  *pulse = [&shell, weakBar, weakPulse = std::weak_ptr(pulse)](double alpha) {
    auto target = weakBar.lock();
    auto again = weakPulse.lock();
    if (!target || !again) return;
    rt::TweenVars vars;
    vars.set("alpha", alpha);
    vars.ease = rt::Ease::sineInOut();
    vars.onComplete = [again, alpha] { (*again)(alpha < 1 ? 1 : 0.3); };
    shell.tweens().to(target, 0.8, std::move(vars));
  };
  (*pulse)(0.3);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: client [--headless] [--frames N] [--screenshot PATH]\n");
    return 2;
  }
  rt::ShellOptions options;
  options.headless = args.headless;
  options.window.title = "client";
  auto shell = rt::Shell::create(options);
  // The framework reaches the loop, tweens, HTTP and sound through the shell's services, and lets go of
  // them before the shell goes.
  frame::g::attach(&shell->services());
  showPlaceholder(*shell);
  shell->run(args.frames);
  int code = 0;
  if (!args.screenshot.empty()) {
    rt::Status written = shell->writeScreenshot(args.screenshot);
    if (!written.ok()) {
      rt::logError("client: screenshot not written: {}", written.toString());
      code = 1;
    }
  }
  frame::g::attach(nullptr);
  return code;
}
