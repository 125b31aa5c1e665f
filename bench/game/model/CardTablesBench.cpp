// Building the registry's table lists from a packed configuration of 20,000 rows spread over all its
// tables, and a keyed look-up in the card table.
#include <benchmark/benchmark.h>

#include "game/model/read/ReadModel.h"
#include "lib/file/AMFFile.h"

namespace {

constexpr int kRows = 20000;

// 20,000 rows spread over the registry's tables, each row with a key and a few columns.
std::shared_ptr<rt::Object> makePack() {
  const auto& names = model::ConfigTables::kNames;
  const int perTable = kRows / static_cast<int>(names.size());
  auto pack = rt::Object::create();
  int made = 0;
  for (size_t t = 0; t < names.size(); ++t) {
    const int count = t + 1 == names.size() ? kRows - made : perTable;
    auto array = rt::Array::create();
    for (int i = 0; i < count; ++i) {
      auto row = rt::Object::create();
      // Key columns of several tables, so every list indexes its own.
      row->set("card_id", 1000 + i);
      row->set("id", i);
      row->set("Id", i);
      row->set("gate_id", 100 + i);
      row->set("chapter_id", (i / 5) * 100);
      row->set("Cquality", i % 6 + 1);
      row->set("need_power", 6);
      array->push(row);
    }
    made += count;
    pack->set(names[t], array);
  }
  return pack;
}

// A copy of the pack over new arrays of the same rows: an index belongs to its array, so a fresh array is
// indexed again.
std::shared_ptr<rt::Object> freshArrays(const rt::Object& pack) {
  auto copy = rt::Object::create();
  for (const auto& [name, value] : pack.entries()) copy->set(name, value.arrayRef()->clone());
  return copy;
}

void BM_BuildAllTableLists(benchmark::State& state) {
  auto pack = makePack();
  for (auto _ : state) {
    state.PauseTiming();
    auto input = freshArrays(*pack);
    state.ResumeTiming();
    model::ReadModel tables(input);
    benchmark::DoNotOptimize(tables);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BuildAllTableLists)->Unit(benchmark::kMillisecond);

void BM_DecodePackedFileAndBuildLists(benchmark::State& state) {
  auto node = lib::AMFFile::create();
  node->setIsRecover(false);
  node->setObj(makePack());
  auto bytes = node->getByte();
  for (auto _ : state) {
    auto back = lib::AMFFile::create();
    back->setIsRecover(false);
    bytes->setPosition(0);
    back->setByte(bytes);
    model::ReadModel tables(back->obj().objectRef());
    benchmark::DoNotOptimize(tables);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DecodePackedFileAndBuildLists)->Unit(benchmark::kMillisecond);

void BM_KeyedLookup(benchmark::State& state) {
  model::ReadModel tables(makePack());
  const int rows = static_cast<int>(tables.cardRole().getArray()->size());
  int i = 0;
  for (auto _ : state) {
    auto card = tables.cardRole().getItem("card_id", 1000 + i);
    benchmark::DoNotOptimize(card);
    i = (i + 7) % rows;
  }
}
BENCHMARK(BM_KeyedLookup);

}  // namespace
