#pragma once
// The program's start-up, which the game (client/main.cpp) and the program of its scripted runs (road/main.cpp)
// share: the options of where and how it runs, the shell, the framework's layers, the splash and the start-up
// to the login window, the frames, and the order in which what it made goes at the end.
//   [--headless] [--frames N] [--install-dir DIR] [--data-dir DIR] [--manual-clock] [--screenshot PATH]
//   [--log-file PATH] [--os TEXT]
// runs on the installed files of DIR (the program's folder by default) in a 640 x 1136 window, or without one
// with --headless or when no window can be opened.
//   --frames N        stops after N frames (0: no limit)
//   --data-dir DIR    keeps the local store, data packs and caches under DIR/storage, DIR/cache, DIR/documents
//                     instead of the user's folders
//   --manual-clock    moves a manual clock one frame interval per frame and sleeps only while a reply or a
//                     transfer is awaited: then it waits for the network, one frame interval of wall time at most
//   --screenshot PATH writes the last frame as PNG
//   --log-file PATH   writes the client's log as it grows
//   --os TEXT         the device's OS text ("Android Linux 3.4.0", "iPhone OS 7.0 iPhone5,2")
//
// EXAMPLE:
//   client::Options options;
//   for (int i = 1; i < argc; ++i)
//     if (client::parseOption(argc, argv, i, options) != client::Parsed::Yes) return usage();
//   client::Program program(options);
//   return program.run();

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"

namespace rt {
class ManualClock;
class Shell;
}  // namespace rt
namespace app {
class MainFrame;
class SplashIndex;
}  // namespace app

namespace client {

struct Options {
  bool headless = false;
  bool manualClock = false;
  uint64_t frames = 0;
  std::string installDir;
  std::string dataDir;
  std::string screenshot;  // the last frame's picture; none when empty
  std::string logFile;
  std::string os;
};

// The usage lines of the options above, each line indented as the programs' usage continues them.
inline constexpr const char* kOptionsUsage =
    "[--headless] [--frames N] [--install-dir DIR] [--data-dir DIR] [--manual-clock]\n"
    "              [--screenshot PATH] [--log-file PATH] [--os TEXT]";

enum class Parsed { Yes, NotMine, Bad };
// Reads the option at argv[i] into `out`, and its value, leaving i on the last argument it read.
Parsed parseOption(int argc, char** argv, int& i, Options& out);

class Program {
 public:
  // Sets the folders and the device's facts, makes the shell and the framework's layers, and puts up the
  // splash, which starts the game.
  explicit Program(const Options& options);
  // What the start-up made goes first, then the layers, then the framework.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  rt::Shell& shell() { return *shell_; }
  const std::shared_ptr<app::SplashIndex>& splash() const { return splash_; }
  // The game's root once the splash made it; null before.
  const std::shared_ptr<app::MainFrame>& mainFrame() const { return mainFrame_; }
  bool reachedLoginWindow() const { return reachedLogin_; }
  // Called once the start-up reaches the login window.
  void onLoginWindow(std::function<void()> callback) { onLogin_ = std::move(callback); }

  // Runs the frames (all the options ask for, or until the game quits), then writes the last frame's picture;
  // returns the exit code the game asked for, 1 when the picture was not written.
  int run();

 private:
  Options options_;
  std::shared_ptr<rt::ManualClock> manual_;
  std::unique_ptr<rt::Shell> shell_;
  std::shared_ptr<app::SplashIndex> splash_;
  std::shared_ptr<app::MainFrame> mainFrame_;
  bool reachedLogin_ = false;
  std::function<void()> onLogin_;
  std::ofstream logOut_;
  rt::Subscription logging_;
};

}  // namespace client
