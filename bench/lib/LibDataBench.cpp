// The library's row sort on a 10,000-row table with three keys, and the byte buffer's typed field family
// against a plain memcpy loop writing and reading the same bytes, so the typed layer's cost per field
// shows as the ratio between the two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/value/Object.h"
#include "lib/data/CustomByteArray.h"
#include "lib/data/ObjectArraySort.h"

namespace {

using Sort = lib::ObjectArraySort;

// The generator starts from a fixed seed and wraps modulo 2^32, so every run sorts the same table.
// The first step gives 3429651764, hence star 6 (the top three bits), level 77 and power 3235.
// Stars span 0 to 7 and levels 0 to 99, at most 800 pairs for 10,000 rows, so many rows tie on the
// first two keys and the third has to decide.
std::vector<rt::Value> rows() {
  std::vector<rt::Value> out;
  uint32_t seed = 7;
  for (int i = 0; i < 10000; ++i) {
    seed = seed * 1103515245 + 12345;
    out.push_back(rt::Object::create({{"id", i},
                                      {"star", static_cast<int32_t>(seed >> 29)},
                                      {"level", static_cast<int32_t>((seed >> 8) % 100)},
                                      {"power", static_cast<int32_t>((seed >> 4) % 5000)}}));
  }
  return out;
}

void ObjectArraySort_10000RowsThreeKeys(benchmark::State& state) {
  const std::vector<rt::Value> table = rows();
  const std::vector<Sort::SortItem> keys = {Sort::getSortItem_p("star", 0, Sort::SORT_NUMBER_SMAILL_BIG, false),
                                            Sort::getSortItem_p("level", 0, Sort::SORT_NUMBER_SMAILL_BIG),
                                            Sort::getSortItem_p("power", 0, Sort::SORT_NUMBER_SMAILL_BIG, false)};
  // The table is const, so each iteration starts from the same unsorted order instead of sorting
  // an already sorted result.
  for (auto _ : state) benchmark::DoNotOptimize(Sort::sort(table, keys));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(table.size()));
}
BENCHMARK(ObjectArraySort_10000RowsThreeKeys)->Unit(benchmark::kMillisecond);

// 1 M fields cycling through five kinds: 8-, 16- and 32-bit integers, 32- and 64-bit floats (19 bytes per
// cycle of five).
constexpr int kFields = 1'000'000;

// One round writes 200,000 cycles of five fields and reads them back in the same order and widths;
// a reader out of step with the writer would decode the wrong bytes from there on. The sum gives
// every read a use.
int64_t typedRound(lib::CustomByteArray& buffer) {
  int64_t checksum = 0;
  buffer.clear();
  for (int i = 0; i < kFields; i += 5) {
    buffer._w_Uint8(static_cast<uint32_t>(i));
    buffer._w_Int16(i);
    buffer._w_Uint32(static_cast<uint32_t>(i));
    buffer._w_Number32(i * 0.5);
    buffer._w_Number64(i * 0.25);
  }
  // Writing leaves the position at the end, so it has to go back to the start before the first
  // read.
  buffer.setPosition(0);
  for (int i = 0; i < kFields; i += 5) {
    checksum += buffer._r_Uint8();
    checksum += buffer._r_Int16();
    checksum += buffer._r_Uint32();
    checksum += static_cast<int64_t>(buffer._r_Number32());
    checksum += static_cast<int64_t>(buffer._r_Number64());
  }
  return checksum;
}

void CustomByteArray_TypedWriteRead1MFields(benchmark::State& state) {
  lib::CustomByteArray buffer;
  int64_t checksum = 0;
  for (auto _ : state) checksum += typedRound(buffer);
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(state.iterations() * kFields);
  // Each byte is written once and read once, hence the factor 2. The buffer is cleared at the
  // start of a round, so its length is that of one round, 3,800,000 bytes, however many iterations
  // ran.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.length()) * 2);
}
BENCHMARK(CustomByteArray_TypedWriteRead1MFields)->Unit(benchmark::kMillisecond);

// Callers name T explicitly, since it sets the width written. The copy goes through memcpy because
// a field may start at any offset: after the first one-byte field the next begins at 1.
template <typename T>
inline void put(std::vector<uint8_t>& out, T v) {
  const size_t at = out.size();
  out.resize(at + sizeof v);
  std::memcpy(out.data() + at, &v, sizeof v);
}
// Moves the caller's pointer past the value. Nothing checks the end, so the reads must match what
// put wrote, field for field.
template <typename T>
inline T take(const uint8_t*& p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  p += sizeof v;
  return v;
}

// The same bytes with memcpy and byte swaps (the buffer is big-endian), no bounds checks.
int64_t plainRound(std::vector<uint8_t>& buffer) {
  int64_t checksum = 0;
  {
    buffer.clear();
    for (int i = 0; i < kFields; i += 5) {
      put<uint8_t>(buffer, static_cast<uint8_t>(i));
      put<uint16_t>(buffer, __builtin_bswap16(static_cast<uint16_t>(i)));
      put<uint32_t>(buffer, __builtin_bswap32(static_cast<uint32_t>(i)));
      // The swap works on an integer, so the float's bits are first copied into one of the same
      // size. Half of any i here fits a 32-bit float exactly.
      float f = static_cast<float>(i * 0.5);
      uint32_t fb;
      std::memcpy(&fb, &f, 4);
      put<uint32_t>(buffer, __builtin_bswap32(fb));
      double d = i * 0.25;
      uint64_t db;
      std::memcpy(&db, &d, 8);
      put<uint64_t>(buffer, __builtin_bswap64(db));
    }
    // Taken only after the last put, as a resize that reallocates would leave an earlier pointer
    // dangling.
    const uint8_t* p = buffer.data();
    for (int i = 0; i < kFields; i += 5) {
      checksum += take<uint8_t>(p);
      // The cast to a signed type after the swap restores the sign: i = 40000 was cut to 16 bits
      // and comes back as -25536.
      checksum += static_cast<int16_t>(__builtin_bswap16(take<uint16_t>(p)));
      checksum += __builtin_bswap32(take<uint32_t>(p));
      uint32_t fb = __builtin_bswap32(take<uint32_t>(p));
      float f;
      std::memcpy(&f, &fb, 4);
      checksum += static_cast<int64_t>(f);
      uint64_t db = __builtin_bswap64(take<uint64_t>(p));
      double d;
      std::memcpy(&d, &db, 8);
      checksum += static_cast<int64_t>(d);
    }
  }
  return checksum;
}

void PlainMemcpy_WriteRead1MFields(benchmark::State& state) {
  std::vector<uint8_t> buffer;
  // Room for a whole round, 200,000 x 19 bytes, so growing the vector is not part of the
  // measurement; clear() keeps the capacity for later rounds.
  buffer.reserve(kFields / 5 * 19);
  int64_t checksum = 0;
  for (auto _ : state) checksum += plainRound(buffer);
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(state.iterations() * kFields);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()) * 2);
}
BENCHMARK(PlainMemcpy_WriteRead1MFields)->Unit(benchmark::kMillisecond);

// Both loops in turn within each iteration, each with its own long-lived buffer, so neither profits from
// a heap another benchmark left warm; the counters give each loop's time and their ratio.
void TypedAndPlain_Alternated1MFields(benchmark::State& state) {
  lib::CustomByteArray typed;
  std::vector<uint8_t> plain;
  plain.reserve(kFields / 5 * 19);
  int64_t checksum = 0;
  double typedSeconds = 0, plainSeconds = 0;
  // The library's own time for this benchmark covers both loops together; only the counters tell
  // them apart.
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    checksum += typedRound(typed);
    // This one reading ends the typed span and starts the plain one, so no time falls between the
    // two.
    auto t1 = std::chrono::steady_clock::now();
    checksum += plainRound(plain);
    auto t2 = std::chrono::steady_clock::now();
    typedSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(checksum);
  const double n = static_cast<double>(state.iterations());
  state.counters["typed_ms"] = typedSeconds * 1000 / n;
  state.counters["plain_ms"] = plainSeconds * 1000 / n;
  // A ratio of totals, so the iteration count cancels out: 0.3 s typed against 0.2 s plain gives
  // 1.5.
  state.counters["typed_over_plain"] = typedSeconds / plainSeconds;
}
BENCHMARK(TypedAndPlain_Alternated1MFields)->Unit(benchmark::kMillisecond);

}  // namespace
