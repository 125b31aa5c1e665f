// HTTP loads through rt::HttpClient polled by the frame loop: small GETs on loopback and file reads.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/app/FrameLoop.h"
#include "engine/http/HttpClient.h"
#include "tests/engine/http/TestHttpServer.h"

namespace {

// Starts one load and runs frames until either handler sets done, so a failed load ends the wait
// as well as a finished one; the result is true only if onComplete ran. The frame count is added
// to *frames, not stored, so one variable can sum many loads, and a null pointer skips it.
bool loadOnce(rt::FrameLoop& loop, rt::HttpClient& http, const std::string& url, size_t* frames) {
  bool done = false, ok = false;
  rt::HttpHandlers on;
  on.onComplete = [&](const rt::HttpResponse&) { done = ok = true; };
  on.onError = [&](const rt::HttpError&) { done = true; };
  rt::HttpRequest request;
  request.url = url;
  auto load = http.load(request, std::move(on));
  // Read after the load is started, so only the frames run while waiting for it are counted.
  const uint64_t start = loop.frameCount();
  rt::testing::pumpUntil(loop, [&] { return done; });
  if (frames) *frames += loop.frameCount() - start;
  return ok;
}

void BM_HttpGetLoopback(benchmark::State& state) {
  rt::testing::TestHttpServer server([](const auto&, auto& c) { c.respond(200, std::string(1024, 'a')); });
  rt::FrameLoop loop(std::make_shared<rt::RealClock>());
  rt::HttpClient http(loop);
  size_t frames = 0;
  for (auto _ : state)
    if (!loadOnce(loop, http, server.url("/x"), &frames)) state.SkipWithError("load failed");
  // The sum over all iterations becomes a mean: 30 frames over 10 loads gives 3.
  state.counters["frames/load"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_HttpGetLoopback)->Unit(benchmark::kMicrosecond);

void BM_HttpFileLoad(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "http_bench_files";
  std::filesystem::create_directories(dir);
  {
    // The stream is a temporary destroyed at the end of this statement, which flushes and closes
    // the file before the first load reads it.
    std::ofstream(dir / "f.bin", std::ios::binary) << std::string(static_cast<size_t>(state.range(0)), 'b');
  }
  rt::FrameLoop loop(std::make_shared<rt::RealClock>());
  rt::HttpClient http(loop);
  http.setBaseDirectory(dir);
  size_t frames = 0;
  for (auto _ : state)
    if (!loadOnce(loop, http, "f.bin", &frames)) state.SkipWithError("load failed");
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.counters["frames/load"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HttpFileLoad)->Arg(16 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
