// The road in one run of the real client on its manual clock against the development server: the time
// from the start to the home screen, the resident memory at home and during the fight, the replay's longest
// and mean frame, the home screen's longest changing and unchanged frames. Measure with the release preset's
// program; the aims are 1.5 s, 150 MB, 8 ms, 3 ms, 8 ms and 0.5 ms.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "tests/integration/RoadFixture.h"

namespace {

namespace fs = std::filesystem;

// The fields of the report line of `step`.
std::map<std::string, double> fieldsOf(const std::string& report, const std::string& step) {
  std::map<std::string, double> out;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("road: " + step + " ", 0) != 0) continue;
    std::istringstream words(line);
    for (std::string word; words >> word;)
      if (auto eq = word.find('='); eq != std::string::npos) out[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
  }
  return out;
}

void BM_RoadFromStartThroughTheFightAndHome(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("road_bench_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(root / "data");
    road_testing::Server server(road_testing::samplePlayer(), root / "player-state.json");
    road_testing::install(root, server);
    state.ResumeTiming();
    const std::string command = std::string(CLIENT_BINARY) + " --headless --manual-clock --road --frames 8000" +
                                " --install-dir " + (root / "install").string() + " --data-dir " +
                                (root / "data").string() + " --screenshot-dir " + (root / "shots").string() +
                                " > " + (root / "client.out").string() + " 2>&1";
    const int status = std::system(command.c_str());
    state.PauseTiming();
    server.stop();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the road did not finish");
      break;
    }
    const std::string report = road_testing::read(root / "shots/road.txt");
    if (report.empty()) {
      state.SkipWithError("the road wrote no report");
      break;
    }
    const auto home = fieldsOf(report, "home");
    const auto battle = fieldsOf(report, "battle");
    const auto victory = fieldsOf(report, "victory");
    state.counters["startToHomeMs"] = home.count("wallMs") ? home.at("wallMs") : 0;
    state.counters["rssHomeMb"] = home.count("rssMb") ? home.at("rssMb") : 0;
    state.counters["rssBattleMb"] = battle.count("rssMb") ? battle.at("rssMb") : 0;
    state.counters["replayMaxMs"] = victory.count("replayMaxMs") ? victory.at("replayMaxMs") : 0;
    state.counters["replayMeanMs"] = victory.count("replayMeanMs") ? victory.at("replayMeanMs") : 0;
    // The home screen's own frames, its movies and polls running: those that drew and those skipped.
    const auto back = fieldsOf(report, "home-idle");
    state.counters["homeChangingMaxMs"] = back.count("homeChangingMaxMs") ? back.at("homeChangingMaxMs") : 0;
    state.counters["homeChangingMeanMs"] = back.count("homeChangingMeanMs") ? back.at("homeChangingMeanMs") : 0;
    state.counters["homeUnchangedMaxMs"] = back.count("homeUnchangedMaxMs") ? back.at("homeUnchangedMaxMs") : 0;
    state.ResumeTiming();
  }
  fs::remove_all(root);
}
BENCHMARK(BM_RoadFromStartThroughTheFightAndHome)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
