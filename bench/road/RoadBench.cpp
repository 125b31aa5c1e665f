// The road in one run of the real client against the development server, on its manual clock and on the
// real one: the time from the start to the home screen, the resident memory at home and during the fight,
// the replay's longest and mean frame, the home screen's longest changing and unchanged frames. Measure with
// the release preset's program; the aims are 1.5 s, 150 MB, 8 ms, 3 ms, 8 ms and 0.5 ms on either clock.
// The real clock's run lasts as long as a player's (some 40 s). With ROAD_BENCH_KEEP set, the report
// road.txt (which names what each phase of the longest frames took), the client's log and its output are
// kept in the temporary folder as road-manual.* and road-real.*; ROAD_CLIENT runs another build's road program
// (or an older build's client, which played the road itself) instead of this tree's; ROAD_BENCH_DISPLAY plays
// it in its window on that display (bench/window/fights.sh starts one); ROAD_BENCH_LATE_MS holds
// every reply of the game server back that long.
//
// BM_ScreensOpen plays a round of the screens a player opens most, on the real clock, as a player grown to
// what the wire can carry in one reply (200 cards, 255 mails, 200 friends, 200 guild members, leading the
// guild): each screen's time from the tap to the frame where it stands still. The slides take 400 ms for a
// module (out and in) and 200 ms for a window; the aim is 50 ms beyond them.
//
// BM_ArenaDuel and BM_WorldBossFight play the rich player (level 35) on the real clock from the login through
// an arena duel with the first challenger, or a world-boss fight, to its result: the replay's longest and
// mean frame and its longest processor time, as the campaign's, with the same aims.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "tests/integration/RoadFixture.h"
#include "tests/support/RichPlayers.h"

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

// The sample player leading his guild, grown to `count` entries of each list by copies of its first entry,
// each of its own id.
devserver::DevServer::Player grownPlayer(size_t count) {
  auto player = program_testing::richPlayer(road_testing::samplePlayer());
  rt::Object& root = *player.data.asObject();
  auto grow = [](rt::Array* list, size_t upTo, std::string_view idKey, double firstId,
                 const std::function<void(rt::Object&, size_t)>& vary) {
    if (!list || list->size() == 0) return;
    const rt::Value model = list->get(list->size() - 1);
    for (size_t i = list->size(); i < upTo; ++i) {
      auto copy = model.asObject()->clone();
      copy->set(idKey, firstId + static_cast<double>(i));
      if (vary) vary(*copy, i);
      list->push(rt::Value(copy));
    }
  };
  auto array = [](const rt::Value& v, std::string_view key) { return v.asObject() ? v.asObject()->get(key).asArray() : nullptr; };
  // One reply's list holds up to 255 entries; the home mail takes some of the inbox's.
  constexpr size_t kWireList = 255;
  const rt::Array* homeMail = array(root.get("home"), "mail");
  grow(array(root.get("user"), "mail"), kWireList - (homeMail ? homeMail->size() : 0), "miMessageID", 70000, {});
  grow(root.get("cards").asArray(), count, "miCardID", 70000, [](rt::Object& card, size_t) {
    card.set("moEquipIDList", rt::Value(rt::Array::create()));
  });
  grow(array(root.get("friends"), "list"), count, "miFriendID", 70000,
       [](rt::Object& f, size_t i) { f.set("mstrName", "友" + std::to_string(i)); });
  // The lowest post, under the leader's own record, which is not among the other members.
  grow(array(root.get("guild"), "members"), count - 1, "miUserID", 70000, [](rt::Object& m, size_t i) {
    m.set("miUserName", "众" + std::to_string(i));
    m.set("miUserPost", 1);
  });
  if (rt::Object* guild = root.get("guild").asObject())
    if (rt::Object* own = guild->get("guild").asObject()) own->set("miGuildMemberCount", static_cast<double>(count));
  return player;
}

enum class Route { Fight, Screens, Arena, Boss };
// Past the highest request id of the protocol.
constexpr uint16_t kLastRequestId = 255;
constexpr size_t kGrownLists = 200;
// The steps of the screens' round whose report line gives an open time.
constexpr const char* kTimedScreens[] = {"friends",  "home-from-friends", "guild", "guild-members",
                                         "album",    "bag",               "inbox", "home-from-inbox"};

void copyIfThere(const fs::path& from, const fs::path& to) {
  std::error_code ignored;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ignored);
}

const char* routeOption(Route route) {
  switch (route) {
    case Route::Fight: return " --road";
    case Route::Screens: return " --road-screens";
    case Route::Arena: return " --road-arena";
    case Route::Boss: return " --road-boss";
  }
  return " --road";
}

void road(benchmark::State& state, bool manualClock, Route route = Route::Fight) {
  const fs::path root = fs::temp_directory_path() / ("road_bench_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(root / "data");
    // ROAD_BENCH_LATE_MS holds back every reply of the game server that long, as a far server's.
    const int lateMs = std::getenv("ROAD_BENCH_LATE_MS") ? std::atoi(std::getenv("ROAD_BENCH_LATE_MS")) : 0;
    road_testing::Server server(route == Route::Screens ? grownPlayer(kGrownLists)
                                : route == Route::Fight     ? road_testing::samplePlayer()
                                                            : program_testing::richPlayer(road_testing::samplePlayer()),
                                root / "player-state.json", [lateMs](devserver::DevServer& s) {
                                  if (lateMs <= 0) return;
                                  for (uint16_t id = 1; id <= kLastRequestId; ++id) s.setFault(id, {.delayMs = lateMs});
                                });
    road_testing::install(root, server);
    state.ResumeTiming();
    // ROAD_CLIENT names another build's road program, to take it side by side with this one. The log is
    // written line by line, within the frames: only when it is kept.
    const char* client = std::getenv("ROAD_CLIENT");
    const bool keep = std::getenv("ROAD_BENCH_KEEP") != nullptr;
    // ROAD_BENCH_DISPLAY names a display (":5") the road plays in, in its window, instead of headless.
    const char* display = std::getenv("ROAD_BENCH_DISPLAY");
    const std::string where = display && *display ? "env -u WAYLAND_DISPLAY DISPLAY=" + std::string(display) + " "
                                                  : std::string();
    const std::string command = where + std::string(client ? client : ROAD_BINARY) + (where.empty() ? " --headless" : "") +
                                (manualClock ? " --manual-clock" : "") +
                                routeOption(route) + " --frames 8000" +
                                " --install-dir " + (root / "install").string() + " --data-dir " +
                                (root / "data").string() + " --screenshot-dir " + (root / "shots").string() +
                                (keep ? " --log-file " + (root / "client.log").string() : std::string()) +
                                " > " + (root / "client.out").string() + " 2>&1";
    const int status = std::system(command.c_str());
    state.PauseTiming();
    server.stop();
    // Kept whether or not the road finished: a stopped road's report names the step it waited for.
    if (keep) {
      const std::string clock = route == Route::Screens ? "screens"
                                : route == Route::Arena ? "arena"
                                : route == Route::Boss  ? "boss"
                                : manualClock           ? "manual"
                                                        : "real";
      copyIfThere(root / "shots/road.txt", fs::temp_directory_path() / ("road-" + clock + ".txt"));
      copyIfThere(root / "client.log", fs::temp_directory_path() / ("road-" + clock + ".log"));
      copyIfThere(root / "client.out", fs::temp_directory_path() / ("road-" + clock + ".out"));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the road did not finish");
      break;
    }
    const std::string report = road_testing::read(root / "shots/road.txt");
    if (report.empty()) {
      state.SkipWithError("the road wrote no report");
      break;
    }
    if (route == Route::Screens) {
      for (const char* step : kTimedScreens) {
        const auto fields = fieldsOf(report, step);
        state.counters[std::string(step) + "Ms"] = fields.count("openMs") ? fields.at("openMs") : -1;
      }
    }
    const auto home = fieldsOf(report, "home");
    const auto battle = fieldsOf(report, "battle");
    // The fight's result screen, whose line gives the replay's frames.
    const auto victory = fieldsOf(report, route == Route::Arena ? "duel-over" : "victory");
    state.counters["startToHomeMs"] = home.count("wallMs") ? home.at("wallMs") : 0;
    state.counters["rssHomeMb"] = home.count("rssMb") ? home.at("rssMb") : 0;
    state.counters["rssBattleMb"] = battle.count("rssMb") ? battle.at("rssMb") : 0;
    state.counters["replayMaxMs"] = victory.count("replayMaxMs") ? victory.at("replayMaxMs") : 0;
    state.counters["replayMeanMs"] = victory.count("replayMeanMs") ? victory.at("replayMeanMs") : 0;
    // The same frames by the processor time of the client's loop: what they cost, without the time a loaded
    // machine ran other programs instead.
    state.counters["replayCpuMaxMs"] = victory.count("replayCpuMaxMs") ? victory.at("replayCpuMaxMs") : 0;
    // The home screen's own frames, its movies and polls running: those that drew and those skipped (the
    // campaign's road alone goes home again).
    const auto back = fieldsOf(report, "home-idle");
    if (route == Route::Fight) {
      state.counters["homeChangingMaxMs"] = back.count("homeChangingMaxMs") ? back.at("homeChangingMaxMs") : 0;
      state.counters["homeChangingMeanMs"] = back.count("homeChangingMeanMs") ? back.at("homeChangingMeanMs") : 0;
      state.counters["homeUnchangedMaxMs"] = back.count("homeUnchangedMaxMs") ? back.at("homeUnchangedMaxMs") : 0;
      state.counters["homeUnchangedCpuMaxMs"] =
          back.count("homeUnchangedCpuMaxMs") ? back.at("homeUnchangedCpuMaxMs") : 0;
      // The whole program's processor time over those four seconds, as a share of one processor.
      state.counters["homeIdleCpuPercent"] = back.count("homeIdleCpuPercent") ? back.at("homeIdleCpuPercent") : 0;
    }
    state.ResumeTiming();
  }
  fs::remove_all(root);
}

// The start to the login window on the real clock, with a fresh data folder (a new player's first start:
// the settings made, the opening video played) or with the folder the run before left.
void toLoginWindow(benchmark::State& state, bool fresh) {
  const fs::path root = fs::temp_directory_path() / ("road_login_bench_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  road_testing::Server server(road_testing::samplePlayer(), root / "player-state.json");
  road_testing::install(root, server);
  const char* client = std::getenv("ROAD_CLIENT");
  const std::string command = std::string(client ? client : ROAD_BINARY) + " --headless --until-login --frames 8000" +
                              " --install-dir " + (root / "install").string() + " --data-dir " +
                              (root / "data").string() + " --log-file " + (root / "client.log").string() + " > " +
                              (root / "client.out").string() + " 2>&1";
  if (!fresh && std::system(command.c_str()) != 0) state.SkipWithError("the start did not reach the login window");
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      fs::remove_all(root / "data");
      state.ResumeTiming();
    }
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the start did not reach the login window");
      break;
    }
  }
  if (std::getenv("ROAD_BENCH_KEEP"))
    copyIfThere(root / "client.log", fs::temp_directory_path() / (fresh ? "road-first-start.log" : "road-later-start.log"));
  server.stop();
  fs::remove_all(root);
}
void BM_FirstStartToLoginWindow(benchmark::State& state) { toLoginWindow(state, true); }
BENCHMARK(BM_FirstStartToLoginWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_LaterStartToLoginWindow(benchmark::State& state) { toLoginWindow(state, false); }
BENCHMARK(BM_LaterStartToLoginWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RoadFromStartThroughTheFightAndHome(benchmark::State& state) { road(state, true); }
BENCHMARK(BM_RoadFromStartThroughTheFightAndHome)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sanitizer build's suite runs the road once, on the manual clock, which goes as fast as the frames do:
// this run differs from it by the clock alone and would add a player's minute.
#if !defined(__SANITIZE_ADDRESS__)
void BM_RoadOnTheRealClock(benchmark::State& state) { road(state, false); }
BENCHMARK(BM_RoadOnTheRealClock)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScreensOpen(benchmark::State& state) { road(state, false, Route::Screens); }
BENCHMARK(BM_ScreensOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

#endif

// The arena's and the boss's fights on the real clock; the sanitizer build's suite plays them on the manual
// clock, as fast as its frames go, so their roads stay played.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFightsOnTheManualClock = true;
#else
constexpr bool kFightsOnTheManualClock = false;
#endif

void BM_ArenaDuel(benchmark::State& state) { road(state, kFightsOnTheManualClock, Route::Arena); }
BENCHMARK(BM_ArenaDuel)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WorldBossFight(benchmark::State& state) { road(state, kFightsOnTheManualClock, Route::Boss); }
BENCHMARK(BM_WorldBossFight)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
