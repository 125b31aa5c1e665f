// Data-pack store: opening a store of 10,000 entries, reading 1,000 entries by path, and packing 50 MB.
// Then how the store scales with its entry count: a patch replacing a tenth of the entries, writes reusing
// freed blocks (first fit in free-list order, some past blocks too short), one remove-and-push round on a
// list node, and clearing every entry, each at 1k and 10k (and up to 60k, as a list holds at most 65,535
// children) so the growth per tenfold shows.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/fs/Directories.h"
#include "engine/value/ByteArray.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "lib/file/GFile.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GListBase.h"
#include "lib/file/SoftCache.h"
#include "lib/file/internal/BodyCodec.h"

namespace fs = std::filesystem;

namespace {

struct Sandbox {
  Sandbox() : loop(std::make_shared<rt::ManualClock>()) {
    root = fs::temp_directory_path() / ("gfile_bench_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "storage");
    rt::Directories d;
    d.storage = root / "storage";
    d.application = root / "app";
    d.cache = root / "cache";
    d.documents = root / "docs";
    rt::Directories::set(d);
    frame::g::resetForTesting();
    frame::g::log().isLog = false;
  }
  ~Sandbox() {
    frame::g::resetForTesting();
    rt::Directories::resetForTesting();
    fs::remove_all(root);
  }
  rt::FrameLoop loop;
  fs::path root;
};

std::shared_ptr<lib::GFileBase> entry(const std::string& path, std::vector<uint8_t> body, uint32_t compress) {
  auto n = lib::GFileBase::create();
  n->path = path;
  n->md5 = "md5-" + path;
  n->ver = "1.0.0";
  n->compress = compress;
  n->isBuilder = true;
  n->sourceByte = rt::ByteArray::create(std::move(body));
  return n;
}

void place(lib::GFile& store, const std::shared_ptr<lib::GFileBase>& n) {
  store.push(n);
  n->isBuilder = true;
  n->holdStrongly();
  store.getWritePosition(n);
}

void BM_OpenStoreAndRead1000(benchmark::State& state) {
  Sandbox box;
  {
    auto store = lib::GFile::create("p/h.bin", "p/b.bin", false, "p/f.bin");
    for (int i = 0; i < 10000; ++i)
      place(*store, entry(fmt::format("dir{}/file{}", i % 50, i), std::vector<uint8_t>(64, 'x'), 0));
    store->writeBlank();
    store->writeHeadFile();
  }
  for (auto _ : state) {
    lib::SoftCache::collect();
    auto store = lib::GFile::create("p/h.bin", "p/b.bin", false, "p/f.bin");
    size_t found = 0;
    for (int i = 0; i < 10000; i += 10)
      if (!store->getPathObj(fmt::format("dir{}/file{}", i % 50, i)).isNullish()) ++found;
    if (found != 1000) state.SkipWithError("entries missing");
  }
}
BENCHMARK(BM_OpenStoreAndRead1000)->Unit(benchmark::kMillisecond);

std::vector<std::vector<uint8_t>> packFiles() {
  std::mt19937 random(7);
  std::vector<std::vector<uint8_t>> files;
  for (int i = 0; i < 500; ++i) {
    std::vector<uint8_t> body(100 * 1024);
    // Half text-like (compresses well), half noise (does not).
    for (auto& b : body) b = static_cast<uint8_t>(i % 2 ? random() : 'a' + random() % 4);
    files.push_back(std::move(body));
  }
  return files;
}

// Packs the 500 files of 100 KB; `zlib` says whether the text-like half is stored as zlib (code 1).
void pack(benchmark::State& state, bool zlib) {
  Sandbox box;
  const auto files = packFiles();
  int round = 0;
  for (auto _ : state) {
    const std::string dir = fmt::format("pack{}", round++);
    auto store = lib::GFile::create(fmt::format("{}/h.bin", dir), fmt::format("{}/b.bin", dir), false, fmt::format("{}/f.bin", dir));
    for (size_t i = 0; i < files.size(); ++i)
      place(*store, entry(fmt::format("f{}", i), files[i], zlib && i % 2 == 0 ? 1 : 0));
    store->writeBlank();
    store->writeHeadFile();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 500 * 100 * 1024);
}

void BM_Pack50MB(benchmark::State& state) { pack(state, true); }
BENCHMARK(BM_Pack50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same files all stored uncompressed: the store's own cost without zlib.
void BM_Pack50MBUncompressed(benchmark::State& state) { pack(state, false); }
BENCHMARK(BM_Pack50MBUncompressed)->Unit(benchmark::kMillisecond)->Iterations(3);

// zlib alone on the text-like half (25 MB), the floor of the packing figure above.
void BM_Zlib25MB(benchmark::State& state) {
  const auto files = packFiles();
  for (auto _ : state) {
    size_t total = 0;
    for (size_t i = 0; i < files.size(); i += 2) total += lib::internal::compressBody(1, files[i])->length();
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 250 * 100 * 1024);
}
BENCHMARK(BM_Zlib25MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The index side of packing: 500 pushes into a list, each recomputing the list's version and md5.
void BM_ListPush500(benchmark::State& state) {
  Sandbox box;
  for (auto _ : state) {
    auto list = lib::GListBase::create();
    for (int i = 0; i < 500; ++i) list->push(entry(fmt::format("f{}", i), {}, 0));
    benchmark::DoNotOptimize(list->md5);
  }
}
BENCHMARK(BM_ListPush500)->Unit(benchmark::kMillisecond);

// Scaling with the entry count.

std::shared_ptr<lib::GFileBase> versioned(const std::string& path, const std::string& ver = "1.0.0", size_t size = 32) {
  auto n = entry(path, std::vector<uint8_t>(size, 'x'), 0);
  n->md5 = "md5-" + path + "-" + ver;
  n->ver = ver;
  return n;
}

// A store of n entries in a fresh folder; the folder of the previous round goes first, so a long run does
// not fill the disk.
std::shared_ptr<lib::GFile> filled(int n, const std::string& dir) {
  fs::remove_all(rt::Directories::current().storage / "round");
  auto store = lib::GFile::create(dir + "/h.bin", dir + "/b.bin", false, dir + "/f.bin");
  for (int i = 0; i < n; ++i) place(*store, versioned(fmt::format("f{}", i)));
  store->writeHeadFile();
  return store;
}

// A patch: every tenth entry cleared and replaced by a new version, then the head committed.
void BM_StorePatchTenth(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Sandbox box;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = filled(n, "round");
    state.ResumeTiming();
    for (int i = 0; i < n; i += 10) {
      store->clear(store->getPath(fmt::format("f{}", i)));
      place(*store, versioned(fmt::format("f{}", i), "1.0.1"));
    }
    store->writeBlank();
    store->writeHeadFile();
  }
  state.SetItemsProcessed(state.iterations() * (n / 10));
}
BENCHMARK(BM_StorePatchTenth)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// n entries of `freed(i)` bytes, every one cleared (head committed so the space may be reused), then
// `writes` new entries of `size` bytes written into the freed blocks. `body_growth` is the body file's
// length after the writes over its length before (1: all reused).
void writesIntoFreedBlocks(benchmark::State& state, size_t (*freed)(int), int writes, size_t size) {
  const int n = static_cast<int>(state.range(0));
  Sandbox box;
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(rt::Directories::current().storage / "round");
    auto store = lib::GFile::create("round/h.bin", "round/b.bin", false, "round/f.bin");
    for (int i = 0; i < n; ++i) place(*store, versioned(fmt::format("f{}", i), "1.0.0", freed(i)));
    store->writeHeadFile();
    for (int i = 0; i < n; ++i) store->clear(store->getPath(fmt::format("f{}", i)));
    store->writeHeadFile();
    store->useBlank = true;
    const uint32_t before = store->bodyLength;
    std::vector<std::shared_ptr<lib::GFileBase>> fresh;
    for (int i = 0; i < writes; ++i) {
      fresh.push_back(versioned(fmt::format("g{}", i), "1.0.0", size));
      store->push(fresh.back());
      fresh.back()->isBuilder = true;
    }
    state.ResumeTiming();
    for (const auto& node : fresh) store->getWritePosition(node);
    growth = static_cast<double>(store->bodyLength) / before;
    // The round's store is dropped with the timer stopped, as it was made: tearing down n entries is not
    // a write.
    state.PauseTiming();
    fresh.clear();
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * writes);
  state.counters["body_growth"] = growth;
}

size_t freed32(int) { return 32; }

// `size` 32 is the freed records' own size, 28 leaves a 4-byte remainder in each block.
void BM_StoreWritesReusingFreedBlocks(benchmark::State& state) {
  writesIntoFreedBlocks(state, freed32, static_cast<int>(state.range(0)), 32);
}
BENCHMARK(BM_StoreWritesReusingFreedBlocks)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_StoreWritesIntoLargerFreedBlocks(benchmark::State& state) {
  writesIntoFreedBlocks(state, freed32, static_cast<int>(state.range(0)), 28);
}
BENCHMARK(BM_StoreWritesIntoLargerFreedBlocks)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

// Freed blocks of 16 and 64 bytes in turn, then n / 2 records of 32 bytes: each passes the short blocks (and
// the full ones) before the first that holds it, so a scan of the list from its front would grow with the
// square of n.
size_t freedShortAndLong(int i) { return i % 2 ? 60 : 12; }
void BM_StoreWritesPastShortFreedBlocks(benchmark::State& state) {
  writesIntoFreedBlocks(state, freedShortAndLong, static_cast<int>(state.range(0)) / 2, 28);
}
BENCHMARK(BM_StoreWritesPastShortFreedBlocks)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

// One round on a list node of n entries: remove a child, push a new one (the summary recomputed).
void BM_ListRemovePushRound(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Sandbox box;
  auto list = lib::GListBase::create();
  std::vector<std::shared_ptr<lib::GFileBase>> children;
  for (int i = 0; i < n; ++i) {
    children.push_back(versioned(fmt::format("f{}", i)));
    list->push(children.back());
  }
  int next = n;
  size_t victim = 0;
  for (auto _ : state) {
    list->remove(children[victim]);
    children[victim] = versioned(fmt::format("f{}", next++));
    list->push(children[victim]);
    victim = (victim + 7919) % children.size();
  }
  list->getHeadByte();  // the summary is brought up to date at the latest when the head is written
}
BENCHMARK(BM_ListRemovePushRound)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StoreClearEveryEntry(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Sandbox box;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = filled(n, "round");
    std::vector<std::shared_ptr<lib::GFileBase>> all(store->list().begin(), store->list().end());
    state.ResumeTiming();
    for (const auto& node : all) store->clear(node);
    store->writeBlank();
    store->writeHeadFile();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StoreClearEveryEntry)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
