/*
 * Steps through a list of bitmaps by keeping one at a time in the container. The play and step
 * methods and the registered tick() all go through show(), which checks the frame number and swaps
 * the child. While playing, tick_ is registered with the event manager, so playing_ and that
 * registration change together in setIsPlaying().
 */
#include "ui/language/LanguageImgMovie.h"

#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "engine/value/Errors.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "ui/display/DisplayMouseEvent.h"
#include "ui/language/LanguageManage.h"

namespace ui {

std::shared_ptr<LanguageImgMovie> LanguageImgMovie::create(frame::MuroFrame& frame, LanguageManage& manage,
                                                          double rate, const std::vector<std::string>& ids) {
  auto movie = std::shared_ptr<LanguageImgMovie>(new LanguageImgMovie(frame));
  // Bound weakly, so the event manager's copy does not keep the movie alive.
  movie->tick_ = rt::bindWeak(movie, &LanguageImgMovie::tick);
  for (const auto& id : ids) {
    LanguageImgItem item;
    item.bitmap = rt::Bitmap::create();
    manage.setBitmap(item.bitmap, id);
    movie->frames_.push_back(std::move(item));
  }
  if (rate > 0) movie->setFPS(rate);
  movie->updateMouse();
  return movie;
}

LanguageImgMovie::~LanguageImgMovie() { unregisterTick(); }

void LanguageImgMovie::registerTick() {
  tickRate_ = rate_;
  if (rate_ == 0) frame_.event().addEnterFrame(tick_).release();
  else frame_.event().addFPSEnterFrame(rate_, tick_).release();
}

void LanguageImgMovie::unregisterTick() {
  // Both kinds are removed because setFPS() changes rate_ before calling this, so rate_ no longer
  // tells which one was registered.
  frame_.event().removeEnterFrame(tick_);
  frame_.event().removeFPSMethod(tick_);
}

void LanguageImgMovie::setIsPlaying(bool on) {
  if (on == playing_) return;
  playing_ = on;
  if (on) registerTick();
  else unregisterTick();
}

void LanguageImgMovie::show(int n) {
  if (n < 1 || n > totalFrames()) {
    // Stopping before the throw keeps a playing movie from raising again on the next tick. With no
    // frames, any n ends here.
    stop();
    throw rt::RangeError("代码出问题了");
  }
  removeChildren();
  addChild(frames_[static_cast<size_t>(n - 1)].bitmap);
  current_ = n;
}

void LanguageImgMovie::gotoPlay(int frame, int loops, std::function<void()> completion, int restFrame) {
  show(frame);
  loops_ = loops;
  completion_ = std::move(completion);
  restFrame_ = restFrame;
  play();
}

void LanguageImgMovie::tick() {
  const int from = current_;
  int next = current_ + 1;
  if (from >= totalFrames()) {
    next = 1;
    // With 3 frames and loops 2, the first wrap lowers the count to 1 and goes on at frame 1; the
    // second lowers it to 0 and ends the run. A count of 0 skips this and plays until stopped.
    if (loops_ > 0 && --loops_ == 0) {
      show(1);
      stop();
      auto done = std::move(completion_);
      // Emptied before the call, so a completion set during it is not lost.
      completion_ = nullptr;
      if (done) done();
      if (restFrame_ != -1) show(restFrame_);
      return;
    }
  }
  show(next);
}

void LanguageImgMovie::nextFrame() {
  show(current_ >= totalFrames() ? 1 : current_ + 1);
  stop();
}

void LanguageImgMovie::prevFrame() {
  show(current_ <= 1 ? totalFrames() : current_ - 1);
  stop();
}

void LanguageImgMovie::setFPS(double rate) {
  double stored = rate;
  if (auto root = frame_.bridge().swfRoot().nativeRef<rt::DisplayObject>()) {
    // At a stage rate of 30, setFPS(30) stores 0; without a stage the number is kept as given.
    if (auto stage = root->stage(); stage && stage->frameRate() == rate) stored = 0;
  }
  if (stored == rate_) return;
  rate_ = stored;
  if (playing_) {
    unregisterTick();
    registerTick();
  }
}

void LanguageImgMovie::dispose() {
  stop();
  completion_ = nullptr;
  // A completion that disposes the movie returns into tick(), which must then find no rest frame
  // to show.
  restFrame_ = -1;
  removeChildren();
  frames_.clear();
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

void LanguageImgMovie::updateMouse() {
  const bool on = DisplayMouseEvent::searchThisAddChild(this);
  setMouseEnabled(on);
  setMouseChildren(on);
}

void LanguageImgMovie::addEventListener(std::string_view type, rt::Function listener, bool useCapture, int priority,
                                        bool useWeakReference) {
  rt::Sprite::addEventListener(type, std::move(listener), useCapture, priority, useWeakReference);
  updateMouse();
}

void LanguageImgMovie::removeEventListener(std::string_view type, const rt::Function& listener, bool useCapture) {
  rt::Sprite::removeEventListener(type, listener, useCapture);
  updateMouse();
}

}  // namespace ui
