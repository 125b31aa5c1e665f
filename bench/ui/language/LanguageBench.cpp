// getBitmapField for 200 distinct short texts: drawn the first time (cold), shared afterwards (cached).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/StageRenderer.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "ui/language/LanguageManage.h"

namespace {

// Times looking up bitmap texts by id in a language pack made on the spot. The ids and the pack
// are generated from the same list, so each lookup has an entry. The cold benchmark repeats the
// whole set-up before every round, while the cached one sets up once and keeps a first set of
// results alive.
constexpr int kTexts = 200;

// Built on the first call and then shared, so the timed loops index ready strings and do not pay
// for making "t0" to "t199".
const std::vector<std::string>& ids() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kTexts; ++i) {
      std::string id = "t";
      id += std::to_string(i);
      out.push_back(std::move(id));
    }
    return out;
  }();
  return list;
}

std::shared_ptr<ui::LanguagePack> pack() {
  auto p = std::make_shared<ui::LanguagePack>();
  for (int i = 0; i < kTexts; ++i) {
    ui::StyleRecord r;
    std::string text = "Item ";
    text += std::to_string(i);
    r.str = std::move(text);
    r.size = 16;
    r.bold = true;
    p->str[ids()[static_cast<size_t>(i)]] = r;
  }
  return p;
}

void setUp() {
  frame::g::resetForTesting();
  frame::g::log().isLog = false;
  ui::installLanguage();
  ui::language().loadConfigPack("bench", pack());
  // The pack completes through the loop; make it current directly.
  ui::language().setConfig("bench");
}

void BM_GetBitmapFieldCold(benchmark::State& state) {
  rt::StageRenderer renderer(64, 64);
  for (auto _ : state) {
    state.PauseTiming();
    setUp();
    state.ResumeTiming();
    std::vector<std::shared_ptr<ui::BitmapText>> shown;
    shown.reserve(kTexts);
    for (int i = 0; i < kTexts; ++i) shown.push_back(ui::language().getBitmapField(ids()[static_cast<size_t>(i)]));
    benchmark::DoNotOptimize(shown.data());
    state.PauseTiming();
    // Disposed only after the whole set has been fetched, and with the timer paused, so the figure
    // covers fetching alone.
    for (auto& t : shown) t->dispose();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_GetBitmapFieldCold)->Unit(benchmark::kMicrosecond);

void BM_GetBitmapFieldCached(benchmark::State& state) {
  rt::StageRenderer renderer(64, 64);
  setUp();
  // These stay undisposed through the loop, so the bitmaps remain in use while each timed lookup
  // is disposed at once.
  std::vector<std::shared_ptr<ui::BitmapText>> held;
  for (int i = 0; i < kTexts; ++i) held.push_back(ui::language().getBitmapField(ids()[static_cast<size_t>(i)]));
  // Taken after the first lookups have drawn. An equal count after the loop shows that no timed
  // call drew anything; otherwise the run is reported as an error.
  const uint64_t draws = ui::LanguageApi::drawCount();
  for (auto _ : state) {
    for (int i = 0; i < kTexts; ++i) {
      auto t = ui::language().getBitmapField(ids()[static_cast<size_t>(i)]);
      benchmark::DoNotOptimize(t.get());
      t->dispose();
    }
  }
  if (ui::LanguageApi::drawCount() != draws) state.SkipWithError("a cached call drew again");
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_GetBitmapFieldCached)->Unit(benchmark::kMicrosecond);

}  // namespace
