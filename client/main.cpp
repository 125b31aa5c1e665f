// The client program. `client --headless --frames N [--screenshot PATH]` runs N frames without a window.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"

int main(int argc, char** argv) {
  bool headless = false;
  unsigned long frames = 0;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) headless = true;
    else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::strtoul(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
    else {
      std::fprintf(stderr, "usage: client [--headless] [--frames N] [--screenshot PATH]\n");
      return 2;
    }
  }
  (void)headless;
  rt::FrameLoop loop(std::make_shared<rt::RealClock>());
  loop.run(frames);
  return 0;
}
