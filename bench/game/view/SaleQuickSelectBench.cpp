// The sale window's quick-select over a thousand role cards: the white button ticks up to the one-byte limit.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/model/rules/BagRules.h"

namespace {

void BM_SaleQuickSelectWhite(benchmark::State& state) {
  const auto count = static_cast<uint32_t>(state.range(0));
  std::vector<model::rules::SaleEntry> cards(count);
  for (uint32_t i = 0; i < count; ++i)
    cards[i] = {.serverId = i, .planId = i % 50, .quality = static_cast<int32_t>(i % 4)};
  for (auto _ : state) {
    auto entries = cards;
    benchmark::DoNotOptimize(model::rules::quickSelect(entries, model::rules::QuickSelect::White));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SaleQuickSelectWhite)->Arg(1000)->Arg(10000);

}  // namespace
