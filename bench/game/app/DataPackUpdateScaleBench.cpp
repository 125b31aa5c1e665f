// How the data-pack update scales with its entry count: n small entries fetched from loopback into a fresh
// store, at 1k and 10k (a list holds at most 65,535 children), so the growth per tenfold shows. Items per
// second are entries; `head_bytes` is what the head file commits wrote in all, the part that grows with
// the square of the entries when every entry commits. The loop and the loopback server poll each other,
// so much of the time is that wait, the same at any size.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/AttachedFramework.h"
#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/crypto/Md5.h"
#include "engine/fs/Directories.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/app/ControlGFile.h"
#include "lib/file/GFile.h"
#include "lib/file/GListBase.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FileHttpServer.h"
#include "tests/support/TempDirectories.h"

namespace {

namespace fs = std::filesystem;

// `commitEachEntry`: the head committed after every entry (a commit interval of 0), as the update did
// before it committed in batches; the reference the batched figure is read against.
void updateSmallEntries(benchmark::State& state, bool commitEachEntry) {
  const int n = static_cast<int>(state.range(0));
  rt::testing::TempDirectories dirs;
  const fs::path root = dirs.root();
  rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
  bench::AttachedFramework framework(loop);
  frame::g::log().isLog = false;
  rt::testing::FileHttpServer server(root / "server");
  auto list = lib::GListBase::create();
  for (int i = 0; i < n; ++i) {
    const std::string path = "config/e" + std::to_string(i) + ".bin";
    std::vector<uint8_t> bytes(200, static_cast<uint8_t>(i));
    bytes[0] = static_cast<uint8_t>(i >> 8);
    bytes[1] = static_cast<uint8_t>(i >> 16);
    auto node = lib::GFileBase::create();
    node->path = node->name = path;
    node->ver = "2.0.0";
    node->md5 = rt::md5Hex(bytes);
    node->sourceLength = static_cast<uint32_t>(bytes.size());
    node->compress = 1;
    list->push(node);
    server.write("updata/config/v2.0.0_e" + std::to_string(i) + ".bin", bytes);
  }
  list->ver = "2.0.0";
  auto head = list->getHeadByte();
  server.write("head_2_0_0.gf", std::vector<uint8_t>(head->data().begin(), head->data().end()));
  {
    // A shipped set (empty, version 1.0.0): the update then fetches entries, not a whole body.
    fs::create_directories(root / "install/assets");
    auto shipped = lib::GFile::create((root / "install/assets/head.gf").string(),
                                      (root / "install/assets/body.gf").string(), true, "", 0);
    shipped->ver = "1.0.0";
    shipped->writeHeadFile();
  }
  model::SystemModel sys(rt::Object::create());
  sys.setUpdataURL(server.base());
  uint64_t headBytes = 0;
  const fs::path headFile = root / "storage/assets/uhead.gf";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(root / "storage/assets");
    headBytes = 0;
    lib::GFile::stepHookForTesting = [&](const char* step) {
      std::error_code ec;
      if (std::string_view(step) == "head") headBytes += fs::file_size(headFile, ec);
    };
    state.ResumeTiming();
    bool done = false;
    auto update = app::ControlGFile::create(loop, app::OnceCallback<>("done", [&] { done = true; }), nullptr, "2.0.0", sys);
    // The size prompt (from 200,000 bytes) is answered yes at once.
    update->prompt = [](const app::PromptOptions& dialog) {
      if (dialog.yes) dialog.yes->run();
    };
    if (commitEachEntry) update->commitIntervalMs = 0;
    update->start();
    rt::testing::pumpUntil(loop, [&] { return done; }, 100000000);
    const size_t stored = update->gfile()->list().size();
    lib::GFile::stepHookForTesting = nullptr;
    update.reset();
    if (stored != static_cast<size_t>(n)) {
      state.SkipWithError(("update incomplete: " + std::to_string(stored) + " entries").c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["head_bytes"] = static_cast<double>(headBytes);
}
void BM_UpdateSmallEntries(benchmark::State& state) { updateSmallEntries(state, false); }
BENCHMARK(BM_UpdateSmallEntries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UpdateSmallEntriesCommittingEach(benchmark::State& state) { updateSmallEntries(state, true); }
BENCHMARK(BM_UpdateSmallEntriesCommittingEach)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
