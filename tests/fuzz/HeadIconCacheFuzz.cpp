// The head-icon cache over numbers and bytes from outside: the cardRoleSize rows of the tables (the crop of
// each big card picture) when the cache is built, and the icons a store on the device holds when it is
// reused. The first byte picks the road; the rest is cut into 12-byte records, one per row or icon.
// Nothing may be undefined, and no icon handed out may be larger than the icon side.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/fs/Directories.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "game/app/ControlHeadImg.h"
#include "lib/file/AMFFile.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/GFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/HandlerHarness.h"
#include "ui/display/BitmapSprite.h"

namespace {

constexpr size_t kRecord = 12;
constexpr size_t kMaxRecords = 8;
constexpr int32_t kSide = 95;  // stage scale 1

uint32_t le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

std::shared_ptr<rt::Object> row(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
  auto o = rt::Object::create();
  for (const auto& [k, v] : fields) o->set(k, v);
  return o;
}

// Writes a store on the device whose icons claim the records' sizes and carry the records' byte counts.
void writeStore(const uint8_t* data, size_t records) {
  auto store = lib::GFile::create("assets/headimghead.img", "assets/headimgbody.img", false, "", 1, true, false);
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* r = data + i * kRecord;
    auto object = rt::Object::create();
    object->set("w", static_cast<double>(static_cast<int32_t>(le32(r))));
    object->set("h", static_cast<double>(static_cast<int32_t>(le32(r + 4))));
    object->set("path", "h" + std::to_string(i));
    const size_t bytes = le32(r + 8) % (kSide * kSide * 4 + 64);
    if (bytes > 0) object->set("img", rt::Value(rt::ByteArray::create(std::vector<uint8_t>(bytes, 0x5A))));
    auto entry = lib::AMFFile::create();
    entry->name = entry->path = entry->md5 = "h" + std::to_string(i);
    entry->compress = 1;
    entry->setObj(rt::Value(object));
    if (!store->push(entry)) continue;
    store->getWritePosition(entry);
    store->writeHeadFile();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::HandlerHarness harness;
  if (size == 0) return 0;
  fuzz::quietRuntimeLog();
  frame::g::resetForTesting();
  frame::g::attach(&harness.services);
  frame::g::log().isLog = false;
  const std::filesystem::path root = fuzz::scratchFolder();
  rt::Directories dirs;
  dirs.application = root / "install";
  dirs.storage = root / "storage";
  dirs.cache = root / "cache";
  dirs.documents = root / "documents";
  for (const auto& p : {dirs.application, dirs.storage, dirs.cache, dirs.documents})
    std::filesystem::create_directories(p);
  rt::Directories::set(dirs);

  const bool reuse = data[0] % 2 == 1;
  const size_t records = std::min((size - 1) / kRecord, kMaxRecords);
  const uint8_t* body = data + 1;
  auto cards = rt::Array::create();
  auto sizes = rt::Array::create();
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* r = body + i * kRecord;
    cards->push(rt::Value(row({{"card_id", static_cast<uint32_t>(i + 1)}, {"CImage", static_cast<uint32_t>(100 + i)}})));
    // The table's numbers as a data pack carries them: any 32-bit value, the length unsigned.
    sizes->push(rt::Value(row({{"id", static_cast<uint32_t>(100 + i)},
                               {"name", "h" + std::to_string(i)},
                               {"x", static_cast<double>(static_cast<int32_t>(le32(r)))},
                               {"y", static_cast<double>(static_cast<int32_t>(le32(r + 4)))},
                               {"length", static_cast<double>(le32(r + 8))}})));
  }
  auto tree = rt::Object::create();
  tree->set("cardRole", rt::Value(cards));
  tree->set("cardRoleSize", rt::Value(sizes));
  auto read = model::ReadModel::getThis(tree);
  model::SystemModel sys(rt::Object::create());
  sys.setStageScale(1);
  if (reuse) {
    writeStore(body, records);
    sys.setSaveHeadImg(true);
  }

  std::vector<rt::Function> jobs;
  app::IconCacheHooks hooks;
  hooks.bigImage = [](const std::string&) { return rt::BitmapData::create(64, 64, false, 0xFF336699); };
  hooks.prefetchImage = [](const std::string&) {};
  hooks.releaseImage = [](const std::string&) {};
  hooks.saveSettings = [] {};
  hooks.queue = [&jobs](const rt::Function& job) { jobs.push_back(job); };
  auto cache = app::ControlHeadImg::create(app::OnceCallback<>("head", [] {}), !reuse, false, sys, read, hooks);
  for (size_t k = 0; k < jobs.size() && k < 4 * kMaxRecords; ++k) jobs[k].call();

  for (size_t i = 0; i < records; ++i) {
    auto icon = cache->getImage(static_cast<uint32_t>(i + 1));
    if (!icon || !icon->item() || !icon->item()->bitmapData()) continue;
    const auto& bitmap = *icon->item()->bitmapData();
    if (bitmap.width() > kSide || bitmap.height() > kSide) std::abort();
  }
  return 0;
}
