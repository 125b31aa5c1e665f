#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/net/login.h"
#include "tests/game/app/InstallFixture.h"
#include "tests/support/GameServer.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The real programs, headless on their manual clock, from the first frame to the login window on a fixture
// installation: the road program, which stops there, and the game, which runs the same start-up; the stage
// order is read back from the log. The main server of the installation answers the version check with the
// client's own version.
class ClientStartupTest : public ::testing::Test {
 protected:
  ClientStartupTest() : root_(fs::temp_directory_path() / ("client_startup_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    server_.on<game::net::CS_PACK_CLIENT_UPDATE_CFG_RQ, game::net::SC_PACK_CLIENT_UPDATE_CFG_RS>(
        [](const auto& rq, auto& rs) {
          rs.miResult = 0;
          rs.mstrNewVer = rq.mstrVer;
        });
    install_.serverPort = server_.listen();
  }
  ~ClientStartupTest() override { fs::remove_all(root_); }

  int run(const std::string& extra = "--frames 2000", const std::string& mode = "--until-login",
          const char* program = ROAD_BINARY) {
    const std::string command = std::string(program) + " --headless --manual-clock " + mode +
                                " --install-dir " + (root_ / "install").string() + " --data-dir " +
                                (root_ / "data").string() + " --log-file " + (root_ / "client.log").string() + " " +
                                extra + " > " + (root_ / "out.txt").string() + " 2>&1";
    std::atomic<bool> running = true;
    std::thread answering([&] {
      while (running) server_.pump(5);
    });
    const int status = std::system(command.c_str());
    running = false;
    answering.join();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> logLines() const {
    std::ifstream in(root_ / "client.log");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::string stages() const {
    std::string out;
    const std::string marker = "启动阶段 : ";
    for (const auto& line : logLines())
      if (auto at = line.find(marker); at != std::string::npos) out += line[at + marker.size()];
    return out;
  }
  bool logged(const std::string& text) const {
    for (const auto& line : logLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path root_;
  game::net::testing::GameServer server_;
  testing::InstallFixture install_{root_ / "install"};
};

TEST_F(ClientStartupTest, RunsFromTheFirstFrameToTheLoginWindow) {
  install_.writeComplete();
  EXPECT_EQ(run("--frames 2000 --screenshot-dir " + root_.string()), 0);
  EXPECT_EQ(stages(), "ABCDEFGHIJKLMN");
  EXPECT_TRUE(logged("启动完成 : 登录窗口"));
  EXPECT_TRUE(fs::exists(root_ / "client.png"));
  // The settings were written to the data folder, not the user's.
  EXPECT_TRUE(fs::exists(root_ / "data/storage"));
}

TEST_F(ClientStartupTest, ASecondLaunchOnTheSameDataReachesTheLoginWindowToo) {
  install_.writeComplete();
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(stages(), "ABCDEFGHIJKLMN");
}

// Whatever point of the start-up the game stops at, what the start-up made goes before the framework does,
// and the program ends cleanly (the sanitizer build reports any use after release).
TEST_F(ClientStartupTest, ARunStoppedAtAnyPointOfTheStartUpExitsCleanly) {
  install_.writeComplete();
  for (const char* frames : {"--frames 1", "--frames 20", "--frames 120", "--frames 600"}) {
    EXPECT_EQ(run(frames, "", CLIENT_BINARY), 0) << frames;
  }
  EXPECT_EQ(run("--frames 2000"), 0) << "stopped at the login window";
  // The game plays no scripted runs: their options are the road program's.
  for (const char* option : {"--road", "--until-login", "--screen-tour 1", "--random-taps 10"})
    EXPECT_EQ(run("--frames 1", option, CLIENT_BINARY), 2) << option;
}

TEST_F(ClientStartupTest, AMissingConfigurationStopsAtTheFileCheck) {
  testing::InstallFixture install(root_ / "install");
  install.writeComplete();
  install.remove("config/config.xml");
  EXPECT_EQ(run("--frames 100"), 3);
  EXPECT_EQ(stages(), "ABCD");
  EXPECT_TRUE(logged("运行缺少文件 : config/config.xml"));
}

}  // namespace
}  // namespace app
