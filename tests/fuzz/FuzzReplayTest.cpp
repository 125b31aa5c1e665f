// Every fuzz target over its seeds and over every input kept in tests/fuzz/regressions/<Name>/: each of
// those once made a decoder crash, hang, leak or blow up, and must now pass cleanly.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fuzz/FuzzSeeds.h"

#define FUZZ_TARGET(name) extern "C" int fuzzEntry_##name(const uint8_t* data, size_t size);
#include "FuzzTargets.inc"
#undef FUZZ_TARGET

namespace fuzz {
namespace {

struct Target {
  const char* name;
  int (*entry)(const uint8_t*, size_t);
};

const Target kTargets[] = {
#define FUZZ_TARGET(name) {#name, fuzzEntry_##name},
#include "FuzzTargets.inc"
#undef FUZZ_TARGET
};

std::filesystem::path regressionsFolder() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tests/fuzz/regressions";
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedsAndKeptInputsPass) {
  const Target& target = GetParam();
  const auto seeds = seedsFor(target.name);
  EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
  for (const auto& seed : seeds) target.entry(seed.data(), seed.size());
  const auto folder = regressionsFolder() / target.name;
  if (!std::filesystem::exists(folder)) return;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    std::ifstream in(file.path(), std::ios::binary);
    const Bytes input(std::istreambuf_iterator<char>(in), {});
    target.entry(input.data(), input.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
