// The model kit's hot paths: a key look-up on a 5,000-row state list (indexed and scanned) and one
// notice setter with ten data watches registered.

#include <benchmark/benchmark.h>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/info_user.h"

namespace {

constexpr int kRows = 5000;

std::shared_ptr<rt::Array> rows() {
  auto a = rt::Array::create();
  for (int i = 0; i < kRows; ++i) a->push(rt::Object::create({{"serverId", i}, {"level", i}, {"planId", i % 50}}));
  return a;
}

void BM_GetItemIndexed(benchmark::State& state) {
  model::PropsModel_ArrayLib props(rows());
  int i = 0;
  for (auto _ : state) {
    auto item = props.getItem("serverId", (i++ * 7919) % kRows);
    benchmark::DoNotOptimize(item);
  }
}
BENCHMARK(BM_GetItemIndexed);

// "level" is no key column: every look-up scans, on average half the rows.
void BM_GetItemScanned(benchmark::State& state) {
  model::PropsModel_ArrayLib props(rows());
  int i = 0;
  for (auto _ : state) {
    auto item = props.getItem("level", (i++ * 7919) % kRows);
    benchmark::DoNotOptimize(item);
  }
}
BENCHMARK(BM_GetItemScanned);

void BM_UserModelNotifySetterTenWatches(benchmark::State& state) {
  frame::g::log().isLog = false;
  auto allInfo = rt::Object::create({{"user", rt::Object::create()}});
  frame::g::bridge().setObjByName("allInfo", allInfo, true);
  model::UserModel user;
  user.setDefault();
  const char* paths[] = {"user.level", "user.gold", "user.rmb", "user.exp", "user.vip",
                         "user.name", "user.power", "user.energy", "user.honor", "user.nick"};
  int calls = 0;
  for (const char* p : paths) frame::g::event().addEventData(allInfo, p, rt::makeFunction([&calls] { ++calls; })).release();
  int32_t level = 1;
  for (auto _ : state) user.setLevel(++level);
  state.counters["watchCalls"] = calls;
  frame::g::resetForTesting();
}
BENCHMARK(BM_UserModelNotifySetterTenWatches);

}  // namespace
