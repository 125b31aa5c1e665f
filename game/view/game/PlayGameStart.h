#pragma once
// PlayGameStart: the wave banner. Before the first round of a wave it shows the wave number between two
// sweeping animations and a burst, then leaves and calls back; the replay then starts the round.
//
// EXAMPLE:
//   start_ = PlayGameStart::create(host);
//   start_->play(wave, then);   // `then` runs once, after the burst, if the replay still stands
//
// Its tweens run on the tween service directly, so the banner takes the same time at every battle speed.
// A missing animation is left out: the missing sweeps still take their time, a missing burst counts as
// ended. The callback runs once per play, after the burst has ended and the wave text has shown.

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/game/PlayGameHost.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}  // namespace ui

namespace view::battle {

class PlayGameStart : public rt::Sprite, public ViewObject {
  RT_CLASS(PlayGameStart, rt::Sprite, "view.game.PlayGameStart")

 public:
  static std::shared_ptr<PlayGameStart> create(std::weak_ptr<PlayGameHost> host);

  static constexpr double kSideStart = 300, kSweepSeconds = 0.37, kFadeSeconds = 0.15;
  static constexpr double kTextStartY = 30, kTextInSeconds = 0.15, kTextOutX = 100, kTextOutSeconds = 0.2;
  static constexpr int kMovieFps = 12;
  // The movies of the sweep's sides and of the burst behind the wave's number.
  static constexpr const char* kSideMovie = "assets/movie/view.game.effect.Other_No2.as3Movie";
  static constexpr const char* kBurstMovie = "assets/movie/view.game.effect.Other_No3.as3Movie";

  // The text shown for a wave: the wave text with its number spelt digit by digit.
  static std::string waveText(int num);

  void play(int num, std::function<void()> method);

  std::shared_ptr<ui::BitmapText> tx_bitmap;
  std::function<void()> method;
  std::shared_ptr<ui::BitmapMovie> ml, mr, mb;

 protected:
  PlayGameStart() = default;

 private:
  void onSweptIn(unsigned play);
  void onFaded(unsigned play);
  void onBurstEnded(unsigned play);
  void slideOut(unsigned play);
  void finish(unsigned play);
  std::shared_ptr<ui::BitmapMovie> movie(const char* path);
  void drop(std::shared_ptr<ui::BitmapMovie>& m);

  std::weak_ptr<PlayGameHost> host_;
  unsigned play_ = 0;
  bool burstEnded_ = false, textShown_ = false, slidingOut_ = false;
};

}  // namespace view::battle
