/*
 * Hands each sound to a pooled item with the host's current speed and keeps no reference.
 */
#include "game/view/game/PlayGameSound.h"

#include "game/view/game/PlayGameSoundItem.h"

namespace view::battle {

void PlayGameSound::playSound(const std::string& name, double sTime) {
  const auto host = host_.lock();
  PlayGameSoundItem::instance(name, sTime, host ? host->playSpeed() : 1);
}

}  // namespace view::battle
