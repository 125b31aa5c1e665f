#include "tools/content/Pack.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/crypto/Md5.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "lib/data/CustomByteArray.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GBitmapMovieData.h"
#include "lib/file/GFile.h"
#include "lib/file/GFileType.h"
#include "lib/file/GListBase.h"
#include "lib/file/internal/NodeFactory.h"
#include "tools/content/LanguageTable.h"
#include "tools/content/Media.h"
#include "tools/content/Picture.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConfigPackPath = "config/plan/config.mbin";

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

bool movieSizeFits(int frames, int width, int height) {
  return frames > 0 && frames <= 60 && width > 0 && height > 0 && width <= 1024 && height <= 1024;
}

// The package of a page arrow movie drawn from its description: the movie, named `name`, with its frames,
// the arrow swinging out and back once over the loop. The pop-up stands the right arrow half its width in
// from the frame's right edge and the left one at the pop-up's left edge, so the right arrow's frames are
// placed around their centre and the left arrow's from their left edge, both centred in height.
std::shared_ptr<lib::GListBase> arrowPackage(const std::vector<uint8_t>& bytes, const std::string& name) {
  auto parsed = rt::jsonParse(std::string(bytes.begin(), bytes.end()));
  const rt::Object* o = parsed.ok() ? parsed.value().asObject() : nullptr;
  if (!o) throw std::runtime_error("not a movie description");
  // Numbers of a description may be anything a JSON text holds, NaN from a string among them.
  const auto frames = rt::wholeNumberOf<int>(o->get("frames").toNumber());
  const auto width = rt::wholeNumberOf<int>(o->get("width").toNumber());
  const auto height = rt::wholeNumberOf<int>(o->get("height").toNumber());
  const std::string shape = o->get("arrow").toString();
  const bool right = shape == "right", glow = shape == "glow", button = shape == "button";
  if (!frames || !width || !height || !movieSizeFits(*frames, *width, *height))
    throw std::runtime_error("movie size out of range");
  auto movie = lib::BitmapMovieData::instance();
  for (int i = 0; i < *frames; ++i) {
    auto item = lib::BitmapDataItem::instance();
    const double swing = std::sin(std::numbers::pi * i / *frames);
    // A highlight is drawn around its centre, over what it lights; a button's glow from its top-left corner,
    // which its screen sets a little above and left of the button's.
    item->x = button ? 0 : right || glow ? -*width / 2.0 : 0;
    item->y = button ? 0 : -*height / 2.0;
    item->setBitmapData(button ? drawButtonGlowFrame(*width, *height, swing)
                        : glow ? drawGlowFrame(*width, *height, swing)
                               : drawArrowFrame(*width, *height, right, swing));
    auto frame = lib::BitmapMovieDataFrameItem::instance();
    frame->data = item;
    movie->data.push_back(frame);
  }
  auto package = lib::GListBase::create();
  package->isBuilder = true;
  auto node = lib::GBitmapMovieData::create();
  node->parent = package;
  node->isBuilder = true;
  node->setIsRecover(false);
  node->name = node->path = name;
  node->setThis(movie);
  if (!package->push(node)) throw std::runtime_error("the movie could not be packed");
  return package;
}

bool reclaimable(const std::string& extension) {
  return extension == "png" || extension == "jpg" || extension == "as3Movie";
}

// The node kind of a packed file by its extension.
std::shared_ptr<lib::GFileBase> nodeFor(const std::string& extension, const std::vector<uint8_t>& bytes,
                                        const std::string& name) {
  if (extension == "as3Movie") return arrowPackage(bytes, name);
  if (extension == "png" || extension == "jpg") {
    auto size = imageSize(bytes);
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
  if (extension == "mp3") code = lib::GFileType::MP3Asset;
  if (extension == "amf") code = lib::GFileType::AMF;
  if (extension == "glan") code = lib::GFileType::language;
  if (extension == "mbin") code = lib::GFileType::packageBox;
  auto made = lib::internal::makeListChild(code);
  // A sound is compressed already.
  made->compress = code == lib::GFileType::MP3Asset ? 0 : 1;
  return made;
}

}  // namespace

void packNode(const fs::path& json, const fs::path& out) {
  auto file = lib::AMFFile::create();
  file->setIsRecover(false);
  file->path = out.filename().string();
  file->name = out.stem().string();
  file->ver = "1.0.0";
  file->compress = 1;
  file->setObj(readJson(json));
  writeBytes(out, file->getByte()->bytes());
}

void packTable(const fs::path& json, const fs::path& out) {
  writeBytes(out, amfBytes(tableRows(readJson(json), json.string())));
}

void packLanguage(const fs::path& texts, const std::string& language, const fs::path& out) {
  auto table = LanguageTable::parse(readJson(texts));
  if (!table.ok()) throw std::runtime_error(texts.string() + ": " + table.status().message());
  auto pack = table.value().packFor(language);
  if (!pack.ok()) throw std::runtime_error(texts.string() + ": " + pack.status().message());
  writeBytes(out, amfBytes(pack.value()));
}

void packTableList(const fs::path& out, const std::vector<std::string>& tables) {
  auto list = lib::AMFFileListConfig::create();
  list->setIsRecover(false);
  list->path = kConfigPackPath;
  list->name = "config";
  list->ver = "1.0.0";
  // Every table is stored under its own name, beside the pack.
  for (const auto& table : tables) list->pushItem(table, table);
  writeBytes(out, list->getByte()->bytes());
}

void packPicture(const fs::path& out, const PictureSource& source) {
  // A real picture of the same path or file name, when an art folder is given, stands in for the drawing.
  if (!source.artFolder.empty()) {
    for (const fs::path& real : {source.artFolder / source.path, source.artFolder / source.path.filename()}) {
      if (!fs::is_regular_file(real)) continue;
      auto bytes = readBytes(real);
      if (!imageSize(bytes)) throw std::runtime_error(real.string() + ": not a PNG or JPEG file");
      return writeBytes(out, bytes);
    }
  }
  auto png = drawStandIn(source.width, source.height, source.kind, source.path.stem().string(), source.names,
                         source.caption, source.captionSize);
  if (!png.ok()) throw std::runtime_error(out.string() + ": " + png.status().message());
  writeBytes(out, png.value());
}

void packVideo(const fs::path& out, const VideoShape& shape) {
  auto flv = encodeOpeningVideo(shape);
  if (!flv.ok()) throw std::runtime_error(out.string() + ": " + flv.status().message());
  writeBytes(out, flv.value());
}

void packSound(const fs::path& out, double milliseconds) {
  auto mp3 = encodeTune(out.stem().string(), milliseconds);
  if (!mp3.ok()) throw std::runtime_error(out.string() + ": " + mp3.status().message());
  writeBytes(out, mp3.value());
}

void packArrowMovie(const fs::path& out, int frames, int width, int height, const std::string& shape) {
  if (!movieSizeFits(frames, width, height)) throw std::runtime_error(out.string() + ": movie size out of range");
  if (shape != "right" && shape != "left" && shape != "glow" && shape != "button") throw std::runtime_error(out.string() + ": unknown shape");
  const std::string description = std::string("{\"arrow\": \"") + shape +
                                  "\", \"frames\": " + std::to_string(frames) + ", \"width\": " +
                                  std::to_string(width) + ", \"height\": " + std::to_string(height) + "}\n";
  writeBytes(out, std::span(reinterpret_cast<const uint8_t*>(description.data()), description.size()));
}

size_t packStore(const fs::path& headFile, const fs::path& bodyFile, const fs::path& folder,
                 const std::vector<std::string>& entries) {
  // The entries named, not the folder's whole content, so a file left from an earlier build is not packed.
  std::vector<fs::path> files;
  for (const auto& entry : entries) files.push_back(folder / entry);
  std::sort(files.begin(), files.end());
  const fs::path head = fs::absolute(headFile);
  fs::create_directories(head.parent_path());
  fs::remove(head);
  fs::remove(fs::absolute(bodyFile));
  auto pack = lib::GFile::create(head.string(), fs::absolute(bodyFile).string(), true, "", 0);
  for (const auto& file : files) {
    const std::string rel = fs::relative(file, folder).generic_string();
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    auto bytes = readBytes(file);
    std::shared_ptr<lib::GFileBase> entry;
    try {
      entry = nodeFor(extension, bytes, file.stem().string());
    } catch (const std::exception& e) {
      throw std::runtime_error(rel + ": " + e.what());
    }
    entry->path = rel;
    entry->name = file.stem().string();
    entry->ver = "1.0.0";
    entry->md5 = rt::md5Hex(std::span<const uint8_t>(bytes));
    entry->sourceLength = static_cast<uint32_t>(bytes.size());
    entry->isBuilder = true;
    // Pictures and movies may be let go once no screen shows them and read again when one does; the rest
    // (tables, texts, sounds) is read once and kept.
    entry->setIsRecover(reclaimable(extension));
    entry->sourceByte = rt::ByteArray::create(std::move(bytes));
    if (!pack->push(entry)) throw std::runtime_error(rel + ": a second entry with this path or content");
    entry->isBuilder = true;
    pack->getWritePosition(entry);
  }
  pack->writeHeadFile();
  const size_t count = pack->list().size();
  pack->dispose();
  return count;
}

}  // namespace content
