// What showing a frame costs the window on top of drawing it: the 640x1136 stage in the window at half size,
// a frame that changed whole, one that changed a band of a third or a tenth of the stage, and one whose
// change shows nothing. On the display DISPLAY names (`Xvfb :7 & DISPLAY=:7 WindowPresentBench`), else on
// SDL's offscreen driver, which sends nowhere. The window should cost a frame what its changed pixels cost,
// and nothing for a change that shows nothing. Measure with the release preset's program.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "engine/shell/Window.h"

namespace {

constexpr int kWidth = 640, kHeight = 1136;

void BM_WindowPresent(benchmark::State& state) {
  // No display: SDL's offscreen driver, asked for by name for this window alone.
  const bool offscreen = !std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
  if (offscreen) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  rt::WindowOptions options;
  options.stageWidth = kWidth;
  options.stageHeight = kHeight;
  auto window = rt::Window::openSdl(options);
  if (offscreen) ::unsetenv("SDL_VIDEODRIVER");
  if (!window.ok()) {
    state.SkipWithError(window.status().message().c_str());
    return;
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  const rt::PixelView frame{pixels.data(), kWidth, kHeight, kWidth};
  window.value()->present(frame, {});
  // The band changed, in hundredths of the stage's height; 100 is the whole frame, 0 a change that shows
  // nothing.
  const int band = static_cast<int>(state.range(0)) * kHeight / 100;
  int frameIndex = 0;
  for (auto _ : state) {
    const int y = band >= kHeight ? 0 : (++frameIndex * 37) % (kHeight - band);
    pixels[static_cast<size_t>(y) * kWidth + frameIndex % kWidth] ^= 0xFFFFFFu;
    const rt::PixelBox changed{0, y, kWidth, y + band};
    if (band >= kHeight)
      window.value()->present(frame, {});
    else
      window.value()->present(frame, {.whole = false, .boxes = std::span(&changed, band > 0 ? 1 : 0)});
    for (const rt::WindowEvent& e : window.value()->pollEvents()) benchmark::DoNotOptimize(e.kind);
  }
}
BENCHMARK(BM_WindowPresent)->ArgName("bandPercent")->Arg(100)->Arg(33)->Arg(10)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
