#include "game/view/game/PlayGameSoundItem.h"

#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/ResultKeys.h"
#include "lib/time/TimePointRun.h"

namespace view::battle {

std::shared_ptr<PlayGameSoundItem> PlayGameSoundItem::instance(const std::string& soundName, double sTime,
                                                               double speed) {
  auto item = takePooled();
  if (!item) item = std::shared_ptr<PlayGameSoundItem>(new PlayGameSoundItem());
  item->soundName = soundName;
  item->start(sTime, speed);
  return item;
}

void PlayGameSoundItem::start(double sTime, double speed) {
  const unsigned run = ++run_;
  if (sTime == 0) {
    play();
    return;
  }
  // The item keeps itself alive while it waits.
  auto self = sharedAs(this);
  lib::TimePointRun::addOffset(sTime / (speed > 0 ? speed : 1), rt::makeFunction([self, run] {
    if (self->run_ == run) self->play();
  }));
}

bool PlayGameSoundItem::playable(std::string_view name) {
  if (name.empty() || name == "0") return false;
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return !(name.size() >= 2 && name[1] == ':');
}

void PlayGameSoundItem::play() {
  if (!playable(soundName)) {
    frame::g::mlog("[通知:策划]战斗音效名称无效 : " + soundName);
    return;
  }
  const unsigned run = run_;
  // The playing sound holds the item until it ends. A missing sound (or the effects team switched off)
  // plays nothing and drops its completion, and with it the item.
  services().playSound(soundName, resultkeys::kSoundTeam, 0, -1, 1, 1, [self = sharedAs(this), run] {
    if (self->run_ == run) self->dispose();
  });
}

void PlayGameSoundItem::recover() {
  if (inPool()) return;
  ++run_;
  soundName.clear();
  putPooled(sharedAs(this));
}

void PlayGameSoundItem::dispose() { recover(); }

}  // namespace view::battle
