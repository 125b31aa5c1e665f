// The real program on the packed content against the development server on loopback: from the splash
// through the start-up to the login window, one tap on the enter button, and the login road to its end.
// The server's log shows each request in turn (the client's own log stops at the entry into the game);
// the run writes its pictures.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/DevServer.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LoginRoad, FromTheSplashThroughTheLoginRoadOnThePackedContent) {
  const fs::path root = fs::temp_directory_path() / ("login_road_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(CONTENT_TREE, root / "install", fs::copy_options::recursive);

  auto player = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / "player/player.json"));
  ASSERT_TRUE(player.ok()) << player.status().toString();
  std::mutex mutex;
  std::vector<std::string> lines;
  devserver::DevServer server(std::move(*player), [&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  const uint16_t port = server.listen(0);
  ASSERT_NE(port, 0);
  // The installation names the server's port; this run's server has its own.
  std::string config = read(root / "install/config/config.xml");
  for (size_t at; (at = config.find(">3000<")) != std::string::npos;)
    config.replace(at, 6, ">" + std::to_string(port) + "<");
  std::ofstream(root / "install/config/config.xml", std::ios::binary) << config;

  std::atomic<bool> stop = false;
  std::thread pump([&] {
    while (!stop) server.pump(20);
  });
  const std::string command = std::string(ROAD_BINARY) + " --headless --manual-clock --frames 900" +
                              " --tap-after-login 182,925 --install-dir " + (root / "install").string() +
                              " --data-dir " + (root / "data").string() + " --screenshot-dir " + root.string() +
                              " --log-file " + (root / "client.log").string() + " > " +
                              (root / "out.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  stop = true;
  pump.join();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(root / "out.txt");

  std::vector<std::string> requests;
  for (const auto& line : lines)
    if (auto at = line.find("<- "); at != std::string::npos) requests.push_back(line.substr(at + 3, line.find(' ', at + 3) - at - 3));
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
