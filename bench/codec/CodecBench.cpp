// Decode speed of the runtime's zlib and LZMA wrappers against calling zlib and liblzma directly on the
// same 4 MB sample, so the wrappers' overhead (output growth, limit checks) shows as the difference.

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/Compression.h"

namespace {

// Table-like text with varying numbers: compresses about as the client's data packs do.
const std::vector<uint8_t>& sample() {
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> bytes;
    uint32_t seed = 12345;
    while (bytes.size() < (size_t{4} << 20)) {
      seed = seed * 1103515245 + 12345;
      std::string row = "<card id=\"" + std::to_string(seed % 100000) + "\" star=\"" + std::to_string(seed >> 29) +
                        "\" name=\"card_" + std::to_string((seed >> 8) % 977) + "\" attack=\"" +
                        std::to_string((seed >> 4) % 5000) + "\"/>\n";
      bytes.insert(bytes.end(), row.begin(), row.end());
    }
    bytes.resize(size_t{4} << 20);
    return bytes;
  }();
  return data;
}

const std::vector<uint8_t>& zlibSample() {
  static const std::vector<uint8_t> packed = rt::zlibCompress(sample()).value();
  return packed;
}

const std::vector<uint8_t>& lzmaSample() {
  static const std::vector<uint8_t> packed = rt::lzmaCompress(sample()).value();
  return packed;
}

void BM_ZlibUncompress(benchmark::State& state) {
  const auto& packed = zlibSample();
  for (auto _ : state) {
    auto out = rt::zlibUncompress(packed);
    benchmark::DoNotOptimize(out.value().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
  state.counters["ratio"] = static_cast<double>(sample().size()) / static_cast<double>(packed.size());
}

// zlib's own one-call decoder into a buffer of the known size: the floor for any wrapper.
void BM_ZlibUncompressDirect(benchmark::State& state) {
  const auto& packed = zlibSample();
  for (auto _ : state) {
    std::vector<uint8_t> out(sample().size());
    uLongf length = static_cast<uLongf>(out.size());
    int rc = ::uncompress(out.data(), &length, packed.data(), static_cast<uLong>(packed.size()));
    if (rc != Z_OK) state.SkipWithError("zlib failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
}

void BM_LzmaUncompress(benchmark::State& state) {
  const auto& packed = lzmaSample();
  for (auto _ : state) {
    auto out = rt::lzmaUncompress(packed);
    benchmark::DoNotOptimize(out.value().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
  state.counters["ratio"] = static_cast<double>(sample().size()) / static_cast<double>(packed.size());
}

// liblzma's .lzma decoder on the same bytes (the byte-array form is that file's layout).
void BM_LzmaUncompressDirect(benchmark::State& state) {
  const auto& packed = lzmaSample();
  for (auto _ : state) {
    std::vector<uint8_t> out(sample().size());
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) state.SkipWithError("lzma init failed");
    stream.next_in = packed.data();
    stream.avail_in = packed.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    lzma_ret rc = lzma_code(&stream, LZMA_FINISH);
    lzma_end(&stream);
    if (rc != LZMA_STREAM_END) state.SkipWithError("lzma failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample().size()));
}

BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibUncompressDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaUncompress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaUncompressDirect)->Unit(benchmark::kMillisecond);

}  // namespace
