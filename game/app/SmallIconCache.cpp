/*
 * Keeps a store of small ready-made icons and hands them out as sprites. begin() either reuses the
 * files of an earlier build or deletes them and queues a job; each job handles one image in step()
 * and queues the next, until finish() writes the head and sets the finished flag. imageOf() then
 * turns a stored entry into a sprite and shares one bitmap among sprites of the same icon. The
 * flag links both halves: begin() clears it before a build, and imageOf() clears it on a damaged
 * icon, so that the next start builds again.
 */
#include "game/app/SmallIconCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Numbers.h"
#include "engine/display/Matrix.h"
#include "engine/fs/Directories.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/system/ProcessManage.h"
#include "frame/system/Status.h"
#include "game/app/AllData.h"
#include "game/model/system_edition.h"
#include "lib/file/AMFFile.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/FileTools.h"
#include "lib/file/GFile.h"
#include "ui/display/BitmapSprite.h"
#include "game/app/AppKeys.h"

namespace app {
namespace {

// How many steps ahead the big images are read: their decodings run side by side.
constexpr size_t kStepsAhead = 8;

namespace fs = std::filesystem;

frame::LogSource logSource() { return frame::LogSource::ofClass("SmallIconCache"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }
void errorLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

bool nonEmptyFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0;
}

}  // namespace

// A stage scale of 1.5 gives 142.5, so 142. The fallback 0 is refused by the default sideUsable()
// and by imageOf().
int32_t iconSide(double stageScale) { return rt::wholeNumberOr<int32_t>(std::floor(95 * stageScale), 0); }

// A 200 x 300 picture with side 100 gets scale 0.5, so it becomes 100 x 150, and dy = -trunc(50 *
// 100 / 200) = -25 centres it. A picture with an empty side keeps scale 1 and no shift, which
// avoids dividing by zero.
CoverFit coverFit(double width, double height, int32_t side) {
  CoverFit fit;
  if (width <= 0 || height <= 0) return fit;
  if (height > width) {
    fit.scale = side / width;
    fit.dy = -std::trunc((height - width) / 2 * side / width);
  } else {
    fit.scale = side / height;
    fit.dx = -std::trunc((width - height) / 2 * side / height);
  }
  return fit;
}

SmallIconCache::SmallIconCache(Names names, OnceCallback<> complete, bool rebuild, bool inCacheDirectory,
                               model::SystemModel sys, std::shared_ptr<model::ReadModel> read, IconCacheHooks hooks)
    : sys_(std::move(sys)),
      read_(std::move(read)),
      names_(std::move(names)),
      complete_(std::move(complete)),
      rebuild_(rebuild),
      inCacheDirectory_(inCacheDirectory),
      hooks_(std::move(hooks)) {
  if (!hooks_.bigImage)
    hooks_.bigImage = [](const std::string& path) { return AllData::getInstance().file_bitmapData(path); };
  if (!hooks_.prefetchImage)
    hooks_.prefetchImage = [](const std::string& path) { AllData::getInstance().file_prefetch(path); };
  if (!hooks_.releaseImage)
    hooks_.releaseImage = [](const std::string& path) { AllData::getInstance().file_disposeObj(path); };
  if (!hooks_.saveSettings) hooks_.saveSettings = [] { frame::g::event().runEventBridge(::app::keys::kSaveSettings); };
  // The job queue of the framework; one line to change when the facade offers it otherwise.
  if (!hooks_.queue) hooks_.queue = [](const rt::Function& job) { frame::g::status().process().pushMethod(job); };
}

SmallIconCache::~SmallIconCache() = default;

// The numbers mean what reusable() maps them to: 3 is the cache directory, 4 the documents
// directory, otherwise the storage directory.
int32_t SmallIconCache::location() const {
  if (inCacheDirectory_) return 3;
  if (frame::g::status().osType() == "Android" &&
      lib::FileTools::CheckPathCanUse("deziveda/" + sys_.platformType() + "/assets/", 4))
    return 4;
  return 1;
}

std::string SmallIconCache::folder() const {
  return location() == 4 ? "deziveda/" + sys_.platformType() + "/assets/" : "assets/";
}

// On success the opened store stays in store_; one of another size is disposed and dropped, so
// begin() can create it anew. Only the first entry is measured here, the others when imageOf()
// builds their bitmaps.
bool SmallIconCache::reusable() {
  const int32_t base = location();
  if (names_.logsLocation)
    userLog(base == 3 ? "缓存路径 : cacheDirectory" : base == 4 ? "缓存路径 : documentsDirectory"
                                                      : "缓存路径 : applicationStorageDirectory");
  const auto& d = rt::Directories::current();
  const fs::path dir = (base == 3 ? d.cache : base == 4 ? d.documents : d.storage) / folder();
  if (!nonEmptyFile(dir / names_.head) || !nonEmptyFile(dir / names_.body)) return false;
  store_ = lib::GFile::create(folder() + names_.head, folder() + names_.body, false, "", base, true, false);
  // Icons made at another scale would show blurred or cut: they are made again.
  const int32_t side = iconSide(sys_.stageScale());
  if (!store_->list().empty()) {
    const rt::Value first = store_->getPathObjRun(store_->list().front());
    const auto* icon = first.asObject();
    const bool sameSide = icon && icon->get("w").toInt32() == side;
    store_->list().front()->disposeObj();
    if (!sameSide) {
      store_->dispose();
      store_.reset();
      return false;
    }
  }
  return true;
}

// Needs a shared_ptr that already owns the object: called from a constructor, weak_from_this()
// would be empty and the queued job would do nothing.
void SmallIconCache::begin() {
  userLog(names_.startLog);
  if (finishedFlag() && !rebuild_ && reusable()) {
    ready_ = true;
    if (complete_.pending()) complete_();
    return;
  }
  // Cleared and saved before the old files go, so a program that stops during the build finds the
  // flag false at the next start and does not read half a store.
  setFinishedFlag(false);
  hooks_.saveSettings();
  const auto& d = rt::Directories::current();
  // All three places are emptied, because location() may answer differently than in the run that
  // wrote the files, and a stale copy would stay behind.
  for (const fs::path& dir : {d.cache / "assets", d.documents / "deziveda" / sys_.platformType() / "assets",
                              d.storage / "assets"}) {
    std::error_code ec;
    for (const auto& name : {names_.head, names_.body}) fs::remove(dir / name, ec);
  }
  store_ = lib::GFile::create(folder() + names_.head, folder() + names_.body, false, "", location(), true, false);
  lengthAll = static_cast<uint32_t>(listSize());
  position_ = -1;
  ahead_.clear();
  std::weak_ptr<SmallIconCache> weak = weak_from_this();
  job_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->mackSmallFile();
    return rt::Value();
  });
  queueStep();
}

void SmallIconCache::queueStep() { hooks_.queue(job_); }

// If the queue calls back during a step, the nested call just sets stepAgain_ and the loop takes
// the next image. With a queue that defers, the loop ends after one step and the next job carries
// on.
void SmallIconCache::mackSmallFile() {
  // A queue that runs jobs at once would otherwise nest one call per icon.
  if (stepping_) {
    stepAgain_ = true;
    return;
  }
  stepping_ = true;
  do {
    stepAgain_ = false;
    step();
  } while (stepAgain_);
  stepping_ = false;
}

void SmallIconCache::step() {
  ++position_;
  lengthRun = static_cast<uint32_t>(position_);
  if (position_ >= static_cast<int64_t>(lengthAll)) return finish();
  // The images of the next few steps decode on the workers while this one is cut.
  const size_t first = static_cast<size_t>(position_);
  // ahead_[i] belongs to position_ + i. At position 0 the sources 0 to 7 are looked up; at
  // position 1 seven are left, so next = 1 + 7 = 8 and one is added. An absent source is stored
  // too, since leaving it out would shift those behind it. After the loop at least one entry is
  // there for front().
  for (size_t next = first + ahead_.size(); ahead_.size() < kStepsAhead && next < lengthAll; ++next) {
    ahead_.push_back(sourceAt(next));
    if (ahead_.back()) hooks_.prefetchImage(ahead_.back()->picture);
  }
  const auto source = std::move(ahead_.front());
  ahead_.pop_front();
  const int32_t side = iconSide(sys_.stageScale());
  auto big = source ? hooks_.bigImage(source->picture) : nullptr;
  if (!source || !big || !big->valid() || !sideUsable(side)) {
    if (big) hooks_.releaseImage(source->picture);
    return queueStep();
  }
  auto icon = rt::BitmapData::create(side, side, true, 0);
  rt::DrawOptions options;
  options.smoothing = true;
  rt::Matrix matrix;
  if (source->crop) {
    const auto& crop = *source->crop;
    // The crop's numbers come from a table: a side that is no int, or past the bitmap limits, makes no icon.
    const auto width = rt::wholeNumberOf<int32_t>(crop.width), height = rt::wholeNumberOf<int32_t>(crop.height);
    auto square = width && height && *width > 0 && *height > 0 ? rt::BitmapData::create(*width, *height, true, 0)
                                                               : nullptr;
    if (!square || !square->valid()) {
      errorLog("缩略图裁剪尺寸不可用,跳过 : " + source->key);
      icon->dispose();
      hooks_.releaseImage(source->picture);
      return queueStep();
    }
    square->copyPixels(*big, crop, {0, 0});
    // Each axis has its own factor, so a crop that is not square is stretched to fill the icon.
    matrix.scale(side / crop.width, side / crop.height);
    options.matrix = &matrix;
    icon->draw(*square, options);
    square->dispose();
  } else {
    const CoverFit fit = coverFit(big->width(), big->height(), side);
    matrix.scale(fit.scale, fit.scale);
    // Must follow the scaling: the shift is counted in icon pixels and would otherwise be scaled
    // as well.
    matrix.translate(fit.dx, fit.dy);
    options.matrix = &matrix;
    icon->draw(*big, options);
  }
  hooks_.releaseImage(source->picture);
  auto object = rt::Object::create();
  object->set("w", side);
  object->set("h", side);
  object->set("path", source->key);
  object->set("img", rt::Value(rt::ByteArray::create(icon->getPixels(icon->rect()))));
  icon->dispose();
  auto entry = lib::AMFFile::create();
  entry->name = entry->path = entry->md5 = source->key;
  entry->compress = 1;
  entry->setObj(rt::Value(object));  // held weakly: read again from the body when released
  if (store_->push(entry)) {
    try {
      // Only the body here: the head is written once, as the build ends. Writing it after every icon cost
      // the disk's flushes each time, and a build cut short leaves the finished flag off, so its store is
      // made again at the next start whatever its head names.
      store_->getWritePosition(entry);
    } catch (const std::exception& e) {
      // Caught here so the next step is still queued; an exception leaving step() would also leave
      // stepping_ true, and later jobs would do nothing.
      errorLog(std::string("缩略图写入失败 : ") + e.what());
    }
  }
  entry->disposeObj();
  queueStep();
}

void SmallIconCache::finish() {
  try {
    // The head comes before the flag, because the flag tells the next start that this build ran to
    // its end.
    store_->writeHeadFile();
  } catch (const std::exception& e) {
    errorLog(std::string("缩略图写入失败 : ") + e.what());
  }
  setFinishedFlag(true);
  hooks_.saveSettings();
  lengthRun = lengthAll;
  ready_ = true;
  job_ = rt::Function();
  if (complete_.pending()) {
    userLog(names_.doneLog);
    complete_();
  }
}

std::shared_ptr<ui::BitmapSprite> SmallIconCache::imageOf(const std::string& key) {
  if (!store_ || key.empty() || !store_->getPath(key)) return nullptr;
  const rt::Value held = store_->getPathObj(key);
  auto object = held.objectRef();
  if (!object) return nullptr;
  // Done before the slot is taken, since erasing could leave that reference dangling. With 50 live
  // entries after a sweep the next comes at 100, with 10 at 64.
  if (built_.size() >= sweepAt_) {
    std::erase_if(built_, [](const auto& entry) { return entry.second.second.expired(); });
    sweepAt_ = std::max<size_t>(64, built_.size() * 2);
  }
  auto& slot = built_[key];
  auto alive = slot.first.lock();
  std::shared_ptr<lib::BitmapDataItem> item = slot.second.lock();
  // The bitmap is shared only while the same decoded object is alive; an object decoded anew gets
  // a new bitmap.
  if (alive != object || !item || !item->bitmapData() || !item->bitmapData()->valid()) {
    // A reused store is read from the device: every icon must be of today's side and carry its pixels,
    // else it is refused and the next start builds the cache again.
    const int32_t side = iconSide(sys_.stageScale());
    const auto w = rt::wholeNumberOf<int32_t>(object->get("w").toNumber());
    const auto h = rt::wholeNumberOf<int32_t>(object->get("h").toNumber());
    const auto pixels = object->get("img").byteArrayRef();
    // A w or h that is no whole number is an empty optional and so differs from side. Side 95
    // needs 95 * 95 * 4 = 36100 bytes; the casts keep the product out of int32_t.
    if (side <= 0 || w != side || h != side || !pixels ||
        pixels->length() != static_cast<size_t>(side) * static_cast<size_t>(side) * 4) {
      built_.erase(key);
      // Only the first damaged icon logs and saves, as the flag is false afterwards; during a
      // build it is false already.
      if (finishedFlag()) {
        errorLog("缩略图缓存损坏,下次启动重新生成 : " + key);
        setFinishedFlag(false);
        hooks_.saveSettings();
      }
      return nullptr;
    }
    auto bitmap = rt::BitmapData::create(side, side, true, 0);
    bitmap->setPixels(bitmap->rect(), pixels->bytes());
    item = lib::BitmapDataItem::instance();
    item->setBitmapData(bitmap);
    slot = {object, item};
  }
  auto sprite = ui::BitmapSprite::instance(item);
  // The bitmap is in device pixels, so the sprite scales it back: at stage scale 2 it is 190 wide
  // and shown at 0.5, which makes 95.
  const double scale = sys_.stageScale() > 0 ? sys_.stageScale() : 1;
  sprite->setScaleX(1 / scale);
  sprite->setScaleY(1 / scale);
  return sprite;
}

}  // namespace app
