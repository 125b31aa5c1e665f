// Bitmap display costs of the UI layer: rasterising and caching text fields, and frames of many bitmap
// movies playing at once.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/render/StageRenderer.h"
#include "frame/event/EventManage.h"
#include "engine/services/Services.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "ui/display/BitmapDisplayLib.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapPools.h"

namespace {

// Sets up the framework globals around a manual clock and measures two kinds of bitmap work under
// them. The text benchmarks pass 100 fields to the bitmap cache, one emptying it between rounds
// and the other filling it beforehand. The movie benchmark shares one list of generated frames
// among 50 movies and steps the loop by one frame interval per iteration. In each benchmark this
// object is the first local, so it outlives the fields and movies, and its destructor clears the
// cache before detaching the services.
struct Framework {
  Framework() : clock(std::make_shared<rt::ManualClock>()), loop(clock) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::event().config_UserLog = false;
  }
  ~Framework() {
    ui::BitmapDisplayLib::resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }
  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services{loop};
  rt::StageRenderer renderer{480, 320};  // the rasterizer the caches draw with
};

// 100 distinct fields drawn once each into the cache (an empty cache every round).
void BM_CacheHundredTextFields(benchmark::State& state) {
  Framework f;
  std::vector<std::shared_ptr<rt::TextField>> fields;
  for (int i = 0; i < 100; ++i) {
    auto field = rt::TextField::create();
    field->setWidth(160);
    field->setHeight(24);
    field->setText("卡牌 " + std::to_string(i) + " Lv." + std::to_string(i % 60));
    fields.push_back(field);
  }
  for (auto _ : state) {
    for (const auto& field : fields) benchmark::DoNotOptimize(ui::BitmapDisplayLib::getBitmap(field));
    state.PauseTiming();
    // Emptied with the timer paused, so the next round has to draw each field again and the
    // clean-up is not counted.
    ui::BitmapDisplayLib::resetForTesting();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CacheHundredTextFields)->Unit(benchmark::kMillisecond);

// The second and later look-ups of the same 100 fields: cache hits only.
void BM_CachedHundredTextFieldsHit(benchmark::State& state) {
  Framework f;
  std::vector<std::shared_ptr<rt::TextField>> fields;
  for (int i = 0; i < 100; ++i) {
    auto field = rt::TextField::create();
    field->setText("卡牌 " + std::to_string(i));
    fields.push_back(field);
    // Fills the cache before timing starts, so the loop below finds an entry for each field.
    ui::BitmapDisplayLib::getBitmap(field);
  }
  for (auto _ : state)
    for (const auto& field : fields) benchmark::DoNotOptimize(ui::BitmapDisplayLib::getBitmap(field));
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CachedHundredTextFieldsHit)->Unit(benchmark::kMicrosecond);

// Builds the frame list from the pools: list, frame and bitmap data each come from their own pool,
// and a fresh 48 by 48 bitmap goes into each frame.
std::shared_ptr<ui::BitmapMovieData> movieFrames(int count) {
  auto list = ui::BitmapMovieDataPool::instance();
  for (int i = 0; i < count; ++i) {
    auto frame = ui::BitmapMovieDataFrameItemPool::instance();
    frame->data = ui::BitmapDataItemPool::instance();
    frame->data->x = -24 + i % 3;
    frame->data->y = -40;
    // Each frame gets its own opaque colour. For 24 frames the largest product is 23 * 0x0A0B0C =
    // 0xE6FE14, which stays below the alpha byte.
    frame->data->setBitmapData(rt::BitmapData::create(48, 48, true, 0xFF000000u | uint32_t(i * 0x0A0B0C)));
    list->data.push_back(frame);
  }
  return list;
}

// One 24-frame movie looping on 50 bitmaps, one display frame per iteration; arg 1 also renders the stage.
void BM_MovieOnFiftySpritesPerFrame(benchmark::State& state) {
  Framework f;
  const bool render = state.range(0) != 0;
  auto root = rt::Sprite::create();
  auto frames = movieFrames(24);
  std::vector<std::shared_ptr<ui::BitmapMovie>> movies;
  for (int i = 0; i < 50; ++i) {
    auto movie = ui::BitmapMovie::instance(frames, 0);
    // Ten movies to a row: movie 37 lands in column 7, row 3, at x = 345 and y = 230.
    movie->setX(30 + (i % 10) * 45);
    movie->setY(50 + (i / 10) * 60);
    root->addChild(movie);
    // Start frames are staggered from 1 to 24, so the movies do not all show the same bitmap;
    // movies 0 and 24 both start at 1.
    movie->gotoAndPlay(rt::Value(1 + i % 24));
    movies.push_back(movie);
  }
  const int startFrame = movies[0]->currentFrame();
  bool moved = false;
  for (auto _ : state) {
    f.clock->advance(f.loop.frameIntervalMs());
    f.loop.runFrame();
    if (render) benchmark::DoNotOptimize(f.renderer.render(*root, 0xFF000000u));
    // The flag stays set once the movie has moved. Comparing only after the loop could fail
    // wrongly, since a looping movie may be back on its start frame by then.
    moved = moved || movies[0]->currentFrame() != startFrame;
  }
  if (!moved) state.SkipWithError("the movies did not advance");
  for (const auto& movie : movies) movie->dispose();
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_MovieOnFiftySpritesPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
