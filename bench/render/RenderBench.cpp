// Frame cost of a typical screen: a 640x1136 stage with a full-screen background, 60 bitmaps (some rotated,
// some half transparent), 30 text fields and 2 glow filters. A changing frame moves every bitmap; an
// unchanged frame renders again with nothing changed.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"

namespace {

// The constructor builds the whole stage and renders it once, so the benchmarks' loops start after
// the first draw and its one-time costs.
struct Scene {
  Scene() : loop(std::make_shared<rt::ManualClock>()), renderer(640, 1136) {
    stage = rt::Stage::create(loop, 640, 1136);
    auto background = rt::BitmapData::create(640, 1136, false, 0xFF203040);
    background->noise(7, 40, 90, 7);
    stage->addChild(rt::Bitmap::create(background));

    auto icon = rt::BitmapData::create(64, 64, true, 0);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        // 31.5 is the middle of the pixel indexes 0 to 63; pixels 30 or more away stay
        // transparent, which leaves a disc with clear corners.
        const double d = std::hypot(x - 31.5, y - 31.5);
        // At most 63 * 4 = 252, so each colour fits its eight bits and cannot spill into the next
        // one.
        if (d < 30) icon->setPixel32(x, y, 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x80);
      }
    }
    for (int i = 0; i < 60; ++i) {
      // The bitmaps smoothed here are the same every-third ones that are rotated below.
      auto bitmap = stage->addChild(rt::Bitmap::create(icon, rt::PixelSnapping::Auto, i % 3 == 0));
      // Eight to a row: i = 59 falls in column 3 of row 7, at x 244 and y 880.
      bitmap->setX((i % 8) * 78 + 10);
      bitmap->setY((i / 8) * 120 + 40);
      if (i % 3 == 0) bitmap->setRotation(i * 7.0);
      if (i % 4 == 0) bitmap->setAlpha(0.6);
      bitmaps.push_back(bitmap);
    }
    for (int i = 0; i < 30; ++i) {
      auto text = stage->addChild(rt::TextField::create());
      text->setWidth(180);
      text->setHeight(24);
      text->setTextColor(0xFFFFFF);
      text->setText("Player " + std::to_string(i) + "  score " + std::to_string(1000 + i * 37));
      text->setX((i % 3) * 210 + 10);
      text->setY((i / 3) * 110 + 20);
      if (i < 2) text->setFilters({rt::GlowFilter::create(0xFFCC00, 1, 8, 8, 2, 2)});
    }
    renderer.render(*stage);
    // Set RENDER_BENCH_PNG=path to look at the scene.
    if (const char* path = std::getenv("RENDER_BENCH_PNG")) (void)renderer.writePng(path);
  }

  // Members are destroyed in reverse order, so the bitmaps and the stage are released before the
  // loop the stage was created with.
  rt::FrameLoop loop;
  rt::StageRenderer renderer;
  std::shared_ptr<rt::Stage> stage;
  std::vector<std::shared_ptr<rt::Bitmap>> bitmaps;
};

void BM_ChangingFrame(benchmark::State& state) {
  Scene scene;
  int step = 0;
  for (auto _ : state) {
    ++step;
    // The wrap keeps x below 600, so the bitmaps stay on the stage however many iterations run:
    // 599 goes to 0.
    for (auto& b : scene.bitmaps) b->setX(std::fmod(b->x() + 1, 600));
    benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
  }
  state.counters["drawn"] = static_cast<double>(scene.renderer.framesDrawn());
}
BENCHMARK(BM_ChangingFrame)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
  Scene scene;
  // Nothing touches the stage between renders, so each one repeats the frame the constructor drew.
  for (auto _ : state) benchmark::DoNotOptimize(scene.renderer.render(*scene.stage));
  state.counters["skipped"] = static_cast<double>(scene.renderer.framesSkipped());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
