// The client program.
//   client [--headless] [--frames N] [--install-dir DIR] [--data-dir DIR] [--manual-clock] [--until-login]
//          [--screenshot PATH] [--screenshot-dir DIR] [--log-file PATH] [--os TEXT] [--tap-after-login X,Y]
//          [--road] [--road-screens] [--road-step-frames N] [--screen-tour ROUNDS] [--random-taps TAPS[,SEED[,RATE]]]
// runs the start-up on the installed files of DIR (the program's folder by default) in a 640 x 1136 window,
// or without one with --headless or when no window can be opened.
//   --frames N        stops after N frames (0: no limit)
//   --data-dir DIR    keeps the local store, data packs and caches under DIR/storage, DIR/cache, DIR/documents
//                     instead of the user's folders
//   --manual-clock    moves a manual clock one frame interval per frame and sleeps only while a reply or a
//                     transfer is awaited: then it waits for the network, one frame interval of wall time at most
//   --until-login     stops once the start-up reaches the login window (exit 3 when it does not in time)
//   --screenshot PATH, --screenshot-dir DIR (DIR/client.png)   writes the last frame as PNG; with a directory,
//                     also splash.png, loading.png, login.png and home.png as the start-up reaches them
//   --tap-after-login X,Y   taps the stage at X,Y once the login window has stood 40 frames
//   --road            plays the road from the login window through the first campaign fight and back home
//                     (client/Road.h), then ends (exit 4 when a step is not reached); with --screenshot-dir, one
//                     picture per step and the report road.txt there
//   --road-screens    the road's login, then a round of the screens a player opens most, each timed from
//                     its tap to the frame it stands still in (the report's openMs)
//   --road-step-frames N  how long the road waits for a step before it gives up (2400 frames by default)
//   --screen-tour ROUNDS  once the road is home, opens and leaves every screen ROUNDS times (client/ScreenTour.h),
//                     then ends; with --screenshot-dir, the report tour.txt there
//   --random-taps TAPS[,SEED[,RATE]]  once the road is home, taps random points of the stage TAPS times, RATE
//                     a second (12 by default; client/RandomTaps.h), then ends; with --screenshot-dir, the report
//                     taps.txt there
//   --log-file PATH   writes the client's log as it grows
//   --os TEXT         the device's OS text ("Android Linux 3.4.0", "iPhone OS 7.0 iPhone5,2")

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "client/RandomTaps.h"
#include "client/Road.h"
#include "client/ScreenTour.h"
#include "engine/app/NetworkWait.h"
#include "engine/app/PlatformFacts.h"
#include "engine/app/ProcessMemory.h"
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
#include "game/view/home/Index.h"

// Fontconfig keeps its configuration until the process ends; the leak checker of sanitized builds is told.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Frames the login window stands before a scripted tap, so its panels have come in.
constexpr int kTapDelayFrames = 40;
// Frames the home screen stands before its picture, so the centre layer has slid in.
constexpr uint64_t kHomeShotFrames = 30;

// The home screen on the display, once its activation has ended; null before.
const view::home::Index* shownHome(const rt::DisplayObject& object) {
  if (const auto* home = dynamic_cast<const view::home::Index*>(&object)) return home->isAdded() ? home : nullptr;
  const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object);
  if (!container) return nullptr;
  for (const auto& child : container->children())
    if (const auto* home = shownHome(*child)) return home;
  return nullptr;
}

struct Arguments {
  bool headless = false;
  bool manualClock = false;
  bool untilLogin = false;
  bool road = false;
  bool roadScreens = false;
  uint64_t roadStepFrames = 0;
  uint32_t tourRounds = 0;
  uint64_t randomTaps = 0;
  uint32_t tapSeed = 1;
  double tapRate = 12;
  uint64_t frames = 0;
  std::string installDir;
  std::string dataDir;
  std::string screenshot;
  // Headless runs also write splash.png, loading.png, login.png and home.png here as the road reaches them.
  std::string screenshotDir;
  std::string logFile;
  std::string os;
  // A tap at this stage point once the login window has been up for a moment (scripted runs).
  std::optional<std::pair<double, double>> tapAfterLogin;
};

bool parse(int argc, char** argv, Arguments& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--manual-clock") {
      out.manualClock = true;
    } else if (a == "--until-login") {
      out.untilLogin = true;
    } else if (a == "--road") {
      out.road = true;
    } else if (a == "--road-screens") {
      out.road = true;
      out.roadScreens = true;
    } else if (a == "--road-step-frames" && hasValue) {
      char* end = nullptr;
      out.roadStepFrames = std::strtoull(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || out.roadStepFrames == 0) return false;
    } else if (a == "--screen-tour" && hasValue) {
      char* end = nullptr;
      const unsigned long rounds = std::strtoul(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || rounds == 0 || rounds > 100000) return false;
      out.tourRounds = static_cast<uint32_t>(rounds);
      out.road = true;
    } else if (a == "--random-taps" && hasValue) {
      const char* text = argv[++i];
      char* end = nullptr;
      out.randomTaps = std::strtoull(text, &end, 10);
      if (end == text || *text == '-' || out.randomTaps == 0) return false;
      if (*end == ',') {
        const char* seedText = end + 1;
        const unsigned long seed = std::strtoul(seedText, &end, 10);
        if (end == seedText || *seedText == '-' || seed > UINT32_MAX) return false;
        out.tapSeed = static_cast<uint32_t>(seed);
        if (*end == ',') {
          const char* rateText = end + 1;
          out.tapRate = std::strtod(rateText, &end);
          if (end == rateText || !(out.tapRate > 0 && out.tapRate <= 1000)) return false;
        }
      }
      if (*end != '\0') return false;
      out.road = true;
    } else if (a == "--frames" && hasValue) {
      char* end = nullptr;
      out.frames = std::strtoull(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0') return false;
    } else if (a == "--install-dir" && hasValue) {
      out.installDir = argv[++i];
    } else if (a == "--data-dir" && hasValue) {
      out.dataDir = argv[++i];
    } else if (a == "--screenshot" && hasValue) {
      out.screenshot = argv[++i];
    } else if (a == "--screenshot-dir" && hasValue) {
      out.screenshotDir = argv[++i];
      out.screenshot = (std::filesystem::path(out.screenshotDir) / "client.png").string();
    } else if (a == "--log-file" && hasValue) {
      out.logFile = argv[++i];
    } else if (a == "--tap-after-login" && hasValue) {
      double x = 0, y = 0;
      if (std::sscanf(argv[++i], "%lf,%lf", &x, &y) != 2) return false;
      out.tapAfterLogin = std::pair{x, y};
    } else if (a == "--os" && hasValue) {
      out.os = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

void setDirectories(const Arguments& args) {
  rt::Directories dirs = rt::Directories::fromEnvironment();
  if (!args.installDir.empty()) dirs.application = std::filesystem::absolute(args.installDir);
  if (!args.dataDir.empty()) {
    const auto root = std::filesystem::absolute(args.dataDir);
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

int main(int argc, char** argv) {
  // One allocation arena for all threads keeps the decoders' pixels from lingering in per-thread arenas
  // (some 15 MB of resident memory); freed tables and rows keep their pages for the next.
  rt::tuneProcessMemory();
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: client [--headless] [--frames N] [--install-dir DIR] [--data-dir DIR] [--manual-clock]\n"
                 "              [--until-login] [--screenshot PATH] [--screenshot-dir DIR] [--log-file PATH]\n"
                 "              [--os TEXT] [--tap-after-login X,Y] [--road]\n"
                 "              [--road-screens] [--road-step-frames N] [--screen-tour ROUNDS]\n"
                 "              [--random-taps TAPS[,SEED[,RATE]]]\n");
    return 2;
  }
  setDirectories(args);
  if (!args.os.empty()) rt::platformFacts().os = args.os;

  rt::ShellOptions options;
  options.headless = args.headless;
  options.window.title = "client";
  std::shared_ptr<rt::ManualClock> manual;
  if (args.manualClock) options.clock = manual = std::make_shared<rt::ManualClock>();
  auto shell = rt::Shell::create(options);
  // The framework reaches the loop, tweens, HTTP and sound through the shell's services, and lets go of
  // them before the shell goes.
  frame::g::attach(&shell->services());
  frame::g::loader().setInstallDirectory(rt::Directories::current().application);
  app::installLowerLayers();
  view::registerViewTypes();  // the asset list names the screens by class
  // The screens reach the program's pictures, sounds, toasts, tables and models through these.
  view::installServices(std::make_shared<view::ProgramScreenServices>());
  // The edition's store and platform adapters, over the stand-in SDKs of this platform.
  ane::installAdapters();

  bool reached = false;
  app::StartupOptions startup;
  view::fillStartup(startup);
  startup.onLoginWindow = [&] {
    reached = true;
    if (args.untilLogin) shell->loop().quit();
  };
  // The splash comes first; the phone build's root follows its background picture.
  std::shared_ptr<app::MainFrame> mainFrame;
  auto splash = app::SplashIndex::create(shell->loop(), shell->services().tweens(), [&]() -> std::shared_ptr<rt::DisplayObject> {
    // The edition picks the root: the Indonesian builds' shows its own texts from the first screen.
    mainFrame = app::createMobileRoot(app::installedEditionKey(rt::Directories::current().application), shell->loop(),
                                      shell->services().tweens(), shell->stagePointer(), std::move(startup));
    return mainFrame;
  });
  shell->stage().addChild(splash);

  // Pictures of the road's steps, each once, after the frame that shows it has rendered.
  rt::Subscription shots;
  if (!args.screenshotDir.empty()) {
    struct Step {
      const char* file;
      std::function<bool()> reached;
      bool written = false;
    };
    auto steps = std::make_shared<std::vector<Step>>();
    auto frames = std::make_shared<uint64_t>(0);
    auto loginFrame = std::make_shared<uint64_t>(0);
    // The splash alone: its background is in, the main program not yet.
    steps->push_back({"splash.png", [&splash, &mainFrame] { return splash->isLoad() && !mainFrame; }});
    steps->push_back({"loading.png", [&mainFrame] { return mainFrame && mainFrame->stage() >= app::StartStage::K; }});
    steps->push_back({"login.png", [&reached, frames, loginFrame] {
                        if (!reached) return false;
                        if (*loginFrame == 0) *loginFrame = *frames;
                        return *frames >= *loginFrame + 30;
                      }});
    // The home screen once its centre layer has stood still: a slide restarts the wait.
    auto homeFrame = std::make_shared<uint64_t>(0);
    auto homeAt = std::make_shared<std::optional<rt::Point>>();
    steps->push_back({"home.png", [&shell, frames, homeFrame, homeAt] {
                        const auto* home = shownHome(shell->stage());
                        const std::optional<rt::Point> at =
                            home ? std::optional(home->localToGlobal(rt::Point{0, 0})) : std::nullopt;
                        const bool moved = !at || !*homeAt || std::abs(at->x - (*homeAt)->x) >= 0.5 ||
                                           std::abs(at->y - (*homeAt)->y) >= 0.5;
                        *homeAt = at;
                        if (moved) *homeFrame = 0;
                        if (*homeFrame == 0) {
                          if (*frames % 6 != 0 || !at) return false;
                          *homeFrame = *frames;
                        }
                        return *frames >= *homeFrame + kHomeShotFrames;
                      }});
    // After the shell's own render, which registered first.
    shots = shell->loop().onPhase(rt::FramePhase::Render, [&, steps, frames] {
      ++*frames;
      for (auto& step : *steps) {
        if (step.written || !step.reached()) continue;
        step.written = true;
        rt::Status written = shell->writeScreenshot((std::filesystem::path(args.screenshotDir) / step.file).string());
        if (!written.ok()) rt::logError("client: {} not written: {}", step.file, written.toString());
      }
    });
  }

  rt::Subscription tap;
  if (args.tapAfterLogin) {
    auto waited = std::make_shared<int>(0);
    tap = shell->loop().onPhase(rt::FramePhase::Input, [&, waited] {
      if (!reached || *waited < 0 || ++*waited < kTapDelayFrames) return;
      *waited = -1;
      const auto [x, y] = *args.tapAfterLogin;
      shell->stage().injectMouseDown(x, y);
      shell->stage().injectMouseUp(x, y);
    });
  }

  std::unique_ptr<client::Road> road;
  std::unique_ptr<client::ScreenTour> tour;
  std::unique_ptr<client::RandomTaps> taps;
  rt::Subscription roadEnd;
  if (args.road) {
    client::Road::Options roadOptions;
    if (args.roadStepFrames != 0) roadOptions.stepFrames = args.roadStepFrames;
    if (args.roadScreens) roadOptions.route = client::Road::Options::Route::Screens;
    if (!args.screenshotDir.empty()) {
      roadOptions.pictures = args.screenshotDir;
      roadOptions.report = (std::filesystem::path(args.screenshotDir) / "road.txt").string();
    }
    road = std::make_unique<client::Road>(*shell, std::move(roadOptions));
    roadEnd = shell->loop().onPhase(rt::FramePhase::Render, [&] {
      const bool after = args.tourRounds != 0 || args.randomTaps != 0;
      if (road->failed() || (road->finished() && !after)) return shell->loop().quit();
      if (!road->finished()) return;
      if (args.randomTaps != 0) {
        if (!taps) {
          client::RandomTaps::Options tapOptions{.taps = args.randomTaps,
                                                 .seed = args.tapSeed,
                                                 .perSecond = args.tapRate,
                                                 .topScreen = [&] { return road->topScreen(); }};
          if (!args.screenshotDir.empty())
            tapOptions.report = (std::filesystem::path(args.screenshotDir) / "taps.txt").string();
          taps = std::make_unique<client::RandomTaps>(*shell, std::move(tapOptions));
        }
        if (taps->finished()) shell->loop().quit();
        return;
      }
      if (!tour) {
        client::ScreenTour::Options tourOptions{.rounds = args.tourRounds};
        if (!args.screenshotDir.empty())
          tourOptions.report = (std::filesystem::path(args.screenshotDir) / "tour.txt").string();
        tour = std::make_unique<client::ScreenTour>(*shell, std::move(tourOptions));
      }
      if (tour->finished()) shell->loop().quit();
    });
  }

  // The log goes to its file entry by entry: the start-up empties the in-memory ring once the game is
  // entered, sometimes within the frame that logged the road's last lines.
  std::ofstream logOut;
  rt::Subscription logging;
  if (!args.logFile.empty()) {
    logOut.open(args.logFile, std::ios::binary | std::ios::trunc);
    if (!logOut) {
      rt::logError("client: cannot write the log file {}", args.logFile);
    } else {
      for (const auto& entry : frame::g::log().entries()) logOut << frame::g::log().textOf(*entry) << "\n";
      logging = frame::g::log().onEntry([&logOut](const frame::LogEntry& entry) {
        logOut << frame::g::log().textOf(entry) << "\n";
        logOut.flush();
      });
    }
  }

  if (manual) runManual(*shell, *manual, args.frames);
  else shell->run(args.frames);

  int code = rt::ApplicationExit::requestedCode().value_or(0);
  if (road && !road->finished()) {
    if (!road->failed())
      rt::logError("client: the road stopped before {}; the screen on top is {}", road->waitingFor(), road->topScreen());
    code = 4;
  }
  if (args.untilLogin && !reached) {
    rt::logError("client: the start-up did not reach the login window");
    code = 3;
  }
  if (!args.screenshot.empty()) {
    rt::Status written = shell->writeScreenshot(args.screenshot);
    if (!written.ok()) {
      rt::logError("client: screenshot not written: {}", written.toString());
      code = code == 0 ? 1 : code;
    }
  }
  roadEnd.reset();
  taps.reset();
  tour.reset();
  road.reset();
  logging.reset();
  shots.reset();
  tap.reset();
  // Everything the start-up made borrows the shell's services: it goes first, then the services leave.
  if (mainFrame && mainFrame->parent()) mainFrame->parent()->removeChild(mainFrame);
  mainFrame.reset();
  shell->stage().removeChild(splash);
  splash.reset();
  // The kit's facade holds the root (the main frame, whatever point the start-up reached), whose screens
  // still talk to the framework as they go: it goes before the framework, never at program exit.
  app::releaseLowerLayers();
  frame::g::release();
  frame::g::attach(nullptr);
  return code;
}
