/*
 * Declares a skin that is usable before its artwork is there: the group, caption and bar exist
 * from create() on, while bitmaps and movie stay null until their pictures arrive. Options enter
 * through reLoadConfig() and the area through stageRectChange(), and both redo the layout. The
 * accessors expose the parts as they stand, so callers must expect null for what has not arrived
 * or was destroyed.
 */
#pragma once
// LoadingSkin: the mobile skin of the full loading screen: background, logos, the bar and the dropping movie.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/BitmapData.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "frame/factory/PooledDisplay.h"
#include "ui/display/BitmapMovie.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/Loading.h"
#include "ui/kit/SkinSprite.h"
#include "ui/kit/VarsBase.h"

namespace lib {
class HTTPMinBitmapData;
}

namespace rt {
// Declared only: barTarget() returns it by value, which a declaration allows for an incomplete
// type, so the .cpp alone needs the full header.
class TweenTarget;
}

namespace ui {

// The constructor is private because the callbacks take weak pointers to the skin, which needs
// shared ownership from the start.
class LoadingSkin : public SkinSprite {
  RT_CLASS(LoadingSkin, SkinSprite, "cn.zuv.muroframe.ui.skinlib.mobile.Loading")

 public:
  // Width of the full bar in pixels, before the group's scale.
  static constexpr int kBarMax = 440;
  // In milliseconds; layout() divides by 1000 for the tween service. As a double it gives 0.2,
  // where an integer would give 0.
  static constexpr double kBarTweenMs = 200;
  // Also sizes kFramePaths and frameIn_. Raising it without adding paths would leave null entries
  // in the array.
  static constexpr int kFrames = 4;
  static constexpr double kFrameX = -174;
  static constexpr double kFrameY = -347;
  static constexpr int kMovieFps = 8;
  static constexpr const char* kBackground = "assets/img/loading_bg.jpg";
  static constexpr std::array<const char*, kFrames> kFramePaths = {
      "assets/img/loading_p0.png", "assets/img/loading_p1.png", "assets/img/loading_p2.png",
      "assets/img/loading_p3.png"};
  static constexpr const char* kTopStrip = "assets/img/loading_add_top.png";
  static constexpr const char* kLogo = "assets/img/logo.png";
  static constexpr const char* kCornerLogo = "assets/img/logo_top_right.png";

  // Starts the eight picture fetches.
  static std::shared_ptr<LoadingSkin> create();

  void reLoadConfig(std::shared_ptr<rt::Object> vars = nullptr) override;
  void stageRectChange() override;
  void destroy() override;

  // The centre group's scale for an area width.
  static double scaleFor(double width);
  // Whole pixels, rounded down and capped at kBarMax; a total of 0 gives 0.
  static int barTargetFor(double loaded, double total);

  const std::shared_ptr<rt::Sprite>& mcInfo() const { return mcInfo_; }
  const std::shared_ptr<rt::TextField>& filename() const { return filename_; }
  const std::shared_ptr<rt::Shape>& bar() const { return bar_; }
  int changeGo() const { return changeGo_; }
  // Redraws the bar at once but stops no tween, so a running one would overwrite the width at its
  // next step.
  void setChangeGo(int width);

  const std::shared_ptr<frame::FBitmap>& background() const { return background_; }
  const std::shared_ptr<frame::FBitmap>& logo() const { return logo_; }
  const std::shared_ptr<frame::FBitmap>& topStrip() const { return topStrip_; }
  const std::shared_ptr<frame::FBitmap>& cornerLogo() const { return cornerLogo_; }
  const std::shared_ptr<BitmapMovie>& movie() const { return movie_; }
  const std::shared_ptr<BitmapMovieData>& movieData() const { return movieData_; }
  // Counts distinct frames; a repeated picture for one index adds nothing.
  int framesArrived() const { return framesArrived_; }
  // The fetches still remembered; empty after destroy.
  const std::vector<std::shared_ptr<lib::HTTPMinBitmapData>>& fetches() const { return fetches_; }

  // The background picture arrives (null: a plain dark picture of the installed size, for screens
  // without the data pack); the backdrop is drawn from now on.
  void backgroundArrived(std::shared_ptr<rt::BitmapData> picture = nullptr);

 private:
  rt::TweenTarget barTarget();
  LoadingSkin() = default;
  void layout();
  void frameArrived(int index, std::shared_ptr<rt::BitmapData> picture);
  void topStripArrived(std::shared_ptr<rt::BitmapData> picture);
  void logoArrived(std::shared_ptr<rt::BitmapData> picture);
  void cornerLogoArrived(std::shared_ptr<rt::BitmapData> picture);
  void startAnimation();
  void dropInDone();
  void fetch(const char* path, std::function<void(LoadingSkin&, std::shared_ptr<rt::BitmapData>)> arrive);

  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::TextField> filename_;
  // Has no parent until layout() first sees non-zero progress numbers.
  std::shared_ptr<rt::Shape> bar_;
  std::shared_ptr<frame::FBitmap> background_, logo_, topStrip_, cornerLogo_;
  // Taken from the pool in create() and handed back in destroy(); null afterwards.
  std::shared_ptr<BitmapMovieData> movieData_;
  // Null until all frames are in, and again after destroy().
  std::shared_ptr<BitmapMovie> movie_;
  std::array<bool, kFrames> frameIn_{};
  int framesArrived_ = 0;
  // The bar width now drawn, which trails the target during a tween. Its address is the tween key.
  int changeGo_ = 0;
  std::vector<std::shared_ptr<lib::HTTPMinBitmapData>> fetches_;
};

}  // namespace ui
