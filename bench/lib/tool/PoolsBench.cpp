// The two object pools given back many objects at once, as a screen listing every card gives back its
// icons: n objects taken (made new), all given back, all taken again, at 1k, 10k and 100k so the growth per
// tenfold shows. Past the firm part every object is held weakly; a return must find whether the pool
// holds it already without walking all it holds.
//
// Beside them, what the memory alone costs at the same sizes: the same n objects made and dropped with
// nothing else (BM_Floor/MakeOnly), and n addresses entered in a plain hash map and taken out again
// (BM_Floor/AddressMap), the least a pool that knows its objects by address can do. items_per_second shows the
// cost of one object; where the floors lose as much per tenfold as the pools, the growth is the caches'
// (objects and map nodes past what the processor's caches hold), not the pools' code.

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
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

// The floors: n objects made and dropped; with `map`, each address also entered in a plain hash map and taken
// out again.
void BM_Floor(benchmark::State& state, bool map) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<std::shared_ptr<Icon>> held;
  held.reserve(n);
  for (auto _ : state) {
    std::unordered_map<const void*, size_t> known;
    for (size_t i = 0; i < n; ++i) held.push_back(std::make_shared<Icon>());
    if (map) {
      for (size_t i = 0; i < n; ++i) known.try_emplace(held[i].get(), i);
      for (size_t i = n; i-- > 0;) known.erase(held[i].get());
    }
    benchmark::DoNotOptimize(known.size());
    benchmark::DoNotOptimize(held.data());
    held.clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK_CAPTURE(BM_Floor, MakeOnly, false)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, AddressMap, true)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
