// Packing all content: every table, the table list, the seven language packs, every stand-in picture, the
// two installed AMF3 files and the shipped data pack, from the sources under content/ into a scratch
// folder, in one process (the build runs the same steps as separate commands).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/value/Json.h"
#include "tools/content/LanguageTable.h"
#include "tools/content/Pack.h"

namespace fs = std::filesystem;

namespace {

// The repository: CLIENT_SOURCE_DIR, else the first folder above the program that holds content/.
fs::path sourceRoot() {
  // CLIENT_SOURCE_DIR wins without a check that content/ lies below it.
  if (const char* dir = std::getenv("CLIENT_SOURCE_DIR")) return dir;
  // The walk starts at the program's own folder, so the current directory does not matter. From
  // /a/build/bench it tries /a/build/bench, /a/build and /a, and ends before testing the file
  // system's root.
  for (fs::path at = fs::canonical("/proc/self/exe").parent_path(); !at.empty() && at != at.root_path();
       at = at.parent_path())
    if (fs::exists(at / "content/language/texts.json")) return at;
  return fs::current_path();
}

// One line of pictures.txt; BM_PackAllContent reads where, path, width, height and kind in that
// order, parted by white space, so a path cannot hold a space.
struct Picture {
  std::string where, path, kind;
  int width = 0, height = 0;
};

void BM_PackAllContent(benchmark::State& state) {
  const fs::path src = sourceRoot() / "content";
  const fs::path out = fs::temp_directory_path() / "content_pack_bench";
  std::vector<fs::path> tables;
  // The order of a directory listing is unspecified, but it is taken once, so every round packs
  // the tables in the same order.
  for (const auto& e : fs::directory_iterator(src / "tables"))
    if (e.path().extension() == ".json") tables.push_back(e.path());
  std::vector<Picture> pictures;
  std::ifstream list(src / "art/pictures.txt");
  for (std::string line; std::getline(list, line);) {
    std::istringstream fields(line);
    Picture p;
    // A line with too few fields or a size that is no number fails the extraction and is passed
    // over, as is one whose first word is neither install nor pack.
    if (fields >> p.where >> p.path >> p.width >> p.height >> p.kind && (p.where == "install" || p.where == "pack"))
      pictures.push_back(p);
  }
  std::stringstream texts;
  texts << std::ifstream(src / "language/texts.json").rdbuf();
  const auto languages = content::LanguageTable::parse(rt::jsonParse(texts.str()).value()).value().languages();

  size_t entries = 0;
  for (auto _ : state) {
    // Clearing the last round's output is part of the measured time; in the first round it removes
    // what an interrupted run left behind.
    fs::remove_all(out);
    std::vector<std::string> staged;
    std::vector<std::string> names;
    for (const auto& table : tables) {
      names.push_back(table.stem().string());
      // Staged paths are relative to out/pack and serve both as the write target and as the name
      // given to packStore. A table units.json becomes config/plan/config/units.amf.
      staged.push_back("config/plan/config/" + names.back() + ".amf");
      content::packTable(table, out / "pack" / staged.back());
    }
    staged.push_back("config/plan/config.mbin");
    content::packTableList(out / "pack" / staged.back(), names);
    for (const auto& language : languages) {
      staged.push_back("config/language/" + language + ".glan");
      content::packLanguage(src / "language/texts.json", language, out / "pack" / staged.back());
    }
    for (const auto& p : pictures) {
      // Only pack pictures are staged for the store; install pictures go straight into out/tree as
      // loose files.
      const fs::path target = p.where == "install" ? out / "tree" / p.path : out / "pack" / p.path;
      if (p.where == "pack") staged.push_back(p.path);
      content::packPicture(target, {.path = p.path, .width = p.width, .height = p.height, .kind = p.kind});
    }
    content::packNode(src / "config/config_platform.json", out / "tree/config/config_platform.amf");
    content::packNode(src / "config/hint.json", out / "tree/assets/hint.amf");
    // This has to come last, since the staged names refer to files that the steps above write
    // under out/pack.
    entries = content::packStore(out / "tree/assets/head.gf", out / "tree/assets/body.gf", out / "pack", staged);
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["pictures"] = static_cast<double>(pictures.size());
  fs::remove_all(out);
}
// Wall time is reported, so waiting on the disk counts.
BENCHMARK(BM_PackAllContent)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
