// The zone-group reply stored group by group, then every zone's group looked up by id (as the login
// reply's zones are filed), at 1k, 10k and 100k groups so the growth per tenfold shows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/ClassWideState.h"
#include "game/handle/ZoneGroupManager.h"

namespace {

void BM_ZoneGroupsStoredOneByOne(benchmark::State& state) {
  const uint32_t n = static_cast<uint32_t>(state.range(0));
  for (auto _ : state) {
    rt::resetClassWideState();
    for (uint32_t id = 1; id <= n; ++id)
      handle::ZoneGroupManager::addZoneGroup(std::make_shared<handle::ZoneGroupVO>(id, "group"));
    for (uint32_t id = 1; id <= n; ++id) benchmark::DoNotOptimize(handle::ZoneGroupManager::getZoneGroupByID(id));
  }
  rt::resetClassWideState();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ZoneGroupsStoredOneByOne)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
