#pragma once
// SmallIconCache: the design both icon caches share. A small store of its own holds one ready-made square
// icon per image, S = floor(95 x stageScale) device pixels, as an AMF3 object {w, h, path, img} whose img
// holds the pixels as A, R, G, B bytes row by row. A cache whose previous build finished, whose files are
// present and whose icons are of today's size is reused at once (ready inside its maker); otherwise it is
// rebuilt from the data packs' big images, one icon per job of the framework's job queue, and the
// finished flag in the settings is false from the first job to the last.
//
// ControlHeadImg and ControlEquipImg say which images, how each icon is cut and where the flag is kept.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/value/Function.h"
#include "game/app/OnceCallback.h"
#include "game/app/StartupControllers.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"

namespace lib {
class BitmapDataItem;
class GFile;
}  // namespace lib
namespace ui {
class BitmapSprite;
}

namespace app {

// How an equipment picture fills the square: scaled until its shorter side is the icon's, moved by the
// whole part (towards zero) of half the overhang.
struct CoverFit {
  double scale = 1;
  double dx = 0;
  double dy = 0;
};
CoverFit coverFit(double width, double height, int32_t side);
// floor(95 x stageScale).
int32_t iconSide(double stageScale);

// What the caches take from around them; each has a default that reaches the running client.
struct IconCacheHooks {
  std::function<std::shared_ptr<rt::BitmapData>(const std::string& path)> bigImage;
  // Starts reading a big image that a later step takes, so several decode side by side.
  std::function<void(const std::string& path)> prefetchImage;
  std::function<void(const std::string& path)> releaseImage;
  std::function<void()> saveSettings;
  std::function<void(const rt::Function& job)> queue;
};

class SmallIconCache : public IconCache, public std::enable_shared_from_this<SmallIconCache> {
 public:
  ~SmallIconCache() override;

  uint32_t lengthAll = 0;
  uint32_t lengthRun = 0;
  size_t entriesDone() const override { return lengthRun; }
  size_t entriesTotal() const override { return lengthAll; }
  bool ready() const { return ready_; }
  const std::shared_ptr<lib::GFile>& store() const { return store_; }

  // One build step: one image.
  void mackSmallFile();

 protected:
  struct Source {
    std::string key;
    std::string picture;
    std::optional<rt::Rectangle> crop;  // head cache: the square cut from the big image
  };
  struct Names {
    std::string head, body;
    std::string startLog, doneLog;
    bool logsLocation = false;
  };

  SmallIconCache(Names names, OnceCallback<> complete, bool rebuild, bool inCacheDirectory, model::SystemModel sys,
                 std::shared_ptr<model::ReadModel> read, IconCacheHooks hooks);
  // Reuses the store or starts the build; may call back before it returns.
  void begin();

  virtual size_t listSize() const = 0;
  // The image at the position; none (the reason logged) makes no icon.
  virtual std::optional<Source> sourceAt(size_t index) const = 0;
  virtual bool finishedFlag() const = 0;
  virtual void setFinishedFlag(bool on) = 0;
  // Whether S is usable (the equipment cache logs a bad scale).
  virtual bool sideUsable(int32_t side) const { return side > 0; }

  // The pooled icon of the entry named `key`, shown at 95 design pixels; null without one.
  std::shared_ptr<ui::BitmapSprite> imageOf(const std::string& key);

  model::SystemModel sys_;
  std::shared_ptr<model::ReadModel> read_;

 private:
  int32_t location() const;
  std::string folder() const;
  bool reusable();
  void queueStep();
  void step();
  void finish();

  Names names_;
  OnceCallback<> complete_;
  bool rebuild_;
  bool inCacheDirectory_;
  IconCacheHooks hooks_;
  std::shared_ptr<lib::GFile> store_;
  int64_t position_ = -1;
  // The sources of the next steps, looked up once each, their images already being read.
  std::deque<std::optional<Source>> ahead_;
  bool ready_ = false;
  bool stepping_ = false;
  bool stepAgain_ = false;
  rt::Function job_;
  // The bitmap made for each icon shown, while a sprite shows it, with the decoded object it was made from.
  // Held weakly: an icon off the display keeps only its decoded object, which the soft cache budgets, so a
  // long session does not keep a bitmap for every item it ever showed.
  std::unordered_map<std::string, std::pair<std::weak_ptr<void>, std::weak_ptr<lib::BitmapDataItem>>> built_;
  size_t sweepAt_ = 64;  // built_'s size at which its spent entries are dropped
};

}  // namespace app
