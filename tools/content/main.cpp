// contentpack: turns the content sources under content/ into the files the installed program reads. Each
// command makes one output, so the build re-runs only the steps whose sources changed.
//
//   contentpack node <in.json> <out.amf>              an installed AMF3 file node (config_platform.amf, hint.amf)
//   contentpack body <in.json> <out.amf>              a table: its rows as one AMF3 value
//   contentpack glan <texts.json> <language> <out>    the language pack of one language
//   contentpack mbin <out.mbin> <table>...            the configuration pack's table list
//   contentpack picture <out.png> <w> <h> <kind> <label>   a stand-in picture
//   contentpack store <head> <body> <folder> <file>...  the shipped data pack of those files below the folder
//
// A table's JSON is an array of row objects, or {"columns": [...], "rows": [[...], ...]}.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/crypto/Md5.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "lib/data/CustomByteArray.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "lib/file/GFileType.h"
#include "lib/file/internal/NodeFactory.h"
#include "tools/content/LanguageTable.h"
#include "tools/content/Picture.h"

namespace fs = std::filesystem;

// Fontconfig (behind cairo's text) keeps its configuration until the process ends; the leak checker of
// sanitized builds is told.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

constexpr const char* kConfigPackPath = "config/plan/config.mbin";

int usage() {
  std::fprintf(stderr,
               "usage: contentpack node <in.json> <out.amf>\n"
               "       contentpack body <in.json> <out.amf>\n"
               "       contentpack glan <texts.json> <language> <out.glan>\n"
               "       contentpack mbin <out.mbin> <table>...\n"
               "       contentpack picture <out.png> <width> <height> <kind> <label>\n"
               "       contentpack store <head> <body> <folder> <file>...\n");
  return 2;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<uint8_t> readBytes(const fs::path& file) {
  std::string text = readText(file);
  return {text.begin(), text.end()};
}

void writeBytes(const fs::path& file, std::span<const uint8_t> data) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Written beside and renamed, so a failed run never leaves half a file that looks up to date.
  fs::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(temporary, file);
}

rt::Value readJson(const fs::path& file) {
  auto parsed = rt::jsonParse(readText(file));
  if (!parsed.ok()) throw std::runtime_error(file.string() + ": " + parsed.status().message());
  return parsed.value();
}

// The compact form {"columns", "rows"} becomes an array of row objects; an array stays as it is.
rt::Value tableRows(const rt::Value& source, const std::string& where) {
  if (source.isArray()) return source;
  const rt::Object* o = source.asObject();
  const rt::Array* columns = o ? o->get("columns").asArray() : nullptr;
  const rt::Array* rows = o ? o->get("rows").asArray() : nullptr;
  if (!columns || !rows) throw std::runtime_error(where + ": a table is an array of rows or {columns, rows}");
  auto out = rt::Array::create();
  for (size_t r = 0; r < rows->size(); ++r) {
    const rt::Array* cells = rows->get(r).asArray();
    if (!cells || cells->size() != columns->size())
      throw std::runtime_error(where + ": row " + std::to_string(r) + " does not have one cell per column");
    auto row = rt::Object::create();
    for (size_t c = 0; c < columns->size(); ++c) row->set(columns->get(c).toString(), cells->get(c));
    out->push(rt::Value(row));
  }
  return rt::Value(out);
}

std::vector<uint8_t> amfBytes(const rt::Value& value) {
  auto out = lib::CustomByteArray::create();
  out->writeObject(value);
  return out->bytes();
}

int node(const std::vector<std::string>& a) {
  if (a.size() != 2) return usage();
  auto file = lib::AMFFile::create();
  file->setIsRecover(false);
  file->path = fs::path(a[1]).filename().string();
  file->name = fs::path(a[1]).stem().string();
  file->ver = "1.0.0";
  file->compress = 1;
  file->setObj(readJson(a[0]));
  writeBytes(a[1], file->getByte()->bytes());
  return 0;
}

int body(const std::vector<std::string>& a) {
  if (a.size() != 2) return usage();
  writeBytes(a[1], amfBytes(tableRows(readJson(a[0]), a[0])));
  return 0;
}

int glan(const std::vector<std::string>& a) {
  if (a.size() != 3) return usage();
  auto table = content::LanguageTable::parse(readJson(a[0]));
  if (!table.ok()) throw std::runtime_error(a[0] + ": " + table.status().message());
  auto pack = table.value().packFor(a[1]);
  if (!pack.ok()) throw std::runtime_error(a[0] + ": " + pack.status().message());
  writeBytes(a[2], amfBytes(pack.value()));
  return 0;
}

int mbin(const std::vector<std::string>& a) {
  if (a.size() < 2) return usage();
  auto list = lib::AMFFileListConfig::create();
  list->setIsRecover(false);
  list->path = kConfigPackPath;
  list->name = "config";
  list->ver = "1.0.0";
  // Every table is stored under its own name, beside the pack.
  for (size_t i = 1; i < a.size(); ++i) list->pushItem(a[i], a[i]);
  writeBytes(a[0], list->getByte()->bytes());
  return 0;
}

int picture(const std::vector<std::string>& a) {
  if (a.size() != 5) return usage();
  const int width = std::stoi(a[1]);
  const int height = std::stoi(a[2]);
  auto png = content::drawStandIn(width, height, a[3], a[4]);
  if (!png.ok()) throw std::runtime_error(a[0] + ": " + png.status().message());
  writeBytes(a[0], png.value());
  return 0;
}

// The node kind of a packed file by its extension.
std::shared_ptr<lib::GFileBase> nodeFor(const std::string& extension, const std::vector<uint8_t>& bytes) {
  if (extension == "png" || extension == "jpg") {
    auto size = content::imageSize(bytes);
    if (!size) throw std::runtime_error("not a PNG or JPEG file");
    auto bitmap = lib::GBitmapData::create();
    bitmap->width = size->first;
    bitmap->height = size->second;
    // By the bytes, not the name: a stand-in under a ".jpg" name is a PNG file.
    const bool png = bytes.size() > 1 && bytes[0] == 0x89 && bytes[1] == 'P';
    bitmap->imageCompress = png ? lib::GBitmapData::compressBytePNG : lib::GBitmapData::compressByteJPG100;
    bitmap->compress = 0;
    return bitmap;
  }
  int32_t code = lib::GFileType::byte;
  if (extension == "amf") code = lib::GFileType::AMF;
  if (extension == "glan") code = lib::GFileType::language;
  if (extension == "mbin") code = lib::GFileType::packageBox;
  auto made = lib::internal::makeListChild(code);
  made->compress = 1;
  return made;
}

int store(const std::vector<std::string>& a) {
  if (a.size() < 4) return usage();
  const fs::path folder = a[2];
  // The entries named, not the folder's whole content, so a file left from an earlier build is not packed.
  std::vector<fs::path> files;
  for (size_t i = 3; i < a.size(); ++i) files.push_back(folder / a[i]);
  std::sort(files.begin(), files.end());
  const fs::path head = fs::absolute(a[0]);
  const fs::path bodyFile = fs::absolute(a[1]);
  fs::create_directories(head.parent_path());
  fs::remove(head);
  fs::remove(bodyFile);
  auto pack = lib::GFile::create(head.string(), bodyFile.string(), true, "", 0);
  for (const auto& file : files) {
    const std::string rel = fs::relative(file, folder).generic_string();
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    auto bytes = readBytes(file);
    std::shared_ptr<lib::GFileBase> entry;
    try {
      entry = nodeFor(extension, bytes);
    } catch (const std::exception& e) {
      throw std::runtime_error(rel + ": " + e.what());
    }
    entry->path = rel;
    entry->name = file.stem().string();
    entry->ver = "1.0.0";
    entry->md5 = rt::md5Hex(std::span<const uint8_t>(bytes));
    entry->sourceLength = static_cast<uint32_t>(bytes.size());
    entry->isBuilder = true;
    entry->setIsRecover(false);
    entry->sourceByte = rt::ByteArray::create(std::move(bytes));
    if (!pack->push(entry)) throw std::runtime_error(rel + ": a second entry with this path or content");
    entry->isBuilder = true;
    pack->getWritePosition(entry);
  }
  pack->writeHeadFile();
  std::printf("data pack: %zu entries\n", pack->list().size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  try {
    if (command == "node") return node(args);
    if (command == "body") return body(args);
    if (command == "glan") return glan(args);
    if (command == "mbin") return mbin(args);
    if (command == "picture") return picture(args);
    if (command == "store") return store(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contentpack %s: %s\n", command.c_str(), e.what());
    return 1;
  }
  return usage();
}
