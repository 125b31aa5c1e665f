/*
 * Draws the loading screen from option values and from pictures that arrive in no fixed order.
 * create() builds the centre group, caption and bar track and starts the fetches; each arrival
 * fills in its own part, and the last missing frame starts the movie. Option reloads and stage
 * changes both end in layout(), which scales the group, steers the bar and picks the caption. The
 * bar's width lives in changeGo_, which a tween or layout() sets through setChangeGo().
 */
#include "ui/kit/LoadingSkin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/Event.h"
#include "engine/display/Matrix.h"
#include "engine/display/ProgressEvent.h"
#include "engine/tween/TweenTarget.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AbstractItemBase.h"
#include "frame/loader/Team.h"
#include "lib/http/HTTPBitmapData.h"
#include "ui/display/BitmapPools.h"
#include "ui/kit/Massage.h"
#include "ui/kit/SkinType.h"
#include "ui/tween/LiteInfo.h"
#include "ui/tween/LiteTweenService.h"
#include "ui/kit/internal/LoadingParts.h"

namespace ui {

using internal::readRect;
using internal::number;
using internal::centredPicture;
using internal::giveBack;

// ---- Loading skin

void LoadingSkin::fetch(const char* path, std::function<void(LoadingSkin&, std::shared_ptr<rt::BitmapData>)> arrive) {
  // The skin holds its requests in fetches_, so a strong pointer captured by the callback could
  // keep both alive for good. sharedAs(this) also means that fetch() needs a skin already owned by
  // a shared_ptr, as in create().
  std::weak_ptr<LoadingSkin> weak = sharedAs(this);
  fetches_.push_back(lib::HTTPMinBitmapData::create(
      path, [weak, arrive = std::move(arrive)](lib::HTTPMinBitmapData& r) {
        auto self = weak.lock();
        // Forgotten on destroy: a late picture is dropped.
        if (!self || self->isDestroyed() || !r.bitmapData) return;
        arrive(*self, r.bitmapData);
      }));
}

std::shared_ptr<LoadingSkin> LoadingSkin::create() {
  auto s = std::shared_ptr<LoadingSkin>(new LoadingSkin());
  s->mcInfo_ = rt::Sprite::create();
  s->mcInfo_->setName("mcInfo");
  s->addChild(s->mcInfo_);
  s->filename_ = rt::TextField::create();
  s->filename_->setName("filename");
  s->filename_->setSelectable(false);
  s->filename_->setMouseEnabled(false);
  // Half of the width 440 to the left, so the caption is centred on the group's origin and lines
  // up with the full bar.
  s->filename_->setX(-220);
  s->filename_->setY(-40);
  s->filename_->setWidth(440);
  s->filename_->setHeight(30);
  s->filename_->setTextColor(0xFFFFFF);
  s->mcInfo_->addChild(s->filename_);
  s->bar_ = frame::FShape::instance();
  s->bar_->setX(-220);
  s->bar_->setY(1);
  // The bar's track, so the screen reads without art.
  auto track = rt::Shape::create();
  track->graphics().beginFill(0x3A2A1A);
  // Two pixels larger than the full bar on each side: the track spans -222 to 222 and -1 to 24,
  // the bar -220 to 220 and 1 to 22. The bar joins the group later, in layout(), and so lies above
  // it.
  track->graphics().drawRoundRect(-222, -1, 444, 25, 21, 21);
  track->graphics().endFill();
  s->mcInfo_->addChild(track);

  s->movieData_ = BitmapMovieDataPool::instance();
  // All frame items exist before the first fetch, so frameArrived() can fill them by index in
  // whatever order the pictures come.
  for (int i = 0; i < kFrames; ++i) {
    auto frame = BitmapMovieDataFrameItemPool::instance();
    frame->frameLabel = std::to_string(i);
    frame->data = BitmapDataItemPool::instance();
    frame->data->x = kFrameX;
    frame->data->y = kFrameY;
    s->movieData_->data.push_back(frame);
  }

  s->fetch(kBackground, [](LoadingSkin& k, auto p) { k.backgroundArrived(std::move(p)); });
  for (int i = 0; i < kFrames; ++i)
    s->fetch(kFramePaths[size_t(i)], [i](LoadingSkin& k, auto p) { k.frameArrived(i, std::move(p)); });
  s->fetch(kTopStrip, [](LoadingSkin& k, auto p) { k.topStripArrived(std::move(p)); });
  s->fetch(kLogo, [](LoadingSkin& k, auto p) { k.logoArrived(std::move(p)); });
  s->fetch(kCornerLogo, [](LoadingSkin& k, auto p) { k.cornerLogoArrived(std::move(p)); });
  return s;
}

double LoadingSkin::scaleFor(double w) {
  // Below 640 this equals w / 640, so 480 gives 0.75. Above it the growth is damped: 960 gives 1 +
  // 0.85 * 0.5 = 1.425 instead of 1.5.
  if (w < 640) return 1 + (w - 640) / 640;
  if (w > 640) return 1 + 0.85 * (w - 640) / 640;
  return 1;
}

int LoadingSkin::barTargetFor(double loaded, double total) {
  // Avoids a division by zero. Otherwise 50 of 200 gives 110 pixels, 1 of 3 is cut to 146, and a
  // loaded value beyond the total stops at 440.
  if (total == 0) return 0;
  return std::min(kBarMax, static_cast<int>(std::floor(kBarMax * loaded / total)));
}

rt::TweenTarget LoadingSkin::barTarget() {
  // Each step of the width tween redraws the bar; the fraction of a step is cut off.
  std::weak_ptr<LoadingSkin> weak = sharedAs(this);
  rt::PropertyFunctions props;
  props.add(
      "changeGo", [weak] { auto s = weak.lock(); return s ? double(s->changeGo_) : 0.0; },
      [weak](double v) {
        if (auto s = weak.lock()) s->setChangeGo(static_cast<int>(v));
      });
  // The address of changeGo_ is the tween's identity; layout() and destroy() kill by the same key,
  // so all three must keep using this field.
  return rt::TweenTarget::functions(rt::TweenTargetKey(&changeGo_), std::move(props));
}

void LoadingSkin::setChangeGo(int width) {
  changeGo_ = width;
  auto& g = bar_->graphics();
  g.clear();
  rt::Matrix box;
  // At width 0 the gradient box still gets one pixel of extent; the rectangle below keeps the true
  // width.
  box.createGradientBox(std::max(width, 1), 21, std::numbers::pi / 2);  // top to bottom
  g.beginGradientFill(rt::GradientType::Linear, {0xF1FB69, 0xB7841D}, {1, 1}, {0, 255}, box,
                      rt::SpreadMethod::Pad, rt::InterpolationMethod::Rgb);
  g.drawRoundRect(0, 0, width, 21, 21, 21);
  g.endFill();
}

void LoadingSkin::backgroundArrived(std::shared_ptr<rt::BitmapData> picture) {
  if (isDestroyed()) return;
  if (!picture) picture = rt::BitmapData::create(640, 1136, false, 0xFF1A1410);
  if (background_) {
    background_->setBitmapData(picture);
    // A replacement may have another width, so it is centred anew: 640 gives -320.
    background_->setX(std::trunc(-picture->width() / 2.0));
  } else {
    background_ = centredPicture(std::move(picture), -523);
    mcInfo_->addChildAt(background_, 0);
  }
  reLoadConfig();
}

void LoadingSkin::frameArrived(int index, std::shared_ptr<rt::BitmapData> picture) {
  movieData_->data[size_t(index)]->data->setBitmapData(std::move(picture));
  // A second picture for the same index replaces the first but is not counted again, so the count
  // reaches kFrames once and the movie starts once.
  if (frameIn_[size_t(index)]) return;
  frameIn_[size_t(index)] = true;
  if (++framesArrived_ == kFrames) startAnimation();
}

void LoadingSkin::topStripArrived(std::shared_ptr<rt::BitmapData> picture) {
  const double w = picture->width(), h = picture->height();
  topStrip_ = frame::FBitmap::instance(std::move(picture));
  rt::Rectangle r;
  // The size test guards the division by w. An area 320 wide turns a 640 by 100 picture into 320
  // by 50.
  if (readRect(vars().get(), stageRect(), r) && w > 0 && h > 0) {
    topStrip_->setWidth(r.width);
    topStrip_->setHeight(h * r.width / w);
  }
  addChild(topStrip_);
}

void LoadingSkin::logoArrived(std::shared_ptr<rt::BitmapData> picture) {
  logo_ = centredPicture(std::move(picture), 227);
  mcInfo_->addChildAt(logo_, 0);
}

void LoadingSkin::cornerLogoArrived(std::shared_ptr<rt::BitmapData> picture) {
  cornerLogo_ = frame::FBitmap::instance(std::move(picture), rt::PixelSnapping::Auto, true);
  // layout() does the placing and adding. Without options it returns early, and a later reload
  // puts the logo on screen.
  layout();
}

void LoadingSkin::startAnimation() {
  movie_ = BitmapMovie::instance(movieData_, kMovieFps);
  movie_->setSmoothing(true);
  movie_->gotoPlay(rt::Value(1), 0);
  // The movie starts invisible at 12 percent size and y -450, drops to -130 in 0.3 seconds while
  // fading in, then dropInDone() lets it settle at -30 and full size over 3 seconds.
  movie_->setAlpha(0);
  movie_->setScaleX(0.12);
  movie_->setScaleY(0.12);
  movie_->setX(0);
  movie_->setY(-450);
  mcInfo_->addChild(movie_);
  LiteInfo in;
  in.set("y", -130).set("alpha", 1);
  std::weak_ptr<LoadingSkin> weak = sharedAs(this);
  LiteTweenService::current().to(rt::TweenTarget(movie_), 0.3, in, [weak] {
    if (auto self = weak.lock()) self->dropInDone();
  });
}

void LoadingSkin::dropInDone() {
  if (isDestroyed() || !movie_) return;
  movie_->setAlpha(1);
  // Clears what is left of the drop before the settling tween takes over the same y.
  LiteTweenService::current().killTweensOf(movie_, false);
  LiteInfo settle;
  settle.set("y", -30).set("scaleX", 1).set("scaleY", 1);
  LiteTweenService::current().to(rt::TweenTarget(movie_), 3, settle, {});
}

void LoadingSkin::reLoadConfig(std::shared_ptr<rt::Object> vars) {
  SkinSprite::reLoadConfig(std::move(vars));
  layout();
}

void LoadingSkin::stageRectChange() {
  SkinSprite::stageRectChange();
  layout();
}

void LoadingSkin::layout() {
  const rt::Object* o = vars().get();
  // Pictures can arrive before the skin has options; there is nothing to lay out yet.
  if (!o || isDestroyed()) return;
  rt::Rectangle r;
  if (readRect(o, stageRect(), r)) {
    if (background_) {
      graphics().clear();
      graphics().beginFill(0x000000);
      graphics().drawRect(r.x, r.y, r.width, r.height);
      graphics().endFill();
    }
    const double s = scaleFor(r.width);
    mcInfo_->setScaleX(s);
    mcInfo_->setScaleY(s);
    mcInfo_->setX(std::trunc(r.width / 2));
    // For an area of 480 by 800 the scale is 0.75, which puts the group at x 240 and y 400 + 75 =
    // 475.
    mcInfo_->setY(std::trunc(r.height / 2 + 100 * s));
    if (cornerLogo_) {
      cornerLogo_->setScaleX(0.7 * s);
      cornerLogo_->setScaleY(0.7 * s);
      // The width is read after scaling, so the right margin stays 10: a 100 pixel logo at scale
      // 0.7 in a 640 area lands at 560.
      cornerLogo_->setX(r.width - 10 - cornerLogo_->width());
      cornerLogo_->setY(10);
      addChild(cornerLogo_);
    }
  }
  bool hasTotal = false, hasLoaded = false;
  double total = number(o, "total", hasTotal);
  double loaded = number(o, "loaded", hasLoaded);
  // A zero in either number leaves the bar as it was, neither added nor moved.
  if (hasTotal && hasLoaded && total != 0 && loaded != 0) {
    if (!bar_->parent()) mcInfo_->addChild(bar_);
    int target = barTargetFor(loaded, total);
    // A running tween must stop first, or it would go on writing its old widths over the new one.
    LiteTweenService::current().killTweensOf(rt::TweenTargetKey(&changeGo_), false);
    if (changeGo_ > target) {
      setChangeGo(target);  // a new step starting: back at once
    } else if (changeGo_ < target) {
      LiteInfo grow;
      // From 110, a report of 100 out of 200 grows the bar to 220 over 0.2 seconds.
      grow.set("changeGo", target);
      LiteTweenService::current().to(barTarget(), kBarTweenMs / 1000, grow, {});
    }
  }
  if (const rt::Value* list = o->find("itemSelectArr"); list && !list->isNullish()) {
    bool hasId = false;
    int id = static_cast<int>(number(o, "itemSelectId", hasId));
    std::string caption;
    // With three entries only the ids 0 to 2 pick a caption; another id leaves it blank.
    if (auto arr = list->asArray(); arr && id >= 0 && static_cast<size_t>(id) < arr->size())
      caption = arr->get(id).toString();
    SkinVer::applyFont(filename_);
    filename_->setText(caption);
  }
}

void LoadingSkin::destroy() {
  if (isDestroyed()) return;
  if (movie_) {
    // Tweens go before the movie they write to, and the movie goes before movieData_, which it
    // plays from and which returns to the pool below.
    LiteTweenService::current().killTweensOf(movie_, false);
    movie_->dispose();
    movie_.reset();
  }
  LiteTweenService::current().killTweensOf(rt::TweenTargetKey(&changeGo_), false);
  bar_->graphics().clear();
  if (bar_->parent()) mcInfo_->removeChild(bar_);
  filename_->setText("");
  SkinSprite::destroy();
  giveBack(background_);
  giveBack(logo_);
  giveBack(topStrip_);
  giveBack(cornerLogo_);
  BitmapMovieDataPool::recover(movieData_);
  // frameArrived() uses movieData_ unchecked; the isDestroyed() test in fetch() keeps late frames
  // from reaching it.
  movieData_.reset();
  fetches_.clear();
}

}  // namespace ui
