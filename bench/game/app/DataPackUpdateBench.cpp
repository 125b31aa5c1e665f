// The data-pack update end to end on loopback (500 small entries from a fresh store, entries per second)
// and the icon build (300 icons, time per icon, which the job queue spreads over frames).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/AttachedFramework.h"
#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/crypto/Md5.h"
#include "engine/fs/Directories.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/app/ControlEquipImg.h"
#include "game/app/ControlGFile.h"
#include "lib/file/GFile.h"
#include "lib/file/GListBase.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FileHttpServer.h"
#include "tests/support/TempDirectories.h"

namespace {

namespace fs = std::filesystem;

void BM_Update500SmallEntries(benchmark::State& state) {
  rt::testing::TempDirectories dirs;
  const fs::path root = dirs.root();
  rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
  // Declared after the loop it borrows, so it is detached and destroyed before that loop goes.
  bench::AttachedFramework framework(loop);
  frame::g::log().isLog = false;
  rt::testing::FileHttpServer server(root / "server");
  auto list = lib::GListBase::create();
  for (int i = 0; i < 500; ++i) {
    const std::string path = "config/e" + std::to_string(i) + ".bin";
    std::vector<uint8_t> bytes(200, static_cast<uint8_t>(i));
    // The low byte fills the entry and the high byte goes first, so that all 500 contents differ:
    // entry 44 is all 44s after a leading 0, entry 300 is all 44s after a leading 1.
    bytes[0] = static_cast<uint8_t>(i >> 8);
    auto node = lib::GFileBase::create();
    node->path = node->name = path;
    node->ver = "2.0.0";
    // Hash and length are taken from the very bytes the server hands out, so the list and the
    // download agree. Change the bytes only above this point.
    node->md5 = rt::md5Hex(bytes);
    node->sourceLength = static_cast<uint32_t>(bytes.size());
    node->compress = 1;
    list->push(node);
    // The served name puts the version before the file name: config/e7.bin is found at
    // updata/config/v2.0.0_e7.bin.
    server.write("updata/config/v2.0.0_e" + std::to_string(i) + ".bin", bytes);
  }
  list->ver = "2.0.0";
  // Taken after the last push and after ver is set, so the head is made from the complete list.
  auto head = list->getHeadByte();
  server.write("head_2_0_0.gf", std::vector<uint8_t>(head->data().begin(), head->data().end()));
  {
    // A shipped set (empty, version 1.0.0): the update then fetches entries, not a whole body.
    fs::create_directories(root / "install/assets");
    // The block ends the local hold on this store before any update starts.
    auto shipped = lib::GFile::create((root / "install/assets/head.gf").string(),
                                      (root / "install/assets/body.gf").string(), true, "", 0);
    shipped->ver = "1.0.0";
    shipped->writeHeadFile();
  }
  model::SystemModel sys(rt::Object::create());
  sys.setUpdataURL(server.base());
  for (auto _ : state) {
    state.PauseTiming();
    // Each round must begin without the downloaded store, or later rounds would find the entries
    // of the first. The deletion is kept out of the measured time.
    fs::remove_all(root / "storage/assets");
    state.ResumeTiming();
    bool done = false;
    auto update = app::ControlGFile::create(loop, app::OnceCallback<>("done", [&] { done = true; }), nullptr, "2.0.0", sys);
    std::string prompted;
    // A prompt is recorded, not answered, and ends the wait below. The entries total 500 x 200 =
    // 100,000 bytes, so a question about size is not expected and any prompt counts as an error.
    update->prompt = [&](const app::PromptOptions& p) { prompted = p.title + " " + p.content; };
    update->start();
    // Turns, not time: a slow (sanitizer) build needs many more of them.
    rt::testing::pumpUntil(loop, [&] { return done || !prompted.empty(); }, 20000000);
    // The prompt is tested first because it tells why the entries are missing.
    if (!prompted.empty()) state.SkipWithError(("the update asked: " + prompted).c_str());
    else if (update->gfile()->list().size() != 500) state.SkipWithError("update incomplete");
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Update500SmallEntries)->Unit(benchmark::kMillisecond);

void BM_Build300Icons(benchmark::State& state) {
  rt::testing::TempDirectories dirs;
  rt::FrameLoop loop(std::make_shared<rt::ManualClock>());
  bench::AttachedFramework framework(loop);
  frame::g::log().isLog = false;
  auto tree = rt::Object::create();
  auto equips = rt::Array::create();
  for (int i = 0; i < 300; ++i) {
    auto row = rt::Object::create();
    row->set("Id", static_cast<uint32_t>(i + 1));
    // Appended, not "e" + to_string: GCC 12 warns falsely on that at -O3.
    std::string image = "e";
    image += std::to_string(i);
    row->set("Image", image);
    equips->push(rt::Value(row));
  }
  tree->set("cardEquip", rt::Value(equips));
  // The model is made only once the tree holds its 300 equipment rows.
  auto read = model::ReadModel::getThis(tree);
  model::SystemModel sys(rt::Object::create());
  sys.setStageScale(2);
  // One bitmap stands in for every big image, so reading and decoding pictures stays out of the
  // figure.
  auto big = rt::BitmapData::create(300, 400, true, 0xFF336699);
  for (auto _ : state) {
    std::vector<rt::Function> jobs;
    app::IconCacheHooks hooks;
    hooks.bigImage = [&](const std::string&) { return big; };
    hooks.prefetchImage = [](const std::string&) {};
    hooks.releaseImage = [](const std::string&) {};
    hooks.saveSettings = [] {};
    // Jobs are collected here instead of being spread over frames, and the loop below runs them
    // back to back. The hook holds jobs by reference, so jobs must be declared before the cache.
    hooks.queue = [&](const rt::Function& job) { jobs.push_back(job); };
    auto cache = app::ControlEquipImg::create(app::OnceCallback<>("ready", [] {}), true, false, sys, read, hooks);
    while (!jobs.empty()) {
      // The newest job runs first. It is copied out and removed before the call, because a job may
      // queue another, and that push_back can move the vector's elements.
      auto job = jobs.back();
      jobs.pop_back();
      job.call();
    }
    // With the queue empty nothing is left to run, so a cache that is not ready by now did not
    // finish its icons.
    if (!cache->ready()) state.SkipWithError("build incomplete");
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Build300Icons)->Unit(benchmark::kMillisecond);

}  // namespace
