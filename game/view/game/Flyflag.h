#pragma once
// Flyflag: the banner every result screen shows: an animated victory banner with three stars, lit by the
// stars earned, or a defeat banner without stars. The user adds it to its display, places it and disposes
// it before the next play; a disposed banner can play again.
//
// EXAMPLE:
//   banner_ = Flyflag::create();
//   addChild(banner_);
//   banner_->play(Flyflag::WIN, battle.curInstQuality);
//   ...
//   banner_->dispose();
//
// Its motions run on the tween service directly (not the shared queue), so they take the same time at
// every battle speed. Tween callbacks of a play that was disposed do nothing.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"

namespace view::battle {

class Flyflag : public rt::Sprite, public ViewObject {
  RT_CLASS(Flyflag, rt::Sprite, "view.game.Flyflag")

 public:
  static constexpr int32_t WIN = 1;
  static constexpr int32_t LOSE = 0;

  static std::shared_ptr<Flyflag> create();

  void play(int32_t type, int32_t star = 0);
  void dispose();

  int32_t flagType = -1;
  int32_t flagStar = 0;

  const std::shared_ptr<rt::Bitmap>& word() const { return word_; }
  // Left, middle and right; null outside a WIN play.
  const std::array<std::shared_ptr<rt::Bitmap>, 3>& stars() const { return stars_; }

  // Layout of the motions, in the banner's coordinates.
  static constexpr double kBgX = -187, kBgStartY = 72, kBgRiseY = -88, kBgRestY = -28;
  static constexpr double kBgRiseSeconds = 0.5, kBgDropSeconds = 0.1;
  static constexpr double kWordX = -45, kWordStartY = -178, kWordDropY = -89, kWordRestY = -58;
  static constexpr double kWordDelay = 0.4, kWordStepSeconds = 0.1;
  static constexpr double kStarStartY = -28, kStarRestY = 42, kStarStartScale = 5, kStarSeconds = 0.3;
  static constexpr double kStarStartX[3] = {-238, -73, 101};
  static constexpr double kStarRestX[3] = {-65, -2, 59};
  static constexpr double kStarDelay[3] = {0, 0.4, 0.6};

 protected:
  Flyflag() = default;

 private:
  void dropStars();
  void landStars(unsigned play);

  std::shared_ptr<rt::Bitmap> background_, word_;
  std::array<std::shared_ptr<rt::Bitmap>, 3> stars_;
  unsigned play_ = 0;  // bumped by every play and dispose
};

}  // namespace view::battle
