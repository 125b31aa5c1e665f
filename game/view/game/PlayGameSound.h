#pragma once
// PlayGameSound: the replay's player of attack and hit sounds. The replay owns one and names the sounds of
// the effect rows it plays; the delay is scaled by the battle speed the host reports.
//
// EXAMPLE:
//   sound_ = std::make_unique<PlayGameSound>(host);
//   sound_->playSound(row.attackSound);

#include <memory>
#include <string>

#include "game/view/game/PlayGameHost.h"

namespace view::battle {

class PlayGameSound {
 public:
  // The host is held weakly; without it the speed is 1.
  explicit PlayGameSound(std::weak_ptr<PlayGameHost> host = {}) : host_(std::move(host)) {}

  // Plays `name` at once, or `sTime` milliseconds (at speed 1) later.
  void playSound(const std::string& name, double sTime = 0);

 private:
  std::weak_ptr<PlayGameHost> host_;
};

}  // namespace view::battle
