// Costs that must grow with the work, not its square: many listeners of one type on one object, and
// emptying a container of many children. Each runs at 1k, 10k and 100k so the growth shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/display/Event.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"

namespace {

struct Receiver {
  void onEvent(rt::Event&) {}
};

std::vector<std::shared_ptr<Receiver>> receivers(int count) {
  std::vector<std::shared_ptr<Receiver>> out;
  out.reserve(size_t(count));
  for (int i = 0; i < count; ++i) out.push_back(std::make_shared<Receiver>());
  return out;
}

// Adds `count` weakly bound listeners of one type, then removes them in the order they came.
void BM_AddThenRemoveListeners(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto targets = receivers(count);
  for (auto _ : state) {
    auto dispatcher = rt::EventDispatcher::create();
    for (const auto& r : targets) dispatcher->addEventListener(rt::Event::CHANGE, rt::bindWeak(r, &Receiver::onEvent));
    for (const auto& r : targets)
      dispatcher->removeEventListener(rt::Event::CHANGE, rt::bindWeak(r, &Receiver::onEvent));
    benchmark::DoNotOptimize(dispatcher->hasEventListener(rt::Event::CHANGE));
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_AddThenRemoveListeners)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Listeners of mixed priorities: each insertion lands inside the list rather than at its end.
void BM_AddListenersMixedPriority(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto targets = receivers(count);
  for (auto _ : state) {
    auto dispatcher = rt::EventDispatcher::create();
    int i = 0;
    for (const auto& r : targets)
      dispatcher->addEventListener(rt::Event::CHANGE, rt::bindWeak(r, &Receiver::onEvent), false, (i++ * 7) % 13);
    benchmark::DoNotOptimize(dispatcher->hasEventListener(rt::Event::CHANGE));
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_AddListenersMixedPriority)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// removeChildren() on a container of `count` plain shapes (filling it is timed out of the loop).
void BM_RemoveChildren(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto root = rt::Sprite::create();
    auto list = root->addChild(rt::Sprite::create());
    for (int i = 0; i < count; ++i) list->addChild(rt::Sprite::create());
    state.ResumeTiming();
    list->removeChildren();
    benchmark::DoNotOptimize(list->numChildren());
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_RemoveChildren)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with a REMOVED listener on every child: each one must still see itself in place.
void BM_RemoveChildrenEachHeard(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto listener = rt::makeFunction([](rt::Event&) {});
  for (auto _ : state) {
    state.PauseTiming();
    auto list = rt::Sprite::create();
    for (int i = 0; i < count; ++i) list->addChild(rt::Sprite::create())->addEventListener(rt::Event::REMOVED, listener);
    state.ResumeTiming();
    list->removeChildren();
    benchmark::DoNotOptimize(list->numChildren());
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_RemoveChildrenEachHeard)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
