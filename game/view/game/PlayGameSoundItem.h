#pragma once
// PlayGameSoundItem: one battle sound effect, pooled. It plays its sound once in the effects team, at once
// or after a delay scaled by the battle speed, and goes back to its pool when the sound has finished (up to
// 20 idle items are held strongly, more only weakly). A sound the data packs lack plays nothing and its item
// is dropped.
//
// EXAMPLE:
//   PlayGameSoundItem::instance("s_attack", 300, 2);   // plays 150 ms later

#include <memory>
#include <string>
#include <string_view>

#include "engine/value/NativeObject.h"
#include "frame/factory/IFactory.h"
#include "frame/factory/PoolOf.h"

namespace view::battle {

class PlayGameSoundItem : public rt::NativeObject, public frame::IFactory, public frame::PoolOf<PlayGameSoundItem, 20> {
  RT_CLASS(PlayGameSoundItem, rt::NativeObject, "view.game.PlayGameSoundItem")

 public:
  // Takes an idle item (or makes one), names it and starts it; `sTime` in milliseconds at speed 1.
  static std::shared_ptr<PlayGameSoundItem> instance(const std::string& soundName, double sTime = 0, double speed = 1);

  // A sound name from the tables resolves only inside the data packs: "", "0", and names holding "/", "\\",
  // "..", NUL or a drive prefix are refused (nothing plays).
  static bool playable(std::string_view name);

  std::string soundName;

  void recover() override;
  void dispose() override;

 protected:
  PlayGameSoundItem() = default;

 private:
  void start(double sTime, double speed);
  void play();
  unsigned run_ = 0;  // bumped by every start and give-back, so a stale delay does nothing
};

}  // namespace view::battle
