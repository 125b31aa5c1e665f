// AMF3 decode and encode of table-like values: 10,000 rows of 12 fields mixing integers, doubles and
// strings that repeat (the shape of the configuration tables the client loads).
//
// `table` decodes and frees a mixed table of 12 fields a row: small, large and negative integers, doubles,
// time stamps in milliseconds (above the 29-bit integer range, so they travel as doubles), repeating and
// unique ASCII and Chinese texts, a boolean and a small nested object. With AMF3_TABLE_OUT naming a file,
// its bytes are written there for bench/value/amf3_reference.py, the script decoder it is compared with.
//
// `keptRows` keeps one row of each of 1,000 decodes of the mixed table: `kept_MB` is the heap those rows
// hold then, `own_MB` what copies of the same rows made outside a decode hold (every block the heap's),
// and `rss_after_MB` the resident memory once everything is let go (against `rss_before_MB`).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/ProcessMemory.h"
#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"

namespace {

constexpr int kRows = 10000;

// Measured as the client runs: its allocator keeps the pages a round frees for the next round.
[[maybe_unused]] const bool kAsTheClient = (rt::tuneProcessMemory(), true);

rt::Value makeTable(int64_t kind) {
  const bool typed = kind == 1;
  static const char* kNames[] = {"火焰战士", "冰霜法师", "大地守护", "疾风刺客", "圣光牧师", "暗影术士"};
  static const char* kKinds[] = {"fire", "water", "earth", "wind", "light", "dark"};
  static const char* kRarity[] = {"common", "rare", "epic", "legend"};
  auto rows = rt::Array::create();
  rows->items().reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    auto row = rt::Object::create();
    if (typed) row->setClassName("game.CardRow");
    row->set("id", 100000 + i);
    row->set("level", i % 60);
    row->set("attack", 1000 + (i * 37) % 9000);
    row->set("defense", 800 + (i * 53) % 7000);
    row->set("speed", 1.5 + (i % 100) / 7.0);
    row->set("crit", (i % 1000) / 1000.0 + 0.0001);
    row->set("kind", kKinds[i % 6]);
    row->set("rarity", kRarity[i % 4]);
    row->set("name", "card_" + std::to_string(i));
    row->set("skill", "skill_" + std::to_string(i % 200));
    row->set("price", 99999.0 + i * 1000003.0);  // mostly above the integer range: a double
    row->set("enabled", i % 3 != 0);
    if (kind == 2) {
      // Short Chinese texts and a nested object, as the configuration tables hold.
      row->set("title", std::string(kNames[i % 6]) + std::to_string(i % 10));
      row->set("extra", rt::Object::create({{"x", i % 7}, {"y", "乙"}}));
    }
    rows->push(row);
  }
  return rows;
}

// Argument 0: anonymous rows and nested object; 1: typed rows (sealed traits) around an anonymous one.
rt::Value makeMixedTable(int64_t kind) {
  static const char* kTitles[] = {"火焰战士", "冰霜法师", "大地守护", "疾风刺客", "圣光牧师", "暗影术士"};
  static const char* kKinds[] = {"fire", "water", "earth", "wind", "light", "dark"};
  static const char* kTags[] = {"甲", "乙", "丙"};
  constexpr double kEpochMs = 1.7e12;
  auto rows = rt::Array::create();
  rows->items().reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    auto row = rt::Object::create();
    if (kind == 1) row->setClassName("game.CardRecord");
    row->set("id", 100000 + i);
    row->set("level", i % 60);
    row->set("delta", -((i * 7919) % 200000) - 1);
    row->set("rate", (i % 1000) / 7.0 - 50.0);
    row->set("createdAt", static_cast<int64_t>(kEpochMs) + int64_t{i} * 61000);
    row->set("updatedAt", static_cast<int64_t>(kEpochMs) + int64_t{i} * 61000 + 86400000);
    row->set("kind", kKinds[i % 6]);
    row->set("name", "card_" + std::to_string(i));
    row->set("title", kTitles[i % 6]);
    row->set("story", std::string(kTitles[(i / 6) % 6]) + "的第" + std::to_string(i) + "张卡牌");
    row->set("enabled", i % 3 != 0);
    row->set("extra", rt::Object::create({{"slot", i % 5}, {"tag", kTags[i % 3]}, {"seen", i % 2 == 0}}));
    rows->push(row);
  }
  return rows;
}

void encode(benchmark::State& state) {
  const rt::Value table = makeTable(state.range(0));
  size_t bytes = 0;
  for (auto _ : state) {
    auto out = rt::amf3Encode(table);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.counters["encoded_bytes"] = static_cast<double>(bytes);
}

// Each round decodes and frees the whole graph.
void decodeBytes(benchmark::State& state, const std::vector<uint8_t>& bytes) {
  for (auto _ : state) {
    auto value = rt::amf3Decode(bytes);
    if (!value.ok()) state.SkipWithError(value.status().toString().c_str());
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
  state.counters["encoded_bytes"] = static_cast<double>(bytes.size());
}

void decode(benchmark::State& state) { decodeBytes(state, rt::amf3Encode(makeTable(state.range(0)))); }

void table(benchmark::State& state) {
  const auto bytes = rt::amf3Encode(makeMixedTable(state.range(0)));
  if (const char* path = std::getenv("AMF3_TABLE_OUT"); path && state.range(0) == 0) {
    if (std::FILE* f = std::fopen(path, "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
  }
  decodeBytes(state, bytes);
}

size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

double residentMB() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

void keptRows(benchmark::State& state) {
  const auto bytes = rt::amf3Encode(makeMixedTable(0));
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kDecodes = 10;  // the sanitizer build's smoke run keeps to the path, not the figure
#else
  constexpr int kDecodes = 1000;
#endif
  for (auto _ : state) {
    const double rssBefore = residentMB();
    const size_t base = heapInUse();
    std::vector<rt::Value> kept;
    kept.reserve(kDecodes);
    for (int i = 0; i < kDecodes; ++i) {
      auto table = rt::amf3Decode(bytes);
      if (!table.ok()) return state.SkipWithError(table.status().toString().c_str());
      kept.push_back(table->asArray()->items()[static_cast<size_t>(i * 7 % kRows)]);
    }
    const size_t keptHeap = heapInUse() - base;
    // The same rows, each made anew from its own bytes: a small input takes the heap alone.
    const size_t beforeCopies = heapInUse();
    std::vector<rt::Value> copies;
    copies.reserve(kDecodes);
    for (const auto& row : kept) copies.push_back(*rt::amf3Decode(rt::amf3Encode(row)));
    const size_t ownHeap = heapInUse() - beforeCopies;
    kept.clear();
    copies.clear();
    kept.shrink_to_fit();
    copies.shrink_to_fit();
    state.counters["kept_MB"] = static_cast<double>(keptHeap) / 1e6;
    state.counters["own_MB"] = static_cast<double>(ownHeap) / 1e6;
    state.counters["rss_before_MB"] = rssBefore;
    state.counters["rss_after_MB"] = residentMB();
  }
}

}  // namespace

// Argument 0: anonymous rows (dynamic traits); 1: typed rows (sealed traits); 2: anonymous rows with two
// more fields, a short Chinese text and a nested object.
BENCHMARK(encode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(decode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(table)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(keptRows)->Iterations(1)->Unit(benchmark::kMillisecond);
