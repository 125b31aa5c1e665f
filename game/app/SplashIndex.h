#pragma once
// The splash: the first thing on the display. It fills the root with black, shows the background, logo,
// top strip, corner logo and a four-frame animation that drops in and grows, starts the main program when
// the background has arrived (or failed to), hands its own root over to the main program, and takes
// itself down when the main program asks, 25,000 ms or 600 frames after the main program arrived, or at a
// tap on the splash, whichever comes first. It uses only the display runtime, its own picture loader and
// the tween service.
//
// EXAMPLE (client/Startup.cpp):
//   auto splash = app::SplashIndex::create(loop, tweens, [&] { return app::MainFrameMobile::create(...); });
//   stage.addChild(splash);   // the pictures load; the main program follows the background

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Sprite.h"
#include "engine/display/Timer.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Function.h"

namespace app {

// One picture of the installation, read and decoded once. On success `done` runs once with the picture;
// on a read or decode error only `failed` runs (when given).
class SplashPicture : public std::enable_shared_from_this<SplashPicture> {
 public:
  using Done = std::function<void(std::shared_ptr<rt::BitmapData>)>;
  static std::shared_ptr<SplashPicture> load(rt::FrameLoop& loop, const std::string& path, Done done,
                                             std::function<void()> failed = nullptr);

 private:
  Done done_;
  std::function<void()> failed_;
};

// A frame animation whose position is its registration point: each frame's image is drawn at the
// registration point plus that frame's offset times the current scale. Setting the scale keeps the drawn
// image where it is, so the registration point read afterwards moves.
class BitmapMovieMin : public std::enable_shared_from_this<BitmapMovieMin> {
 public:
  static std::shared_ptr<BitmapMovieMin> create(rt::FrameLoop& loop);
  ~BitmapMovieMin();

  const std::shared_ptr<rt::Bitmap>& display() const { return bitmap_; }
  void pushFrame(int index, double offsetX, double offsetY, std::shared_ptr<rt::BitmapData> image);
  int frameCount() const;
  void play(int displayFramesPerImage);
  void dispose();

  double x() const;
  double y() const;
  void setX(double v);
  void setY(double v);
  void setScale(double s);
  double scale() const { return bitmap_->scaleX(); }
  int id() const { return id_; }

 private:
  explicit BitmapMovieMin(rt::FrameLoop& loop) : loop_(loop), bitmap_(rt::Bitmap::create()) {}
  struct Frame {
    double x = 0;
    double y = 0;
    std::shared_ptr<rt::BitmapData> image;
  };
  void show(int index);
  const Frame* current() const;

  rt::FrameLoop& loop_;
  std::shared_ptr<rt::Bitmap> bitmap_;
  std::map<int, Frame> frames_;
  int fps_ = 1;
  int counter_ = 0;
  int id_ = 0;
  rt::Subscription tick_;
};

class SplashIndex : public rt::Sprite {
  RT_CLASS(SplashIndex, rt::Sprite, "Index")

 public:
  // Makes the main program and returns its root display object.
  using StartMain = std::function<std::shared_ptr<rt::DisplayObject>()>;

  // Publishes itself as the application root; starts when placed on the stage.
  static std::shared_ptr<SplashIndex> create(rt::FrameLoop& loop, rt::TweenManager& tweens, StartMain startMain);
  ~SplashIndex() override;

  // Starts the main program; only the first call does anything.
  void reLoadConfig();
  // Takes the splash down; a second call does nothing.
  void clearIndex();

  bool isLoad() const { return isLoad_; }
  bool isDel() const { return isDel_; }
  double containerScale() const { return scale_; }
  const std::shared_ptr<rt::Sprite>& mcInfo() const { return mcInfo_; }
  const std::shared_ptr<BitmapMovieMin>& pao() const { return pao_; }
  const std::shared_ptr<rt::Bitmap>& logoTopRight() const { return logoTopRight_; }
  int paoNum() const { return paoNum_; }
  int framesSinceMain() const { return num_; }

  // The container scale of a stage `w` pixels wide.
  static double scaleFor(double w);

  static constexpr double kClearAfterMs = 25000;
  static constexpr int kClearAfterFrames = 600;

 private:
  SplashIndex(rt::FrameLoop& loop, rt::TweenManager& tweens, StartMain startMain);
  void init();
  void picture(const std::string& path, std::function<void(std::shared_ptr<rt::BitmapData>)> place,
               std::function<void()> failed = nullptr);
  void startAnimation();
  void mainArrived(const std::shared_ptr<rt::DisplayObject>& main);

  rt::FrameLoop& loop_;
  rt::TweenManager& tweens_;
  StartMain startMain_;
  double w_ = 0;
  double h_ = 0;
  double scale_ = 1;
  std::shared_ptr<rt::Sprite> mcInfo_;
  std::shared_ptr<rt::Bitmap> bg_;
  std::shared_ptr<rt::Bitmap> top_;
  std::shared_ptr<rt::Bitmap> logo_;
  std::shared_ptr<rt::Bitmap> logoTopRight_;
  std::shared_ptr<BitmapMovieMin> pao_;
  int paoNum_ = 0;
  bool isLoad_ = false;
  bool isDel_ = false;
  bool started_ = false;
  int num_ = 0;
  std::vector<std::shared_ptr<SplashPicture>> pictures_;
  std::shared_ptr<rt::Timer> timer_;
  rt::Function timerTick_;
  rt::Function addedToStage_;
  rt::Function frameCounter_;
  rt::Function tap_;
};

}  // namespace app
