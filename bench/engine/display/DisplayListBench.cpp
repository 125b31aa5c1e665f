// Costs of the display list's hot paths: a bubbling dispatch through a deep branch, pointer hit testing over
// a screenful of buttons, and container bounds.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"

namespace {

void BM_BubblingDispatchDepth10(benchmark::State& state) {
  auto root = rt::Sprite::create();
  std::shared_ptr<rt::Sprite> leaf = root;
  int hits = 0;
  for (int i = 0; i < 10; ++i) {
    // addChild returns the child, so each turn goes one level deeper. The root has no listener, so
    // one click on the leaf adds 10 to hits: the leaf itself and nine ancestors.
    leaf = leaf->addChild(rt::Sprite::create());
    leaf->addEventListener(rt::MouseEvent::CLICK, rt::makeFunction([&hits](rt::Event&) { ++hits; }));
  }
  for (auto _ : state) leaf->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BubblingDispatchDepth10);

void BM_MouseTargetAmongButtons(benchmark::State& state) {
  rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
  auto stage = rt::Stage::create(loop, 640, 960);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto b = stage->addChild(rt::Sprite::create());
    b->graphics().beginFill(0x808080);
    b->graphics().drawRoundRect(0, 0, 60, 30, 8);
    b->setX((i % 10) * 64);
    // Ten columns 64 apart, rows 34 apart, wrapped at the stage's height: button 57 sits at (448,
    // 170), and row 29 wraps to y 26, over earlier rows. With 100 buttons the last row ends at y
    // 336, above the probe at y 500; with 1000, row 14 spans 476 to 506 and is under it.
    b->setY((i / 10) * 34 % 960);
  }
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage->mouseTargetAt(x, 500));
    // The probe steps by 7 from 0 to 602 and starts again, so it crosses buttons and the gaps
    // between them.
    x = x > 600 ? 0 : x + 7;
  }
}
BENCHMARK(BM_MouseTargetAmongButtons)->Arg(100)->Arg(1000);

void BM_ContainerBounds(benchmark::State& state) {
  auto root = rt::Sprite::create();
  for (int i = 0; i < 1000; ++i) {
    auto b = root->addChild(rt::Sprite::create());
    b->graphics().beginFill(0);
    b->graphics().drawRect(0, 0, 10, 10);
    b->setX(i);
    // Angles from 0 to 89 make nearly every child's bounds depend on its rotated corners.
    b->setRotation(i % 90);
  }
  for (auto _ : state) benchmark::DoNotOptimize(root->getBounds(root));
}
BENCHMARK(BM_ContainerBounds);

}  // namespace
