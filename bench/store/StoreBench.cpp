// Flush time of a local store holding about 1 MB of AMF3: the encode, the atomic write and its fsync.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/fs/Files.h"
#include "engine/store/LocalStore.h"
#include "engine/value/Amf3.h"
#include "engine/value/Array.h"

namespace {

// Records like the settings object's saved accounts and caches, until the encoding reaches 1 MB.
void fill(rt::Object& data) {
  auto cache = rt::Array::create();
  for (int i = 0; i < 10800; ++i) {
    // The index goes into url, md5 and time, so those values differ in each record, while ver
    // cycles through 40 values: i = 41 gives "1.2.1" and size 1517. AMF3 sends a repeated string
    // as a short reference, so the distinct strings are what make the encoding grow.
    cache->push(rt::Object::create({{"url", "assets/img/card/big/v1.2." + std::to_string(i) + "_card.png"},
                                    {"ver", "1.2." + std::to_string(i % 40)},
                                    {"md5", "0123456789abcdef0123456789ab" + std::to_string(1000 + i)},
                                    {"size", i * 37},
                                    {"time", 1.7e12 + i}}));
  }
  data.set("asset", cache);
}

// Owns a temporary directory for one benchmark. Declare it before whatever uses the directory:
// locals are destroyed in reverse order, so the removal then comes last.
class StoreDirectory {
 public:
  StoreDirectory() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, and path_ is taken
    // from that string only after the call succeeds.
    std::string pattern = (std::filesystem::temp_directory_path() / "rt-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~StoreDirectory() {
    std::error_code ignored;
    // The error_code overload reports a failed removal through its argument, so it does not throw
    // out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_LocalStoreFlush(benchmark::State& state) {
  StoreDirectory directory;
  auto store = rt::LocalStore::open("bench", directory.path()).value();
  fill(*store->data());
  const size_t bytes = store->size();
  for (auto _ : state) {
    if (!store->flush().ok()) state.SkipWithError("flush failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  store->data()->clear();
}

void BM_LocalStoreEncodeOnly(benchmark::State& state) {
  auto data = rt::Object::create();
  fill(*data);
  // The encoded buffer is a temporary of this statement, so each timed round covers freeing it as
  // well as producing it.
  for (auto _ : state) benchmark::DoNotOptimize(rt::amf3Encode(rt::Value(data)).data());
}

// The atomic write of the same number of bytes, without the encoding.
void BM_AtomicWriteOnly(benchmark::State& state) {
  StoreDirectory directory;
  auto data = rt::Object::create();
  fill(*data);
  // Encoded once ahead of the loop, which leaves only the write inside the timing.
  const auto bytes = rt::amf3Encode(rt::Value(data));
  auto file = rt::SafePath::under(directory.path(), "local-store/bench.amf").value();
  for (auto _ : state) {
    if (!rt::writeFile(file, bytes, {.mode = rt::WriteMode::Atomic, .permissions = 0600}).ok())
      state.SkipWithError("write failed");
  }
}

BENCHMARK(BM_LocalStoreFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalStoreEncodeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicWriteOnly)->Unit(benchmark::kMillisecond);

}  // namespace
