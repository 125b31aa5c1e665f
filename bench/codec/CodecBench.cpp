// Decode speed of the runtime's zlib and LZMA wrappers against calling zlib and liblzma directly on the
// same sample, so the wrappers' overhead (output growth, limit checks) shows as the difference. Argument:
// the sample's kind: 0 table-like text (4 MB), 1 random bytes (4 MB), 2 an AMF3 table of 10,000 rows,
// 3 highly compressible (4 MB of a short repeated line).

#include <benchmark/benchmark.h>
#include <lzma.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/Compression.h"
#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace {

std::vector<uint8_t> tableText() {
  // Table-like text with varying numbers: compresses about as the client's data packs do.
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
}

std::vector<uint8_t> randomBytes() {
  std::vector<uint8_t> bytes(size_t{4} << 20);
  uint64_t seed = 88172645463325252ull;
  for (auto& b : bytes) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    b = static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

std::vector<uint8_t> amf3Table() {
  static const char* kKinds[] = {"火", "水", "土", "风", "光", "暗"};
  auto rows = rt::Array::create();
  for (int i = 0; i < 10000; ++i) {
    auto row = rt::Object::create();
    row->set("id", 100000 + i);
    row->set("level", i % 60);
    row->set("attack", 1000 + (i * 37) % 9000);
    row->set("speed", 1.5 + (i % 100) / 7.0);
    row->set("kind", kKinds[i % 6]);
    row->set("name", "card_" + std::to_string(i));
    row->set("enabled", i % 3 != 0);
    rows->push(row);
  }
  return rt::amf3Encode(rt::Value(rows));
}

std::vector<uint8_t> repeated() {
  std::vector<uint8_t> bytes;
  const std::string line = "<row id=\"0\" value=\"0\"/>\n";
  while (bytes.size() < (size_t{4} << 20)) bytes.insert(bytes.end(), line.begin(), line.end());
  return bytes;
}

const std::vector<uint8_t>& sample(int64_t kind) {
  static const std::vector<uint8_t> samples[] = {tableText(), randomBytes(), amf3Table(), repeated()};
  return samples[kind];
}

const std::vector<uint8_t>& zlibSample(int64_t kind) {
  static std::vector<uint8_t> packed[4];
  if (packed[kind].empty()) packed[kind] = rt::zlibCompress(sample(kind)).value();
  return packed[kind];
}

const std::vector<uint8_t>& lzmaSample(int64_t kind) {
  static std::vector<uint8_t> packed[4];
  if (packed[kind].empty()) packed[kind] = rt::lzmaCompress(sample(kind)).value();
  return packed[kind];
}

void BM_ZlibUncompress(benchmark::State& state) {
  const auto& packed = zlibSample(state.range(0));
  for (auto _ : state) {
    auto out = rt::zlibUncompress(packed);
    benchmark::DoNotOptimize(out.value().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample(state.range(0)).size()));
  state.counters["ratio"] = static_cast<double>(sample(state.range(0)).size()) / static_cast<double>(packed.size());
}

// The wrapper told the decoded size, as a data-pack head tells it.
void BM_ZlibUncompressSized(benchmark::State& state) {
  const auto& packed = zlibSample(state.range(0));
  const size_t size = sample(state.range(0)).size();
  for (auto _ : state) {
    auto out = rt::zlibUncompress(packed, rt::kDefaultMaxDecodedSize, size);
    benchmark::DoNotOptimize(out.value().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// zlib's own one-call decoder into a buffer of the known size: the floor for any wrapper.
void BM_ZlibUncompressDirect(benchmark::State& state) {
  const auto& packed = zlibSample(state.range(0));
  for (auto _ : state) {
    std::vector<uint8_t> out(sample(state.range(0)).size());
    uLongf length = static_cast<uLongf>(out.size());
    int rc = ::uncompress(out.data(), &length, packed.data(), static_cast<uLong>(packed.size()));
    if (rc != Z_OK) state.SkipWithError("zlib failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample(state.range(0)).size()));
}

void BM_LzmaUncompress(benchmark::State& state) {
  const auto& packed = lzmaSample(state.range(0));
  for (auto _ : state) {
    auto out = rt::lzmaUncompress(packed);
    benchmark::DoNotOptimize(out.value().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample(state.range(0)).size()));
  state.counters["ratio"] = static_cast<double>(sample(state.range(0)).size()) / static_cast<double>(packed.size());
}

// liblzma's .lzma decoder on the same bytes (the byte-array form is that file's layout).
void BM_LzmaUncompressDirect(benchmark::State& state) {
  const auto& packed = lzmaSample(state.range(0));
  for (auto _ : state) {
    std::vector<uint8_t> out(sample(state.range(0)).size());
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample(state.range(0)).size()));
}

BENCHMARK(BM_ZlibUncompress)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibUncompressSized)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibUncompressDirect)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaUncompress)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzmaUncompressDirect)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
