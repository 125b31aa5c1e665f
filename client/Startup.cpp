#include "client/Startup.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/app/NetworkWait.h"
#include "engine/app/PlatformFacts.h"
#include "engine/base/RuntimeLog.h"
#include "engine/device/ApplicationExit.h"
#include "engine/fs/Directories.h"
#include "engine/shell/Shell.h"
#include "frame/g.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "game/ane/AdapterMakers.h"
#include "game/app/MainFrame.h"
#include "game/app/MainFrameMobile.h"
#include "game/app/SplashIndex.h"
#include "game/app/StartupWiring.h"
#include "game/view/Neighbours.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/ViewTypes.h"

// Fontconfig keeps its configuration until the process ends; the leak checker of sanitized builds is told.
// Both programs link this file for their start-up, so both carry it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace client {
namespace {

void setDirectories(const Options& options) {
  rt::Directories dirs = rt::Directories::fromEnvironment();
  if (!options.installDir.empty()) dirs.application = std::filesystem::absolute(options.installDir);
  if (!options.dataDir.empty()) {
    const auto root = std::filesystem::absolute(options.dataDir);
    dirs.storage = root / "storage";
    dirs.cache = root / "cache";
    dirs.documents = root / "documents";
    for (const auto& d : {dirs.storage, dirs.cache, dirs.documents}) std::filesystem::create_directories(d);
  }
  rt::Directories::set(dirs);
}

// Frames on the manual clock: one frame interval per turn. While the server is awaited a turn lasts that
// interval of wall time, the frame's own run included: it waits for the network for what the last frame
// left of it. So no reply times out sooner than on the wall clock, nor much later (a request answered past
// its time-out is timed out as it would be on the wall clock).
void runManual(rt::Shell& shell, rt::ManualClock& clock, uint64_t frames) {
  auto& loop = shell.loop();
  auto turn = std::chrono::steady_clock::now();
  for (uint64_t n = 0; (frames == 0 || n < frames) && !loop.quitRequested(); ++n) {
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - turn).count();
    rt::waitForNetwork(std::max(0.0, loop.frameIntervalMs() - spent));
    turn = std::chrono::steady_clock::now();
    clock.advance(loop.frameIntervalMs());
    loop.runFrame();
  }
}

}  // namespace

Parsed parseOption(int argc, char** argv, int& i, Options& out) {
  const std::string a = argv[i];
  const bool hasValue = i + 1 < argc;
  if (a == "--headless") {
    out.headless = true;
  } else if (a == "--manual-clock") {
    out.manualClock = true;
  } else if (a == "--frames" && hasValue) {
    char* end = nullptr;
    out.frames = std::strtoull(argv[++i], &end, 10);
    if (end == argv[i] || *end != '\0') return Parsed::Bad;
  } else if (a == "--install-dir" && hasValue) {
    out.installDir = argv[++i];
  } else if (a == "--data-dir" && hasValue) {
    out.dataDir = argv[++i];
  } else if (a == "--screenshot" && hasValue) {
    out.screenshot = argv[++i];
  } else if (a == "--log-file" && hasValue) {
    out.logFile = argv[++i];
  } else if (a == "--os" && hasValue) {
    out.os = argv[++i];
  } else {
    return Parsed::NotMine;
  }
  return Parsed::Yes;
}

Program::Program(const Options& options) : options_(options) {
  setDirectories(options_);
  if (!options_.os.empty()) rt::platformFacts().os = options_.os;

  rt::ShellOptions shellOptions;
  shellOptions.headless = options_.headless;
  shellOptions.window.title = "client";
  if (options_.manualClock) shellOptions.clock = manual_ = std::make_shared<rt::ManualClock>();
  shell_ = rt::Shell::create(shellOptions);
  // The framework reaches the loop, tweens, HTTP and sound through the shell's services, and lets go of
  // them before the shell goes.
  frame::g::attach(&shell_->services());
  frame::g::loader().setInstallDirectory(rt::Directories::current().application);
  app::installLowerLayers();
  view::registerViewTypes();  // the asset list names the screens by class
  // The screens reach the program's pictures, sounds, toasts, tables and models through these.
  view::installServices(std::make_shared<view::ProgramScreenServices>());
  // The edition's store and platform adapters, over the stand-in SDKs of this platform.
  ane::installAdapters();

  app::StartupOptions startup;
  view::fillStartup(startup);
  startup.onLoginWindow = [this] {
    reachedLogin_ = true;
    if (onLogin_) onLogin_();
  };
  // The splash comes first; the phone build's root follows its background picture.
  splash_ = app::SplashIndex::create(shell_->loop(), shell_->services().tweens(),
                                     [this, startup = std::move(startup)]() mutable -> std::shared_ptr<rt::DisplayObject> {
    // The edition picks the root: the Indonesian builds' shows its own texts from the first screen.
    mainFrame_ = app::createMobileRoot(app::installedEditionKey(rt::Directories::current().application),
                                       shell_->loop(), shell_->services().tweens(), shell_->stagePointer(),
                                       std::move(startup));
    return mainFrame_;
  });
  shell_->stage().addChild(splash_);

  // The log goes to its file entry by entry: the start-up empties the in-memory ring once the game is
  // entered, sometimes within the frame that logged a scripted run's last lines.
  if (!options_.logFile.empty()) {
    logOut_.open(options_.logFile, std::ios::binary | std::ios::trunc);
    if (!logOut_) {
      rt::logError("client: cannot write the log file {}", options_.logFile);
    } else {
      for (const auto& entry : frame::g::log().entries()) logOut_ << frame::g::log().textOf(*entry) << "\n";
      logging_ = frame::g::log().onEntry([this](const frame::LogEntry& entry) {
        logOut_ << frame::g::log().textOf(entry) << "\n";
        logOut_.flush();
      });
    }
  }
}

int Program::run() {
  if (manual_) runManual(*shell_, *manual_, options_.frames);
  else shell_->run(options_.frames);
  int code = rt::ApplicationExit::requestedCode().value_or(0);
  if (!options_.screenshot.empty()) {
    rt::Status written = shell_->writeScreenshot(options_.screenshot);
    if (!written.ok()) {
      rt::logError("client: screenshot not written: {}", written.toString());
      code = code == 0 ? 1 : code;
    }
  }
  return code;
}

Program::~Program() {
  logging_.reset();
  // Everything the start-up made borrows the shell's services: it goes first, then the services leave.
  if (mainFrame_ && mainFrame_->parent()) mainFrame_->parent()->removeChild(mainFrame_);
  mainFrame_.reset();
  shell_->stage().removeChild(splash_);
  splash_.reset();
  // The kit's facade holds the root (the main frame, whatever point the start-up reached), whose screens
  // still talk to the framework as they go: it goes before the framework, never at program exit.
  app::releaseLowerLayers();
  frame::g::release();
  frame::g::attach(nullptr);
}

}  // namespace client
