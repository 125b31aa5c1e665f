#pragma once
// BitmapMovie: plays a frame list (one image item per frame) as one pooled bitmap that swaps its pixel
// data and places each frame by its offset from the animation's registration point. It never frees a
// frame list or an image: lists belong to the movie cache, the data pack or the screen that built them.
//
// Timing: rate 0 advances once per display frame (g::event().addEnterFrame); any other rate rides the
// framework's rate callbacks. Counted plays end by themselves, call their end callback once and may go on
// with a follow-on label; the callback may dispose the movie or start another play.
//
// EXAMPLE:
//   auto arrow = ui::BitmapMovie::instance(frames, 12);
//   arrow->gotoPlay(rt::Value(1), 1, rt::makeFunction([] { ... }));   // one pass, then the callback

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "frame/factory/IFactory.h"
#include "ui/display/BitmapPools.h"
#include "ui/display/DisplaySource.h"

namespace ui {

class BitmapMovie : public rt::Bitmap, public frame::IFactory {
  RT_CLASS(BitmapMovie, rt::Bitmap, "cn.zuv.display.speed.BitmapMovie")

 public:
  // A frame list, or a clip class or instance rasterised once through the movie cache; null otherwise.
  static std::shared_ptr<BitmapMovie> create(const std::shared_ptr<BitmapMovieData>& info, int fps = -1);
  static std::shared_ptr<BitmapMovie> create(const DisplaySource& clip, int fps = -1, bool directBitData = false);
  static std::shared_ptr<BitmapMovie> instance(const std::shared_ptr<BitmapMovieData>& bitmapdata = nullptr,
                                               int fps = -1);
  static void recover(const std::shared_ptr<BitmapMovie>& o);
  static void clear(const std::shared_ptr<BitmapMovie>& o);
  static uint32_t __m();
  static void set__m(uint32_t capacity);

  void setInfo(const std::shared_ptr<BitmapMovieData>& bitmapdata, int fps = -1);
  const std::shared_ptr<BitmapMovieData>& movieData() const { return movieData_; }

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return movieData_ ? int(movieData_->data.size()) : 0; }
  std::string currentLabel() const;
  std::string currentFrameLabel() const;

  bool isPlaying() const { return isPlaying_; }
  void setIsPlaying(bool playing);
  int FPS() const { return fps_; }
  void setFPS(int fps);
  void play() { setIsPlaying(true); }
  void stop() { setIsPlaying(false); }

  // A scene is a frame number (a number or the text of one) or a frame label.
  void gotoAndStop(const rt::Value& scene = rt::Value::null());
  void gotoAndPlay(const rt::Value& scene = rt::Value::null());
  void gotoPlay(const rt::Value& scene, int loop = 0, rt::Function method = {}, std::string overPlayLabel = "",
                bool stopInBegin = true);
  void gotoAndPlayLabel(const std::string& labelName, int loop = 0, rt::Function method = {},
                        std::string overPlayLabel = "", bool stopInBegin = true);
  void nextFrame();
  void prevFrame();

  double x() const;
  double y() const;
  void setX(double v);
  void setY(double v);
  double scaleX() const;
  double scaleY() const;
  void setScaleX(double v);
  void setScaleY(double v);

  std::string playLabel;
  bool autoUpdateUI = true;
  int playLoop() const { return playLoop_; }

  void recover() override;
  void dispose() override;

  // One advance of the play (the timing source's tick); public for the timing sources.
  void advance();

 protected:
  BitmapMovie() : rt::Bitmap(rt::PixelSnapping::Auto, false) {}

 private:
  void registerStep(int rate);
  void unregisterStep(int rate);
  void showFrame(int n);
  // The last frame whose frameLabel equals the label; 0 when none.
  int frameOfLabel(const std::string& label) const;
  // 0 for an unknown label or an empty list.
  int resolve(const rt::Value& scene) const;
  int nextInLabel(int from, bool logMiss);
  void endPlay(int endFrame);
  double offsetSign() const;

  std::shared_ptr<BitmapMovieData> movieData_;
  std::shared_ptr<BitmapDataItem> item_;
  int currentFrame_ = 1;
  bool isPlaying_ = false;
  int fps_ = 0;
  int playLoop_ = 0;
  bool stopInBegin_ = true;
  rt::Function method_;
  std::string overPlayLabel_;
  rt::Function step_;
};

}  // namespace ui
