#pragma once
// ProgramServices: the program's side of the screens' services, as far as the shell owns them: pictures and
// movies of the data packs, the icon caches, sounds and the voice line, toasts through the tips controller,
// the tables and client variables, the named models, the global root's server-error alerts, the card-bag
// purchase of the prompt catalogue and the wall clock. The view layer's ProgramScreenServices hands the
// screens these, with the look-ups the handlers keep.
//
// Before the global root is built a picture is missing (and logged), the tables are null and a toast is
// logged as skipped, so early callers see what they lack.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"

namespace lib {
class BitmapMovieData;
}
namespace rt {
class BitmapData;
class SoundChannel;
}  // namespace rt
namespace ui {
class BitmapSprite;
}

namespace app {

// What the sound calls need of the sound service; tests hand in their own.
class SoundPort {
 public:
  virtual ~SoundPort() = default;
  virtual bool has(const std::string& path) = 0;
  virtual bool play(const std::string& path, std::string_view group, double start, double end, int loops,
                    double volume, std::function<void()> completion) = 0;
  virtual void stop(const std::string& path) = 0;
  // Reads and decodes the entry ahead of its play.
  virtual void prefetch(const std::string& /*path*/) {}
  virtual void duckMusic(double volume) = 0;
  virtual void endDuck() = 0;
};

class ProgramServices {
 public:
  // Null sounds: the data-pack entries on the loader's sound player, the lowering on the sound switch.
  explicit ProgramServices(std::shared_ptr<SoundPort> sounds = nullptr);
  ~ProgramServices();

  std::shared_ptr<rt::BitmapData> picture(std::string_view path);
  std::shared_ptr<rt::BitmapData> findPicture(std::string_view path);
  void prefetchPicture(std::string_view path);
  std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item);
  void releasePicture(std::string_view path);
  std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t cardId);
  std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t typeId, int32_t kind);
  std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path);

  bool playSound(std::string_view name, std::string_view group, double start, double end, int loops, double volume,
                 std::function<void()> completion);
  void stopSound(std::string_view name);
  bool playUrlSound(std::string_view name);
  void prefetchSound(std::string_view name);
  void prefetchUrlSound(std::string_view name);
  void stopUrlSound();
  const std::string& voiceLine() const { return voice_; }

  // Kind 0 of the tips controller; without one (before the controllers are made) the toast is logged.
  void tips(std::string_view textId, const std::vector<rt::Value>& fill);
  // The same toast in place of the one showing.
  void tipsInstead(std::string_view textId);

  std::shared_ptr<model::ReadModel> read();
  std::optional<std::string> clientVarText(std::string_view key);
  model::SystemModel settings();
  rt::Value allInfo();

  void socketIdError();
  void socketError(uint32_t result);
  void socketUnusable();
  void outcomeUnknown();
  void connectFailed();

  // The prompt catalogue's card-bag purchase at the price the screen showed; logged when there is no
  // catalogue yet.
  void buyCardBag(int32_t price);

  double nowMs();

 private:
  SoundPort& sounds();

  std::shared_ptr<SoundPort> sounds_;
  std::string voice_;
  // Set while this object lives: a voice line's end after it is gone does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace app
