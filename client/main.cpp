// The game.
//   client [--headless] [--frames N] [--install-dir DIR] [--data-dir DIR] [--manual-clock] [--screenshot PATH]
//          [--log-file PATH] [--os TEXT]
// runs the start-up and the game (client/Startup.h tells the options). Its scripted runs, the road of a player
// headless among them, are the road program's (road/main.cpp).

#include <cstdio>

#include "client/Startup.h"
#include "engine/app/ProcessMemory.h"

int main(int argc, char** argv) {
  // One allocation arena for all threads keeps the decoders' pixels from lingering in per-thread arenas
  // (some 15 MB of resident memory); freed tables and rows keep their pages for the next.
  rt::tuneProcessMemory();
  client::Options options;
  for (int i = 1; i < argc; ++i) {
    if (client::parseOption(argc, argv, i, options) != client::Parsed::Yes) {
      std::fprintf(stderr, "usage: client %s\n", client::kOptionsUsage);
      return 2;
    }
  }
  client::Program program(options);
  return program.run();
}
