/*
 * Shows a start-up screen while the main program is brought up, then removes it. Being placed on
 * the stage triggers init(), which starts the picture loads; each picture places itself on
 * arrival, in no fixed order. The background's arrival or failure leads through reLoadConfig() to
 * mainArrived(), which adds the main program to this same sprite and arms the frame count, the tap
 * and the timer that end in clearIndex(). Callbacks hold their objects weakly, so work still
 * pending does not keep the splash or its animation alive.
 */
#include "game/app/SplashIndex.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/display/Timer.h"
#include "engine/display/TimerEvent.h"
#include "engine/fs/Directories.h"
#include "engine/render/ImageDecoder.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenVars.h"
#include "engine/value/Bind.h"
#include "frame/g.h"

namespace app {

// --- pictures ---

std::shared_ptr<SplashPicture> SplashPicture::load(rt::FrameLoop& loop, const std::string& path, Done done,
                                                   std::function<void()> failed) {
  auto self = std::make_shared<SplashPicture>();
  self->done_ = std::move(done);
  self->failed_ = std::move(failed);
  // The callbacks see the picture only through this weak pointer, so the caller must keep the
  // returned one: once it is dropped, neither done nor failed runs.
  std::weak_ptr<SplashPicture> weak = self;
  auto fail = [weak] {
    auto s = weak.lock();
    if (!s) return;
    s->done_ = nullptr;
    if (auto f = std::exchange(s->failed_, nullptr)) f();
  };
  std::ifstream in(rt::Directories::current().application / path, std::ios::binary);
  if (!in) {
    // Posted instead of called, so that failed does not run before the caller has received and
    // stored the picture.
    loop.post(fail);
    return self;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  rt::decodeBitmapData(
      std::move(bytes),
      [weak, fail](rt::Result<std::shared_ptr<rt::BitmapData>> result) {
        auto s = weak.lock();
        if (!s) return;
        if (!result.ok()) return fail();
        s->failed_ = nullptr;
        if (auto d = std::exchange(s->done_, nullptr)) d(*result);
      },
      loop);
  return self;
}

// --- the frame animation ---

std::shared_ptr<BitmapMovieMin> BitmapMovieMin::create(rt::FrameLoop& loop) {
  return std::shared_ptr<BitmapMovieMin>(new BitmapMovieMin(loop));
}

BitmapMovieMin::~BitmapMovieMin() = default;

const BitmapMovieMin::Frame* BitmapMovieMin::current() const {
  auto it = frames_.find(id_);
  return it == frames_.end() ? nullptr : &it->second;
}

// Takes the frame's scaled offset off the bitmap's position; setX() is the inverse. With offset
// -174 and scale 1 a bitmap at -174 has its registration point at 0. Without a current frame the
// offset counts as 0.
double BitmapMovieMin::x() const {
  const Frame* f = current();
  return bitmap_->x() - (f ? f->x : 0) * bitmap_->scaleX();
}
double BitmapMovieMin::y() const {
  const Frame* f = current();
  return bitmap_->y() - (f ? f->y : 0) * bitmap_->scaleY();
}
void BitmapMovieMin::setX(double v) {
  const Frame* f = current();
  bitmap_->setX(v + (f ? f->x : 0) * bitmap_->scaleX());
}
void BitmapMovieMin::setY(double v) {
  const Frame* f = current();
  bitmap_->setY(v + (f ? f->y : 0) * bitmap_->scaleY());
}
void BitmapMovieMin::setScale(double s) {
  bitmap_->setScaleX(s);
  bitmap_->setScaleY(s);
}

void BitmapMovieMin::pushFrame(int index, double offsetX, double offsetY, std::shared_ptr<rt::BitmapData> image) {
  // Read before the frame is stored, because a new offset changes what x() returns. With the
  // bitmap at 0 and no frame yet, rx is 0; once a frame with offset -174 is in, x() gives 174 and
  // show() would keep that. Setting rx again moves the bitmap to -174.
  const double rx = x(), ry = y();
  frames_[index] = Frame{offsetX, offsetY, std::move(image)};
  if (index == id_) show(id_), setX(rx), setY(ry);
}

// The highest index plus one, not the number of frames held: with only frame 3 present it is 4,
// and play() shows an empty bitmap for the gaps.
int BitmapMovieMin::frameCount() const { return frames_.empty() ? 0 : frames_.rbegin()->first + 1; }

void BitmapMovieMin::show(int index) {
  // The registration point is read under the old frame and set under the new one, so frames with
  // different offsets do not make the animation jump.
  const double rx = x(), ry = y();
  id_ = index;
  const Frame* f = current();
  bitmap_->setBitmapData(f ? f->image : nullptr);
  setX(rx);
  setY(ry);
}

void BitmapMovieMin::play(int displayFramesPerImage) {
  // fps_ counts display frames per image, not images per second: play(8) moves on at every eighth
  // EnterFrame. The lower bound of 1 keeps the modulo in the tick from dividing by zero.
  fps_ = std::max(1, displayFramesPerImage);
  std::weak_ptr<BitmapMovieMin> weak = weak_from_this();
  tick_ = loop_.onPhase(rt::FramePhase::EnterFrame, [weak] {
    auto s = weak.lock();
    if (!s) return;
    if (++s->counter_ % s->fps_ != 0) return;
    const int count = s->frameCount();
    s->show(count == 0 ? 0 : (s->id_ + 1) % count);
  });
  show(id_);
}

void BitmapMovieMin::dispose() {
  if (auto p = bitmap_->parent()) p->removeChild(bitmap_);
  // Dropping the subscription ends the ticks; bitmap_ itself stays, so display() and the position
  // calls still work afterwards.
  tick_.reset();
  frames_.clear();
  bitmap_->setBitmapData(nullptr);
}

// --- the splash ---

double SplashIndex::scaleFor(double w) {
  // 320 gives 0.5 and 1280 gives 1 + 1 * 0.85 = 1.85. The branches meet at 1 for 640, so the scale
  // has no jump there.
  if (w < 640) return w / 640;
  if (w > 640) return 1 + (w - 640) / 640 * 0.85;
  return 1;
}

SplashIndex::SplashIndex(rt::FrameLoop& loop, rt::TweenManager& tweens, StartMain startMain)
    : loop_(loop), tweens_(tweens), startMain_(std::move(startMain)) {}

std::shared_ptr<SplashIndex> SplashIndex::create(rt::FrameLoop& loop, rt::TweenManager& tweens, StartMain startMain) {
  std::shared_ptr<SplashIndex> self(new SplashIndex(loop, tweens, std::move(startMain)));
  frame::MinFrame::getInstance().setSwfRoot(rt::Value(std::static_pointer_cast<rt::DisplayObject>(self)));
  std::weak_ptr<SplashIndex> weak = self;
  // Set up here and not in the constructor, because the weak pointer needs an owner first.
  // started_ keeps a second placing on the stage from loading everything again.
  self->addedToStage_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock(); s && !s->started_) s->init();
    return rt::Value();
  });
  self->addEventListener(rt::Event::ADDED_TO_STAGE, self->addedToStage_);
  return self;
}

SplashIndex::~SplashIndex() = default;

void SplashIndex::picture(const std::string& path, std::function<void(std::shared_ptr<rt::BitmapData>)> place,
                          std::function<void()> failed) {
  std::weak_ptr<SplashIndex> weak = sharedAs(this);
  // pictures_ is what keeps each loader alive until its result arrives; without it the loader
  // would be gone when load() returns and its callbacks would not run.
  pictures_.push_back(SplashPicture::load(
      loop_, path,
      [weak, place](std::shared_ptr<rt::BitmapData> image) {
        // A picture that arrives after the clearing is discarded.
        if (auto s = weak.lock(); s && !s->isDel_) place(std::move(image));
      },
      std::move(failed)));
}

void SplashIndex::init() {
  started_ = true;
  auto stage = this->stage();
  if (!stage) return;
  stage->setAlign("TL");
  stage->setScaleMode("noScale");
  w_ = stage->stageWidth();
  h_ = stage->stageHeight();
  graphics().beginFill(0x000000, 1);
  graphics().drawRect(0, 0, w_, h_);
  graphics().endFill();
  scale_ = scaleFor(w_);
  mcInfo_ = rt::Sprite::create();
  mcInfo_->setScaleX(scale_);
  mcInfo_->setScaleY(scale_);
  mcInfo_->setX(std::trunc(w_ / 2));
  // The container's origin is the middle of the stage, lowered by 100 scaled pixels. On 1280 x 720
  // the scale is 1.85 and the origin (640, 545); the fixed positions of its children are relative
  // to that.
  mcInfo_->setY(std::trunc(h_ / 2 + 100 * scale_));
  addChildAt(mcInfo_, 0);

  std::weak_ptr<SplashIndex> weak = sharedAs(this);
  auto with = [weak](auto step) {
    return [weak, step](std::shared_ptr<rt::BitmapData> image) {
      if (auto s = weak.lock()) step(*s, std::move(image));
    };
  };
  picture(
      "assets/img/loading_bg.jpg", with([](SplashIndex& s, std::shared_ptr<rt::BitmapData> image) {
        s.bg_ = rt::Bitmap::create(image, rt::PixelSnapping::Auto, true);
        s.bg_->setX(std::trunc(-image->width() / 2.0));
        s.bg_->setY(-523);
        s.mcInfo_->addChildAt(s.bg_, 0);
        s.reLoadConfig();
      }),
      // Without its background the game must still start.
      [weak] {
        if (auto s = weak.lock()) s->reLoadConfig();
      });
  picture("assets/img/logo_top_right.png", with([](SplashIndex& s, std::shared_ptr<rt::BitmapData> image) {
            s.logoTopRight_ = rt::Bitmap::create(image, rt::PixelSnapping::Auto, true);
            s.logoTopRight_->setScaleX(s.scale_ * 0.7);
            s.logoTopRight_->setScaleY(s.scale_ * 0.7);
            // Set after the scaling, as the place is worked out from the logo's width; 10 pixels
            // stay free at the right edge.
            s.logoTopRight_->setX(std::floor(s.w_ - s.logoTopRight_->width() - 10));
            s.logoTopRight_->setY(10);
            s.addChild(s.logoTopRight_);
          }));
  pao_ = BitmapMovieMin::create(loop_);
  for (int i = 0; i < 4; ++i) {
    picture("assets/img/loading_p" + std::to_string(i) + ".png",
            with([i](SplashIndex& s, std::shared_ptr<rt::BitmapData> image) {
              if (!s.pao_) return;
              s.pao_->pushFrame(i, -174, -347, std::move(image));
              // Arrivals are counted, not indexes, so the frames may come in any order. If one of
              // the four fails to load, the count stays below 4 and the animation is not started.
              if (++s.paoNum_ == 4) s.startAnimation();
            }));
  }
  picture("assets/img/loading_add_top.png", with([](SplashIndex& s, std::shared_ptr<rt::BitmapData> image) {
            s.top_ = rt::Bitmap::create(image, rt::PixelSnapping::Auto, false);
            const double aspect = image->height() == 0 ? 1 : static_cast<double>(image->height()) / image->width();
            s.top_->setWidth(s.w_);
            s.top_->setHeight(s.w_ * aspect);
            s.mcInfo_->addChildAt(s.top_, 0);
          }));
  picture("assets/img/logo.png", with([](SplashIndex& s, std::shared_ptr<rt::BitmapData> image) {
            s.logo_ = rt::Bitmap::create(image, rt::PixelSnapping::Auto, true);
            s.logo_->setX(std::trunc(-image->width() / 2.0));
            s.logo_->setY(227);
            s.mcInfo_->addChildAt(s.logo_, 0);
          }));
}

void SplashIndex::startAnimation() {
  auto movie = pao_;
  movie->display()->setSmoothing(true);
  movie->setY(-450);
  movie->display()->setAlpha(0);
  // Scaling leaves the bitmap in place and so moves the registration point. setY(-450) at scale 1
  // put the bitmap at -450 - 347 = -797; at 0.12 y() reads -797 + 347 * 0.12 = -755.36, and the
  // drop starts from there.
  movie->setScale(0.12);
  movie->play(8);
  std::weak_ptr<BitmapMovieMin> weak = movie;
  // Makes a fresh target for each tween under the same key, the movie itself, so that
  // killTweensOf() finds both the drop and the growth.
  auto target = [weak] {
    rt::PropertyFunctions props;
    props.add("y", [weak] { auto m = weak.lock(); return m ? m->y() : 0.0; },
              [weak](double v) { if (auto m = weak.lock()) m->setY(v); });
    props.add("alpha", [weak] { auto m = weak.lock(); return m ? m->display()->alpha() : 0.0; },
              [weak](double v) { if (auto m = weak.lock()) m->display()->setAlpha(v); });
    props.add("scale", [weak] { auto m = weak.lock(); return m ? m->scale() : 0.0; },
              [weak](double v) { if (auto m = weak.lock()) m->setScale(v); });
    return rt::TweenTarget::functions(rt::TweenTargetKey(weak.lock()), std::move(props));
  };
  rt::TweenVars drop;
  drop.set("y", -130).set("alpha", 1);
  rt::TweenManager* tweens = &tweens_;
  drop.onComplete = rt::TweenCallback([weak, tweens, target] {
    auto m = weak.lock();
    if (!m) return;
    m->display()->setAlpha(1);
    tweens->killTweensOf(rt::TweenTargetKey(m));
    rt::TweenVars grow;
    grow.set("y", -30).set("scale", 1);
    tweens->to(target(), 3, std::move(grow));
  });
  tweens_.to(target(), 0.3, std::move(drop));
  mcInfo_->addChild(movie->display());
}

void SplashIndex::reLoadConfig() {
  if (isLoad_) return;
  isLoad_ = true;
  // The main program is this executable's own start-up; it arrives a turn after the next, as a loaded
  // module would, so the splash is on show for at least one frame.
  std::weak_ptr<SplashIndex> weak = sharedAs(this);
  rt::FrameLoop* loop = &loop_;
  loop_.post([weak, loop] {
    loop->post([weak] {
      auto s = weak.lock();
      if (!s || !s->startMain_) return;
      // Without a main object no frame count, tap or timer is set up, and the splash stays until
      // clearIndex() is called.
      if (auto main = s->startMain_()) s->mainArrived(main);
    });
  });
}

void SplashIndex::mainArrived(const std::shared_ptr<rt::DisplayObject>& main) {
  std::weak_ptr<SplashIndex> weak = sharedAs(this);
  frameCounter_ = rt::makeFunction([weak](rt::Args) {
    // 600 frames last 10 seconds at 60 frames a second and 25 seconds at 24, so the timer below
    // comes first only on a slower display.
    if (auto s = weak.lock(); s && ++s->num_ >= kClearAfterFrames) s->clearIndex();
    return rt::Value();
  });
  addEventListener(rt::Event::ENTER_FRAME, frameCounter_);
  addChild(main);
  // Checked after addChild(), because the splash may have been taken down by then, and
  // clearIndex() leaves mcInfo_ null.
  if (!isDel_ && mcInfo_) {
    tap_ = rt::makeFunction([weak](rt::Args) {
      if (auto s = weak.lock()) s->clearIndex();
      return rt::Value();
    });
    mcInfo_->addEventListener(rt::MouseEvent::CLICK, tap_);
  }
  timer_ = rt::Timer::create(loop_, kClearAfterMs);
  timerTick_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->clearIndex();
    return rt::Value();
  });
  timer_->addEventListener(rt::TimerEvent::TIMER, timerTick_);
  timer_->start();
}

// Removes the splash's own pictures, listeners and timer, but not this sprite, its black fill or
// the main program, which is a child of it. The parts are tested one by one, since pictures may be
// absent and the call may come before mainArrived().
void SplashIndex::clearIndex() {
  if (isDel_) return;
  if (timer_) {
    timer_->stop();
    timer_->removeEventListener(rt::TimerEvent::TIMER, timerTick_);
    timer_.reset();
  }
  if (bg_) {
    if (auto p = bg_->parent()) p->removeChild(bg_);
    bg_->setBitmapData(nullptr);
    bg_.reset();
  }
  if (mcInfo_) {
    if (tap_) mcInfo_->removeEventListener(rt::MouseEvent::CLICK, tap_);
    if (auto p = mcInfo_->parent()) p->removeChild(mcInfo_);
    mcInfo_->removeChildren();
    mcInfo_.reset();
  }
  for (auto* picture : {&top_, &logo_, &logoTopRight_}) {
    if (!*picture) continue;
    if (auto p = (*picture)->parent()) p->removeChild(*picture);
    (*picture)->setBitmapData(nullptr);
    picture->reset();
  }
  if (pao_) {
    // Stops the tweens before the movie is disposed, so that none goes on moving a movie already
    // taken apart.
    tweens_.killTweensOf(rt::TweenTargetKey(pao_));
    pao_->dispose();
    pao_.reset();
  }
  // Loads still under way lose their owner here, so their results find an expired pointer and are
  // dropped.
  pictures_.clear();
  if (frameCounter_) removeEventListener(rt::Event::ENTER_FRAME, frameCounter_);
  isDel_ = true;
}

}  // namespace app
