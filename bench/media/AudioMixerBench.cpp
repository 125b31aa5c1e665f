// Cost of one SDL callback's worth of mixing (1024 stereo frames) as the number of voices grows, with the
// sounds at 22.05 kHz resampled to 44.1 kHz, the common case for the game's effects.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/media/AudioMixer.h"
#include "engine/media/internal/PcmBuffer.h"

namespace {

std::shared_ptr<rt::internal::PcmBuffer> tone(int rate, double seconds) {
  auto pcm = std::make_shared<rt::internal::PcmBuffer>();
  const size_t frames = static_cast<size_t>(rate * seconds);
  std::vector<float> samples(2 * frames);
  for (size_t i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i + 1] = 0.3f * std::sin(0.05f * i);
  pcm->append(rate, samples.data(), frames);
  pcm->markComplete();
  return pcm;
}

void BM_MixBlock(benchmark::State& state) {
  const auto pcm = tone(22050, 10);
  rt::AudioMixer mixer(44100);
  for (int i = 0; i < state.range(0); ++i) mixer.addVoice({pcm, 0, 1000000, {0.5, 0.2}});
  std::vector<float> out(2 * 1024);
  for (auto _ : state) {
    mixer.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024 * state.range(0));
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32);

}  // namespace
