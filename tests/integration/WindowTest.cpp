// The window as a player meets it: the client in its window on a virtual display (Xvfb), clicked with
// xdotool at the on-screen places of the notice's close button, the login window's enter button, then every
// entrance of home (buildings, top bar, corner buttons, bottom bar), each screen's main action and its way back,
// checked by pixel probes of the display's picture (xwd), the client's log of what opened and of the requests
// sent and answered, and the development server's log. The client runs as the road program with nothing to
// play but the list of the tap targets of the screen on top, so that a target is tapped where it stands, by
// its screen and name.
// Without Xvfb, xdotool or xwd (scripts/setup installs them) the test is skipped.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/display/Rectangle.h"
#include "game/model/rules/ArenaRules.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "game/net/task.h"
#include "tests/integration/GuideCheck.h"
#include "tests/integration/Ledger.h"
#include "tests/integration/RoadFixture.h"
#include "tests/support/RichPlayers.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using road_testing::read;
using road_testing::Server;
using Clock = std::chrono::steady_clock;

// The design size of the stage; the window shows it whole.
constexpr double kStageWidth = 640, kStageHeight = 1136;

bool installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A process this test started, ended by its id when the test ends.
class Child {
 public:
  // `told`, when given, is opened as the child's descriptor 3 (where Xvfb says which display it took).
  Child(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, const fs::path& output,
        const fs::path& told = {}) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!told.empty()) posix_spawn_file_actions_addopen(&actions, 3, told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() { stop(); }
  bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 50 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), p)) out += buffer;
    ::pclose(p);
  }
  return out;
}

bool waitFor(const std::function<bool()>& done, double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

// A picture of the virtual display, read from xwd's format (four bytes a pixel, as Xvfb at depth 24 stores them).
struct Picture {
  uint32_t width = 0, height = 0, bytesPerLine = 0;
  bool lsbFirst = true;
  std::string pixels;
  static std::optional<Picture> read(const fs::path& file) {
    const std::string bytes = road_testing::read(file);
    auto word = [&bytes](size_t i) {
      const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * i);
      return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    };
    if (bytes.size() < 100) return std::nullopt;
    Picture p;
    const uint32_t headerSize = word(0), colours = word(19);
    p.width = word(4);
    p.height = word(5);
    p.lsbFirst = word(7) == 0;
    p.bytesPerLine = word(12);
    const size_t start = headerSize + 12ull * colours;
    if (p.bytesPerLine != 4 * p.width || bytes.size() < start + size_t(p.bytesPerLine) * p.height) return std::nullopt;
    p.pixels = bytes.substr(start);
    return p;
  }
  // Red, green and blue at a display point.
  std::array<int, 3> at(int x, int y) const {
    const auto* b = reinterpret_cast<const unsigned char*>(pixels.data() + size_t(y) * bytesPerLine + 4 * size_t(x));
    const uint32_t v = lsbFirst ? (uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0])
                                : (uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]);
    return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
  }
};

// The client in its window on a fresh virtual display, against the development server, logged in and at home.
class WindowRun {
 public:
  // Empty when a tool is missing or the display never takes clients: the test is then skipped.
  std::string skipped;

  // `prepare`, when given, readies the development server before it takes the client (a late answer, a planted
  // fault).
  explicit WindowRun(devserver::DevServer::Player player = road_testing::samplePlayer(),
                     const std::function<void(devserver::DevServer&)>& prepare = {})
      : root_(fs::temp_directory_path() / folderName()) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (!installed(tool)) {
        skipped = std::string(tool) + " is not installed (scripts/setup installs it)";
        return;
      }
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Xvfb takes the first free display and names it once it takes clients: tests running side by side never
    // share one (a number of our own choosing did, two process ids apart by its modulus).
    const fs::path told = root_ / "display.txt";
    xvfb_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "720x1200x24", "-nolisten",
                                           "tcp"},
                  std::vector<std::string>{}, root_ / "xvfb.out", told);
    if (!waitFor([&] { return read(told).find('\n') != std::string::npos; }, 30) || !xvfb_->running()) {
      skipped = "Xvfb did not start: " + read(root_ / "xvfb.out");
      return;
    }
    const std::string display = ":" + std::to_string(std::atoi(read(told).c_str()));
    env_ = "DISPLAY=" + display + " ";
    // The socket stands before the server takes clients; on a busy machine the client would find no display.
    if (!waitFor([&] { return std::system((env_ + "xdotool getdisplaygeometry >/dev/null 2>&1").c_str()) == 0; }, 30)) {
      skipped = "Xvfb takes no clients: " + read(root_ / "xvfb.out");
      return;
    }
    server_.emplace(std::move(player), root_ / "player-state.json", prepare);
    road_testing::install(root_, *server_);
    client_.emplace(std::vector<std::string>{ROAD_BINARY, "--install-dir", (root_ / "install").string(), "--data-dir",
                                             (root_ / "data").string(), "--log-file", (root_ / "client.log").string(),
                                             "--places", (root_ / "places.txt").string(), "--guide",
                                             (root_ / "guide.txt").string(), "--ledger",
                                             (root_ / "ledger.txt").string()},
                    std::vector<std::string>{"DISPLAY=" + display}, root_ / "client.out");
  }

  ~WindowRun() {
    if (client_) client_->stop();
    if (server_) server_->stop();
    if (xvfb_) xvfb_->stop();
    // WINDOW_KEEP keeps a passing run's pictures too (for a look at what each action brought).
    if (!skipped.empty() || (!::testing::Test::HasFailure() && !std::getenv("WINDOW_KEEP"))) fs::remove_all(root_);
  }

  // The run's folder: the process and the test, a parameter's slash left out.
  static std::string folderName() {
    std::string name = std::string("window_") + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }

  // Finds the window and where the stage's points are on the display.
  void findWindow() {
    ASSERT_TRUE(waitFor([&] {
      window_ = output(env_ + "xdotool search --onlyvisible --name '^client$' 2>/dev/null | head -1");
      return !window_.empty();
    }, 30)) << read(root_ / "client.out");
    window_.erase(window_.find_last_not_of("\n") + 1);
    geometry = output(env_ + "xdotool getwindowgeometry --shell " + window_);
    auto value = [this](const std::string& key) {
      const size_t at = geometry.find(key + "=");
      return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + key.size() + 1);
    };
    left_ = value("X");
    top_ = value("Y");
    width = value("WIDTH");
    height = value("HEIGHT");
    ASSERT_GT(width, 0) << geometry;
    scale_ = std::min(width / kStageWidth, height / kStageHeight);
    insetX_ = (width - kStageWidth * scale_) / 2;
    insetY_ = (height - kStageHeight * scale_) / 2;
  }

  // The start-up notice comes over the login window; its close button, then the enter button.
  void logIn() {
    ASSERT_TRUE(waitFor([&] { return log().find("获取了") != std::string::npos; }, 60)) << log();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    click(580, 265);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    click(182, 925);
    ASSERT_TRUE(waitFor([&] { return requested("61"); }, 60)) << "the home screen's mail poll never came";
    EXPECT_TRUE(requested("1")) << "the login";
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }

  void click(double x, double y) {
    const std::string at = std::to_string(int(left_ + insetX_ + x * scale_)) + " " +
                           std::to_string(int(top_ + insetY_ + y * scale_));
    // A synchronous move to where the pointer already is waits for a motion that never comes.
    const std::string move = at == pointer_ ? "" : "mousemove --sync " + at + " ";
    pointer_ = at;
    EXPECT_EQ(std::system((env_ + "xdotool " + move + "click 1").c_str()), 0);
  }
  // Empties the focused field and types into it on the keyboard, as a player does.
  void type(const std::string& text) {
    const std::string keys = "xdotool key --delay 30 --repeat 16 BackSpace type --delay 60 '" + text + "'";
    EXPECT_EQ(std::system((env_ + keys).c_str()), 0);
  }
  // The window's own picture: its points are the stage's, scaled.
  std::optional<Picture> picture(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    // The name stands unquoted in the shell's command line.
    std::erase(name, '\'');
    const fs::path file = root_ / (name + ".xwd");
    std::system((env_ + "xwd -id " + window_ + " -silent -out " + file.string()).c_str());
    return Picture::read(file);
  }
  std::array<int, 3> probe(const Picture& p, double x, double y) const {
    return p.at(int(insetX_ + x * scale_), int(insetY_ + y * scale_));
  }
  // How many of a grid of points over the stage differ between two pictures, of how many.
  std::pair<int, int> differing(const Picture& a, const Picture& b, double fromY = 0, double toY = kStageHeight) const {
    int changed = 0, all = 0;
    for (double y = fromY + 10; y < toY; y += 20)
      for (double x = 10; x < kStageWidth; x += 20, ++all)
        if (probe(a, x, y) != probe(b, x, y)) ++changed;
    return {changed, all};
  }
  // Where the tap target "Screen/name" stands on the stage, once that screen is on top and has stood still.
  std::optional<std::pair<double, double>> place(const std::string& target) const {
    const size_t slash = target.find('/');
    std::istringstream lines(read(root_ / "places.txt"));
    std::string word, screen;
    if (!(lines >> word >> screen) || word != "screen" || screen != target.substr(0, slash)) return std::nullopt;
    double x = 0, y = 0;
    while (lines >> word >> x >> y)
      if (word == target.substr(slash + 1)) return std::pair{x, y};
    return std::nullopt;
  }
  // The class of the screen on top, as the road program last wrote it.
  std::string topScreen() const {
    std::istringstream lines(read(root_ / "places.txt"));
    std::string word, screen;
    return lines >> word >> screen && word == "screen" ? screen : std::string();
  }
  // Waits for the place of "Screen/name".
  std::pair<double, double> placeOf(const std::string& target) {
    std::optional<std::pair<double, double>> at;
    EXPECT_TRUE(waitFor([&] { return (at = place(target)).has_value(); }, 10))
        << target << " is not among the places of the screen on top:\n" << read(root_ / "places.txt");
    return at.value_or(std::pair{-1.0, -1.0});
  }
  bool requested(const std::string& id) {
    const auto all = server_->requests();
    return std::find(all.begin(), all.end(), id) != all.end();
  }
  std::string log() const { return read(root_ / "client.log"); }
  // What the tutorial overlay points at now, as the road program last wrote it.
  road_testing::GuideTrace guide() const { return road_testing::parseGuide(read(root_ / "guide.txt")); }
  // The log's error lines: a player's normal session logs none.
  std::string errorLines() const {
    std::string out;
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);)
      if (line.find("[错误]") != std::string::npos) out += line + "\n";
    return out;
  }
  // What the client shows the player holds otherwise than the server stored him, once they have had `seconds` to
  // agree (a reply's award reaches the models as its window plays, the state file as the request is answered).
  std::string ledgerDifferences(double seconds = 10) const {
    std::string differences;
    waitFor([&] {
      differences = road_testing::ledgerDifferences(road_testing::shownLedger(read(root_ / "ledger.txt")),
                                                    road_testing::storedLedger(read(root_ / "player-state.json")));
      return differences.empty();
    }, seconds);
    return differences;
  }
  // The stored player before an action: the promises the screens make after it are held against him.
  void markAction() {
    before_ = road_testing::storedLedger(read(root_ / "player-state.json"));
    const auto promises = road_testing::shownPromises(read(root_ / "ledger.txt"));
    judged_ = promises.empty() ? 0 : promises.rbegin()->first;
    marked_ = true;
  }
  // The promises made since the last mark that the server's stored player does not keep, once he has had
  // `seconds` to (the promise is seen as its screen opens, the answer's award may be stored after).
  std::string unkeptPromises(double seconds = 10) const {
    std::string unkept;
    if (!marked_) return unkept;
    waitFor([&] {
      unkept.clear();
      const auto after = road_testing::storedLedger(read(root_ / "player-state.json"));
      for (const auto& [number, promise] : road_testing::shownPromises(read(root_ / "ledger.txt")))
        if (number > judged_)
          if (const std::string u = road_testing::unkeptPromises(before_, after, promise); !u.empty())
            unkept += "promise " + std::to_string(number) + ": " + u;
      return unkept.empty();
    }, seconds);
    return unkept;
  }
  // The claims of the run the server refused, whole or in part.
  std::string refusedClaims() { return road_testing::refusedClaims(server_->lines(), log()); }
  const fs::path& folder() const { return root_; }
  std::string out() const { return read(root_ / "client.out"); }
  bool running() const { return client_ && client_->running(); }

  std::string geometry;
  int width = 0, height = 0;

 private:
  fs::path root_;
  std::optional<Child> xvfb_, client_;
  std::optional<Server> server_;
  std::string env_, window_, pointer_;
  road_testing::Ledger before_;
  uint32_t judged_ = 0;
  bool marked_ = false;
  int left_ = 0, top_ = 0;
  double scale_ = 1, insetX_ = 0, insetY_ = 0;
};

// What the log says opened since `from`: the last module switched to or window popped up.
std::string openedSince(const std::string& log, size_t from) {
  std::string opened;
  size_t last = 0;
  for (const std::string mark : {"[事件桥:切换模块]", "[事件桥:弹出窗口]"}) {
    for (size_t at = log.find(mark, from); at != std::string::npos; at = log.find(mark, at + 1)) {
      if (at < last) continue;
      last = at;
      const size_t begin = at + mark.size(), end = log.find('\n', begin);
      opened = log.substr(begin, end - begin);
      if (opened.rfind("已存在:", 0) == 0) opened = opened.substr(std::string("已存在:").size());
    }
  }
  return opened;
}

// Whether request `sent` went out after `from` and its answer `answered` came back after it (the request road's
// log lines of the connection).
bool answeredSince(const std::string& log, size_t from, int sent, int answered) {
  const size_t out = log.find("↑ ID : " + std::to_string(sent) + " ", from);
  return out != std::string::npos && log.find("↓ ID : " + std::to_string(answered) + " ", out) != std::string::npos;
}

// One tap of a screen's main action and what shows that it worked: the item it opens, or the request it sends
// and the answer that comes back; a tap with neither (a tick) only changes the screen.
struct Tap {
  double x, y;
  const char* opens = nullptr;
  int sent = 0, answered = 0;
  // A text the log shows once the tap worked, when neither a screen nor a request does.
  const char* logs = nullptr;
  // Typed into the field the tap focuses, in place of what it held, before the next tap.
  const char* typed = nullptr;
  // How long what it opens or asks may take (a fight plays out first).
  double seconds = 10;
  // How long what it opened stands before the next tap aims at the screen.
  double settles = 1;
  // The tap target tapped in place of x, y, "Screen/name" (the road program's places).
  const char* named = nullptr;
};

// A request and its answer, by their messages.
template <typename Request, typename Reply>
Tap requesting(double x, double y, const char* opens = nullptr) {
  return {x, y, opens, int(Request::ID), int(Reply::ID)};
}
namespace net = game::net;

// The tap aimed at the target "Screen/name" where the screen on top stands it.
Tap named(Tap tap, const char* target) {
  tap.named = target;
  return tap;
}

// A mail's claim: its gains panel takes the taps while it holds and its icons fly off, about four seconds.
Tap claim(double x, double y) {
  Tap tap = requesting<net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ, net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(x, y);
  tap.settles = 5;
  return tap;
}

// One draw of the lottery panel's first kind, to its result.
Tap drawOne() {
  return requesting<net::CS_PACK_PLAYER_LOTTERY_RQ1, net::SC_PACK_PLAYER_LOTTERY_RS1>(160, 420, "view_showOneRewardPanel");
}
// The tap once its result's reveal has played out, so the result's buttons take the next tap.
Tap revealed(Tap tap) {
  tap.settles = 6;
  return tap;
}

constexpr double kHomeTabX = 52, kHomeTabY = 1085;
constexpr const char* kTip = "tipsSprite";

// Where a player taps, what opens (a building above the player's level says so in a tip that goes by itself),
// the screen's main action, the taps that close what the action opened, and where the screen's way back stands
// (none when the action itself leaves the screen); a tab of the bottom bar is left by the home tab. A double tap
// taps the entrance twice, a tenth of a second apart, and nothing but the entrance's screen may open.
struct Entrance {
  const char* what;
  double x, y;
  const char* opens;
  std::vector<Tap> action = {};
  std::vector<Tap> closes = {};
  double backX = 0, backY = 0;
  bool doubleTap = false;
  // The tap target tapped in place of x, y, "Screen/name" (the road program's places).
  const char* named = nullptr;
};

// The ledger: what the client shows the player holds is what the server stored of him.
// And what the screens promised at the last action is what the server stored.
void expectLedger(WindowRun& run, const char* when) {
  EXPECT_EQ(run.ledgerDifferences(), "") << "the client shows otherwise than the server keeps, " << when;
  EXPECT_EQ(run.unkeptPromises(), "") << "the server does not keep what the screen promised, " << when;
}

// Logs in, then plays each entrance from home and comes back home, as it was, by its way back; after each tap
// and each way back the client shows what the server keeps (the ledger).
void tour(WindowRun& run, const std::vector<Entrance>& entrances) {
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  // The home screen fills the window: the player's level globe top left.
  const auto home = run.picture("home");
  ASSERT_TRUE(home);
  ASSERT_EQ(home->width, uint32_t(run.width)) << run.geometry;
  const auto globe = run.probe(*home, 75, 100);
  EXPECT_GT(globe[2], globe[0] + 40) << "the level globe is blue: " << globe[0] << "," << globe[1] << "," << globe[2]
                                     << " " << run.geometry;

  for (const auto& e : entrances) {
    SCOPED_TRACE(std::string(e.what) + " (pictures and logs in " + run.folder().string() + ")");
    double x = e.x, y = e.y;
    if (e.named) std::tie(x, y) = run.placeOf(e.named);
    ASSERT_GE(x, 0) << e.named;
    const size_t before = run.log().size();
    run.click(x, y);
    if (e.doubleTap) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      run.click(x, y);
    }
    ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == e.opens; }, 10))
        << "opened: " << openedSince(run.log(), before);
    if (e.doubleTap) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      ASSERT_EQ(openedSince(run.log(), before), e.opens) << "the second tap of a double tap reached the new screen";
    }
    // A tip holds the taps while it shows.
    if (e.opens == std::string(kTip)) std::this_thread::sleep_for(std::chrono::seconds(2));
    if (e.opens != std::string(kTip)) {
      int changed = 0;
      EXPECT_TRUE(waitFor([&] {
        const auto shown = run.picture(e.what);
        if (shown) changed = run.differing(*home, *shown).first;
        return changed > 300;
      }, 10)) << "the screen stands in the window: " << changed << " points differ from home";
      // The screen comes in with its motion; its buttons take taps once it stands.
      std::this_thread::sleep_for(std::chrono::seconds(1));
      for (size_t i = 0; i < e.action.size(); ++i) {
        const Tap& tap = e.action[i];
        SCOPED_TRACE("main action, tap " + std::to_string(i + 1));
        double x = tap.x, y = tap.y;
        if (tap.named) std::tie(x, y) = run.placeOf(tap.named);
        ASSERT_GE(x, 0) << tap.named;
        const size_t at = run.log().size();
        run.markAction();
        run.click(x, y);
        if (tap.typed) {
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
          run.type(tap.typed);
        }
        if (tap.opens || tap.sent || tap.logs) {
          ASSERT_TRUE(waitFor([&] {
            const std::string log = run.log();
            return (!tap.opens || openedSince(log, at) == tap.opens) &&
                   (!tap.sent || answeredSince(log, at, tap.sent, tap.answered)) &&
                   (!tap.logs || log.find(tap.logs, at) != std::string::npos);
          }, tap.seconds)) << "opened: " << openedSince(run.log(), at) << "; the log since the tap:\n"
                           << run.log().substr(at);
        }
        // What it opened comes in with its motion; the next tap aims at it.
        std::this_thread::sleep_for(std::chrono::duration<double>(tap.settles));
        run.picture(std::string(e.what) + " action " + std::to_string(i + 1));
        ASSERT_TRUE(run.running()) << run.out();
        expectLedger(run, "after the tap");
      }
      for (const Tap& close : e.closes) {
        const size_t at = run.log().size();
        double x = close.x, y = close.y;
        if (close.named) std::tie(x, y) = run.placeOf(close.named);
        ASSERT_GE(x, 0) << close.named;
        // A close that opens the screen behind it is tapped until it does: a reveal's buttons come only at its end,
        // and a tap before then lands on nothing.
        for (int tries = 0; tries < 8; ++tries) {
          run.click(x, y);
          if (!close.opens || waitFor([&] { return openedSince(run.log(), at) == close.opens; }, 1.5)) break;
        }
        if (close.opens) {
          ASSERT_EQ(openedSince(run.log(), at), close.opens) << "closing what the main action opened";
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
      }
      if (e.backX != 0 || e.backY != 0) run.click(e.backX, e.backY);
    }
    // Home again, as it was (its lights and numbers may move a little), once the way back has played out.
    std::pair<int, int> changed{0, 0};
    ASSERT_TRUE(waitFor([&] {
      const auto back = run.picture(std::string(e.what) + " back");
      if (back) changed = run.differing(*home, *back);
      return back && changed.first < changed.second / 20;
    }, 10)) << "home again after its way back: " << changed.first << " of " << changed.second << " points differ";
    // Home stands before the screen that left has let go of the taps.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    expectLedger(run, "home again");
  }
  EXPECT_TRUE(run.running()) << run.out();
  EXPECT_EQ(run.errorLines(), "");
  EXPECT_EQ(run.refusedClaims(), "") << "no claim of the tour is refused";
}

TEST(WindowTest, TheWindowIsClickedThroughTheLoginEveryEntranceOfHomeEachScreensMainActionAndBack) {
  WindowRun run;
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  // The main actions: the album's first card opens its reviewer; the first whole fragment asks, and composing it is
  // answered; the bag sells its first ticked card; a card's equipment, strengthening or evolution opens its
  // picker; the exam of the activities is above the player's level (a tip); the daily login reward leads to the
  // task rewards; the mail and the tasks claim their first reward; the own record opens the renaming; the
  // line-up (once left by its way back) makes its second card the leader and closes; the campaign's chapter
  // opens its stages; a friend's row opens the friend, whose gift is answered and told; the shop's lottery draws
  // once and reveals the card; the more screen opens the settings.
  tour(run, {
      {"album", 214, 465, "view_home", {{100, 170, "view_roleCardReviewer"}}, {{320, 900}}, 580, 44},
      {"building 2", 422, 465, kTip},
      {"fragments", 114, 540, "view_fragmentPanel",
       {{518, 535, "view_gameAlert"},
        requesting<net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1, net::SC_PACK_PLAYER_PATCH_COMBINING_RS1>(225, 615)},
       {}, 40, 380},
      {"building 4", 526, 540, kTip},
      {"building 5", 320, 605, kTip},
      {"bag", 66, 672, "view_saleRoleCard",
       {{547, 247}, requesting<net::CS_PACK_PLAYER_SELL_CARD_RQ, net::SC_PACK_PLAYER_SELL_CARD_RS>(510, 1070)}, {}, 40,
       50},
      {"equipment", 570, 672, "view_changeEquipPanel", {{518, 510, "view_equipSelectPanel"}}, {{40, 978}}, 40, 380},
      {"strengthening", 214, 762, "view_strengthenPanel", {{350, 530, "view_roleCardStrengthenPanel"}}, {{40, 130}},
       40, 380},
      {"evolution", 424, 762, "view_evolutionPanel", {{518, 530, "view_roleCardEvolutionPanel"}}, {{40, 130}}, 40, 380},
      {"activities", 180, 200, "view_PromotionPanel", {{525, 280, kTip}}, {}, 66, 32},
      {"daily rewards", 273, 200, "view_everydayPanel", {{494, 392, "view_quest_getPrizePanel"}}, {{47, 37}}, 47, 37},
      {"sect tasks", 370, 200, kTip},
      {"mail", 468, 200, "view_messagePanel",
       {requesting<net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ, net::SC_PACK_PLAYER_FINISH_MESSAGE_RS>(545, 390)}, {}, 560,
       270},
      {"quests", 513, 90, "view_quest_getPrizePanel",
       {requesting<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1, net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(545, 337)}, {}, 47,
       37},
      {"ranking", 595, 90, kTip},
      {"own record", 75, 100, "view_PersonalInfo", {{527, 232, "view_changeNamePanel"}}, {{435, 450}}, 320, 933},
      {"line-up", 70, 295, "view_changeTeam", {}, {}, 66, 228},
      {"line-up leader", 70, 295, "view_changeTeam",
       {requesting<net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ, net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS>(553, 432)}},
      {"campaign tab", 157, 1085, "view_CopyModule", {{320, 340, "view_LevelListSprite"}}, {}, kHomeTabX, kHomeTabY},
      {"arena tab", 262, 1085, kTip},
      {"friends tab", 367, 1085, "view_friendPanel",
       {{300, 340, "view_friendInfoWin"},
        requesting<net::CS_PACK_PLAYER_FIREND_GIVING_GIFT_RQ, net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS>(
            470, 477, "view_gameAlert")},
       {{320, 615}, {310, 955}}, kHomeTabX, kHomeTabY},
      // The first draw brings a card, the second items: what its result shows is what the server stored.
      {"shop tab", 472, 1085, "view_myShopPanel",
       {{320, 625, "view_getRewardPanel"}, revealed(drawOne()), {520, 1105, "view_getRewardPanel"}, drawOne()},
       {{520, 1105, "view_getRewardPanel"}}, kHomeTabX, kHomeTabY},
      {"more tab", 577, 1085, "view_morePanel", {{320, 810, "view_setPanel"}}, {}, kHomeTabX, kHomeTabY},
  });
}

// The rich player, level 35 and leading his guild, where the sample player only meets level notices: the guild
// hub's tasks, the guild war to a declared fight, an arena fight to its result, an exam answer, the claim of
// each mail, a world-boss fight to its victory, a top-up purchase and its back arrow, the formations, the sect
// tasks and the guild chat, the energy purchase, the attribute points with their way back and a double tap on
// a building.
TEST(WindowTest, ARichPlayerPlaysTheGuildTheArenaTheExamTheInboxAndTheShop) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  constexpr double kGuildBackX = 64, kGuildBackY = 240;
  tour(run, {
      {"guild tasks", 320, 605, "view_MyAllianceMainPanel",
       {{170, 690, "view_sectTaskPanel"},
        named(requesting<net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ, net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS>(0, 0),
              "SectTaskPanel/answer")},
       {named({0, 0, "view_MyAllianceMainPanel"}, "SectTaskPanel/back")}, kGuildBackX, kGuildBackY},
      {"guild war", 320, 605, "view_MyAllianceMainPanel",
       {{170, 805, "view_bangZhan"},
        {220, 900, "view_bangpailist"},
        {550, 395, "view_gameAlert"},
        requesting<net::CS_PACK_START_GUILD_COMBAT_RQ, net::SC_PACK_START_GUILD_COMBAT_RS>(225, 637, "view_bangZhan")},
       {{kGuildBackX, kGuildBackY, "view_MyAllianceMainPanel"}}, kGuildBackX, kGuildBackY},
      {"arena", 262, 1085, "view_pvp_panel",
       {{320, 680},
        {495, 785, "view_gameFormation"},
        {320, 758, "view_pkover", int(net::CS_PACK_PLAYER_PVP_DUEL_RQ::ID), int(net::SC_PACK_PLAYER_PVP_DUEL_RS::ID),
         nullptr, nullptr, 60},
        {510, 945, "view_pvp_panel"}},
       {}, kHomeTabX, kHomeTabY},
      {"exam", 180, 200, "view_PromotionPanel",
       {{525, 280, "view_imperialPanel"},
        {80, 465, "view_imperialSelectPanel"},
        // The first question is drawn once the exam's opening count has run.
        {320, 460, "view_imperialExamPanel", int(net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ::ID),
         int(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS::ID), "开始画界面"},
        {320, 870, nullptr, 0, 0, "普通答题"}},
       {}, kHomeTabX, kHomeTabY},
      // A claimed row keeps its place and loses its button; the friend's request is accepted, then claimed.
      // (A claim's gains panel stands over the row below it until it has flown off.)
      {"inbox claims", 468, 200, "view_messagePanel",
       {claim(544, 390), claim(544, 536), claim(544, 824)},
       {}, 560, 270},
      // The boss runs whenever the development server is asked; the victory leads back to the boss.
      {.what = "world boss",
       .opens = "view_worldboss",
       .action = {{540, 646, "view_gameFormation"},
                  {320, 758, "view_gameOverWin", int(net::CS_PACK_PLAYER_BOSS_INST_START_RQ::ID),
                   int(net::SC_PACK_PLAYER_BOSS_INST_START_RS::ID), nullptr, nullptr, 60}},
       .closes = {{320, 956, "view_worldboss"}},
       .backX = 50,
       .backY = 336,
       .named = "Index/worldBoss"},
      // The goods come from the installation's web host, the tour's web server; the order it makes is paid by
      // the development edition's stand-in store, and the game server's top-up query credits the ingots.
      {"top-up", 472, 1085, "view_myShopPanel",
       {{144, 800, "view_buyRmbPanel"},
        {300, 540, nullptr, int(net::CS_PACK_PLAYER_RECHARGE_MONEY_RQ::ID), int(net::SC_PACK_PLAYER_RECHARGE_MONEY_RS::ID),
         "充值成功,增加了:60"},
        {40, 314, "view_myShopPanel"}},
       {}, kHomeTabX, kHomeTabY},
      {"formations", 422, 465, "view_zhenfa_list", {{300, 470, "view_zhenfa_info"}, {40, 380, "view_zhenfa_list"}}, {},
       40, 376},
      {"sect tasks", 370, 200, "view_sectTaskPanel", {}, {named({}, "SectTaskPanel/back")}},
      // The chat asks for its news as it opens and takes no message within 4 s of a batch's arrival.
      {"guild chat", 595, 90, "view_allianceChatPanel",
       {{250, 830, nullptr, 0, 0, nullptr, "hello", 10, 3},
        requesting<net::CS_PACK_GUILD_CHAT_MESSAGE_RQ, net::SC_PACK_GUILD_CHAT_MESSAGE_RS>(500, 830)},
       {}, 568, 248},
      {"energy", 472, 1085, "view_myShopPanel",
       {{545, 800, "view_gameAlert"},
        requesting<net::CS_PACK_PLAYER_BOUGHT_RQ, net::SC_PACK_PLAYER_BOUGHT_RS>(225, 617)},
       {{553, 520}}, kHomeTabX, kHomeTabY},
      {"attribute points", 526, 540, "view_addpoint_card_list", {{300, 530, "view_addpoint"}},
       {{64, 154, "view_addpoint_card_list"}}, 40, 380},
      {"album double tap", 214, 465, "view_home", {}, {}, 580, 44, true},
  });
}

// How many of the points of a stage rectangle, a few pixels apart, differ between two pictures.
int differingIn(const WindowRun& run, const Picture& a, const Picture& b, const rt::Rectangle& box) {
  int changed = 0;
  for (double y = box.y; y < box.bottom(); y += 4)
    for (double x = box.x; x < box.right(); x += 4) changed += run.probe(a, x, y) != run.probe(b, x, y);
  return changed;
}

// A finger on the first row just under a back arrow, inside the arrow's designed touch square but off its
// picture, stays on the screen; the arrow's picture still goes back. The campaign's stages and the shop's
// lottery rewards.
TEST(WindowTest, TheFirstRowUnderABackArrowTakesItsOwnTaps) {
  WindowRun run;
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  struct Screen {
    const char* what;
    std::vector<Tap> road;  // from home to the screen
    double underX, underY, backX, backY;
    const char* back;  // what the arrow opens
  };
  // The modules stand under the top bar, 210 down the stage.
  const Screen screens[] = {
      {"stages", {{157, 1085, "view_CopyModule"}, {320, 340, "view_LevelListSprite"}}, 56, 293, 56, 246,
       "view_CopyModule"},
      {"lottery rewards", {{472, 1085, "view_myShopPanel"}, {320, 625, "view_getRewardPanel"}}, 40, 303, 40, 262,
       "view_myShopPanel"},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(std::string(screen.what) + " (pictures and logs in " + run.folder().string() + ")");
    for (const Tap& tap : screen.road) {
      const size_t at = run.log().size();
      run.click(tap.x, tap.y);
      ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), at) == tap.opens; }, 10)) << run.log().substr(at);
      std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    run.picture(screen.what);
    size_t at = run.log().size();
    run.click(screen.underX, screen.underY);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_NE(openedSince(run.log(), at), screen.back) << "the tap on the first row went back";
    run.picture(std::string(screen.what) + " row tapped");
    at = run.log().size();
    run.click(screen.backX, screen.backY);
    EXPECT_TRUE(waitFor([&] { return openedSince(run.log(), at) == screen.back; }, 10)) << run.log().substr(at);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.click(kHomeTabX, kHomeTabY);
    std::this_thread::sleep_for(std::chrono::seconds(3));
  }
  EXPECT_TRUE(run.running()) << run.out();
  EXPECT_EQ(run.errorLines(), "");
}

// On a machine that opens no browser (no xdg-open), an activity's details button tells the player the page
// cannot show: the notice's band stands across the middle of the window, also in place of the exam's notice
// that a tap just before brought.
TEST(WindowTest, AnActivitysDetailsTellWhenNoBrowserOpens) {
  if (installed("xdg-open")) GTEST_SKIP() << "this machine opens a browser";
  WindowRun run;
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  size_t at = run.log().size();
  run.click(180, 200);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), at) == "view_PromotionPanel"; }, 10)) << run.log().substr(at);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const auto before = run.picture("activities");
  ASSERT_TRUE(before);
  const rt::Rectangle band{100, kStageHeight / 2 - 60, 440, 56};
  auto details = [&](const char* picture) {
    at = run.log().size();
    run.click(525, 480);  // the first server activity's button
    EXPECT_TRUE(waitFor([&] { return run.log().find("系统浏览器无法打开", at) != std::string::npos; }, 10))
        << run.log().substr(at);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // faded in
    return run.picture(picture);
  };
  const auto told = details("activities no browser");
  ASSERT_TRUE(told);
  EXPECT_GT(differingIn(run, *before, *told, band), 300) << "no notice across the middle of the window";
  std::this_thread::sleep_for(std::chrono::seconds(3));
  // The exam, above the player's level, tells so; the details tapped while that shows tell theirs.
  run.click(525, 280);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  const auto exam = run.picture("activities exam");
  ASSERT_TRUE(exam);
  EXPECT_GT(differingIn(run, *before, *exam, band), 300) << "no notice of the exam";
  const auto toldAfter = details("activities no browser after the exam");
  ASSERT_TRUE(toldAfter);
  EXPECT_LT(differingIn(run, *told, *toldAfter, band), 20) << "the notice is not the browser's";
  EXPECT_TRUE(run.running()) << run.out();
}

// The world boss's activity list answered five seconds late: meanwhile the fight stands greyed and a tap on it
// opens nothing; once the boss is drawn the fight comes alive and leads to the formation.
TEST(WindowTest, TheWorldBossFightWaitsForALateActivityList) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()), [](devserver::DevServer& server) {
    server.setFault(uint16_t(net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ::ID), {.delayMs = 5000, .times = 1});
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  SCOPED_TRACE("pictures and logs in " + run.folder().string());
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  constexpr double kFightX = 540, kFightY = 646;
  const rt::Rectangle fight{kFightX - 40, kFightY - 12, 80, 24};
  const size_t opened = run.log().size();
  const auto [bossX, bossY] = run.placeOf("Index/worldBoss");
  run.click(bossX, bossY);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), opened) == "view_worldboss"; }, 10))
      << "opened: " << openedSince(run.log(), opened);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // its motion
  const int list = int(net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ::ID), listed = int(net::SC_PACK_PLAYER_ACTIVITY_LIST_RS::ID);
  ASSERT_FALSE(answeredSince(run.log(), opened, list, listed)) << "the list came before the tap";
  const auto greyed = run.picture("boss before its list");
  const size_t early = run.log().size();
  run.click(kFightX, kFightY);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(openedSince(run.log(), early), "") << "a tap on the fight before the boss is known";
  ASSERT_TRUE(waitFor([&] {
    const std::string log = run.log();
    return answeredSince(log, opened, list, listed) &&
           answeredSince(log, opened, int(net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ::ID),
                         int(net::SC_PACK_PLAYER_BOSS_INST_INFO_RS::ID));
  }, 20)) << run.log().substr(opened);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const auto known = run.picture("boss known");
  ASSERT_TRUE(greyed && known);
  EXPECT_GT(differingIn(run, *greyed, *known, fight), 20) << "the fight button comes alive once the boss is known";
  const size_t later = run.log().size();
  run.click(kFightX, kFightY);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), later) == "view_gameFormation"; }, 10))
      << "opened: " << openedSince(run.log(), later);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run.picture("boss formation");
  EXPECT_TRUE(run.running()) << run.out();
  EXPECT_EQ(run.errorLines(), "");
}

// The activity list fetched by the campaign's activity tab before the world boss is opened: the boss the server
// began an hour ago runs there too, its fight alive and leading to the formation, with no opening time.
TEST(WindowTest, TheWorldBossAfterTheCampaignsActivityListRuns) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  SCOPED_TRACE("pictures and logs in " + run.folder().string());
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  const int list = int(net::CS_PACK_PLAYER_ACTIVITY_LIST_RQ::ID), listed = int(net::SC_PACK_PLAYER_ACTIVITY_LIST_RS::ID);
  size_t before = run.log().size();
  run.click(157, 1085);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == "view_CopyModule"; }, 10))
      << "opened: " << openedSince(run.log(), before);
  const auto [tabX, tabY] = run.placeOf("CopySpriteStart/tab3");
  before = run.log().size();
  run.click(tabX, tabY);
  ASSERT_TRUE(waitFor([&] { return answeredSince(run.log(), before, list, listed); }, 10)) << run.log().substr(before);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run.picture("campaign activities");
  before = run.log().size();
  run.click(kHomeTabX, kHomeTabY);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == "view_index"; }, 10))
      << "opened: " << openedSince(run.log(), before);
  const auto [bossX, bossY] = run.placeOf("Index/worldBoss");
  before = run.log().size();
  run.click(bossX, bossY);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == "view_worldboss"; }, 10))
      << "opened: " << openedSince(run.log(), before);
  ASSERT_TRUE(waitFor([&] {
    return answeredSince(run.log(), before, int(net::CS_PACK_PLAYER_BOSS_INST_INFO_RQ::ID),
                         int(net::SC_PACK_PLAYER_BOSS_INST_INFO_RS::ID));
  }, 20)) << run.log().substr(before);
  EXPECT_FALSE(answeredSince(run.log(), before, list, listed)) << "the list fetched on the campaign is fresh";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  run.picture("boss after the campaign's list");
  constexpr double kFightX = 540, kFightY = 646;
  before = run.log().size();
  run.click(kFightX, kFightY);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == "view_gameFormation"; }, 10))
      << "the fight of a running boss; opened: " << openedSince(run.log(), before);
  EXPECT_TRUE(run.running()) << run.out();
  EXPECT_EQ(run.errorLines(), "");
}

// The inheritance as a player plays it from the evolution screen's list: its button before a material card
// says what it waits for; the material picker's confirm says so too, the bottom bar it hides taking nothing;
// a row picks the material, and the button inherits it once asked.
TEST(WindowTest, TheInheritanceIsPlayedWithItsMaterial) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  auto tipped = [](Tap tap) {
    tap.opens = kTip;
    tap.settles = 2.5;  // a tip holds the taps while it shows
    return tap;
  };
  tour(run, {
      {"inheritance", 424, 762, "view_evolutionPanel",
       {{494, 444},
        {300, 530, "view_chuanchengPanel"},
        tipped(named({}, "ChuanchengPanel/inherit")),
        {447, 197, "view_chuanchengFukaPanel"},
        tipped(named({}, "ChuanchengFukaPanel/confirm")),
        {300, 377, "view_chuanchengPanel"},
        named({0, 0, "view_gameAlert"}, "ChuanchengPanel/inherit"),
        named(requesting<net::CS_PACK_CARD_CULTURAL_RQ, net::SC_PACK_CARD_CULTURAL_RS>(0, 0), "GameAlert/bt1")},
       {named({}, "ChuanchengPanel/back")}, 40, 380},
  });
}

// What each screen's main action brings, played to it by the rich player, one screen a run: a fragment composed
// and a card broken down, each to its gains; a quest claimed and then all claimed; a piece of equipment put on;
// a card strengthened; a campaign stage fought to its victory; a stronghold of a declared guild war fought to
// its result; the album's first card and first piece of equipment shown in their viewers. The pictures of each
// step stay in the run's folder (the contact sheet's).
class WindowActionTest : public ::testing::TestWithParam<int> {};

std::vector<Entrance> actionTour(int which) {
  constexpr double kGuildBackX = 64, kGuildBackY = 240;
  // A claim's gains panel flies off before the next tap.
  auto claimed = [](Tap tap) {
    tap.settles = 5;
    return tap;
  };
  // A confirmation's first button, and its gains panel's flight before the next tap.
  auto confirmed = [](Tap tap) {
    tap.x = 225;
    tap.y = 615;
    tap.settles = 5;
    return tap;
  };
  switch (which) {
    case 0:
      return {{"fragments", 114, 540, "view_fragmentPanel",
               {{518, 535, "view_gameAlert"},
                confirmed(requesting<net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1, net::SC_PACK_PLAYER_PATCH_COMBINING_RS1>(0, 0)),
                named({0, 0}, "FragmentPanel/GZC10002"),
                {518, 535, "view_gameAlert"},
                confirmed(requesting<net::CS_PACK_PLAYER_RESOLVE_RQ, net::SC_PACK_PLAYER_RESOLVE_RS>(0, 0))},
               {}, 40, 380}};
    case 1:
      return {{"quests", 513, 90, "view_quest_getPrizePanel",
               {named(claimed(requesting<net::CS_PACK_PLAYER_COMPLETE_TASK_RQ1, net::SC_PACK_PLAYER_COMPLETE_TASK_RS1>(0, 0)),
                      "GetPrizePanel/claimAll")},
               {}, 47, 37}};
    case 2:
      return {{"equipment", 570, 672, "view_changeEquipPanel",
               {{518, 510, "view_equipSelectPanel"}, {320, 330},
                // The piece goes on and its change is sent as the slots show it; leaving the window sends nothing more.
                requesting<net::CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ, net::SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS>(320, 284),
                {40, 978}},
               {}, 40, 380}};
    case 3:
      return {{"strengthening", 214, 762, "view_strengthenPanel",
               {{350, 530, "view_roleCardStrengthenPanel"},
                // The button first adds the materials, then strengthens with them.
                named({0, 0}, "RoleCardStrengthenPanel/main"),
                // The success plays out before the way back takes a tap.
                named(claimed(requesting<net::CS_PACK_PLAYER_UPGRADE_CARD_RQ, net::SC_PACK_PLAYER_UPGRADE_CARD_RS>(0, 0)),
                      "RoleCardStrengthenPanel/main")},
               {named({}, "RoleCardStrengthenPanel/back")}, 40, 380}};
    case 4:
      // The first assist row's friend fights along: the friendship points his row offers are paid by the win.
      return {{"campaign", 157, 1085, "view_CopyModule",
               {{320, 340, "view_LevelListSprite"}, {520, 340, "view_FightingFriends"},
                {320, 340, "view_gameFormation"},
                {320, 758, "view_gameOverWin", int(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID),
                 int(net::SC_PACK_PLAYER_START_COMBAT_RS1::ID), nullptr, nullptr, 90}},
               {{320, 956, "view_LevelListSprite"}}, kHomeTabX, kHomeTabY}};
    case 6:
      return {{"card viewers", 214, 465, "view_home",
               {{100, 170, "view_roleCardReviewer"}, {320, 900}, named({0, 0}, "CardHome/equipTab"),
                {100, 170, "view_equipCardReviewer"}},
               {{320, 900}}, 580, 44}};
    default:
      return {{"guild war fight", 320, 605, "view_MyAllianceMainPanel",
               {{170, 805, "view_bangZhan"},
                {220, 900, "view_bangpailist"},
                {550, 395, "view_gameAlert"},
                requesting<net::CS_PACK_START_GUILD_COMBAT_RQ, net::SC_PACK_START_GUILD_COMBAT_RS>(225, 637, "view_bangZhan"),
                named({0, 0}, "WaiwuPanel/tab1"),
                named({0, 0, "view_gameFormation"}, "WaiwuPanel/attack"),
                {320, 758, "view_pkover", int(net::CS_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RQ::ID),
                 int(net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS::ID), nullptr, nullptr, 60}},
               {{510, 945, "view_bangZhan"}, {kGuildBackX, kGuildBackY, "view_MyAllianceMainPanel"}}, kGuildBackX,
               kGuildBackY}};
  }
}

TEST_P(WindowActionTest, EachScreensActionPlaysToWhatItBrings) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  tour(run, actionTour(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowActionTest, ::testing::Range(0, 7));

// A rich player out of any guild founds one: a name longer than the guild's limit is told once (no prompt comes
// again while its alert shows), then a short name founds the guild.
TEST(WindowTest, ARichPlayerWithoutAGuildFoundsOneAfterANameTooLong) {
  WindowRun run(program_testing::guildlessPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  tour(run, {
      {"guild creation", 320, 605, "view_AllianceMainPanel",
       {{320, 325, "view_AllianceCreate"},
        {320, 262, nullptr, 0, 0, nullptr, "abcdefgh"},
        {320, 770, "view_gameAlert"},
        {320, 637},
        {320, 262, nullptr, 0, 0, nullptr, "abc"},
        requesting<net::CS_PACK_PLAYER_CREATE_GUILD_RQ, net::SC_PACK_PLAYER_CREATE_GUILD_RS>(320, 770,
                                                                                          "view_gameAlert")},
       {{320, 615}}, 64, 240},
  });
}


// The rich player's numbers that two screens share: the arena's rank reward claimed as its strip names it, and
// the guild raised a level from the information pop-up, its hub beneath showing the new level once the
// pop-ups close.
TEST(WindowTest, ARichPlayerClaimsTheRankRewardAndRaisesHisGuildALevel) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  constexpr double kGuildBackX = 64, kGuildBackY = 240;
  tour(run, {
      {"arena reward", 262, 1085, "view_pvp_panel",
       {{320, 680},
        [] {
          Tap claim = named(requesting<net::CS_PACK_PVP_RANK_AWARD_RQ, net::SC_PACK_PVP_RANK_AWARD_RS>(0, 0),
                            "PvpPanel/rewardButton");
          claim.settles = 5;
          return claim;
        }()},
       {}, kHomeTabX, kHomeTabY},
      {"guild upgrade", 320, 605, "view_MyAllianceMainPanel",
       {named({0, 0, "view_allianceInfoPop"}, "MyAllianceMainPanel/infoArea"),
        named({0, 0, "view_allianceUpgradePop"}, "AllianceInfoPop/upgrade"),
        named(requesting<net::CS_PACK_GUILD_UPGRADE_RQ, net::SC_PACK_GUILD_UPGRADE_RS>(0, 0, "view_gameAlert"),
              "AllianceUpgradePop/upgrade"),
        // The success alert's one button.
        named({0, 0, "view_allianceInfoPop"}, "GameAlert/bt1"),
        named({0, 0}, "AllianceInfoPop/close")},
       {}, kGuildBackX, kGuildBackY},
  });
}

// A new account's role created as a player does: the notice closed, the zone entered, a character picked.
void createRole(WindowRun& run) {
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_TRUE(waitFor([&] { return run.log().find("获取了") != std::string::npos; }, 60)) << run.log();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  run.click(580, 265);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run.click(182, 925);
  const auto [roleX, roleY] = run.placeOf("CreateRolePanel/role2");
  run.picture("create role");
  run.click(roleX, roleY);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run.picture("create role picked");
  const auto [createX, createY] = run.placeOf("CreateRolePanel/create");
  run.click(createX, createY);
  ASSERT_TRUE(waitFor([&] { return run.requested("61"); }, 60)) << "the home screen's mail poll never came";
  std::this_thread::sleep_for(std::chrono::seconds(3));
  run.picture("home");
}

struct RoadStep {
  const char* what;
  double x, y;
  const char* opens;
  double seconds = 10;
  // How long what it opened stands before its picture and the next tap (a victory's tally runs first).
  double settles = 2;
};

// Each step tapped, what it opens waited for and pictured, the ledger checked after it.
void playRoad(WindowRun& run, const std::vector<RoadStep>& road) {
  for (const RoadStep& step : road) {
    SCOPED_TRACE(std::string(step.what) + " (pictures and logs in " + run.folder().string() + ")");
    const size_t before = run.log().size();
    run.markAction();
    run.click(step.x, step.y);
    // The first stage tells its story during the fight: a player reads it through, a tap a line.
    int lines = 0;
    ASSERT_TRUE(waitFor([&] {
      if (run.topScreen() == "StoryPanel" && ++lines % 10 == 0) run.click(320, 568);
      return openedSince(run.log(), before) == step.opens;
    }, step.seconds)) << "opened: " << openedSince(run.log(), before);
    std::this_thread::sleep_for(std::chrono::duration<double>(step.settles));
    run.picture(step.what);
    expectLedger(run, "after the step");
  }
}

// The first campaign fight of a newcomer: no assist, the guide pointing at each step. Each later one from home
// takes the same taps: the stage list shows the newest open stage first.
const std::vector<RoadStep> kFirstFight = {
    {"campaign", 157, 1085, "view_CopyModule"},
    {"chapter", 320, 340, "view_LevelListSprite"},
    {"stage", 320, 340, "view_gameFormation"},
    {"fight", 320, 758, "view_gameOverWin", 90, 6},
    {"exit", 320, 956, "view_LevelListSprite"},
};

// A new account: its character picked and the role created, then the tutorial's road through the first campaign
// fight (no assist for a newcomer) to its victory and back home, each tap where the guide points.
TEST(WindowTest, ANewAccountCreatesItsRoleAndIsGuidedThroughItsFirstFight) {
  auto newcomer = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / "player/newcomer.json"));
  ASSERT_TRUE(newcomer.ok());
  WindowRun run(std::move(newcomer).value());
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  ASSERT_NO_FATAL_FAILURE(createRole(run));
  auto road = kFirstFight;
  road.push_back({"home again", kHomeTabX, kHomeTabY, "view_index"});
  ASSERT_NO_FATAL_FAILURE(playRoad(run, road));
  EXPECT_TRUE(run.running()) << run.out();
  EXPECT_EQ(run.errorLines(), "");
}

// The guide's step `key` once it is drawn, `shown`: its words and box checked against its target.
void guideDrawn(WindowRun& run, const std::map<std::string, std::string>& texts, const std::string& key,
                road_testing::GuideTrace& shown) {
  ASSERT_TRUE(waitFor([&] { return (shown = run.guide()).step == key && shown.box.has_value(); }, 20))
      << "the guide stands on " << shown.step << (shown.box ? " with" : " without") << " a box";
  run.picture("guide " + key);
  EXPECT_EQ(road_testing::guideFinding(shown, texts), "");
}

// The guide's step `key` drawn and checked, then its box tapped where a player would (its middle, or `across` of
// its width for a box over a row of cards), and what that opens waited for.
void followGuide(WindowRun& run, const std::map<std::string, std::string>& texts, const std::string& key,
                 const char* opens, double settles = 2, double across = 0.5) {
  SCOPED_TRACE("guide step " + key + " (pictures and logs in " + run.folder().string() + ")");
  road_testing::GuideTrace shown;
  ASSERT_NO_FATAL_FAILURE(guideDrawn(run, texts, key, shown));
  const size_t before = run.log().size();
  run.markAction();
  run.click(shown.box->x + shown.box->width * across, shown.box->y + shown.box->height / 2);
  if (!opens) return;
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == opens; }, 20))
      << "opened: " << openedSince(run.log(), before);
  std::this_thread::sleep_for(std::chrono::duration<double>(settles));
  expectLedger(run, "after the guide's step");
}

// The guide's check, on planted traces: a step's words are its own, its box stands on its target, and a step
// not drawn yet is not judged.
TEST(GuideCheck, AStepsWordsAndBoxStandForItsTarget) {
  const std::map<std::string, std::string> texts{{"1_5", "点开始，进入战斗！"}, {"4_1", "点商城，去招募新的侠客。"}};
  const std::string onShop = "step 4_1\nbox 424 1036 106 100\ntarget tab4 424 1036 106 100\n";
  struct Case {
    const char* what;
    std::string trace;
    const char* finding;  // a part of what is said, empty for none
  } cases[] = {
      {"its own words on its target", onShop + "says 点商城，去招募新的侠客。\n", ""},
      {"the last flow's words", onShop + "says 点开始，进入战斗！\n", "its own words are"},
      {"no words", onShop, "says nothing"},
      {"a step without text of its own", "step 9_9\nbox 0 0 10 10\ntarget a 0 0 10 10\nsays 点开始，进入战斗！\n", "no text of its own"},
      {"its box beside its target", "step 4_1\nbox 0 600 523 179\ntarget banner 0 300 523 179\nsays 点商城，去招募新的侠客。\n",
       "off its target"},
      {"its target gone", "step 4_1\nbox 0 600 10 10\nsays 点商城，去招募新的侠客。\n", "points at nothing"},
      {"its box under the dialog",
       "step 4_1\nbox 0 531 523 179\ntarget banner 0 531 523 179\ndialog 0 532 640 160\nsays 点商城，去招募新的侠客。\n",
       "under its dialog"},
      {"the dialog above its box",
       "step 4_1\nbox 0 531 523 179\ntarget banner 0 531 523 179\ndialog 0 363 640 160\nsays 点商城，去招募新的侠客。\n", ""},
      {"nothing drawn yet", "step 4_1\nsays 点开始，进入战斗！\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string finding = road_testing::guideFinding(road_testing::parseGuide(c.trace), texts);
    if (*c.finding == '\0') {
      EXPECT_EQ(finding, "");
    } else {
      EXPECT_NE(finding.find(c.finding), std::string::npos) << finding;
    }
  }
}

// A newcomer plays the tutorial as it leads him: his first fight, the next stage from its list, the second
// fight, the draw it points at (which he can pay) and the drawn card into his line-up, the third fight to the
// quests' quick claim, the fourth to the evolution, each step's words its own and its box on its target. The
// content's other flows start after stages it does not hold (106 on) or from quests with a go-to code.
TEST(WindowTest, ANewcomerFollowsTheTutorialToTheDrawTheQuestsAndTheEvolution) {
  auto newcomer = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / "player/newcomer.json"));
  ASSERT_TRUE(newcomer.ok());
  WindowRun run(std::move(newcomer).value());
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  const auto texts = road_testing::tutorialTexts(fs::path(CONTENT_SOURCE));
  ASSERT_NO_FATAL_FAILURE(createRole(run));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "1_1", "view_CopyModule"));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "1_2", "view_LevelListSprite"));
  // No assist for a newcomer: the stage leads to the formation, the flow's last step.
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "1_3", "view_gameFormation"));
  road_testing::GuideTrace start;
  ASSERT_NO_FATAL_FAILURE(guideDrawn(run, texts, "1_5", start));
  ASSERT_NO_FATAL_FAILURE(playRoad(run, {{"fight", start.box->x + start.box->width / 2, start.box->y + start.box->height / 2,
                                          "view_gameOverWin", 90, 6},
                                         {"exit", 320, 956, "view_LevelListSprite"}}));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "16_1", "view_gameFormation"));
  ASSERT_NO_FATAL_FAILURE(playRoad(run, {{"second fight", 320, 758, "view_gameOverWin", 90, 6},
                                         {"second exit", 320, 956, "view_LevelListSprite"}}));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "4_1", "view_myShopPanel"));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "4_2", "view_getRewardPanel"));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "4_3", "view_showOneRewardPanel", 6));
  run.picture("drawn");
  EXPECT_EQ(run.log().find("元宝不足"), std::string::npos) << "the tutorial's draw asked for a top-up";
  // The drawn card shown, the result's way back leads on to the flow's next step.
  const auto [backX, backY] = run.placeOf("ShowOneRewardPanel/back");
  const size_t before = run.log().size();
  run.click(backX, backY);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == "view_getRewardPanel"; }, 20))
      << "opened: " << openedSince(run.log(), before);
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "4_5", "view_index", 3));
  // The line-up strip's box spans its members: the first of them.
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "4_6", "view_changeTeam", 3, 0.125));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "4_7", nullptr));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  run.picture("the flow's last step played");
  // The new line-up kept, home again, and on to the third stage: its victory leads to the quests.
  const auto [submitX, submitY] = run.placeOf("ChangeTeam/submit");
  run.click(submitX, submitY);
  ASSERT_TRUE(waitFor([&] { return run.topScreen() == "Index"; }, 20)) << "on top: " << run.topScreen();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ASSERT_NO_FATAL_FAILURE(playRoad(run, kFirstFight));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "2_1", "view_index", 3));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "2_2", "view_quest_getPrizePanel", 3));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "2_3", nullptr));
  std::this_thread::sleep_for(std::chrono::seconds(5));
  run.picture("the quests claimed");
  EXPECT_EQ(run.refusedClaims(), "");
  expectLedger(run, "after the quick claim");
  // The fourth stage: its victory leads to the evolution.
  ASSERT_NO_FATAL_FAILURE(playRoad(run, kFirstFight));
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "6_1", "view_index", 3));
  // The evolution is open to him by then: its building takes him in, not a tip of the level it opens at.
  ASSERT_NO_FATAL_FAILURE(followGuide(run, texts, "6_2", "view_evolutionPanel", 3));
  run.picture("the evolution opened");
  EXPECT_EQ(run.log().find("元宝不足"), std::string::npos) << "a step of the tutorial asked for a top-up";
  EXPECT_TRUE(run.running()) << run.out();
  EXPECT_EQ(run.errorLines(), "");
}

}  // namespace

namespace {

// The exam's lobby from the activities: its rank award claimed, its gains panel flown off.
Entrance examAward() {
  Tap claimed = named(requesting<net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ, net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS>(0, 0),
                      "ImperialPanel/claim");
  claimed.settles = 5;
  return {"exam award", 180, 200, "view_PromotionPanel", {{525, 280, "view_imperialPanel"}, claimed}, {}, kHomeTabX,
          kHomeTabY};
}

// The rich player takes the exam's rank award: the silver and honour it shows are what the server keeps, so the
// top bar stays where the award put it when the next player information comes.
TEST(WindowTest, ARichPlayerTakesTheExamsRankAwardAndKeepsIt) {
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  tour(run, {examAward()});
  const auto shown = road_testing::shownLedger(read(run.folder() / "ledger.txt"));
  const auto sample = road_testing::storedLedger(road_testing::samplePlayer().data);
  const rt::Value award = devserver::at(devserver::at(road_testing::samplePlayer().data, "exam"), "rankAward");
  EXPECT_EQ(shown.values.at("gold") - sample.values.at("gold"),
            devserver::at(devserver::arrayAt(award, "moAwardValueList").get(0), "miTargetValue").toNumber())
      << "the award's silver stays shown";
}

// The sample player with his captain alone in the line-up: a stage's own enemies are too strong for him.
devserver::DevServer::Player withCaptainAlone(devserver::DevServer::Player player) {
  auto team = rt::Array::create();
  const rt::Array& sample = devserver::arrayAt(player.data, "team");
  for (size_t i = 0; i < sample.size(); ++i) team->push(i == 0 ? sample.get(0) : rt::Value(0));
  player.data.asObject()->set("team", rt::Value(team));
  return player;
}

// A stage lost: the fight plays to its defeat, the defeat screen tells it, and its exit leads back to the stages.
TEST(WindowTest, APlayerWhoseLineUpIsTooWeakLosesAStageToItsResult) {
  WindowRun run(withCaptainAlone(road_testing::samplePlayer()));
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  tour(run, {{"campaign defeat", 157, 1085, "view_CopyModule",
              {{320, 340, "view_LevelListSprite"}, {520, 340, "view_FightingFriends"},
               named({0, 0, "view_gameFormation"}, "FightingFriends/skip"),
               {320, 758, "view_gameOverLose", int(net::CS_PACK_PLAYER_START_COMBAT_RQ1::ID),
                int(net::SC_PACK_PLAYER_START_COMBAT_RS1::ID), nullptr, nullptr, 90, 4}},
              {{320, 956, "view_LevelListSprite"}}, kHomeTabX, kHomeTabY}});
}

// The ledger fires: a server that answers the exam's award and keeps nothing of it is caught at once, the client
// showing the award's silver and honour that the stored player lacks.
TEST(WindowTest, TheLedgerTellsAnAwardTheServerAnswersButDoesNotKeep) {
  auto plant = [](devserver::DevServer& server) {
    server.answer<net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ, net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS>(
        [](const auto&, auto& rs) {
          auto silver = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
          silver->miChgPropertyType = 4;
          silver->miTargetValue = 20000;
          rs.moAward->moAwardValueList->push_back(silver);
          rs.moAward->miAwardValueCount = 1;
        });
  };
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()), plant);
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  EXPECT_EQ(run.ledgerDifferences(), "") << "the clean start agrees";
  const Entrance exam = examAward();
  const size_t before = run.log().size();
  run.click(exam.x, exam.y);
  ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), before) == exam.opens; }, 10));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (const Tap& tap : exam.action) {
    double x = tap.x, y = tap.y;
    if (tap.named) std::tie(x, y) = run.placeOf(tap.named);
    const size_t at = run.log().size();
    run.click(x, y);
    ASSERT_TRUE(waitFor([&] {
      const std::string log = run.log();
      return (!tap.opens || openedSince(log, at) == tap.opens) &&
             (!tap.sent || answeredSince(log, at, tap.sent, tap.answered));
    }, 10)) << run.log().substr(at);
    std::this_thread::sleep_for(std::chrono::duration<double>(tap.settles));
  }
  const std::string differences = run.ledgerDifferences(3);
  EXPECT_NE(differences.find("gold: shown"), std::string::npos) << differences;
}

// The rich player lost a duel a moment ago: the formation's start offers the next one paid, for its cool-down,
// and the price the prompt names is what the server takes.
TEST(WindowTest, ADuelPaidForInItsCoolDownCostsThePriceItsPromptNamed) {
  auto lostNow = [](devserver::DevServer& server) {
    rt::Object* arena = devserver::at(devserver::at(server.sample(), "ranked"), "arena").asObject();
    ASSERT_TRUE(arena);
    arena->set("lostAt", static_cast<double>(std::time(nullptr)));
    arena->set("coolDown", 3600);
  };
  WindowRun run(program_testing::richPlayer(road_testing::samplePlayer()), lostNow);
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  tour(run, {{"paid duel", 262, 1085, "view_pvp_panel",
              {{320, 680},
               {495, 785, "view_gameFormation"},
               {320, 758, "view_gameAlert"},
               {225, 617, "view_pkover", int(net::CS_PACK_PLAYER_PVP_DUEL_RQ::ID), int(net::SC_PACK_PLAYER_PVP_DUEL_RS::ID),
                nullptr, nullptr, 60},
               {510, 945, "view_pvp_panel"}},
              {}, kHomeTabX, kHomeTabY}});
  const auto promises = road_testing::shownPromises(read(run.folder() / "ledger.txt"));
  ASSERT_EQ(promises.size(), 1u) << read(run.folder() / "ledger.txt");
  EXPECT_EQ(promises.begin()->second.values.at("rmb"), -model::rules::kPaidDuelIngots);
}

// A draw whose answer brings two whetstones the server never stores: the promise its result screen made is told
// unkept, by the item.
TEST(WindowTest, TheLedgerTellsADrawsItemsTheServerDoesNotKeep) {
  auto plant = [](devserver::DevServer& server) {
    server.answer<net::CS_PACK_PLAYER_LOTTERY_RQ1, net::SC_PACK_PLAYER_LOTTERY_RS1>([](const auto&, auto& rs) {
      auto stone = std::make_shared<net::Stru_PROPS_INST_INFO>();
      stone->miPropsID = 990001;
      stone->miPropsType = 3;
      stone->miPropsTypeID = 3001;
      stone->miCount = 2;
      rs.moAward->moPropsList->push_back(stone);
      rs.moAward->miPropsCount = 1;
    });
  };
  WindowRun run(road_testing::samplePlayer(), plant);
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  ASSERT_NO_FATAL_FAILURE(run.findWindow());
  ASSERT_NO_FATAL_FAILURE(run.logIn());
  for (const Tap& tap : {Tap{472, 1085, "view_myShopPanel"}, Tap{320, 625, "view_getRewardPanel"}, drawOne()}) {
    const size_t at = run.log().size();
    run.markAction();
    run.click(tap.x, tap.y);
    ASSERT_TRUE(waitFor([&] { return openedSince(run.log(), at) == tap.opens; }, 10)) << run.log().substr(at);
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }
  const std::string unkept = run.unkeptPromises(3);
  EXPECT_NE(unkept.find("item 3001: promised 2, stored 0"), std::string::npos) << unkept;
}

}  // namespace
