// devserver: the development game server. Answers the client's login road from a sample player until it
// is stopped (SIGINT or SIGTERM).
//
//   devserver --player <player.json> [--port N] [--http-port M]
//     N: 3000 when not given, 0 for any free port; M: the port the start-up notice and the web shop are answered on over HTTP
//     (none when not given)
// Prints "listening on 127.0.0.1:<port>" once ready, then one line per request and reply.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/ShopHttp.h"

namespace {

volatile std::sig_atomic_t stopping = 0;
void stop(int) { stopping = 1; }

int usage() {
  std::fprintf(stderr, "usage: devserver --player <player.json> [--port N] [--http-port M]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string playerPath;
  long port = 3000;
  long httpPort = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--player") == 0 && i + 1 < argc) {
      playerPath = argv[++i];
    } else if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      char* end = nullptr;
      port = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return usage();
    } else if (std::strcmp(argv[i], "--http-port") == 0 && i + 1 < argc) {
      char* end = nullptr;
      httpPort = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || httpPort < 0 || httpPort > 65535) return usage();
    } else {
      return usage();
    }
  }
  if (playerPath.empty()) return usage();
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
  devserver::DevServer server(std::move(player).value(), [](const std::string& line) {
    std::printf("[devserver] %s\n", line.c_str());
    std::fflush(stdout);
  });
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
  while (!stopping) {
    server.pump(100);
    http.pump(20);
  }
  std::printf("[devserver] stopped\n");
  return 0;
}
