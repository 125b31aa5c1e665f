// Costs on every path of the client: a bridge run, a data-watch run and a log line.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/tool/ToolManage.h"

namespace {

struct Framework {
  // Both members are built before this body runs, so attach() gets a finished Services.
  Framework() : loop(std::make_shared<rt::ManualClock>()) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::event().config_UserLog = false;
  }
  // The body runs before the members are destroyed, so the framework is reset and detached while
  // services and loop still exist.
  ~Framework() {
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }
  // Must stay declared before services, which is built from it and is destroyed first.
  rt::FrameLoop loop;
  rt::Services services{loop};
};

void BM_RunBridgeOneHandler(benchmark::State& state) {
  Framework f;
  auto owner = rt::Object::create();
  // The returned handle is a temporary that ends with this statement, so release() is called on it
  // here. The owner stays in a local that outlives the loop.
  frame::g::event().addEventBridge(owner, "场景.弹出窗口", rt::makeFunction([] { return 1; })).release();
  for (auto _ : state) benchmark::DoNotOptimize(frame::g::event().runEventBridge("场景.弹出窗口"));
}
BENCHMARK(BM_RunBridgeOneHandler);

void BM_RunBridgeUnregisteredKey(benchmark::State& state) {
  Framework f;
  // This key gets no handler here, so the figure is the cost of a run that finds nothing.
  for (auto _ : state) benchmark::DoNotOptimize(frame::g::event().runEventBridge("nobody.listens"));
}
BENCHMARK(BM_RunBridgeUnregisteredKey);

void BM_DataWatchOverThousandFields(benchmark::State& state) {
  Framework f;
  auto data = rt::Object::create();
  for (int i = 0; i < 1000; ++i) data->set("field" + std::to_string(i), i);
  int calls = 0;
  frame::g::event().addEventData(data, "field500", rt::makeFunction([&] { ++calls; })).release();
  int v = 0;
  for (auto _ : state) {
    // The counter gives the field a new value each round, so no round sets the value it already
    // holds.
    data->set("field500", ++v);
    frame::g::event().runEventData(data, "field500");
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_DataWatchOverThousandFields);

void BM_DataWatchWholeObject(benchmark::State& state) {
  Framework f;
  auto data = rt::Object::create();
  for (int i = 0; i < 1000; ++i) data->set("field" + std::to_string(i), i);
  frame::g::event().addEventData(data, "field500", rt::makeFunction([] {})).release();
  int v = 0;
  for (auto _ : state) {
    data->set("field500", ++v);
    // No field is named here, unlike in BM_DataWatchOverThousandFields. The object and the single
    // watch are alike, so the gap between the two figures is mostly the price of leaving the field
    // out.
    frame::g::event().runEventData(data);
  }
}
BENCHMARK(BM_DataWatchWholeObject);

void BM_PushLogOff(benchmark::State& state) {
  Framework f;
  frame::g::log().isLog = false;
  for (auto _ : state) frame::g::log().pushLog(nullptr, frame::LogType::_UserAction, "step", 42);
}
BENCHMARK(BM_PushLogOff);

void BM_PushLogOn(benchmark::State& state) {
  Framework f;
  // isLog is left as resetForTesting() leaves it; only isTrace is switched off, by the fixture.
  for (auto _ : state) frame::g::log().pushLog(nullptr, frame::LogType::_UserAction, "step", 42);
}
BENCHMARK(BM_PushLogOn);

}  // namespace
