/*
 * Plays a list of pre-drawn frames in a Bitmap, with movies taken from and returned to a shared
 * pool. While a movie plays, its step is registered with the event manager, and each tick runs
 * advance, which picks the next frame and hands it to showFrame. When a counted play runs out,
 * endPlay stops the movie, runs the callback and may start a follow-up label. The underlying
 * Bitmap's position and scale include the frame's offset and the data's own scale, which the
 * accessors here take out again.
 */
#include "ui/display/BitmapMovie.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/factory/FactoryLib.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "ui/display/BitmapMovieLib.h"
#include "ui/display/FBitmapReset.h"
#include "ui/display/MovieClipTool.h"

namespace ui {
namespace {

frame::FactoryLib& pool() {
  static frame::FactoryLib lib(20);
  return lib;
}

void frameLog(const std::string& text) { frame::g::log().pushLog(nullptr, frame::LogType::_Frame, text); }

// The stage frame rate of the published root; 0 while the root is not on a stage.
double stageFrameRate() {
  auto root = frame::g::bridge().swfRoot().nativeRef<rt::DisplayObject>();
  auto stage = root ? root->stage() : nullptr;
  return stage ? stage->frameRate() : 0;
}

// The number of frames nextInLabel looks at before it gives up.
constexpr int kLabelSearchLimit = 200;

}  // namespace

std::shared_ptr<BitmapMovie> BitmapMovie::create(const std::shared_ptr<BitmapMovieData>& info, int fps) {
  if (!info) {
    frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.display.speed.BitmapMovie"), frame::LogType::_ErrorLog,
                            "BitmapMovie.create 需要影片剪辑类或实例,收到:null");
    return nullptr;
  }
  return instance(info, fps);
}

std::shared_ptr<BitmapMovie> BitmapMovie::create(const DisplaySource& clip, int fps, bool directBitData) {
  if (clip.empty()) {
    frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.display.speed.BitmapMovie"), frame::LogType::_ErrorLog,
                            "BitmapMovie.create 需要影片剪辑类或实例,收到:null");
    return nullptr;
  }
  auto list = BitmapMovieLib::getBitmap(clip, true, directBitData);
  if (!list) {
    frame::g::log().pushLog(frame::LogSource::ofClass("cn.zuv.display.speed.BitmapMovie"), frame::LogType::_Warning,
                            "BitmapMovie.create 未获取到位图数据");
    return nullptr;
  }
  return instance(list, fps);
}

// The step is bound once, when a movie is first made, and stays with it through the pool. The
// binding is weak, so a registered step does not keep the movie alive.
std::shared_ptr<BitmapMovie> BitmapMovie::instance(const std::shared_ptr<BitmapMovieData>& bitmapdata, int fps) {
  auto movie = pool().instanceAs<BitmapMovie>();
  if (!movie) {
    movie = std::shared_ptr<BitmapMovie>(new BitmapMovie());
    movie->step_ = rt::bindWeak(movie, &BitmapMovie::advance);
  }
  if (bitmapdata) movie->setInfo(bitmapdata, fps);
  return movie;
}

// Playing is switched off first, while fps_ still names the rate the step was registered under.
// With the item and data gone before resetBitmap, the accessors no longer apply a frame offset or
// data scale.
void BitmapMovie::clear(const std::shared_ptr<BitmapMovie>& o) {
  if (!o) return;
  o->setIsPlaying(false);
  o->currentFrame_ = 1;
  o->item_.reset();
  o->method_ = {};
  o->overPlayLabel_.clear();
  o->movieData_.reset();
  resetBitmap(*o);
}

void BitmapMovie::recover(const std::shared_ptr<BitmapMovie>& o) {
  if (!o) return;
  clear(o);
  pool().recover(o);
}

uint32_t BitmapMovie::__m() { return pool().length(); }
void BitmapMovie::set__m(uint32_t capacity) { pool().setLength(capacity); }

void BitmapMovie::recover() { recover(sharedAs(this)); }

void BitmapMovie::dispose() {
  // Holds the movie through removeChild, which may drop the last other reference to it.
  auto self = sharedAs(this);
  if (auto p = parent()) p->removeChild(self);
  recover(self);
}

void BitmapMovie::setInfo(const std::shared_ptr<BitmapMovieData>& bitmapdata, int fps) {
  // The scale is read under the old data and written back under the new, so the caller sees no
  // change. With a Bitmap scale of 2 and a data scale going from 1 to 0.5, the caller's scale is
  // 2, and the Bitmap scale becomes 2 * 0.5 = 1.
  const double sx = scaleX(), sy = scaleY();
  movieData_ = bitmapdata;
  setScaleX(sx);
  setScaleY(sy);
  // A shorter list than the frame shown would index past its end: stand on its last frame instead.
  currentFrame_ = std::clamp(currentFrame_, 1, std::max(1, totalFrames()));
  gotoAndStop(rt::Value(currentFrame_));
  if (fps > 0) setFPS(fps);
}

std::string BitmapMovie::currentLabel() const {
  if (currentFrame_ < 1 || currentFrame_ > totalFrames()) return {};
  const auto& f = movieData_->data[size_t(currentFrame_ - 1)];
  return f ? f->label : std::string();
}

// frameLabel is what frameOfLabel matches when jumping; label is what nextInLabel follows during
// play.
std::string BitmapMovie::currentFrameLabel() const {
  if (currentFrame_ < 1 || currentFrame_ > totalFrames()) return {};
  const auto& f = movieData_->data[size_t(currentFrame_ - 1)];
  return f ? f->frameLabel : std::string();
}

// Rate 0 means a step on each enter-frame event; another rate goes to the event manager's FPS
// list. unregisterStep must be given the same rate to find the step again.
void BitmapMovie::registerStep(int rate) {
  if (rate == 0) frame::g::event().addEnterFrame(step_).release();
  else frame::g::event().addFPSEnterFrame(rate, step_, autoUpdateUI).release();
}

void BitmapMovie::unregisterStep(int rate) {
  if (rate == 0) frame::g::event().removeEnterFrame(step_);
  else frame::g::event().removeFPSEnterFrame(rate, step_);
}

void BitmapMovie::setIsPlaying(bool playing) {
  if (playing) registerStep(fps_);
  else unregisterStep(fps_);
  isPlaying_ = playing;
}

void BitmapMovie::setFPS(int fps) {
  if (fps == fps_) return;
  const double stageRate = stageFrameRate();
  if (stageRate <= 0) {
    frameLog("BitmapMovie 设置FPS前,请先设置 g.bridge.swfRoot 并将其添加到舞台!");
    return;
  }
  // Negative rates are refused like a missing one.
  if (fps < 0) return;
  // A rate equal to the rounded stage rate is stored as 0, the plain enter-frame case. On a stage
  // running at 24, setFPS(24) stores 0 and setFPS(12) stores 12.
  const int stored = fps == int(std::lround(stageRate)) ? 0 : fps;
  if (stored == fps_) return;
  if (isPlaying_) {
    // The step has to leave its old list before fps_ changes.
    unregisterStep(fps_);
    fps_ = stored;
    registerStep(fps_);
  } else {
    fps_ = stored;
  }
}

// At half a turn the frame's offset points the other way, so its sign flips.
double BitmapMovie::offsetSign() const { return rt::Bitmap::rotation() == 180 || rt::Bitmap::rotation() == -180 ? -1 : 1; }

// Gives the position without the frame's offset. With the Bitmap at 90, an item offset of -10 and
// scale 1, x is 100, and setX(100) leads back to 90.
double BitmapMovie::x() const {
  return item_ ? rt::Bitmap::x() - offsetSign() * item_->x * rt::Bitmap::scaleX() : rt::Bitmap::x();
}
double BitmapMovie::y() const {
  return item_ ? rt::Bitmap::y() - offsetSign() * item_->y * rt::Bitmap::scaleY() : rt::Bitmap::y();
}
void BitmapMovie::setX(double v) {
  const double own = item_ ? v + offsetSign() * item_->x * rt::Bitmap::scaleX() : v;
  if (own != rt::Bitmap::x()) rt::Bitmap::setX(own);
}
void BitmapMovie::setY(double v) {
  const double own = item_ ? v + offsetSign() * item_->y * rt::Bitmap::scaleY() : v;
  if (own != rt::Bitmap::y()) rt::Bitmap::setY(own);
}
double BitmapMovie::scaleX() const {
  return movieData_ && movieData_->scaleX != 0 ? rt::Bitmap::scaleX() / movieData_->scaleX : rt::Bitmap::scaleX();
}
double BitmapMovie::scaleY() const {
  return movieData_ && movieData_->scaleY != 0 ? rt::Bitmap::scaleY() / movieData_->scaleY : rt::Bitmap::scaleY();
}
void BitmapMovie::setScaleX(double v) {
  if (!movieData_) return rt::Bitmap::setScaleX(v);
  // The offset grows with the scale, so the position is read before the change and applied again
  // after it. With x at 100 and an offset of -10, going from Bitmap scale 1 to 2 moves the Bitmap
  // from 90 to 80.
  const double keep = x();
  rt::Bitmap::setScaleX(v * movieData_->scaleX);
  setX(keep);
}
void BitmapMovie::setScaleY(double v) {
  if (!movieData_) return rt::Bitmap::setScaleY(v);
  const double keep = y();
  rt::Bitmap::setScaleY(v * movieData_->scaleY);
  setY(keep);
}

void BitmapMovie::showFrame(int n) {
  if (n < 1 || n > totalFrames()) return;
  currentFrame_ = n;
  // Read while item_ is still the old frame's, then written back under the new offset, so frames
  // cut to different bounds stay in place. For x at 100, offsets of -10 and then -4 put the Bitmap
  // at 90 and then 96.
  const double px = item_ ? x() : 0, py = item_ ? y() : 0;
  const auto& frame = movieData_->data[size_t(n - 1)];
  item_ = frame ? frame->data : nullptr;
  auto data = item_ ? item_->bitmapData() : nullptr;
  // A frame without an image leaves the previous picture on show, although currentFrame_ has moved
  // on.
  if (data && data != bitmapData()) {
    setBitmapData(data);
    setX(px);
    setY(py);
  }
}

// Searches from the end, so of several frames with the same frameLabel the last one wins. 0 means
// there is none.
int BitmapMovie::frameOfLabel(const std::string& label) const {
  for (int i = totalFrames(); i >= 1; --i) {
    const auto& f = movieData_->data[size_t(i - 1)];
    if (f && f->frameLabel == label) return i;
  }
  return 0;
}

// A value that gives no frame number is looked up as a label; 0 tells the caller that neither
// worked.
int BitmapMovie::resolve(const rt::Value& scene) const {
  const int n = MovieClipTool::frameNumberOf(scene);
  if (n != 0) return n;
  return frameOfLabel(scene.toString());
}

// Drops the pending callback, follow-up label and loop count before anything else, even if the
// target is then not found. A null target stops on the current frame.
void BitmapMovie::gotoAndStop(const rt::Value& scene) {
  method_ = {};
  overPlayLabel_.clear();
  playLoop_ = 0;
  if (scene.isNullish()) return stop();
  const int n = resolve(scene);
  if (n == 0) {
    frameLog("gotoAndStop" + scene.toString() + "的幀!");
    return;
  }
  // Numbers out of range go to the nearest end: frame 99 of 10 shows frame 10.
  showFrame(std::clamp(n, 1, std::max(1, totalFrames())));
  stop();
}

void BitmapMovie::gotoAndPlay(const rt::Value& scene) {
  method_ = {};
  overPlayLabel_.clear();
  playLoop_ = 0;
  if (scene.isNullish()) return play();
  const int n = resolve(scene);
  if (n == 0) {
    frameLog("gotoAndPlay未在资源里找到名称为" + scene.toString() + "的幀!");
    return;
  }
  showFrame(std::clamp(n, 1, std::max(1, totalFrames())));
  play();
}

void BitmapMovie::gotoPlay(const rt::Value& scene, int loop, rt::Function method, std::string overPlayLabel,
                           bool stopInBegin) {
  // Must come before the fields below are set, because it clears the callback, follow-up label and
  // loop count.
  gotoAndStop(scene);
  method_ = std::move(method);
  // A frame number leaves playLabel empty, so play runs through the whole movie; a label keeps it
  // to that label's frames.
  playLabel = MovieClipTool::frameNumberOf(scene) != 0 ? std::string() : scene.toString();
  overPlayLabel_ = std::move(overPlayLabel);
  playLoop_ = loop;
  stopInBegin_ = stopInBegin;
  play();
}

void BitmapMovie::gotoAndPlayLabel(const std::string& labelName, int loop, rt::Function method,
                                   std::string overPlayLabel, bool stopInBegin) {
  method_ = std::move(method);
  overPlayLabel_ = std::move(overPlayLabel);
  stopInBegin_ = stopInBegin;
  const int n = frameOfLabel(labelName);
  if (n == 0) {
    frameLog("未在资源里找到名称为" + labelName + "的幀!");
    return;
  }
  playLabel = labelName;
  // advance counts down only from values above 0, so a loop of 0 repeats without an end.
  playLoop_ = loop;
  showFrame(n);
  play();
}

void BitmapMovie::nextFrame() {
  method_ = {};
  overPlayLabel_.clear();
  playLoop_ = 0;
  playLabel.clear();
  // Wraps from the last frame to the first, whereas prevFrame stays on frame 1.
  showFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
  stop();
}

void BitmapMovie::prevFrame() {
  method_ = {};
  overPlayLabel_.clear();
  playLoop_ = 0;
  playLabel.clear();
  showFrame(currentFrame_ > 1 ? currentFrame_ - 1 : 1);
  stop();
}

// Steps forward from the frame after the given one, wrapping at the end, until a frame's label
// equals playLabel. With 6 frames and the label on 2 to 4, starting from 4 it tries 5, 6 and 1 and
// returns 2. The movie must have at least one frame, which advance checks first.
int BitmapMovie::nextInLabel(int from, bool logMiss) {
  const int total = totalFrames();
  int at = from;
  for (int moves = 1;; ++moves) {
    at = at >= total ? 1 : at + 1;
    if (moves > kLabelSearchLimit) {
      if (logMiss) frameLog("nextFrameInLabel都跑200遍了也没找到名称为:" + playLabel + "的Label!");
      return at;
    }
    const auto& f = movieData_->data[size_t(at - 1)];
    if (f && f->label == playLabel) return at;
  }
}

void BitmapMovie::endPlay(int endFrame) {
  auto self = sharedAs(this);  // the callback may dispose the movie
  showFrame(endFrame);
  playLabel.clear();
  stop();
  if (method_) {
    // The callback is taken out of the field before it runs, so it can start a new play with a
    // callback of its own.
    rt::Function method = std::move(method_);
    method_ = {};
    method();
  }
  // Read after the callback, which can therefore cancel the follow-up, for instance by calling
  // gotoAndStop.
  if (!overPlayLabel_.empty()) {
    const std::string next = std::move(overPlayLabel_);
    overPlayLabel_.clear();
    gotoAndPlayLabel(next);
  }
}

void BitmapMovie::advance() {
  const int total = totalFrames();
  if (total == 0) return stop();
  const int start = currentFrame_;
  if (playLabel.empty()) {
    if (start < total) return showFrame(start + 1);
    // With 5 frames and a count of 2, the first arrival at frame 5 leaves 1 and restarts at frame
    // 1; the second leaves 0 and ends on frame 5, or on frame 1 with stopInBegin_.
    if (playLoop_ > 0 && --playLoop_ == 0) return endPlay(stopInBegin_ ? 1 : start);
    return showFrame(1);
  }
  const std::string noted = currentLabel();
  const int reached = nextInLabel(start, true);
  const auto& f = movieData_->data[size_t(reached - 1)];
  // A loop is complete when the search goes backwards from a frame that already had the label.
  // With the label on 3 to 5, going from 5 to 3 counts, but entering at 3 from an unlabelled frame
  // 6 does not.
  if (playLoop_ > 0 && f && noted == f->label && reached < start) {
    if (--playLoop_ == 0) {
      int first = reached;
      // Searching from the last frame wraps at once, so this finds the label's first frame in the
      // movie.
      if (stopInBegin_) first = nextInLabel(total, true);
      return endPlay(stopInBegin_ ? first : start);
    }
  }
  showFrame(reached);
}

}  // namespace ui
