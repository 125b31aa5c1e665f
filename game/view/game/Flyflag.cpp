/*
 * Plays a banner as a chain of tweens: the background rises and drops while the word falls in, and
 * on a win the stars fly in once the background rests. Each play() takes a new number that its
 * callbacks carry, so a callback from an earlier play, or from one ended by dispose(), finds a
 * different number and starts nothing.
 */
#include "game/view/game/Flyflag.h"

#include "frame/g.h"
#include "engine/tween/TweenManager.h"
#include "game/view/ScreenServices.h"
#include "game/view/game/ResultKeys.h"

namespace view::battle {

namespace keys = resultkeys;

std::shared_ptr<Flyflag> Flyflag::create() {
  auto flag = std::shared_ptr<Flyflag>(new Flyflag());
  flag->setName("flyflag");
  flag->background_ = rt::Bitmap::create();
  flag->background_->setName("flagBackground");
  flag->word_ = rt::Bitmap::create();
  flag->word_->setName("flagWord");
  return flag;
}

void Flyflag::play(int32_t type, int32_t star) {
  flagType = type;
  flagStar = star;
  const unsigned play = ++play_;
  auto& tweens = frame::g::tweens();
  const bool win = type == WIN;
  if (!win) dropStars();
  background_->setBitmapData(services().picture(win ? keys::kPicWinBg : keys::kPicLoseBg));
  word_->setBitmapData(services().picture(win ? keys::kPicWinWord : keys::kPicLoseWord));
  if (win) {
    // Stars light from the left: 2 earned gives lit, lit, grey. The pictures are set here, but
    // landStars() puts the stars on the display.
    const bool lit[3] = {star >= 1, star >= 2, star == 3};
    for (size_t i = 0; i < stars_.size(); ++i) {
      if (!stars_[i]) stars_[i] = rt::Bitmap::create();
      stars_[i]->setName("star" + std::to_string(i));
      stars_[i]->setBitmapData(services().picture(lit[i] ? keys::kPicStarLit : keys::kPicStarGrey));
    }
  }

  tweens.killTweensOf(background_);
  tweens.killTweensOf(word_);
  background_->setX(kBgX);
  background_->setY(kBgStartY);
  background_->setAlpha(0);
  addChild(background_);
  word_->setX(kWordX);
  word_->setY(kWordStartY);
  word_->setAlpha(1);
  addChild(word_);

  // The background rises for 0.5 s and drops for 0.1 s. The word waits 0.4 s and takes two steps
  // of 0.1 s, so both come to rest at about 0.6 s.
  rt::TweenVars rise;
  rise.set("y", kBgRiseY).set("alpha", 1);
  rise.onComplete = tap([this, play] {
    if (play_ != play) return;
    rt::TweenVars drop;
    drop.set("y", kBgRestY);
    drop.onComplete = tap([this, play] {
      if (play_ == play && flagType == WIN) landStars(play);
    });
    frame::g::tweens().to(background_, kBgDropSeconds, std::move(drop));
  });
  tweens.to(background_, kBgRiseSeconds, std::move(rise));

  rt::TweenVars fall;
  fall.set("y", kWordDropY);
  fall.delay = kWordDelay;
  fall.onComplete = tap([this, play] {
    if (play_ != play) return;
    rt::TweenVars rest;
    rest.set("y", kWordRestY);
    frame::g::tweens().to(word_, kWordStepSeconds, std::move(rest));
  });
  tweens.to(word_, kWordStepSeconds, std::move(fall));
}

void Flyflag::landStars(unsigned play) {
  for (size_t i = 0; i < stars_.size(); ++i) {
    const auto& star = stars_[i];
    if (!star) continue;
    star->setScaleX(kStarStartScale);
    star->setScaleY(kStarStartScale);
    star->setX(kStarStartX[i]);
    star->setY(kStarStartY);
    addChild(star);
    rt::TweenVars land;
    land.set("x", kStarRestX[i]).set("y", kStarRestY).set("scaleX", 1).set("scaleY", 1);
    land.delay = kStarDelay[i];
    land.ease = rt::Ease::quartIn();
    frame::g::tweens().to(star, kStarSeconds, std::move(land));
  }
  (void)play;
}

void Flyflag::dropStars() {
  for (auto& star : stars_) {
    if (!star) continue;
    // The tween is ended before the reference goes, so nothing keeps moving a star that was taken
    // down.
    frame::g::tweens().killTweensOf(star);
    if (auto p = star->parent()) p->removeChild(star);
    star->setBitmapData(nullptr);
    star.reset();
  }
}

void Flyflag::dispose() {
  flagType = -1;
  // The new number disarms pending callbacks. The background and word objects are kept, only
  // emptied, because play() uses them without making them again.
  ++play_;
  for (auto* part : {&background_, &word_}) {
    frame::g::tweens().killTweensOf(*part);
    if (auto p = (*part)->parent()) p->removeChild(*part);
    (*part)->setBitmapData(nullptr);
  }
  dropStars();
}

}  // namespace view::battle
