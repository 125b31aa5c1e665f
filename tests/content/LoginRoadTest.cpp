// The real program on the packed content against the development server on loopback: from the splash
// through the start-up to the login window, a tap that closes the notice and one on the enter button, and the
// login road to its end. The server's log shows each request in turn (the client's own log stops at the entry
// into the game); the run writes its pictures.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/integration/RoadFixture.h"

namespace {

namespace fs = std::filesystem;
using road_testing::read;

TEST(LoginRoad, FromTheSplashThroughTheLoginRoadOnThePackedContent) {
  const fs::path root = fs::temp_directory_path() / ("login_road_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);

  // Every address the installation names points at this run's own server, the web side's too, so the run
  // posts nothing to a server another program on the machine started.
  road_testing::Server server(road_testing::samplePlayer(), root / "player-state.json");
  ASSERT_NE(server.port(), 0);
  road_testing::install(root, server);

  const std::string command = std::string(ROAD_BINARY) + " --headless --manual-clock --frames 900" +
                              " --tap-after-login 580,265 --tap-after-login 182,925 --install-dir " + (root / "install").string() +
                              " --data-dir " + (root / "data").string() + " --screenshot-dir " + root.string() +
                              " --log-file " + (root / "client.log").string() + " > " +
                              (root / "out.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  server.stop();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(root / "out.txt");

  const std::vector<std::string> requests = server.requests();
  const std::vector<std::string> road = {"230", "120", "1", "95", "112", "5", "7", "186", "93", "224", "61"};
  EXPECT_EQ(requests, road) << "version check, zone groups, login, zone entry, role list, enter game, bag, lottery "
                               "cool-downs, cards, progress, then the home screen's mail poll";
  // The start-up empties the in-memory log at the game's entry; the file kept the road up to it.
  const std::string log = read(root / "client.log");
  EXPECT_NE(log.find("启动完成 : 登录窗口"), std::string::npos);
  EXPECT_NE(log.find("↑ ID : 224"), std::string::npos) << "the last request of the road";
  // Every file the start-up and the road open ships with the content: no error line names one.
  std::istringstream logLines(log);
  for (std::string line; std::getline(logLines, line);) {
    if (line.find("[错误]") == std::string::npos) continue;
    for (const char* content : {"assets/", "art/", ".png", ".jpg", ".mp3", ".flv"}) {
      EXPECT_EQ(line.find(content), std::string::npos) << line;
    }
  }
  for (const char* picture : {"splash.png", "loading.png", "login.png", "home.png", "client.png"})
    EXPECT_GT(fs::exists(root / picture) ? fs::file_size(root / picture) : 0, 1000u) << picture;
  fs::remove_all(root);
}

}  // namespace
