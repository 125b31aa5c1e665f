// The start-up from construction to the login window, in one process, on a fixture installation (the
// same small folder the tests write), headless on a manual clock: wall time per start-up and the
// resident memory once the login window is reached.

#include <benchmark/benchmark.h>

#include <cstdio>

#include <unistd.h>

#include <filesystem>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/services/Services.h"
#include "engine/app/PlatformFacts.h"
#include "engine/display/Stage.h"
#include "engine/fs/Directories.h"
#include "engine/tween/TweenManager.h"
#include "frame/g.h"
#include "frame/loader/Load.h"
#include "game/app/MainFrame.h"
#include "game/app/StartupWiring.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/ViewTypes.h"
#include "tests/game/app/InstallFixture.h"
#include "tests/support/GameServer.h"

namespace {

namespace fs = std::filesystem;

// The server, the fixture folder and the directory settings are made once and shared by the
// iterations, while the clock, loop, services, stage and main frame are built anew each time, so
// one iteration is one start-up.
void BM_StartupToLoginWindow(benchmark::State& state) {
  // The process id in the name keeps two runs at the same time out of each other's folder, and the
  // removal below clears what an earlier process with the same id may have left.
  const fs::path root = fs::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The main server answers the version check with the client's own version: nothing newer.
  game::net::testing::GameServer mainServer;
  mainServer.on<game::net::CS_PACK_CLIENT_UPDATE_CFG_RQ, game::net::SC_PACK_CLIENT_UPDATE_CFG_RS>(
      [](const auto& rq, auto& rs) {
        rs.miResult = 0;
        rs.mstrNewVer = rq.mstrVer;
      });
  app::testing::InstallFixture install(root / "install");
  // The port is known only once the server listens, so it is stored before the installation is
  // written.
  install.serverPort = mainServer.listen();
  install.writeComplete();
  rt::Directories d;
  d.application = root / "install";
  d.storage = root / "storage";
  d.cache = root / "cache";
  d.documents = root / "documents";
  for (const auto& p : {d.storage, d.cache, d.documents}) fs::create_directories(p);
  rt::Directories::set(d);
  uint64_t frames = 0;
  double resident = 0;
  for (auto _ : state) {
    auto clock = std::make_shared<rt::ManualClock>();
    rt::FrameLoop loop(clock);
    rt::Services services(loop);
    frame::g::attach(&services);
    rt::TweenManager& tweens = services.tweens();
    auto stage = rt::Stage::create(loop, 640, 1136);
    frame::g::loader().setInstallDirectory(d.application);
    app::installLowerLayers();
    view::registerViewTypes();
    view::installServices(std::make_shared<view::ProgramScreenServices>());
    bool reached = false;
    app::StartupOptions options;
    options.deviceMac = [] { return std::string(); };
    options.onLoginWindow = [&] { reached = true; };
    auto mainFrame = app::MainFrame::create(loop, tweens, stage, std::move(options));
    stage->addChild(mainFrame);
    // The server shares this thread, so it must be pumped between frames or its replies would
    // never come. The clock moves only by the advance here, one frame interval per pass, and the
    // limit of 1000 passes ends a start-up that hangs.
    for (int i = 0; i < 1000 && !reached; ++i) {
      clock->advance(loop.frameIntervalMs());
      loop.runFrame();
      mainServer.pump(0);
      ++frames;
    }
    if (!reached) {
      // Only log entries that mention a start-up stage or have the error type are printed, to show
      // how far the start-up came.
      for (const auto& e : frame::g::log().entries())
        if (e->info.find("启动阶段") != std::string::npos || e->type == "错误") std::fprintf(stderr, "%s\n", e->info.c_str());
      state.SkipWithError("the login window was not reached");
      break;
    }
    // Read while the stage and main frame are still alive. Each iteration overwrites the value, so
    // the counter reports the last start-up and not an average.
    resident = static_cast<double>(rt::memoryInUse());
    state.PauseTiming();
    stage->removeChild(mainFrame);
    mainFrame.reset();
    stage.reset();
    rt::resetClassWideState();
    // Set again after the class-wide reset, so that the next start-up finds its directories in
    // place.
    rt::Directories::set(d);
    // The services are local to the iteration, so the global pointer to them is cleared before
    // they go out of scope.
    frame::g::attach(nullptr);
    frame::g::resetForTesting();
    state.ResumeTiming();
  }
  // The total is divided by the iterations: 600 frames over 3 start-ups would show as 200.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["resident_MB"] = resident / (1024 * 1024);
  rt::Directories::resetForTesting();
  fs::remove_all(root);
}
BENCHMARK(BM_StartupToLoginWindow)->Unit(benchmark::kMillisecond);

}  // namespace
