/*
 * Shows short-lived pictures above the application root and takes them down by timer. Each
 * controller's create starts the loading, the arrival callback builds the display and sets a
 * timer, and the timer calls remove, which detaches and frees everything. Callbacks and timers
 * hold the controllers weakly, so the caller must keep the returned pointer until the piece is
 * over; otherwise a picture that arrives late is ignored and one already shown is not taken down.
 */
#include "game/app/EditionSplashes.h"

#include <cmath>

#include "engine/fs/Directories.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/time/TimePointRun.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.EditionSplashes"); }
void errorLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

// One picture; `done` or `failed` runs once.
std::shared_ptr<void> fetch(const std::string& name, std::function<void(std::shared_ptr<rt::BitmapData>)> done,
                            std::function<void()> failed) {
  return lib::HTTPBitmapData::create(
      installedPicture(name), rt::makeFunction([done](rt::Args args) {
        auto* r = args.empty() ? nullptr : args[0].asNative<lib::HTTPBitmapData>();
        if (r && r->bitmapData) done(r->bitmapData);
        return rt::Value();
      }),
      rt::makeFunction([failed](rt::Args) {
        failed();
        return rt::Value();
      }));
}

// Takes the picture off the display before its pixels are destroyed, so nothing on screen still
// refers to them. The pixels are read from the picture, hence destroyHttp before setBitmapData.
// The reference parameter empties the caller's pointer, which makes a second call harmless.
void release(std::shared_ptr<rt::Bitmap>& picture) {
  if (!picture) return;
  if (auto p = picture->parent()) p->removeChild(picture);
  lib::HTTPBitmapData::destroyHttp(picture->bitmapData());
  picture->setBitmapData(nullptr);
  picture.reset();
}

// Falls back to 640 by 960 when the stage is gone, so layout always has a size to work with.
std::pair<double, double> stageSize(const std::weak_ptr<rt::Stage>& stage) {
  auto s = stage.lock();
  return s ? std::pair{s->stageWidth(), s->stageHeight()} : std::pair{640.0, 960.0};
}

}  // namespace

std::string installedPicture(const std::string& name) {
  // A file address: a plain path would be read beside the program, not in the installation.
  return "file://" + (rt::Directories::current().application / name).lexically_normal().string();
}

// The bridge hands out a raw pointer; shared_from_this turns it into shared ownership. When the
// root is no container the result is null, and the callers then skip adding their display but
// still set their timers.
std::shared_ptr<rt::DisplayObjectContainer> applicationRoot() {
  const rt::Value root = frame::g::bridge().swfRoot();
  if (auto* c = root.asNative<rt::DisplayObjectContainer>())
    return std::static_pointer_cast<rt::DisplayObjectContainer>(c->shared_from_this());
  return nullptr;
}

// --- carrier splash ---

std::shared_ptr<ControlTelecomIcon> ControlTelecomIcon::create(std::weak_ptr<rt::Stage> stage,
                                                               std::shared_ptr<rt::DisplayObjectContainer> container,
                                                               std::shared_ptr<rt::DisplayObject> loading) {
  auto self = std::make_shared<ControlTelecomIcon>();
  self->stage_ = std::move(stage);
  self->container_ = std::move(container);
  self->loading_ = std::move(loading);
  std::weak_ptr<ControlTelecomIcon> weak = self;
  self->fetch_ = fetch(
      "telecom_icon.png",
      [weak](std::shared_ptr<rt::BitmapData> image) {
        if (auto s = weak.lock()) s->arrived(std::move(image));
      },
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The loading screen must appear even without a splash, so a failure places it as well.
        s->remove();
        errorLog("Telecom开机画面获取失败");
        s->placeLoading();
      });
  return self;
}

// Both pointers are let go after the first call, so the loading screen is added at most once and
// the controller does not keep it alive.
void ControlTelecomIcon::placeLoading() {
  if (container_ && loading_) container_->addChild(loading_);
  container_.reset();
  loading_.reset();
}

void ControlTelecomIcon::arrived(std::shared_ptr<rt::BitmapData> image) {
  const auto [w, h] = stageSize(stage_);
  cover_ = rt::Sprite::create();
  cover_->graphics().beginFill(0xFFFFFF, 1);
  cover_->graphics().drawRect(0, 0, w, h);
  cover_->graphics().endFill();
  picture_ = rt::Bitmap::create(image, rt::PixelSnapping::Auto, true);
  // The picture takes 80% of the stage width and keeps its proportions. A 400 by 200 picture on
  // 640 by 960 becomes 512 by 256 at x 64, y 352. An image of width 0 gets height 0, which avoids
  // the division.
  const double pw = std::floor(w * 0.8);
  const double ph = std::floor(image->width() == 0 ? 0 : pw * image->height() / image->width());
  picture_->setWidth(pw);
  picture_->setHeight(ph);
  picture_->setX(std::trunc((w - pw) / 2));
  picture_->setY(std::trunc((h - ph) / 2));
  cover_->addChild(picture_);
  // The loading screen goes in before the cover, so that the cover, added last, lies over it.
  placeLoading();
  if (auto root = applicationRoot()) root->addChild(cover_);
  std::weak_ptr<ControlTelecomIcon> weak = shared_from_this();
  lib::TimePointRun::addOffset(kShowMs, rt::makeFunction([weak] {
                                 if (auto s = weak.lock()) s->remove();
                               }));
}

// Serves both the timer and the failed load, so each part may be absent. The picture is released
// first, while it is still a child of the cover.
void ControlTelecomIcon::remove() {
  release(picture_);
  if (cover_) {
    if (auto p = cover_->parent()) p->removeChild(cover_);
    cover_.reset();
  }
  fetch_.reset();
}

// --- corner badge ---

std::shared_ptr<ControlUCIcon> ControlUCIcon::create(std::weak_ptr<rt::Stage> stage) {
  auto self = std::make_shared<ControlUCIcon>();
  self->stage_ = std::move(stage);
  std::weak_ptr<ControlUCIcon> weak = self;
  self->fetch_ = fetch(
      "uc.png",
      [weak](std::shared_ptr<rt::BitmapData> image) {
        auto s = weak.lock();
        if (!s) return;
        s->badge_ = rt::Bitmap::create(image);
        // Puts the badge in the top right corner: a 100 wide picture on a 640 wide stage stands at
        // x 540.
        s->badge_->setX(stageSize(s->stage_).first - image->width());
        s->badge_->setY(0);
        if (auto root = applicationRoot()) root->addChild(s->badge_);
        lib::TimePointRun::addOffset(kShowMs, rt::makeFunction([weak] {
                                       if (auto again = weak.lock()) again->remove();
                                     }));
      },
      [] { errorLog("UC角标获取失败"); });
  return self;
}

void ControlUCIcon::remove() {
  release(badge_);
  fetch_.reset();
}

// --- two-picture splash ---

std::shared_ptr<ControlBaiduIcon> ControlBaiduIcon::create(std::weak_ptr<rt::Stage> stage) {
  auto self = std::make_shared<ControlBaiduIcon>();
  self->stage_ = std::move(stage);
  std::weak_ptr<ControlBaiduIcon> weak = self;
  // The position in this list is the `which` that arrived receives: 0 stands near the bottom edge,
  // 1 in the centre.
  const char* names[2] = {"baidu_copy.png", "baidu_icon.png"};
  for (int i = 0; i < 2; ++i) {
    self->fetches_[i] = fetch(
        names[i],
        [weak, i](std::shared_ptr<rt::BitmapData> image) {
          if (auto s = weak.lock()) s->arrived(i, std::move(image));
        },
        [] { errorLog("Baidu开机画面获取失败"); });
  }
  return self;
}

void ControlBaiduIcon::arrived(int which, std::shared_ptr<rt::BitmapData> image) {
  const auto [w, h] = stageSize(stage_);
  auto& picture = pictures_[which];
  picture = rt::Bitmap::create(image);
  picture->setX(std::trunc((w - image->width()) / 2));
  // For a picture 100 high on a stage of 960, the first is placed at y 840, leaving 20 below it,
  // and the second at y 430.
  picture->setY(which == 0 ? std::trunc(h - image->height() - 20) : std::trunc((h - image->height()) / 2));
  // The pictures may come in either order; the later one builds the cover. If one fails, the count
  // stays at 1 and neither cover nor timer starts.
  if (++arrivedCount_ < 2) return;
  cover_ = rt::Sprite::create();
  cover_->graphics().beginFill(0x000000, 1);
  cover_->graphics().drawRect(0, 0, w, h);
  cover_->graphics().endFill();
  // Added in list order, not in order of arrival, so the centred picture lies on top wherever the
  // two overlap.
  cover_->addChild(pictures_[0]);
  cover_->addChild(pictures_[1]);
  if (auto root = applicationRoot()) root->addChild(cover_);
  std::weak_ptr<ControlBaiduIcon> weak = shared_from_this();
  lib::TimePointRun::addOffset(kShowMs, rt::makeFunction([weak] {
                                 if (auto s = weak.lock()) s->remove();
                               }));
}

// Releasing the pictures also takes them out of the cover, which is then removed from the root
// empty.
void ControlBaiduIcon::remove() {
  for (auto& p : pictures_) release(p);
  if (cover_) {
    if (auto p = cover_->parent()) p->removeChild(cover_);
    cover_.reset();
  }
  for (auto& f : fetches_) f.reset();
}

}  // namespace app
