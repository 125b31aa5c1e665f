// The client's scripted runs: the game's start-up (client/Startup.h, whose options it takes too) with the
// drivers that play it as a player would and report what it cost.
//   road [client's options] [--until-login] [--screenshot-dir DIR] [--tap-after-login X,Y] [--road]
//        [--road-screens] [--road-arena] [--road-boss] [--road-step-frames N] [--screen-tour ROUNDS] [--random-taps TAPS[,SEED[,RATE]]]
//   --until-login     stops once the start-up reaches the login window (exit 3 when it does not in time)
//   --screenshot-dir DIR  writes the last frame as DIR/client.png, and splash.png, loading.png, login.png and
//                     home.png as the start-up reaches them
//   --tap-after-login X,Y   taps the stage at X,Y once the login window has stood 40 frames; given again, each
//                           further tap 40 frames after the one before
//   --road            plays the road from the login window through the first campaign fight and back home
//                     (road/Road.h), then ends (exit 4 when a step is not reached); with --screenshot-dir, one
//                     picture per step and the report road.txt there
//   --road-screens    the road's login, then a round of the screens a player opens most, each timed from
//                     its tap to the frame it stands still in (the report's openMs)
//   --road-arena      the road's login, then an arena duel with the first challenger to its result
//   --road-boss       the road's login, then a world-boss fight to its victory
//   --road-step-frames N  how long the road waits for a step before it gives up (2400 frames by default)
//   --screen-tour ROUNDS  once the road is home, opens and leaves every screen ROUNDS times (road/ScreenTour.h),
//                     then ends; with --screenshot-dir, the report tour.txt there
//   --random-taps TAPS[,SEED[,RATE]]  once the road is home, taps random points of the stage TAPS times, RATE
//                     a second (12 by default; road/RandomTaps.h), then ends; with --screenshot-dir, the report
//                     taps.txt there
//   --places FILE     writes the tap targets of the screen on top, "screen CLASS" then "name x y" a line
//                     (their centres in stage points), once it has stood still and whenever they change, so a
//                     driver outside the program taps them by name
//   --guide FILE      writes what the tutorial overlay points at (road/GuideTrace.h) whenever it changes, so a
//                     driver outside taps where the guide points and checks its words against its target
//   --ledger FILE     writes what the player holds as the client shows it, "name value" a line (currencies,
//                     power, energy, experience, level), "item TYPE COUNT" per item kind and "task ID STATE" per listed
//                     task, whenever it changes, so a driver outside compares it with the server's stored player;
//                     and "promise N ..." lines of what the screens promised at an action (road/Promises.h)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/Startup.h"
#include "engine/app/ProcessMemory.h"
#include "engine/base/Numbers.h"
#include "engine/base/RuntimeLog.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/InteractiveObject.h"
#include "engine/display/MouseEvent.h"
#include "engine/shell/Shell.h"
#include "game/app/MainFrame.h"
#include "game/app/SplashIndex.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/ValueKinds.h"
#include "game/view/ScreenServices.h"
#include "game/view/home/Index.h"
#include "game/view/mainstage/VXStage.h"
#include "road/GuideTrace.h"
#include "road/Promises.h"
#include "road/RandomTaps.h"
#include "road/Road.h"
#include "road/ScreenTour.h"
#include "road/WriteWhole.h"

namespace {

// Frames the login window stands before a scripted tap, so its panels have come in.
constexpr int kTapDelayFrames = 40;
// Frames the home screen stands before its picture, so the centre layer has slid in.
constexpr uint64_t kHomeShotFrames = 30;
// Frames the screen on top stands before its places are written, and how often they are looked at again.
constexpr uint64_t kPlacesStillFrames = 12, kPlacesEveryFrames = 6;

// The home screen shown on the display, once its activation has ended; null before (a module stands hidden
// in its place while the one before slides out).
const view::home::Index* shownHome(const rt::DisplayObject& object) {
  if (!object.visible()) return nullptr;
  if (const auto* home = dynamic_cast<const view::home::Index*>(&object)) return home->isAdded() ? home : nullptr;
  const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object);
  if (!container) return nullptr;
  for (const auto& child : container->children())
    if (const auto* home = shownHome(*child)) return home;
  return nullptr;
}

struct Arguments {
  client::Options startup;
  bool untilLogin = false;
  bool road = false;
  road::Road::Options::Route route = road::Road::Options::Route::Fight;
  uint64_t roadStepFrames = 0;
  uint32_t tourRounds = 0;
  uint64_t randomTaps = 0;
  uint32_t tapSeed = 1;
  double tapRate = 12;
  // The start-up's pictures, and the road's, the tour's and the taps' reports, go here.
  std::string screenshotDir;
  // A tap at this stage point once the login window has been up for a moment.
  std::vector<std::pair<double, double>> tapsAfterLogin;
  std::string places;
  std::string guide;
  std::string ledger;
};

bool parse(int argc, char** argv, Arguments& out) {
  for (int i = 1; i < argc; ++i) {
    if (const auto parsed = client::parseOption(argc, argv, i, out.startup); parsed != client::Parsed::NotMine) {
      if (parsed == client::Parsed::Bad) return false;
      continue;
    }
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--until-login") {
      out.untilLogin = true;
    } else if (a == "--road") {
      out.road = true;
    } else if (a == "--road-screens" || a == "--road-arena" || a == "--road-boss") {
      out.road = true;
      using Route = road::Road::Options::Route;
      out.route = a == "--road-screens" ? Route::Screens : a == "--road-arena" ? Route::Arena : Route::Boss;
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
    } else if (a == "--screenshot-dir" && hasValue) {
      out.screenshotDir = argv[++i];
      out.startup.screenshot = (std::filesystem::path(out.screenshotDir) / "client.png").string();
    } else if (a == "--places" && hasValue) {
      out.places = argv[++i];
    } else if (a == "--guide" && hasValue) {
      out.guide = argv[++i];
    } else if (a == "--ledger" && hasValue) {
      out.ledger = argv[++i];
    } else if (a == "--tap-after-login" && hasValue) {
      double x = 0, y = 0;
      if (std::sscanf(argv[++i], "%lf,%lf", &x, &y) != 2) return false;
      out.tapsAfterLogin.emplace_back(x, y);
    } else {
      return false;
    }
  }
  return true;
}

// The screen on top of the main stage: its last window, else its centre module; null before the main stage.
std::shared_ptr<rt::DisplayObject> topScreen(const rt::DisplayObject& object) {
  if (const auto* stage = dynamic_cast<const view::VXStage*>(&object)) {
    if (const auto& windows = stage->windowLayer(); windows && windows->numChildren() > 0)
      return windows->getChildAt(windows->numChildren() - 1);
    return stage->module();
  }
  const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object);
  if (!container) return nullptr;
  for (const auto& child : container->children())
    if (auto top = topScreen(*child)) return top;
  return nullptr;
}

// The screen's class, then its shown objects that take a tap by name, each name once (the first met, depth
// first), with their centres on the stage.
std::string placesOf(const rt::DisplayObject& screen) {
  std::string lines = "screen " + std::string(screen.classInfo().shortName()) + "\n";
  std::vector<std::string> seen;
  std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
    if (!o.visible()) return;
    const auto* target = dynamic_cast<const rt::InteractiveObject*>(&o);
    if (target && !o.name().empty() && o.name().find(' ') == std::string::npos &&
        (target->hasEventListener(rt::MouseEvent::CLICK) || target->hasEventListener(rt::MouseEvent::MOUSE_UP)) &&
        std::find(seen.begin(), seen.end(), o.name()) == seen.end()) {
      const rt::Rectangle b = o.getBounds(o.stage());
      if (b.width > 0 && b.height > 0) {
        seen.push_back(o.name());
        char line[160];
        std::snprintf(line, sizeof(line), " %.0f %.0f\n", b.x + b.width / 2, b.y + b.height / 2);
        lines += o.name() + line;
      }
    }
    if (const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
      for (const auto& child : container->children()) walk(*child);
  };
  walk(screen);
  return lines;
}

// The places of the screen on top, written whole to `file` once it has stood still a moment, and again
// whenever they change.
rt::Subscription topPlaces(client::Program& program, const std::string& file) {
  struct State {
    uint64_t frames = 0, since = 0;
    const rt::DisplayObject* top = nullptr;  // identity only
    std::optional<rt::Point> at;
    std::string written;
  };
  auto state = std::make_shared<State>();
  return program.shell().loop().onPhase(rt::FramePhase::Render, [&program, file, state] {
    State& st = *state;
    ++st.frames;
    const auto top = topScreen(program.shell().stage());
    const std::optional<rt::Point> at = top && top->stage() ? std::optional(top->localToGlobal(rt::Point{0, 0})) : std::nullopt;
    const bool moved = top.get() != st.top || !at || !st.at || std::abs(at->x - st.at->x) >= 0.5 ||
                       std::abs(at->y - st.at->y) >= 0.5;
    st.top = top.get();
    st.at = at;
    if (moved) st.since = st.frames;
    if (!at || st.frames < st.since + kPlacesStillFrames || st.frames % kPlacesEveryFrames != 0) return;
    std::string lines = placesOf(*top);
    if (lines == st.written) return;
    road::writeWhole(file, lines);
    st.written = std::move(lines);
  });
}

// What the player holds as the client's models show it.
std::string ledgerOf() {
  const auto info = view::services().info();
  const auto user = info.user();
  std::ostringstream out;
  for (const auto& row : model::rules::kValueKinds)
    if (row.holder == model::rules::ValueHolder::Player)
      out << row.shown << " " << rt::clampedWholeNumber<int64_t>(user.get(row.shown).toNumber()) << "\n";
  out << "level " << user.level() << "\n";
  std::map<uint32_t, uint64_t> items;
  for (const auto& item : info.props().getAll()) items[item.planId()] += item.count();
  for (const auto& [type, count] : items) out << "item " << type << " " << count << "\n";
  for (const auto& task : info.allTaskList().getAll()) out << "task " << task.id() << " " << task.model() << "\n";
  return out.str();
}

// The ledger written whole to `file` whenever it changes, from the first time home is shown on, with the
// promises made so far (road/Promises.h).
rt::Subscription ledger(client::Program& program, const std::string& file) {
  auto written = std::make_shared<std::string>();
  auto frames = std::make_shared<uint64_t>(0);
  auto entered = std::make_shared<bool>(false);
  auto promises = std::make_shared<road::Promises>();
  return program.shell().loop().onPhase(rt::FramePhase::Render, [&program, file, written, frames, entered, promises] {
    if (++*frames % kPlacesEveryFrames != 0) return;
    promises->look(program.shell().stagePointer());
    *entered = *entered || shownHome(program.shell().stage());
    if (!*entered) return;
    std::string lines = ledgerOf() + promises->lines();
    if (lines == *written) return;
    road::writeWhole(file, lines);
    *written = std::move(lines);
  });
}

// Pictures of the start-up's steps, each once, after the frame that shows it has rendered; `written` is told
// of each.
rt::Subscription startupPictures(client::Program& program, const std::string& folder,
                                   std::function<void(double cpuMs)> written) {
  struct Step {
    const char* file;
    std::function<bool()> reached;
    bool written = false;
  };
  auto steps = std::make_shared<std::vector<Step>>();
  auto frames = std::make_shared<uint64_t>(0);
  auto loginFrame = std::make_shared<uint64_t>(0);
  // The splash alone: its background is in, the main program not yet.
  steps->push_back({"splash.png", [&program] { return program.splash()->isLoad() && !program.mainFrame(); }});
  steps->push_back({"loading.png", [&program] {
                      return program.mainFrame() && program.mainFrame()->stage() >= app::StartStage::K;
                    }});
  steps->push_back({"login.png", [&program, frames, loginFrame] {
                      if (!program.reachedLoginWindow()) return false;
                      if (*loginFrame == 0) *loginFrame = *frames;
                      return *frames >= *loginFrame + 30;
                    }});
  // The home screen once its centre layer has stood still: a slide restarts the wait.
  auto homeFrame = std::make_shared<uint64_t>(0);
  auto homeAt = std::make_shared<std::optional<rt::Point>>();
  steps->push_back({"home.png", [&program, frames, homeFrame, homeAt] {
                      const auto* home = shownHome(program.shell().stage());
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
  return program.shell().loop().onPhase(rt::FramePhase::Render, [&program, folder, steps, frames, written] {
    ++*frames;
    for (auto& step : *steps) {
      if (step.written || !step.reached()) continue;
      step.written = true;
      const std::clock_t began = std::clock();
      rt::Status status = program.shell().writeScreenshot((std::filesystem::path(folder) / step.file).string());
      if (!status.ok()) rt::logError("road: {} not written: {}", step.file, status.toString());
      if (written) written(1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  // As the game does (client/main.cpp): what the runs measure is the game's memory.
  rt::tuneProcessMemory();
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: road %s\n"
                 "              [--until-login] [--screenshot-dir DIR] [--tap-after-login X,Y] [--road]\n"
                 "              [--road-screens] [--road-arena] [--road-boss] [--road-step-frames N]\n"
                 "              [--screen-tour ROUNDS]\n"
                 "              [--random-taps TAPS[,SEED[,RATE]]] [--places FILE] [--guide FILE] [--ledger FILE]\n",
                 client::kOptionsUsage);
    return 2;
  }
  client::Program program(args.startup);
  rt::Shell& shell = program.shell();
  if (args.untilLogin) program.onLoginWindow([&shell] { shell.loop().quit(); });

  std::unique_ptr<road::Road> road;
  rt::Subscription shots;
  // The home's picture may wait until the road measures the home screen's frames.
  if (!args.screenshotDir.empty())
    shots = startupPictures(program, args.screenshotDir, [&road](double cpuMs) {
      if (road) road->pictureWrittenElsewhere(cpuMs);
    });

  rt::Subscription places;
  if (!args.places.empty()) places = topPlaces(program, args.places);
  rt::Subscription guide;
  if (!args.guide.empty()) guide = road::guideTrace(program, args.guide);
  rt::Subscription held;
  if (!args.ledger.empty()) held = ledger(program, args.ledger);

  rt::Subscription tap;
  if (!args.tapsAfterLogin.empty()) {
    // The next tap's index and the frames waited for it.
    auto next = std::make_shared<std::pair<size_t, int>>(0, 0);
    tap = shell.loop().onPhase(rt::FramePhase::Input, [&, next] {
      auto& [index, waited] = *next;
      if (!program.reachedLoginWindow() || index >= args.tapsAfterLogin.size() || ++waited < kTapDelayFrames) return;
      waited = 0;
      const auto [x, y] = args.tapsAfterLogin[index++];
      shell.stage().injectMouseDown(x, y);
      shell.stage().injectMouseUp(x, y);
    });
  }

  std::unique_ptr<road::ScreenTour> tour;
  std::unique_ptr<road::RandomTaps> taps;
  rt::Subscription roadEnd;
  if (args.road) {
    road::Road::Options roadOptions;
    if (args.roadStepFrames != 0) roadOptions.stepFrames = args.roadStepFrames;
    roadOptions.route = args.route;
    if (!args.screenshotDir.empty()) {
      roadOptions.pictures = args.screenshotDir;
      roadOptions.report = (std::filesystem::path(args.screenshotDir) / "road.txt").string();
    }
    road = std::make_unique<road::Road>(shell, std::move(roadOptions));
    roadEnd = shell.loop().onPhase(rt::FramePhase::Render, [&] {
      const bool after = args.tourRounds != 0 || args.randomTaps != 0;
      if (road->failed() || (road->finished() && !after)) return shell.loop().quit();
      if (!road->finished()) return;
      if (args.randomTaps != 0) {
        if (!taps) {
          road::RandomTaps::Options tapOptions{.taps = args.randomTaps,
                                               .seed = args.tapSeed,
                                               .perSecond = args.tapRate,
                                               .topScreen = [&] { return road->topScreen(); }};
          if (!args.screenshotDir.empty())
            tapOptions.report = (std::filesystem::path(args.screenshotDir) / "taps.txt").string();
          taps = std::make_unique<road::RandomTaps>(shell, std::move(tapOptions));
        }
        if (taps->finished()) shell.loop().quit();
        return;
      }
      if (!tour) {
        road::ScreenTour::Options tourOptions{.rounds = args.tourRounds};
        if (!args.screenshotDir.empty())
          tourOptions.report = (std::filesystem::path(args.screenshotDir) / "tour.txt").string();
        tour = std::make_unique<road::ScreenTour>(shell, std::move(tourOptions));
      }
      if (tour->finished()) shell.loop().quit();
    });
  }

  int code = program.run();
  if (road && !road->finished()) {
    if (!road->failed())
      rt::logError("road: the road stopped before {}; the screen on top is {}", road->waitingFor(), road->topScreen());
    code = 4;
  }
  if (args.untilLogin && !program.reachedLoginWindow()) {
    rt::logError("road: the start-up did not reach the login window");
    code = 3;
  }
  // The drivers go before the start-up's own (the program's end tears it down).
  roadEnd.reset();
  taps.reset();
  tour.reset();
  road.reset();
  shots.reset();
  places.reset();
  held.reset();
  tap.reset();
  return code;
}
