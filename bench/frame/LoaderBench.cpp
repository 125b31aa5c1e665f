// The asset list of 1,000 and 10,000 installed files, from loadXMLConfig to the team's completion: every file read
// from the installation directory by the loader's transport, one worker, the loop run back to back.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/loader/Load.h"
#include "frame/loader/Team.h"
#include "frame/log/Log.h"

namespace {

std::filesystem::path installDirectory(int kFiles) {
  {
    auto d = std::filesystem::temp_directory_path() / ("loader_bench_install_" + std::to_string(kFiles));
    if (std::filesystem::exists(d / "config/assets.xml")) return d;
    std::filesystem::create_directories(d / "config");
    std::ofstream list(d / "config/assets.xml");
    list << "<data><ver>0.0.1</ver><loader>";
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = "config/t" + std::to_string(i) + ".json";
      list << "<file url=\"" << name << "\" type=\"JSON\" cacheMemory=\"1\"><item name=\"table" << i << "\"/></file>";
      std::ofstream(d / name) << "{\"id\":" << i << ",\"rows\":[1,2,3,4,5,6,7,8]}";
    }
    list << "</loader></data>";
    return d;
  }
}

void BM_LoadAssetListInstalledFiles(benchmark::State& state) {
  const int kFiles = static_cast<int>(state.range(0));
  const auto dir = installDirectory(kFiles);
  auto clock = std::make_shared<rt::ManualClock>();
  rt::FrameLoop loop(clock);
  rt::Services services(loop);
  int64_t frames = 0;
  for (auto _ : state) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isLog = false;
    frame::g::loader().isLog = false;
    frame::g::loader().setInstallDirectory(dir);
    auto team = frame::g::loader().addTeam("list");
    bool done = false;
    team->onComplete([&] { done = true; });
    frame::g::loader().loadXMLConfig("list", "config/assets.xml");
    while (!done) {
      clock->advance(1000.0 / 24);
      loop.runFrame();
      ++frames;
    }
  }
  frame::g::resetForTesting();
  frame::g::attach(nullptr);
  state.counters["files"] = kFiles;
  state.counters["frames_per_load"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["us_per_file"] =
      benchmark::Counter(static_cast<double>(kFiles), benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
// Several rounds even at 10,000 files, so the first round's cold file cache does not stand for the figure.
BENCHMARK(BM_LoadAssetListInstalledFiles)->Arg(1000)->Arg(10000)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
