#pragma once
// What the road's tests and benchmarks share: the development server on a thread of its own (with its
// notice address), an installation pointed at it, and file reading.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Promotion.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/ShopHttp.h"
#include "tools/devserver/StoreReceipts.h"

namespace road_testing {

namespace fs = std::filesystem;

inline std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The development server on its own thread, on a loopback port, keeping the player's state in a file.
class Server {
 public:
  Server(devserver::DevServer::Player player, const fs::path& stateFile,
         const std::function<void(devserver::DevServer&)>& prepare = {})
      : http_(player.data), server_(std::move(player), [this](const std::string& line) {
          std::lock_guard lock(mutex_);
          lines_.push_back(line);
        }) {
    if (prepare) prepare(server_);
    // The web shop over the same player: what it books, the game server's top-up query reports.
    devserver::addShopHttp(http_, server_.sample());
    // The rest of the program's web side: the store's receipts and the activities.
    devserver::addStoreReceiptHttp(http_, server_.sample());
    devserver::addPromotionHttp(http_, server_.sample());
    auto tables = devserver::readFightTables(std::string(CONTENT_SOURCE) + "/tables");
    // Without its tables the server fights with default strengths: the road's checks then tell.
    if (tables.ok()) server_.setTables(std::move(tables).value());
    else std::fprintf(stderr, "road: %s\n", tables.status().toString().c_str());
    server_.keepStateIn(stateFile.string());
    port_ = server_.listen(0);
    httpPort_ = http_.listen(0);
    pump_ = std::thread([this] {
      while (!stop_) {
        server_.pump(2);
        http_.pump(2);
      }
    });
  }
  ~Server() { stop(); }
  void stop() {
    stop_ = true;
    if (pump_.joinable()) pump_.join();
  }
  uint16_t port() const { return port_; }
  uint16_t httpPort() const { return httpPort_; }
  // After stop(): the state the server kept.
  rt::Value& sample() { return server_.sample(); }
  // The server's log lines, in order.
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // The requests the server was asked, by id, in order.
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& line : lines_)
      if (line.rfind("<- ", 0) == 0) out.push_back(line.substr(3, line.find(' ', 3) - 3));
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  devserver::NoticeHttp http_;
  devserver::DevServer server_;
  uint16_t port_ = 0;
  uint16_t httpPort_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread pump_;
};


// The data pack of the installation in `root` packed again with the client variables' web addresses (the
// log upload, the activities, the guides) on `server`'s web port: the content names them at the development
// server's usual port, which another program on the machine may serve. The packer's log goes to pack.out.
inline void pointTablesAt(const fs::path& root, const Server& server) {
  const fs::path stage = root / "pack";
  fs::remove_all(stage);
  fs::copy(CONTENT_STAGE, stage, fs::copy_options::recursive);
  std::string vars = read(fs::path(CONTENT_SOURCE) / "tables/clientVarsConfig.json");
  const std::string old = "127.0.0.1:3080/", now = "127.0.0.1:" + std::to_string(server.httpPort()) + "/";
  for (size_t at; (at = vars.find(old)) != std::string::npos;) vars.replace(at, old.size(), now);
  std::ofstream(root / "clientVarsConfig.json", std::ios::binary) << vars;
  std::vector<std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(stage))
    if (e.is_regular_file()) entries.push_back(fs::relative(e.path(), stage).generic_string());
  std::sort(entries.begin(), entries.end());
  const std::string packer = CONTENTPACK_BINARY, log = " >>" + (root / "pack.out").string() + " 2>&1";
  std::string store = packer + " store " + (root / "install/assets/head.gf").string() + " " +
                      (root / "install/assets/body.gf").string() + " " + stage.string();
  for (const auto& e : entries) store += " " + e;
  const bool packed =
      std::system((packer + " body " + (root / "clientVarsConfig.json").string() + " " +
                   (stage / "config/plan/config/clientVarsConfig.amf").string() + log).c_str()) == 0 &&
      std::system((store + log).c_str()) == 0;
  if (!packed) std::fprintf(stderr, "road: packing the data pack again failed:\n%s", read(root / "pack.out").c_str());
  fs::remove_all(stage);
}

// The packed content copied to `root`/install, every address it names pointed at `server`: the game
// server's port and the notice addresses of config.xml, the web host of the built-in endpoints, and the
// client variables' web addresses.
inline void install(const fs::path& root, const Server& server) {
  if (!fs::exists(root / "install")) fs::copy(CONTENT_TREE, root / "install", fs::copy_options::recursive);
  std::string config = read(fs::path(CONTENT_TREE) / "config/config.xml");
  auto replace = [&config](const std::string& old, const std::string& now) {
    for (size_t at; (at = config.find(old)) != std::string::npos;) config.replace(at, old.size(), now);
  };
  replace(">3000<", std::string(">").append(std::to_string(server.port())).append("<"));
  replace("127.0.0.1:3080/", std::string("127.0.0.1:").append(std::to_string(server.httpPort())).append("/"));
  std::ofstream(root / "install/config/config.xml", std::ios::binary) << config;
  // The built-in web endpoints (the goods list, the order) stand on the installation's web host.
  std::ofstream(root / "install/config/edition_settings.json", std::ios::binary)
      << "{\"web.host\": \"http://127.0.0.1:" << server.httpPort() << "\"}";
  pointTablesAt(root, server);
}

// The content's sample player.
inline devserver::DevServer::Player samplePlayer() {
  auto player = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / "player/player.json"));
  return std::move(player).value();
}

}  // namespace road_testing
