#pragma once
// The rotating loading hints: a dark band across the bottom of the visible area, one line of text that
// fades in over 0.3 s, stays 5 s, fades out over 0.3 s and gives way to the next hint, until the start-up
// removes the band.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/tween/TweenManager.h"
#include "game/model/system_root.h"

namespace app {

class HintBand {
 public:
  HintBand(rt::FrameLoop& loop, rt::TweenManager& tweens) : loop_(loop), tweens_(tweens) {}
  ~HintBand() { remove(); }

  // Starts the band on top of `parent` when there is at least one hint.
  void start(const std::vector<std::string>& hints, const model::SystemModel& sys,
             const std::shared_ptr<rt::DisplayObjectContainer>& parent);
  // The band's container, made empty when there is none.
  std::shared_ptr<rt::Sprite> ensureSprite();
  // Stops the fades and takes everything off the display; a pending fade does nothing afterwards.
  void remove();

  const std::shared_ptr<rt::Sprite>& hintSprite() const { return hintSprite_; }
  const std::shared_ptr<rt::TextField>& hintTxt() const { return hintTxt_; }
  size_t hintIndex() const { return hintIndex_; }

 private:
  void show();
  void shown();
  void hidden();

  rt::FrameLoop& loop_;
  rt::TweenManager& tweens_;
  std::vector<std::string> hintArr_;
  size_t hintIndex_ = 0;
  double bandWidth_ = 0;
  std::shared_ptr<rt::Sprite> hintSprite_;
  std::shared_ptr<rt::TextField> hintTxt_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  rt::Subscription wait_;
};

}  // namespace app
