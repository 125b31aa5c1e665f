// fuzz_seeds DIR: writes the seeds of every target to DIR/<Name>/seed-<n>.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/FuzzSeeds.h"

namespace {
// Turns each FUZZ_TARGET entry of FuzzTargets.inc into its name as a string, and main walks that
// table, so a target listed there gets its seed folder without an edit here.
const char* const kTargets[] = {
#define FUZZ_TARGET(name) #name,
#include "FuzzTargets.inc"
#undef FUZZ_TARGET
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  for (const char* target : kTargets) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / target;
    std::filesystem::create_directories(folder);
    // Numbering starts again at 0 for each target.
    int n = 0;
    for (const auto& seed : fuzz::seedsFor(target)) {
      std::ofstream out(folder / ("seed-" + std::to_string(n++)), std::ios::binary);
      out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
  }
  return 0;
}
