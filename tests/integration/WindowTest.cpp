// The window as a player meets it: the client in its window on a virtual display (Xvfb), clicked with
// xdotool at the on-screen places of the notice's close button, the login window's enter button and a home
// building, checked by pixel probes of the display's picture (xwd) and by the development server's log.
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
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/RoadFixture.h"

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
  Child(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, const fs::path& output) {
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

TEST(WindowTest, TheWindowIsClickedThroughTheLoginToTheHomeScreen) {
  for (const char* tool : {"Xvfb", "xdotool", "xwd"})
    if (!installed(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";

  const fs::path root = fs::temp_directory_path() / ("window_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const int number = 90 + ::getpid() % 400;
  const std::string display = ":" + std::to_string(number);
  Child xvfb({"Xvfb", display, "-screen", "0", "720x1200x24", "-nolisten", "tcp"}, {}, root / "xvfb.out");
  if (!waitFor([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); }, 10) || !xvfb.running())
    GTEST_SKIP() << "Xvfb did not start: " << read(root / "xvfb.out");
  const std::string env = "DISPLAY=" + display + " ";
  // The socket stands before the server takes clients; on a busy machine the client would find no display.
  if (!waitFor([&] { return std::system((env + "xdotool getdisplaygeometry >/dev/null 2>&1").c_str()) == 0; }, 30))
    GTEST_SKIP() << "Xvfb takes no clients: " << read(root / "xvfb.out");

  Server server(road_testing::samplePlayer(), root / "player-state.json");
  road_testing::install(root, server);
  Child client({CLIENT_BINARY, "--install-dir", (root / "install").string(), "--data-dir", (root / "data").string(),
                "--log-file", (root / "client.log").string()},
               {"DISPLAY=" + display}, root / "client.out");

  // The window, and where the stage's points are on the display.
  std::string window;
  ASSERT_TRUE(waitFor([&] {
    window = output(env + "xdotool search --onlyvisible --name '^client$' 2>/dev/null | head -1");
    return !window.empty();
  }, 30)) << read(root / "client.out");
  window.erase(window.find_last_not_of("\n") + 1);
  const std::string geometry = output(env + "xdotool getwindowgeometry --shell " + window);
  auto value = [&geometry](const std::string& key) {
    const size_t at = geometry.find(key + "=");
    return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + key.size() + 1);
  };
  const int left = value("X"), top = value("Y"), width = value("WIDTH"), height = value("HEIGHT");
  ASSERT_GT(width, 0) << geometry;
  const double scale = std::min(width / kStageWidth, height / kStageHeight);
  const double insetX = (width - kStageWidth * scale) / 2, insetY = (height - kStageHeight * scale) / 2;
  const double offsetX = left + insetX, offsetY = top + insetY;
  auto click = [&](double x, double y) {
    const std::string at = std::to_string(int(offsetX + x * scale)) + " " + std::to_string(int(offsetY + y * scale));
    EXPECT_EQ(std::system((env + "xdotool mousemove --sync " + at + " click 1").c_str()), 0);
  };
  // The window's own picture: its points are the stage's, scaled.
  auto picture = [&](const std::string& name) {
    const fs::path file = root / (name + ".xwd");
    std::system((env + "xwd -id " + window + " -silent -out " + file.string()).c_str());
    return Picture::read(file);
  };
  auto requested = [&server](const std::string& id) {
    const auto all = server.requests();
    return std::find(all.begin(), all.end(), id) != all.end();
  };

  // The start-up notice comes over the login window; its close button, then the enter button.
  ASSERT_TRUE(waitFor([&] { return read(root / "client.log").find("获取了") != std::string::npos; }, 60))
      << read(root / "client.log");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  click(580, 265);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  click(182, 925);
  ASSERT_TRUE(waitFor([&] { return requested("61"); }, 60)) << "the home screen's mail poll never came";
  EXPECT_TRUE(requested("1")) << "the login";
  std::this_thread::sleep_for(std::chrono::seconds(2));

  // The home screen fills the window: the player's level globe top left, the bottom bar's buttons.
  const auto home = picture("home");
  ASSERT_TRUE(home);
  ASSERT_EQ(home->width, uint32_t(width)) << geometry;
  auto probe = [&](const Picture& p, double x, double y) { return p.at(int(insetX + x * scale), int(insetY + y * scale)); };
  const auto globe = probe(*home, 75, 100);
  EXPECT_GT(globe[2], globe[0] + 40) << "the level globe is blue: " << globe[0] << "," << globe[1] << "," << globe[2]
                                     << " " << geometry;
  // A building (the strengthening hall): the home screen gives way to the screen it opens.
  click(157, 735);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const auto after = picture("after");
  ASSERT_TRUE(after);
  int changed = 0;
  for (int y = 380; y < 880; y += 20)
    for (int x = 20; x < 620; x += 20)
      if (probe(*after, x, y) != probe(*home, x, y)) ++changed;
  EXPECT_GT(changed, 100) << "the building's tap changed the screen";
  EXPECT_TRUE(client.running()) << read(root / "client.out");

  client.stop();
  server.stop();
  xvfb.stop();
  if (!::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
