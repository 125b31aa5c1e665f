// The two object pools given back many objects at once, as a screen listing every card gives back its
// icons: n objects taken (made new), all given back, all taken again, at 1k, 10k and 100k so the growth per
// tenfold shows. Past the firm part every object is held weakly; a return must find whether the pool
// holds it already without walking all it holds.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frame/factory/FactoryLib.h"
#include "lib/tool/AdvancedFactory.h"

namespace {

struct Icon {
  int value = 0;
};

void BM_AdvancedFactoryGivesBackEvery(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<std::shared_ptr<Icon>> held;
  held.reserve(n);
  for (auto _ : state) {
    lib::AdvancedFactory::resetForTesting();
    lib::AdvancedFactory::setPrototype<Icon>(120);
    for (size_t i = 0; i < n; ++i) held.push_back(lib::AdvancedFactory::getInstance<Icon>());
    for (const auto& icon : held) lib::AdvancedFactory::addRecover<Icon>(icon);
    for (auto& icon : held) icon = lib::AdvancedFactory::getInstance<Icon>();
    held.clear();
  }
  lib::AdvancedFactory::resetForTesting();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_AdvancedFactoryGivesBackEvery)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FactoryLibGivesBackEvery(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<std::shared_ptr<Icon>> held;
  held.reserve(n);
  for (auto _ : state) {
    frame::FactoryLib pool(60);
    for (size_t i = 0; i < n; ++i) held.push_back(std::make_shared<Icon>());
    for (const auto& icon : held) pool.recover(icon);
    for (auto& icon : held) icon = pool.instanceAs<Icon>();
    held.clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_FactoryLibGivesBackEvery)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
