// Building the configuration registry from a packed configuration of 60 tables of 200 rows each (the 57
// tables of the registry and three it does not read): cold
// (every table decoded from its AMF3 body through the pack's table list, then the registry with its key
// indexes) and warm (the registry over the decoded tree, whose arrays already carry their indexes).

#include <benchmark/benchmark.h>

#include <map>

#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/model/read/ReadModel.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"

namespace {

constexpr int kTables = 60;
constexpr int kRows = 200;

// One table's body: rows holding every key column name the registry indexes, plus a few more.
std::shared_ptr<rt::ByteArray> tableBody(int t) {
  auto rows = rt::Array::create();
  for (int i = 0; i < kRows; ++i) {
    rows->push(rt::Object::create({{"name", std::to_string(i) + "k"}, {"vars", std::to_string(i * t)},
                                   {"lv", i}, {"id", i}, {"vip_lv", i}, {"official_id", i}, {"task_id", i},
                                   {"group_id", i % 16}, {"award", i % 5}, {"level", i}, {"num", i},
                                   {"day", i}, {"question_id", i}, {"function_id", i % 20}, {"word", "w"}}));
  }
  auto b = std::make_shared<rt::ByteArray>();
  b->writeObject(rt::Value(rows));
  return b;
}

struct Pack {
  std::shared_ptr<lib::AMFFile> package = lib::AMFFile::create();
  std::shared_ptr<lib::AMFFileListConfig> list = lib::AMFFileListConfig::create();
  std::map<std::string, std::shared_ptr<rt::ByteArray>> bodies;

  Pack() {
    package->path = "config/plan/config.mbin";
    list->path = "config.mbin";
    list->parentPackage = package;
    for (int t = 0; t < kTables; ++t) {
      const auto& names = model::ConfigTables::kNames;
      std::string table = t < static_cast<int>(names.size()) ? std::string(names[t]) : std::to_string(t) + "other";
      std::string file = std::to_string(t) + "t";
      list->pushItem(table, file);
      bodies[list->itemPath(file)] = tableBody(t);
    }
    list->getItemMethod = [this](const std::string& path) -> std::shared_ptr<lib::GFileBase> {
      auto it = bodies.find(path);
      if (it == bodies.end()) return nullptr;
      auto node = lib::AMFFile::create();
      node->setBodyByte(it->second);
      return node;
    };
  }
};

void BM_RegistryCold(benchmark::State& state) {
  frame::g::log().isLog = false;
  Pack pack;
  size_t rows = 0;
  for (auto _ : state) {
    auto read = model::ReadModel::fromPack(*pack.list, rt::Object::create());
    rows = read->clientVarsConfig().getAll().size();
    benchmark::DoNotOptimize(read);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RegistryCold)->Unit(benchmark::kMillisecond);

void BM_RegistryWarm(benchmark::State& state) {
  frame::g::log().isLog = false;
  Pack pack;
  auto tree = rt::Object::create();
  pack.list->setAlltoObj(*tree);
  model::ReadModel first(tree);
  for (auto _ : state) {
    model::ReadModel read(tree);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_RegistryWarm)->Unit(benchmark::kMillisecond);

// The registry over decoded tables whose arrays carry no index yet: the cost of the key indexes alone.
void BM_RegistryIndexesOnly(benchmark::State& state) {
  frame::g::log().isLog = false;
  Pack pack;
  auto source = rt::Object::create();
  pack.list->setAlltoObj(*source);
  for (auto _ : state) {
    state.PauseTiming();
    auto tree = rt::Object::create();
    for (const auto& [name, value] : source->entries()) {
      auto copy = rt::Array::create();
      if (const rt::Array* a = value.asArray())
        for (const auto& item : a->items()) copy->push(item);
      tree->set(name, rt::Value(copy));
    }
    state.ResumeTiming();
    model::ReadModel read(tree);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_RegistryIndexesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
