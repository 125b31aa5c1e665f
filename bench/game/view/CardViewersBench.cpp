// The role-card viewer opened on 200 different cards, one after another, as a player leafs through the
// album: each viewer draws its card and the two beside it from the big card art of a data pack (190 x 250
// pictures, one per card, decoded through the pack's entries and the soft cache), and is closed before the
// next opens. The resident memory after the first 50 viewers and after all 200 show whether what the closed
// viewers showed is let go: the aim is a flat line (growth within the soft cache's budget, which the first
// viewers already fill). let_go_mb is what the soft cache keeps that no viewer shows any longer.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/game/view/ListScene.h"
#include "engine/fs/Directories.h"
#include "engine/value/Array.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/cards/CardReviewer.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "lib/file/SoftCache.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCards = 202;  // 200 viewers and the card after the last
constexpr int kWidth = 190, kHeight = 250;

double residentMb() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string artPath(int card) { return "assets/img/card/big/card_" + std::to_string(1000 + card) + ".png"; }

// A data pack of one big picture per card, each of its own colour, held weakly once read.
std::shared_ptr<lib::GFile> cardPack(const fs::path& root) {
  rt::Directories d;
  d.storage = root;
  d.application = root;
  d.cache = root;
  d.documents = root;
  rt::Directories::set(d);
  {
    auto pack = lib::GFile::create("pack/h.gf", "pack/b.gf", false, "pack/f.gf");
    for (int c = 0; c < kCards; ++c) {
      auto n = lib::GBitmapData::create();
      n->path = artPath(c);
      n->ver = "1.0.0";
      n->isBuilder = true;
      n->imageCompress = lib::GBitmapData::compressBitmapZip;
      n->setBitmapData(rt::BitmapData::create(kWidth, kHeight, true, 0xFF000000u | static_cast<uint32_t>(c * 0x010307)));
      pack->push(n);
      n->isBuilder = true;
      n->holdStrongly();
      pack->getWritePosition(n);
    }
    pack->writeHeadFile();
  }
  lib::SoftCache::collect();
  return lib::GFile::create("pack/h.gf", "pack/b.gf", false, "pack/f.gf");
}

std::shared_ptr<rt::Object> tables() {
  auto roles = rt::Array::create();
  auto sizes = rt::Array::create();
  for (int c = 0; c < kCards; ++c) {
    roles->push(rt::Object::create({{"card_id", 1000 + c}, {"CImage", 1000 + c}, {"Ctujianno", c + 1},
                                    {"Cquality", 1 + c % 5}, {"Cprofession", 1 + c % 3}, {"Cmenpai", 1 + c % 5}}));
    sizes->push(rt::Object::create({{"id", 1000 + c}, {"name", "card_" + std::to_string(1000 + c)}}));
  }
  auto tree = rt::Object::create();
  tree->set("cardRole", rt::Value(roles));
  tree->set("cardRoleSize", rt::Value(sizes));
  return tree;
}

void BM_CardViewers(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("card_viewers_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (auto _ : state) {
    state.PauseTiming();
    bench::ListScene scene;
    scene.useTables(tables());
    auto pack = cardPack(root);
    scene.hooks->pictures = [&scene, pack](std::string_view path) -> std::shared_ptr<rt::BitmapData> {
      if (!pack->getPath(std::string(path))) return scene.picture;
      return pack->getPathObj(std::string(path)).nativeRef<rt::BitmapData>();
    };
    const double before = residentMb();
    double afterFirst = 0;
    state.ResumeTiming();
    for (int viewer = 1; viewer <= 200; ++viewer) {
      model::SystemModel::getThis(scene.sys).asTemp().setDisplayBigHeroCardId(static_cast<uint32_t>(1000 + viewer));
      auto screen = view::cards::RoleCardReviewer::create();
      scene.show(screen);
      scene.frame();
      scene.hide(screen);
      if (viewer == 50) afterFirst = residentMb();
    }
    state.PauseTiming();
    const double last = residentMb();
    state.counters["rss_start_mb"] = before;
    state.counters["rss_after_50_mb"] = afterFirst;
    state.counters["rss_after_200_mb"] = last;
    state.counters["growth_50_to_200_mb"] = last - afterFirst;
    state.counters["let_go_mb"] = static_cast<double>(lib::SoftCache::letGoBytes()) / (1 << 20);
    state.counters["cache_mb"] = static_cast<double>(lib::SoftCache::heldBytes()) / (1 << 20);
    pack.reset();
    lib::SoftCache::resetForTesting();
    rt::Directories::resetForTesting();
    state.ResumeTiming();
  }
  fs::remove_all(root);
}
BENCHMARK(BM_CardViewers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
