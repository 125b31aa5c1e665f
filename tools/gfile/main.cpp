// gfile: packs a folder into a data-pack store or a standalone list node, lists a pack's entries with
// their heads, and extracts one entry.
//
//   gfile pack <folder> <head file> <body file>     a store (head and body files)
//   gfile pack <folder> <list file>                 a standalone list node
//     options: --compress EXT=CODE (default 1 for all but png, jpg, mp3: 0), --kind EXT=CODE
//   gfile list [--json] <head file> [<body file>]   a store, or a standalone node when no body is given
//   gfile extract [--raw] <pack> [<body file>] <entry path> <out folder>
//     --raw writes the record as the pack stores it (compressed by the entry's code), not the body

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/crypto/Md5.h"
#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"
#include "lib/file/GFile.h"
#include "lib/file/GListBase.h"
#include "lib/file/internal/NodeFactory.h"
#include "tools/gfile/GFileTool.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: gfile pack <folder> (<list file> | <head file> <body file>) [--compress EXT=N] [--kind EXT=N]\n"
               "       gfile list [--json] <pack> [<body file>]\n"
               "       gfile extract [--raw] <pack> [<body file>] <entry path> <out folder>\n");
  return 2;
}

std::vector<uint8_t> readAll(const fs::path& p) {
  auto safe = rt::SafePath::under(fs::absolute(p).parent_path(), p.filename().string());
  if (!safe.ok()) return {};
  auto r = rt::readFile(safe.value());
  return r.ok() ? std::move(r).value() : std::vector<uint8_t>{};
}

bool writeAll(const fs::path& p, std::span<const uint8_t> data) {
  auto safe = rt::SafePath::under(fs::absolute(p).parent_path(), p.filename().string());
  return safe.ok() && rt::writeFile(safe.value(), data, {rt::WriteMode::Atomic, 0644}).ok();
}

std::string extOf(const fs::path& p) {
  std::string e = p.extension().string();
  return e.empty() ? e : e.substr(1);
}

int pack(std::vector<std::string> args) {
  std::map<std::string, uint32_t> compress = {{"png", 0}, {"jpg", 0}, {"jpeg", 0}, {"mp3", 0}};
  std::map<std::string, int32_t> kind = {{"amf", 1}, {"glan", 9}, {"mp3", 11}};
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--compress" || args[i] == "--kind") && i + 1 < args.size()) {
      auto eq = args[i + 1].find('=');
      if (eq == std::string::npos) return usage();
      std::string ext = args[i + 1].substr(0, eq);
      int value = std::stoi(args[i + 1].substr(eq + 1));
      if (args[i] == "--compress") compress[ext] = static_cast<uint32_t>(value);
      else kind[ext] = value;
      ++i;
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2 && positional.size() != 3) return usage();
  fs::path folder = positional[0];
  std::shared_ptr<lib::GListBase> list;
  std::shared_ptr<lib::GFile> store;
  if (positional.size() == 3) {
    fs::remove(positional[1]);
    fs::remove(positional[2]);
    store = lib::GFile::create(fs::absolute(positional[1]).string(), fs::absolute(positional[2]).string(), true, "", 0);
    list = store;
  } else {
    list = lib::GListBase::create();
    list->isBuilder = true;
    list->setIsRecover(false);
  }
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  uint64_t total = 0;
  for (const auto& file : files) {
    std::string rel = fs::relative(file, folder).generic_string();
    std::string ext = extOf(file);
    auto bytes = readAll(file);
    total += bytes.size();
    // Only codes whose node writes its source bytes back unchanged are packed from files.
    auto node = lib::internal::makeListChild(kind.count(ext) ? kind[ext] : 0);
    node->path = rel;
    node->name = file.stem().string();
    node->ver = "1.0.0";
    node->md5 = rt::md5Hex(std::span<const uint8_t>(bytes));
    node->sourceLength = static_cast<uint32_t>(bytes.size());
    node->compress = compress.count(ext) ? compress[ext] : 1;
    node->isBuilder = true;
    node->setIsRecover(false);
    node->sourceByte = rt::ByteArray::create(std::move(bytes));
    if (!list->push(node)) {
      std::fprintf(stderr, "skipped %s (duplicate path or content)\n", rel.c_str());
      continue;
    }
    node->isBuilder = true;
    if (store) store->getWritePosition(node);
  }
  try {
    if (store) {
      store->writeHeadFile();
    } else {
      auto out = list->getByte();
      if (!writeAll(positional[1], out->data())) {
        std::fprintf(stderr, "cannot write %s\n", positional[1].c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfile: %s\n", e.what());
    return 1;
  }
  std::printf("packed %zu entries, %llu bytes\n", list->list().size(), static_cast<unsigned long long>(total));
  return 0;
}

// Takes the flag out of the arguments; true when it was there.
bool takeFlag(std::vector<std::string>& args, const std::string& flag) {
  auto it = std::find(args.begin(), args.end(), flag);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

int listPack(std::vector<std::string> args) {
  const bool json = takeFlag(args, "--json");
  if (args.empty() || args.size() > 2) return usage();
  auto list = gfile::openPack(args[0], args.size() == 2 ? args[1] : "", false);
  const std::string out = json ? gfile::listJson(*list) : gfile::listText(*list);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

int extract(std::vector<std::string> args) {
  const bool raw = takeFlag(args, "--raw");
  if (args.size() != 3 && args.size() != 4) return usage();
  bool isStore = args.size() == 4;
  const std::string body = isStore ? args[1] : "";
  auto list = gfile::openPack(args[0], body, true);
  const std::string& entryPath = args[isStore ? 2 : 1];
  fs::path outDir = fs::absolute(args[isStore ? 3 : 2]);
  auto node = list->getPath(entryPath);
  if (!node) {
    std::fprintf(stderr, "no entry %s\n", entryPath.c_str());
    return 1;
  }
  auto bytes = raw ? gfile::storedBytes(args[0], body, *list, *node) : gfile::decodedBytes(*list, node);
  if (!bytes.ok()) {
    std::fprintf(stderr, "gfile: %s\n", bytes.status().toString().c_str());
    return 1;
  }
  // The entry's path comes from the data: it must stay below the output folder.
  auto target = rt::SafePath::under(outDir, entryPath);
  if (!target.ok() || !rt::writeFile(target.value(), bytes.value()).ok()) {
    std::fprintf(stderr, "cannot write %s below %s\n", entryPath.c_str(), outDir.string().c_str());
    return 1;
  }
  std::printf("%s: %zu bytes\n", target.value().display().c_str(), bytes.value().size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  try {
    if (command == "pack") return pack(args);
    if (command == "list") return listPack(args);
    if (command == "extract") return extract(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfile: %s\n", e.what());
    return 1;
  }
  return usage();
}
