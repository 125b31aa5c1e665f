// devserver: the development game server. Answers the client's login road from a sample player until it
// is stopped (SIGINT or SIGTERM).
//
//   devserver --player <player.json> [--port N] [--http-port M] [--tables DIR] [--data-dir DIR]
//     N: 3000 when not given, 0 for any free port; M: the port the start-up notice and the web shop are answered
//     on over HTTP (none when not given); DIR of --tables: the content tables the fights are resolved from (the folder
//     "tables" beside the player file's folder when not given); DIR of --data-dir: where the player's state is
//     kept (DIR/player-state.json): a server started on a folder that holds one continues from it
// Prints "listening on 127.0.0.1:<port>" once ready, then one line per request and reply.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Promotion.h"
#include "tools/devserver/ShopHttp.h"
#include "tools/devserver/StoreReceipts.h"

namespace {

volatile std::sig_atomic_t stopping = 0;
void stop(int) { stopping = 1; }

int usage() {
  std::fprintf(stderr,
               "usage: devserver --player <player.json> [--port N] [--http-port M] [--tables DIR] [--data-dir DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string playerPath;
  long port = 3000;
  long httpPort = -1;
  std::string tablesDir;
  std::string dataDir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--player") == 0 && i + 1 < argc) {
      playerPath = argv[++i];
    } else if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      char* end = nullptr;
      port = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return usage();
    } else if (std::strcmp(argv[i], "--tables") == 0 && i + 1 < argc) {
      tablesDir = argv[++i];
    } else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (std::strcmp(argv[i], "--http-port") == 0 && i + 1 < argc) {
      char* end = nullptr;
      httpPort = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || httpPort < 0 || httpPort > 65535) return usage();
    } else {
      return usage();
    }
  }
  if (playerPath.empty()) return usage();
  if (tablesDir.empty()) tablesDir = (std::filesystem::path(playerPath).parent_path().parent_path() / "tables").string();
  auto tables = devserver::readFightTables(tablesDir);
  if (!tables.ok()) {
    std::fprintf(stderr, "devserver: %s\n", tables.status().message().c_str());
    return 1;
  }
  // A kept state is the player to continue with.
  std::string statePath;
  if (!dataDir.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    statePath = (std::filesystem::path(dataDir) / "player-state.json").string();
    if (std::filesystem::exists(statePath)) playerPath = statePath;
  }
  std::ifstream in(playerPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "devserver: cannot read %s\n", playerPath.c_str());
    return 1;
  }
  auto player = devserver::DevServer::Player::fromJson(text.str());
  if (!player.ok()) {
    std::fprintf(stderr, "devserver: %s: %s\n", playerPath.c_str(), player.status().message().c_str());
    return 1;
  }
  devserver::NoticeHttp http(player.value().data);
  devserver::addShopHttp(http, player.value().data);
  devserver::addStoreReceiptHttp(http, player.value().data);
  devserver::addPromotionHttp(http, player.value().data);
  devserver::DevServer server(std::move(player).value(), [](const std::string& line) {
    std::printf("[devserver] %s\n", line.c_str());
    std::fflush(stdout);
  });
  server.setTables(std::move(tables).value());
  if (!statePath.empty()) server.keepStateIn(statePath);
  if (playerPath == statePath) std::printf("[devserver] continuing from %s\n", statePath.c_str());
  const uint16_t bound = server.listen(static_cast<uint16_t>(port));
  if (bound == 0) {
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%ld\n", port);
    return 1;
  }
  if (httpPort >= 0 && http.listen(static_cast<uint16_t>(httpPort)) == 0)
    std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%ld for notices\n", httpPort);
  std::signal(SIGINT, stop);
  std::signal(SIGTERM, stop);
  std::printf("[devserver] listening on 127.0.0.1:%u\n", bound);
  std::fflush(stdout);
  // Short waits on both: a client on its manual clock waits for each reply.
  while (!stopping) {
    server.pump(5);
    http.pump(5);
  }
  std::printf("[devserver] stopped\n");
  return 0;
}
