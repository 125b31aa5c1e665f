// How the state list's key index scales: adding rows one at a time, deleting every row by key one at a
// time, and one keyed look-up while many other lists of the process hold indexes; and the same through a
// fresh list view per call, as `info().roleCard()` and `props()` give one. Each runs at 1k and 10k (and
// more where cheap) so the growth per tenfold shows beside the figure.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/info_user.h"
#include "lib/data/ObjectPointer.h"

namespace {

std::shared_ptr<rt::Object> row(int i) { return rt::Object::create({{"serverId", i}, {"planId", i % 50}, {"count", 1}}); }

// Every key of 0..n-1 once, in a scattered order.
std::vector<int> scattered(int n) {
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = static_cast<int>((int64_t{i} * 7919) % n);
  return order;
}

void BM_StateListAddItem(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  for (auto _ : state) {
    model::PropsModel_ArrayLib props(rt::Array::create());
    for (int i = 0; i < n; ++i) props.addItem(model::PropsModel(row(i), "allInfo", ""));
    benchmark::DoNotOptimize(props.getItem("serverId", n - 1));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StateListAddItem)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A row added through a fresh list view each time (what the fixtures and many call sites do).
void BM_StateListAddThroughFreshViews(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  for (auto _ : state) {
    auto rows = rt::Array::create();
    for (int i = 0; i < n; ++i) model::PropsModel_ArrayLib(rows).addItem(model::PropsModel(row(i), "allInfo", ""));
    benchmark::DoNotOptimize(model::PropsModel_ArrayLib(rows).getItem("serverId", n - 1));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StateListAddThroughFreshViews)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every row looked up by key through a fresh view each (a role icon for every owned card).
void BM_StateListLookupEveryRowThroughFreshViews(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  const std::vector<int> order = scattered(n);
  auto rows = rt::Array::create();
  for (int i = 0; i < n; ++i) rows->push(row(i));
  model::PropsModel_ArrayLib first(rows);
  for (auto _ : state)
    for (int key : order) benchmark::DoNotOptimize(model::PropsModel_ArrayLib(rows).getItem("serverId", key));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StateListLookupEveryRowThroughFreshViews)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One keyed look-up through a fresh view over n rows, and the same through a held view.
void BM_StateListLookupThroughFreshView(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  auto rows = rt::Array::create();
  for (int i = 0; i < n; ++i) rows->push(row(i));
  model::PropsModel_ArrayLib first(rows);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(model::PropsModel_ArrayLib(rows).getItem("serverId", (i++ * 7919) % n));
}
BENCHMARK(BM_StateListLookupThroughFreshView)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_StateListLookupThroughHeldView(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  auto rows = rt::Array::create();
  for (int i = 0; i < n; ++i) rows->push(row(i));
  model::PropsModel_ArrayLib held(rows);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(held.getItem("serverId", (i++ * 7919) % n));
}
BENCHMARK(BM_StateListLookupThroughHeldView)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Every row deleted by its key, in a scattered order.
void BM_StateListDelItem(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  const std::vector<int> order = scattered(n);
  for (auto _ : state) {
    state.PauseTiming();
    auto rows = rt::Array::create();
    for (int i = 0; i < n; ++i) rows->push(row(i));
    model::PropsModel_ArrayLib props(rows);
    state.ResumeTiming();
    for (int key : order) benchmark::DoNotOptimize(props.delItem("serverId", key));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StateListDelItem)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same scattered keys only looked up: the floor a delete run stands on, since each delete finds its
// row through the index first. Past the caches each look-up costs more, for both.
void BM_StateListGetItemScattered(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  const std::vector<int> order = scattered(n);
  auto rows = rt::Array::create();
  for (int i = 0; i < n; ++i) rows->push(row(i));
  model::PropsModel_ArrayLib props(rows);
  for (auto _ : state)
    for (int key : order) benchmark::DoNotOptimize(props.getItem("serverId", key));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StateListGetItemScattered)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Half the rows deleted in one call without notices (the single-pass filter).
void BM_StateListDelListHalf(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  frame::g::log().isLog = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto rows = rt::Array::create();
    for (int i = 0; i < n; ++i) rows->push(rt::Object::create({{"serverId", i}, {"planId", i % 2}, {"count", 1}}));
    model::PropsModel_ArrayLib props(rows);
    state.ResumeTiming();
    benchmark::DoNotOptimize(props.delList("planId", 1));
  }
  state.SetItemsProcessed(state.iterations() * n / 2);
}
BENCHMARK(BM_StateListDelListHalf)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One key look-up in one list while `range(0)` other lists of the process are indexed too.
void BM_KeyedLookupAmongIndexedLists(benchmark::State& state) {
  const int lists = static_cast<int>(state.range(0));
  lib::ObjectPointer::resetForTesting();
  std::vector<std::shared_ptr<rt::Array>> held;
  for (int l = 0; l < lists; ++l) {
    auto a = rt::Array::create();
    for (int i = 0; i < 10; ++i) a->push(row(i));
    lib::ObjectPointer::createArrayKeyList(a, {"serverId"});
    held.push_back(a);
  }
  const auto& target = held[held.size() / 2];
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lib::ObjectPointer::getArrayItem(target, "serverId", (i++) % 10));
  lib::ObjectPointer::resetForTesting();
}
BENCHMARK(BM_KeyedLookupAmongIndexedLists)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
